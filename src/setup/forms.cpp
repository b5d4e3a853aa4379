/*
 * Registers the six setup screens by name, each with a factory that makes a new instance. These
 * names are what a screen passes to moveOnTo, as frmFluidCheck does with frmNonRoutMaint.
 */
#include "setup/forms.h"

#include "setup/frmfluidcheck.h"
#include "setup/frmgetinfo.h"
#include "setup/frmnonroutmaint.h"
#include "setup/frmothermaint.h"
#include "setup/frmroutmaint1.h"
#include "setup/frmroutmaint2.h"
#include "ui/forms.h"

void registerSetupForms()
{
    ui::registerForm(QStringLiteral("frmGetInfo"), [] { return new frmGetInfo; });
    ui::registerForm(QStringLiteral("frmRoutMaint1"), [] { return new frmRoutMaint1; });
    ui::registerForm(QStringLiteral("frmRoutMaint2"), [] { return new frmRoutMaint2; });
    ui::registerForm(QStringLiteral("frmOtherMaint"), [] { return new frmOtherMaint; });
    ui::registerForm(QStringLiteral("frmFluidCheck"), [] { return new frmFluidCheck; });
    ui::registerForm(QStringLiteral("frmNonRoutMaint"), [] { return new frmNonRoutMaint; });
}
