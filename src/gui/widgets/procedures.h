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

// The message of a schedule file that cannot be read, with why.
void tellScheduleUnreadable(const QString &why);
// The message of a schedule file that could not be written (the previous
// file stays whole), with why.
void tellScheduleNotWritten(const QString &why);

// A service item's description as a list or a report shows it: a catalogue
// item's in the owner's language, padded with blanks as the stored one is so
// that rows keep their columns; one the owner wrote stays as written.
QString shownItemDescription(const QString &stored);


// A screen of the open vehicle: it closes when the vehicle closes, and
// `show` runs after every change of the vehicle, whoever made it.
void followVehicle(ui::Form *screen, const status::Vehicle &vehicle,
                   std::function<void(status::Vehicle::Parts)> show = {});
// The vehicle a screen follows, or nullptr for a screen of no vehicle.
const status::Vehicle *followedVehicle(const ui::Form *screen);
