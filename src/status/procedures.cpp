#include "status/procedures.h"

#include "status/vehiclesession.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/msgbox.h"

bool ReadScheduleFile(status::VehicleSession &vehicle)
{
    if (vehicle.readSchedule())
        return true;
    ui::MsgBox(QStringLiteral(
                   "Fatal file system error. The file you tried to access is corrupt or missing. "
                   "You may have exited the program improperly. Please restore from backup, or "
                   "delete this vehicle and set it up again."),
               ui::vbCritical);
    ui::End();
    return false;
}

bool WriteScheduleFile(const status::VehicleSession &vehicle)
{
    if (store::writeScheduleFile(vehicle.CurrentVehicle.FileStem, vehicle.Schedule))
        return true;
    ui::MsgBox(QStringLiteral("Fatal Error. Could not write to vehicle information file."), ui::vbCritical);
    return false;
}

void SayUnits(QWidget *form, const status::VehicleSession &vehicle)
{
    ui::sayCaptions(form, [&vehicle](const QString &text) { return vehicle.inUnits(text); });
}
