#include "app/forms.h"

#include "app/frmabout.h"
#include "app/frmhelp.h"
#include "app/frmselectcar.h"
#include "app/frmsplash.h"

void registerAppForms()
{
    ui::registerForm(QStringLiteral("frmTorvaneSplash"), [] { return new frmTorvaneSplash; });
    ui::registerForm(QStringLiteral("frmSelectCar"), [] { return new frmSelectCar; });
    ui::registerForm(QStringLiteral("frmhelp"), [] { return new frmhelp; });
    ui::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
}

void StartProgram()
{
    ui::Form *splash = ui::Show(QStringLiteral("frmTorvaneSplash"));
    ui::Refresh(splash);
    ui::Unload(splash);
}
