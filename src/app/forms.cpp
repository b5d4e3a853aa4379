/*
 * Starts the program by showing, refreshing, then unloading the splash form.
 */
#include "app/forms.h"

#include "app/frmsplash.h"

void StartProgram()
{
    ui::Form *splash = ui::Show(new frmTorvaneSplash);
    ui::Refresh(splash);
    ui::Unload(splash);
}
