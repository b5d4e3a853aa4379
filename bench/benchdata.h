#pragma once
// The largest vehicle a main screen allows, written into a temporary working
// folder: 50 vehicles in the registry, a full schedule for the last one and
// a fuel log of 1499 fuel-ups as the fuel-up dialog appends them (with their
// prices, top-ups and a forgotten fill-up beside it), a maintenance log of
// 1499 entries with their costs, and the status pictures.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace benchdata {

class LargestVehicle {
public:
    LargestVehicle();   // makes the files and enters the folder
    ~LargestVehicle();  // leaves it
    LargestVehicle(const LargestVehicle &) = delete;
    LargestVehicle &operator=(const LargestVehicle &) = delete;

    QString description() const; // the vehicle the main screen opens (the 50th)
    QString year() const;
    QString stem() const;
    // The data files the main screen reads, relative to the working folder
    // (the maintenance log is read by its viewer only).
    QStringList files() const;
    // Gives every other vehicle of the registry the same files as the
    // largest one: the whole fleet at its logs' limits.
    void fillFleet() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace benchdata
