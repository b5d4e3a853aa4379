#include "status/forms.h"

void registerStatusForms()
{
}
