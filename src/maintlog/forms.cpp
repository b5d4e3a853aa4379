#include "maintlog/forms.h"

void registerMaintlogForms()
{
}
