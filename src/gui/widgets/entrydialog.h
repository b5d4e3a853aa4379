#pragma once
// The one shape of the two log entry dialogs, fuel-up and maintenance: a
// date box that is checked when the owner leaves it, the rules' questions
// and errors as message boxes, the focus sent back to the box a refused
// entry names, and Cancel. What is entered and how it is checked and stored
// each dialog gives.
#include "gui/widgets/forms.h"

#include <QString>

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
    void watchDateBox(QLineEdit *box, QString invalidFormat);
    // Leaving the date box: a date is shown in the short form, anything else
    // is refused with its message and the focus stays.
    void dateBoxLeft();
    // A rule's question or error: true to go on (Yes or OK).
    static bool ask(const QString &text, int style);
    // Where a refusal sends the owner back to (nullptr: nowhere).
    static void focusOn(QLineEdit *box);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_dateBox = nullptr;
    QString m_invalidFormat;
};

} // namespace ui
