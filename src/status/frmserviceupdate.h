/*
 * Declares the service dialog for one catalogue item, fixed at load: labels, four radio buttons
 * and two text fields, with recordService as the private step that records the choice.
 */
#pragma once
#include "ui/forms.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class frmServiceUpdate : public ui::Form {
    Q_OBJECT
public:
    frmServiceUpdate();

    void Command1_Click();
    void Command2_Click();
    // The catalogue item the dialog works on, fixed at load.
    int itemNo() const { return m_itemNo; }

protected:
    void Form_Load() override;

private:
    bool recordService();

    QLabel *lblsvc, *lblinc, *lblm, *lbldtmi;
    QRadioButton *optservice, *optmi, *optdt, *opti;
    QLineEdit *txtdt, *txtmi;
    // Stays 0 until Form_Load picks the item.
    int m_itemNo = 0;
};
