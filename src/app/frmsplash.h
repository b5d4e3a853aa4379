/*
 * Declares the splash form: a constructor and an unload handler.
 */
#pragma once
#include "ui/forms.h"

class frmTorvaneSplash : public ui::Form {
    Q_OBJECT
public:
    frmTorvaneSplash();

protected:
    void Form_Unload() override;
};
