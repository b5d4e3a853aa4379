/*
 * Registers factories that build the fuel-log viewer and fuel-up dialog under their form names.
 */
#include "fuel/forms.h"

#include "fuel/frmfuelupdate.h"
#include "fuel/frmviewgas.h"
#include "ui/forms.h"

void registerFuelForms()
{
    ui::registerForm(QStringLiteral("frmviewgas"), [] { return new frmviewgas; });
    ui::registerForm(QStringLiteral("frmfuelupdate"), [] { return new frmfuelupdate; });
}
