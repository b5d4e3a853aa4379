#pragma once
// The shared procedures of the open vehicle that report their own failures
// in a message box, for every screen that works on it.
class QWidget;

namespace status {
struct VehicleSession;
}

// Fills the vehicle's Schedule from its schedule file; when it cannot be
// read it shows its message with the reason and ends the program, and
// returns false.
bool ReadScheduleFile(status::VehicleSession &vehicle);
// Writes the vehicle's Schedule to its schedule file; on failure it shows
// its message with the reason and returns false (the previous file stays
// whole).
bool WriteScheduleFile(const status::VehicleSession &vehicle);

// Every caption of a screen of the vehicle, in its units.
void SayUnits(QWidget *form, const status::VehicleSession &vehicle);
