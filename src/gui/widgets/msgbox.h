#pragma once
// Every message box of the program goes through showMessage, so that a test can
// answer them by replacing the handler.
#include <QString>
#include <functional>

namespace ui {

// Styles: a button set plus an icon.
enum MsgStyle : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Warning = 48,
    Information = 64,
    // The second button (No, Cancel) is the default: Enter alone never
    // confirms a step that cannot be taken back.
    DefaultButton2 = 256,
};

// Results.
enum MsgResult : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// The application title shown on every box.
QString appTitle();

// Shows a modal box titled "Torvane" and returns the button pressed.
int showMessage(const QString &text, int style = OkOnly);

// A message followed by the reason of the failure it reports (a file and the
// system's word on it), on a line of its own; the message alone when there
// is no reason.
QString withReason(const QString &text, const QString &reason);

// A question followed, after a blank line, by what the answer Yes removes
// or replaces ("“Golf GT”, with its fuel and maintenance logs").
QString withDetail(const QString &question, const QString &detail);

using MessageHandler = std::function<int(const QString &text, int style)>;
// Replaces the handler (an empty one restores real boxes); returns the old one.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace ui
