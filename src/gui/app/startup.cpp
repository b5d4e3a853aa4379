#include "gui/app/startup.h"

#include "gui/app/splashscreen.h"

void StartProgram()
{
    ui::Form *splash = ui::Show(new SplashScreen);
    ui::Refresh(splash);
    ui::Unload(splash);
}
