#pragma once
// The shared procedures of the open vehicle that report their own failures
// in a message box, for every screen that works on it, and the tie of a
// screen to the vehicle it shows.
#include "core/status/vehicle.h"

#include <QString>

#include <functional>

class QWidget;

namespace ui {
class Form;
}

// Fills the vehicle's Schedule from its schedule file; when it cannot be
// read it shows its message with the reason and returns false: the screen
// decides what follows.
bool ReadScheduleFile(status::VehicleSession &vehicle);
// The message of a schedule file that cannot be read, with why.
void tellScheduleUnreadable(const QString &why);
// Writes the vehicle's Schedule to its schedule file with the items left
// estimated, as one change; on failure it shows its message with the reason
// and returns false (the previous files stay whole).
bool WriteScheduleFile(const status::VehicleSession &vehicle);
void tellScheduleNotWritten(const QString &why);

// A service item's description as a list or a report shows it: a catalogue
// item's in the owner's language, padded with blanks as the stored one is so
// that rows keep their columns; one the owner wrote stays as written.
QString shownItemDescription(const QString &stored);


// A screen of the open vehicle: it closes when the vehicle closes, and
// `show` runs after every change of the vehicle, whoever made it.
void followVehicle(ui::Form *screen, const status::Vehicle &vehicle,
                   std::function<void(status::Vehicle::Parts)> show = {});
