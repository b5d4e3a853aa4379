#pragma once
// Every subsystem's forms, registered by name, for the program and for
// whatever runs its screens as the program does.
#include "app/forms.h"
#include "backup/forms.h"
#include "fuel/forms.h"
#include "maintlog/forms.h"
#include "setup/forms.h"
#include "status/forms.h"

inline void registerAllForms()
{
    registerAppForms();
    registerStatusForms();
    registerSetupForms();
    registerFuelForms();
    registerMaintlogForms();
    registerBackupForms();
}
