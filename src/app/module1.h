#pragma once
// Module1: the program's shared state, in one place, and the shared
// procedures that report their own failures in a message box.
#include "backup/profile.h"
#include "fuel/fuellog.h"
#include "maintlog/maintlog.h"
#include "status/duetables.h"
#include "store/registry.h"
#include "store/schedule.h"

#include <QList>
#include <QWidget>
#include <QString>

struct Module1 {
    // The vehicle data store.
    store::Schedule Schedule;
    QList<store::VehicleRecord> Registry;
    int RegistryCount = 0;
    store::CurrentVehicleState CurrentVehicle;

    // Due computation and the main screen.
    store::Schedule MileOrder;
    store::Schedule DateOrder;
    status::DueTables Due;
    qint16 SelectedDueIndex = 999;
    bool FromMileList = false;
    bool FromDateList = false;

    // Fuel summary and the mileage dialog's hand-over to the fuel-up dialog.
    QList<fuel::FuelRecord> FuelLog;
    int FuelCount = 0;
    double AvgMpg = 0;
    bool FuelUpdatePending = false;
    QString NewMileage;

    // Setup wizard.
    bool NewVehicleSetup = false;
    qint32 EstimateBaseMileage = 0;

    // Log viewers.
    QList<fuel::FuelRecord> FuelRows;
    int FuelGridRow = 0;
    bool FuelGridClicked = false;
    QList<maintlog::LogEntry> LogRows;
    int MaintGridRow = 0;
    bool MaintGridClicked = false;

    // Help viewer and backup reminder.
    QString HelpFile;
    bool BackupDue = false;
};

// The one instance, alive as long as the program.
Module1 &module1();
// Back to the state of a freshly started program (tests).
void resetModule1();

// Fills Schedule from the vehicle's schedule file; when it cannot be read it
// shows its message and ends the program, and returns false.
bool ReadScheduleFile(const QString &stem);
// Writes Schedule to the vehicle's schedule file; on failure it shows its
// message and returns false (the previous file stays whole).
bool WriteScheduleFile(const QString &stem);

// A text written in miles and US gallons, in the current vehicle's units.
QString InUnits(const QString &text);
// Every caption of a screen of the current vehicle, in its units.
void SayUnits(QWidget *form);
