/*
 * Shared date handling for the entry dialogs. watchDateBox pairs the typed date box with a
 * calendar picker and filters the box's focus events. When the owner leaves the box, dateBoxLeft
 * rewrites a valid date in short form, or shows dateRefusal's message and keeps the focus there.
 * The box and the picker mirror each other through two connections that are guarded against
 * feeding back. Derived dialogs use ask and focusOn for their rules' messages, and cancel unloads
 * the form.
 */
#include "gui/widgets/entrydialog.h"

#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

EntryDialog::EntryDialog(const QString &name) : Form(name)
{
    // A fixed-size dialog frame that asks only for a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QLayout *EntryDialog::watchDateBox(QLineEdit *box, QString invalidFormat)
{
    m_dateBox = box;
    m_invalidFormat = std::move(invalidFormat);
    // watchDateBox must run before dateBoxLeft or dateRefusal, which read m_dateBox without a null
    // check.
    box->installEventFilter(this);

    // The typed form stays what is read; the calendar only writes into it.
    m_datePicker = new QDateEdit(this);
    m_datePicker->setObjectName(QStringLiteral("dtpdate"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(shortDateFormat());
    m_datePicker->setAccessibleName(tr("Pick the date from a calendar"));
    m_datePicker->setToolTip(m_datePicker->accessibleName());
    if (auto *text = m_datePicker->findChild<QLineEdit *>())
        text->setAccessibleName(m_datePicker->accessibleName());
    const auto showTyped = [this] {
        const QDate typed = parseDate(m_dateBox->text());
        // Text that does not parse leaves the calendar on its last day.
        if (!typed.isValid() || typed == m_datePicker->date())
            return;
        // Without the blocker, setDate would emit dateChanged and rewrite the box in short form
        // while the owner is still typing.
        const QSignalBlocker quiet(m_datePicker);
        m_datePicker->setDate(typed);
    };
    connect(box, &QLineEdit::textChanged, this, showTyped);
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](const QDate &picked) {
        // Only a picked day that differs from the box's parsed date rewrites the box, so a box
        // that already names that day keeps its typed form.
        if (parseDate(m_dateBox->text()) != picked)
            m_dateBox->setText(formatShortDate(picked));
    });
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box, 1);
    row->addWidget(m_datePicker);
    setTabOrder(box, m_datePicker);
    return row;
}

QString EntryDialog::dateRefusal() const
{
    if (hasDateShape(m_dateBox->text()))
        return tr("Error. That day is not in the calendar. Type the date as %1.").arg(typedDateForm());
    return m_invalidFormat;
}

bool EntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dateBox && event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus is not the owner
        // leaving the box.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing the focus to another window or a popup is not treated as leaving. isLoaded keeps
        // the check quiet before Load and after Unload.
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
    showMessage(dateRefusal(), Warning);
    // The message box took the focus, so it is sent back for the owner to correct the same text.
    m_dateBox->setFocus();
}

bool EntryDialog::ask(const QString &text, int style)
{
    const int answer = showMessage(text, style);
    // Any other answer means stop.
    return answer == Yes || answer == Ok;
}

void EntryDialog::focusOn(QLineEdit *box)
{
    if (box)
        box->setFocus();
}

void EntryDialog::cancel()
{
    // Going through Unload means keepLoaded and unloading run just as they do when the window is
    // closed.
    Unload(this);
}

} // namespace ui
