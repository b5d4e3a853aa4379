#pragma once
// One run through the setup screens: a new vehicle's registration and first
// schedule, or a change of an open vehicle's schedule. The screens pass it on
// from one to the next; whoever starts it says what follows the last one.
#include "core/status/vehiclesession.h"

#include <functional>
#include <memory>

namespace setup {

struct Wizard {
    // The vehicle whose Schedule the screens edit in memory; the last screen
    // writes it to the vehicle's schedule file.
    std::shared_ptr<status::VehicleSession> vehicle = std::make_shared<status::VehicleSession>();
    // True for a new vehicle, false when an open vehicle's setup is modified.
    bool NewVehicleSetup = false;
    // The last-serviced mileage last handed to the date estimate.
    qint32 EstimateBaseMileage = 0;
    // The opener's: what follows the last screen (the vehicle's main screen),
    // and the selection screen that the profile screen returns to.
    std::function<void(const status::VehicleSession &vehicle)> finished;
    std::function<void()> showSelection;
};

// Shows the first setup screen of a run.
void showFirstSetupScreen(const std::shared_ptr<Wizard> &wizard);

} // namespace setup
