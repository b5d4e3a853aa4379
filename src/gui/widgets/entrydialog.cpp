#include "gui/widgets/entrydialog.h"

#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ui {

EntryDialog::EntryDialog(const QString &name) : Form(name)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void EntryDialog::watchDateBox(QLineEdit *box, QString invalidFormat)
{
    m_dateBox = box;
    m_invalidFormat = std::move(invalidFormat);
    box->installEventFilter(this);
}

bool EntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dateBox && event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus is not the owner
        // leaving the box.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isLoaded())
            dateBoxLeft();
    }
    return Form::eventFilter(watched, event);
}

void EntryDialog::dateBoxLeft()
{
    const QDate date = parseDate(m_dateBox->text());
    if (date.isValid()) {
        m_dateBox->setText(formatShortDate(date));
        return;
    }
    showMessage(m_invalidFormat, Warning);
    m_dateBox->setFocus();
}

bool EntryDialog::ask(const QString &text, int style)
{
    const int answer = showMessage(text, style);
    return answer == Yes || answer == Ok;
}

void EntryDialog::focusOn(QLineEdit *box)
{
    if (box)
        box->setFocus();
}

void EntryDialog::cancel()
{
    Unload(this);
}

} // namespace ui
