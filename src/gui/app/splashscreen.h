/*
 * Declares the startup splash that opens the selection screen when unloaded.
 */
#pragma once
// objectName: frmTorvaneSplash
#include "gui/widgets/forms.h"

class SplashScreen : public ui::Form {
    Q_OBJECT
public:
    SplashScreen();

protected:
    void unloading() override;
};
