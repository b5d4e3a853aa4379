/*
 * Sends every message box through showMessage: when a handler is set with setMessageHandler it
 * answers instead of a box, otherwise showRealBox builds a QMessageBox from the style bits and
 * turns the pressed button back into a MsgResult. The style holds the icon in bits 0x70, the
 * button set in bits 0x7 and DefaultButton2 at 256. withReason and withDetail join the texts these
 * boxes show.
 */
#include "gui/widgets/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ui {
namespace {
MessageHandler g_handler;

int showRealBox(const QString &text, int style)
{
    // The box stands over the window in front; that window may be closed and
    // destroyed, with its children, while the box waits for the owner, so
    // the box lives on the heap and is asked after only while it exists.
    QWidget *over = QApplication::activeWindow();
    const QPointer<QMessageBox> box = new QMessageBox(over && over->isVisible() ? over : nullptr);
    box->setWindowTitle(appTitle());
    box->setText(text);
    // Example: YesNo | Warning is 52, and 52 & 0x70 is 48, the Warning icon.
    switch (style & 0x70) {
    case Critical: box->setIcon(QMessageBox::Critical); break;
    case Question: box->setIcon(QMessageBox::Question); break;
    case Warning: box->setIcon(QMessageBox::Warning); break;
    case Information: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    // The answer given when the box's window was destroyed during exec, or when exec returns a
    // code none of the cases below name.
    int escape = Ok;
    // 52 & 0x7 is 4, YesNo; DefaultButton2 lies outside both masks, so it only chooses the default
    // button.
    switch (style & 0x7) {
    case OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setDefaultButton(style & DefaultButton2 ? QMessageBox::Cancel : QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        escape = Cancel;
        break;
    case YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(style & DefaultButton2 ? QMessageBox::No : QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        escape = No;
        break;
    default:
        box->setStandardButtons(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    }
    const int pressed = box->exec();
    // The box died with its parent window; it is not touched again.
    if (!box)
        return escape;
    delete box.data();
    switch (pressed) {
    case QMessageBox::Cancel: return Cancel;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Ok: return Ok;
    default: return escape;
    }
}
} // namespace

QString appTitle()
{
    return QStringLiteral("Torvane");
}

int showMessage(const QString &text, int style)
{
    // An empty handler tests false, so real boxes come back.
    if (g_handler)
        return g_handler(text, style);
    return showRealBox(text, style);
}

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + u'\n' + reason;
}

QString withDetail(const QString &question, const QString &detail)
{
    return detail.isEmpty() ? question : question + QStringLiteral("\n\n") + detail;
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The old handler is returned so that a test can put it back.
    MessageHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

} // namespace ui
