/*
 * Registers the main screen, service update and mileage update forms under the names other code
 * opens them by; ReloadMainScreen unloads the main screen and shows it again, rerunning its load.
 */
#include "status/forms.h"

#include "status/frmmainscreen.h"
#include "status/frmmiupdate.h"
#include "status/frmserviceupdate.h"

void registerStatusForms()
{
    ui::registerForm(QStringLiteral("frmMainScreen"), [] { return new frmMainScreen; });
    ui::registerForm(QStringLiteral("frmServiceUpdate"), [] { return new frmServiceUpdate; });
    ui::registerForm(QStringLiteral("frmmiupdate"), [] { return new frmmiupdate; });
}

void ReloadMainScreen()
{
    ui::Unload(QStringLiteral("frmMainScreen"));
    ui::Show(QStringLiteral("frmMainScreen"));
}
