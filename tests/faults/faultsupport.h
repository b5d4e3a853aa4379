#pragma once
// Making a write fail on purpose, and telling whether the files it touched
// stayed as they were. Tests run as root, so read-only permissions stop
// nothing: a write is made to fail by a file size limit, a data folder that
// is a regular file, or a data folder that is missing.
#include "datadir.h"
#include "core/fuel/fuellog.h"
#include "core/maintlog/maintlog.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace faults {

using FileSizeLimit = testsupport::WriteLimit;

// Every file below a folder, by relative path, with its bytes; folders are
// listed with a trailing slash and no bytes.
using Snapshot = QMap<QString, QByteArray>;
Snapshot snapshot(const QString &folder);
// The differences between two snapshots, one line each (empty when equal).
QString differences(const Snapshot &before, const Snapshot &after);

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// Sample data in the program's own formats.
store::VehicleRecord sampleVehicle(int n);
QList<store::VehicleRecord> sampleVehicles(int count);
store::Schedule sampleSchedule(int variant);
QList<fuel::FuelRecord> sampleFuelLog(int count, int variant = 0);
QList<maintlog::LogEntry> sampleMaintLog(int count, int variant = 0);

// Each test in its own working folder holding TVNDATA.
class WorkFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString workPath(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
    QString m_previousDir;
};

} // namespace faults
