/*
 * Registers the two maintenance log screens by name, each with a factory that builds a new
 * instance.
 */
#include "maintlog/forms.h"

#include "maintlog/frmmaintadd.h"
#include "maintlog/frmviewmaint.h"
#include "ui/forms.h"

void registerMaintlogForms()
{
    ui::registerForm(QStringLiteral("frmviewmaint"), [] { return new frmviewmaint; });
    ui::registerForm(QStringLiteral("frmmaintadd"), [] { return new frmmaintadd; });
}
