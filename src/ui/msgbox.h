#pragma once
// Every message box of the program goes through MsgBox, so that a test can
// answer them by replacing the handler.
#include <QString>
#include <functional>

namespace ui {

// Styles: a button set plus an icon.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Results.
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The application title shown on every box.
QString appTitle();

// Shows a modal box titled "Torvane" and returns the button pressed.
int MsgBox(const QString &text, int style = vbOKOnly);

// A message followed by the reason of the failure it reports (a file and the
// system's word on it), on a line of its own; the message alone when there
// is no reason.
QString withReason(const QString &text, const QString &reason);

using MsgBoxHandler = std::function<int(const QString &text, int style)>;
// Replaces the handler (an empty one restores real boxes); returns the old one.
MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler);

} // namespace ui
