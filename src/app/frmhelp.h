#pragma once
#include "ui/forms.h"

class QListWidget;

class frmhelp : public ui::Form {
    Q_OBJECT
public:
    frmhelp();

protected:
    void Form_Load() override;

private:
    QListWidget *lsthelp;
};
