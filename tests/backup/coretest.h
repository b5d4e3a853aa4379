#pragma once
// Core tests run in their own temporary working folder holding an empty
// TVNDATA, with today fixed.
#include "datadir.h"
#include "core/platform/clock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace backuptest {

inline const QDate kToday(2026, 12, 13);

class CoreTest : public testsupport::DataDirTest {
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ui::setToday(kToday);
    }
    void TearDown() override
    {
        ui::setToday(QDate());
        DataDirTest::TearDown();
    }

};

} // namespace backuptest
