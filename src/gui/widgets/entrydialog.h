#pragma once
// The one shape of the two log entry dialogs, fuel-up and maintenance: a
// date box that is checked when the owner leaves it, the rules' questions
// and errors as message boxes, the focus sent back to the box a refused
// entry names, and Cancel. What is entered and how it is checked and stored
// each dialog gives.
#include "gui/widgets/forms.h"

#include <QString>

class QDateEdit;
class QLayout;
class QLineEdit;

namespace ui {

class EntryDialog : public Form {
    Q_OBJECT
public:
    // Leaves without writing anything.
    void cancel();

protected:
    explicit EntryDialog(const QString &name);

    // The date box, and what is said of a text in it that is not a date.
    // Gives the row to put where the box stands: the box, and beside it a
    // calendar ("dtpdate") that fills the box with the day picked in it and
    // shows the day typed in the box.
    QLayout *watchDateBox(QLineEdit *box, QString invalidFormat);
    // Leaving the date box: a date is shown in the short form, anything else
    // is refused with its message and the focus stays.
    void dateBoxLeft();
    // Why the date box's text is refused: a day the calendar does not have
    // (31/02/2026), or else a text in the wrong form.
    QString dateRefusal() const;
    // A rule's question or error: true to go on (Yes or OK).
    static bool ask(const QString &text, int style);
    // Where a refusal sends the owner back to (nullptr: nowhere).
    static void focusOn(QLineEdit *box);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_dateBox = nullptr;
    QDateEdit *m_datePicker = nullptr;
    QString m_invalidFormat;
};

} // namespace ui
