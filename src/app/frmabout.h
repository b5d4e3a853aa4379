/*
 * Declares the About form: a constructor, a load handler, one label.
 */
#pragma once
#include "ui/forms.h"

class QLabel;

class frmAbout : public ui::Form {
    Q_OBJECT
public:
    frmAbout();

protected:
    void Form_Load() override;

private:
    QLabel *lblVersion;
};
