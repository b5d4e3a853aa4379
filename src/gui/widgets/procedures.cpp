#include "gui/widgets/procedures.h"

#include "core/status/vehiclesession.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

bool ReadScheduleFile(status::VehicleSession &vehicle)
{
    QString why;
    if (vehicle.readSchedule(&why))
        return true;
    ui::showMessage(ui::withReason(QStringLiteral("Fatal file system error. The file you tried to access is corrupt or "
                                             "missing. You may have exited the program improperly. Please restore "
                                             "from backup, or delete this vehicle and set it up again."),
                              why),
               ui::Critical);
    ui::End();
    return false;
}

bool WriteScheduleFile(const status::VehicleSession &vehicle)
{
    QString why;
    if (store::writeScheduleFile(vehicle.CurrentVehicle.FileStem, vehicle.Schedule, &why))
        return true;
    ui::showMessage(ui::withReason(QStringLiteral("Fatal Error. Could not write to vehicle information file."), why),
               ui::Critical);
    return false;
}

void SayUnits(QWidget *form, const status::VehicleSession &vehicle)
{
    ui::sayCaptions(form, [&vehicle](const QString &text) { return vehicle.inUnits(text); });
}
