#include "setup/forms.h"

void registerSetupForms()
{
}
