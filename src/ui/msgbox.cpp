/*
 * Shows the program's message boxes, or passes them to the handler when one is set; while the
 * handler is empty, real modal boxes appear.
 */
#include "ui/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {
MsgBoxHandler g_handler;

int showRealBox(const QString &text, int style)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(appTitle());
    box.setText(text);
    // Bits 0x70 of the style pick the icon and its low three bits pick the buttons. Example:
    // vbYesNo + vbQuestion = 36 gives 36 & 0x70 = 32, a question icon, and 36 & 7 = 4, Yes and No.
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (style & 0x7) {
    case vbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // Escape or the close button gives the escape button's result. Any result other than Cancel,
    // Yes or No counts as vbOK.
    switch (box.exec()) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbOK;
    }
}
} // namespace

QString appTitle()
{
    return QStringLiteral("Torvane");
}

int MsgBox(const QString &text, int style)
{
    if (g_handler)
        return g_handler(text, style);
    return showRealBox(text, style);
}

MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler)
{
    // The old handler is returned so the caller can put it back.
    MsgBoxHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

} // namespace ui
