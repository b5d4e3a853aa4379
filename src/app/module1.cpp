/*
 * Holds the one Module1 instance and wraps the store's schedule read and write so that a failure
 * shows a message box. A failed read also calls ui::End before it returns false. Unit conversion
 * of texts and screen captions follows the current vehicle's units.
 */
#include "app/module1.h"

#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/msgbox.h"

Module1 &module1()
{
    static Module1 state;
    return state;
}

void resetModule1()
{
    // Assigning a default-constructed Module1 puts every field back to the initial value the
    // struct declares.
    module1() = Module1();
}

bool ReadScheduleFile(const QString &stem)
{
    QString error;
    if (store::readScheduleFile(stem, module1().Schedule, &error))
        return true;
    ui::MsgBox(QStringLiteral(
                   "Fatal file system error. The file you tried to access is corrupt or missing. "
                   "You may have exited the program improperly. Please restore from backup, or "
                   "delete this vehicle and set it up again."),
               ui::vbCritical);
    ui::End();
    return false;
}

bool WriteScheduleFile(const QString &stem)
{
    QString error;
    if (store::writeScheduleFile(stem, module1().Schedule, &error))
        return true;
    ui::MsgBox(QStringLiteral("Fatal Error. Could not write to vehicle information file."),
               ui::vbCritical);
    return false;
}

QString InUnits(const QString &text)
{
    return store::inUnits(text, module1().CurrentVehicle.Units);
}

void SayUnits(QWidget *form)
{
    // InUnits reads module1().CurrentVehicle.Units on each call, so captions follow whichever
    // vehicle is current when this runs.
    ui::sayCaptions(form, InUnits);
}
