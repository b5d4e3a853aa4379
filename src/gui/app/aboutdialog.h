/*
 * Declares the About window, which fills its version and language choice in load().
 */
#pragma once
// objectName: frmAbout
#include "gui/widgets/forms.h"

class QComboBox;
class QLabel;

class AboutDialog : public ui::Form {
    Q_OBJECT
public:
    AboutDialog();

protected:
    void load() override;

private:
    QLabel *lblVersion;
    QComboBox *cboLanguage;
    QLabel *lblLanguageNote;
};
