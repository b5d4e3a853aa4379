/*
 * Shared steps for the vehicle forms: reading and writing the schedule file with a critical
 * message box on failure, and rewording a form's captions into the vehicle's units.
 */
#include "status/procedures.h"

#include "status/vehiclesession.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/msgbox.h"

bool ReadScheduleFile(status::VehicleSession &vehicle)
{
    QString why;
    if (vehicle.readSchedule(&why))
        return true;
    ui::MsgBox(ui::withReason(QStringLiteral("Fatal file system error. The file you tried to access is corrupt or "
                                             "missing. You may have exited the program improperly. Please restore "
                                             "from backup, or delete this vehicle and set it up again."),
                              why),
               ui::vbCritical);
    // A failed read ends the program; a failed write below only warns and returns false.
    ui::End();
    return false;
}

bool WriteScheduleFile(const status::VehicleSession &vehicle)
{
    QString why;
    if (store::writeScheduleFile(vehicle.CurrentVehicle.FileStem, vehicle.Schedule, &why))
        return true;
    ui::MsgBox(ui::withReason(QStringLiteral("Fatal Error. Could not write to vehicle information file."), why),
               ui::vbCritical);
    return false;
}

void SayUnits(QWidget *form, const status::VehicleSession &vehicle)
{
    // Each caption of the form passes through the vehicle's units.
    ui::sayCaptions(form, [&vehicle](const QString &text) { return vehicle.inUnits(text); });
}
