#include "fuel/forms.h"

void registerFuelForms()
{
}
