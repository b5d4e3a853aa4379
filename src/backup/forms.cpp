/*
 * Backup entry points whose bodies do nothing; the reminder check always answers false.
 */
#include "backup/forms.h"

void registerBackupForms()
{
}

bool CheckBackupReminder()
{
    return false;
}

void RestoreData()
{
}
