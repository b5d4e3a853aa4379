#pragma once
// One run through the setup screens: a new vehicle's registration and first
// schedule, or a change of an open vehicle's schedule. The screens pass it on
// from one to the next; whoever starts it says what follows the last one.
#include "core/status/vehicle.h"
#include "core/status/vehiclesession.h"

#include <functional>
#include <memory>

namespace setup {

struct Wizard {
    // The vehicle as the screens work on it: its Schedule is what they edit
    // in memory until the last screen stores it through the open vehicle.
    std::shared_ptr<status::VehicleSession> vehicle = std::make_shared<status::VehicleSession>();
    // The open vehicle every stored change goes through, so that whatever
    // follows it shows the change: the one Modify Setup was started from,
    // or, for a new vehicle, the one its profile registered.
    std::shared_ptr<status::Vehicle> open;
    status::Vehicle &openVehicle()
    {
        if (!open)
            open = std::make_shared<status::Vehicle>(*vehicle);
        return *open;
    }
    // True for a new vehicle, false when an open vehicle's setup is modified.
    bool NewVehicleSetup = false;
    // A change of units is stored when the owner confirms it, not with the
    // last screen: leaving the run does not take it back.
    bool unitsChanged = false;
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
