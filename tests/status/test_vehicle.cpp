// The open vehicle as one object: each change says what it touched, and
// every open screen of the vehicle shows it at once.
#include "statustest.h"

#include "core/fuel/fillfacts.h"
#include "core/status/vehicle.h"
#include "core/store/changes.h"
#include "core/store/schedule.h"
#include "gui/fuel/fuellogview.h"
#include "gui/fuel/fuelupdialog.h"
#include "gui/status/costsview.h"
#include "gui/status/mileagedialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

using namespace statustest;
using status::Vehicle;

namespace {

class VehicleTest : public StatusFormTest {
protected:
    // The vehicle read as the main screen reads it; every change it tells of
    // is kept in `told`.
    std::shared_ptr<Vehicle> readVehicle()
    {
        auto vehicle = std::make_shared<Vehicle>(1999, kCar);
        EXPECT_EQ(vehicle->read(QDate(2026, 12, 13)), Vehicle::ReadResult::Read);
        QObject::connect(vehicle.get(), &Vehicle::changed, [this](Vehicle::Parts parts) { told << parts; });
        return vehicle;
    }
    QList<Vehicle::Parts> told;

    QString gasFile() const { return QStringLiteral("TVNDATA/%1.gas").arg(kStem); }

    static QWidget *importPreview()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmimport") && w->isVisible())
                return w;
        return nullptr;
    }
    // Import... in the fuel viewer, with the file dialog answering `csv`.
    QWidget *startFuelImport(ui::Form *viewer, const QByteArray &csv)
    {
        writeFile(QStringLiteral("fills.csv"), csv);
        testsupport::FileDialogScript files;
        files.answer(m_dir.filePath(QStringLiteral("fills.csv")));
        viewer->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
        return importPreview();
    }
};

const QDate kToday(2026, 12, 13);

TEST_F(VehicleTest, EachChangeSaysWhatItTouchedAndTheStateFollows)
{
    writeVehicle();
    fuel::FuelUpRecord fill;
    fill.FuelDate = kToday;
    fill.Mileage = 30400;
    fill.Gallons = 10;
    fill.Mpg = 34;
    maintlog::LogEntry entry{kToday, 30000, QStringLiteral("Wipers")};
    const struct {
        const char *what;
        std::function<bool(Vehicle &)> change;
        Vehicle::Parts parts;
    } cases[] = {
        {"mileage", [](Vehicle &v) { return v.recordMileage(QStringLiteral("30100"), kToday).done(); },
         Vehicle::Mileage},
        {"fuel-up", [&](Vehicle &v) { return v.recordFuelUp(fill, {}, QString(), kToday).done(); },
         Vehicle::FuelLog},
        {"fuel-up raising the odometer",
         [&](Vehicle &v) { return v.recordFuelUp(fill, {}, QStringLiteral("30400"), kToday).done(); },
         Vehicle::FuelLog | Vehicle::Mileage},
        {"service performed with its line",
         [&](Vehicle &v) {
             store::Schedule s = v.state().Schedule;
             s[1].LastMileage = 30000;
             return v.recordService(s, &entry, {}, kToday).done();
         },
         Vehicle::Schedule | Vehicle::MaintenanceLog},
        {"service postponed",
         [](Vehicle &v) {
             store::Schedule s = v.state().Schedule;
             s[1].LastMileage = 30000;
             return v.writeSchedule(s, kToday, nullptr);
         },
         Vehicle::Schedule},
        {"maintenance entry", [&](Vehicle &v) { return v.addMaintenanceEntry(entry, {}).done(); },
         Vehicle::MaintenanceLog},
        {"fuel-up deleted",
         [](Vehicle &v) {
             QList<fuel::FuelRecord> rows = v.state().FuelLog;
             rows.removeLast();
             return v.rewriteFuelLog(rows, QList<fuel::FillFacts>(rows.size())).done();
         },
         Vehicle::FuelLog},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeVehicle();
        told.clear();
        std::shared_ptr<Vehicle> v = readVehicle();
        ASSERT_TRUE(c.change(*v));
        EXPECT_EQ(told, QList<Vehicle::Parts>{c.parts});
        EXPECT_TRUE(v->isRead());
    }

    // What is told is what the files now hold, without another read.
    writeVehicle();
    told.clear();
    std::shared_ptr<Vehicle> v = readVehicle();
    const double before = v->state().AvgMpg;
    ASSERT_TRUE(v->recordMileage(QStringLiteral("30100"), kToday).done());
    EXPECT_EQ(v->current().Mileage, 30100);
    EXPECT_EQ(v->state().Due.DueMiValues[0], 29000) << "the overdue item counts from the new mileage";
    ASSERT_TRUE(v->recordFuelUp(fill, {}, QString(), kToday).done());
    EXPECT_EQ(v->state().FuelLog.size(), 13);
    EXPECT_EQ(v->state().lastFuelRecord().Mileage, 30400);
    EXPECT_NE(v->state().AvgMpg, before);
    ASSERT_TRUE(v->recordService([&] {
        store::Schedule s = v->state().Schedule;
        s[2].LastMileage = 30100;
        return s;
    }(), nullptr, {}, kToday).done());
    EXPECT_EQ(v->state().Schedule[2].LastMileage, 30100);
}

// The owner's word on an item's last service ends its estimate in the same
// change: a service of it, or a reset; a postponement leaves it estimated.
TEST_F(VehicleTest, AServiceOrAResetEndsTheItemsEstimate)
{
    writeVehicle();
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "1\r\n2\r\n3\r\n");
    std::shared_ptr<Vehicle> v = readVehicle();
    EXPECT_EQ(v->state().Estimated, (store::ItemSet{1, 2, 3}));

    store::Schedule s = v->state().Schedule;
    s[1].LastMileage = 30000;
    s[1].LastDate = kToday;
    ASSERT_TRUE(v->recordService(s, nullptr, {}, kToday).done());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.est")), QByteArray("2\r\n3\r\n"));
    EXPECT_EQ(v->state().Estimated, (store::ItemSet{2, 3}));

    s = v->state().Schedule;
    s[2].LastMileage += 100;
    ASSERT_TRUE(v->writeSchedule(s, kToday, nullptr));
    EXPECT_EQ(v->state().Estimated, (store::ItemSet{2, 3})) << "postponed";
    ASSERT_TRUE(v->writeSchedule(s, kToday, nullptr, 2));
    ASSERT_TRUE(v->writeSchedule(s, kToday, nullptr, 3));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.est"))) << "the last estimate takes the list along";
    EXPECT_TRUE(v->state().Estimated.isEmpty());
}

// A postponement or a reset is a change like any other: refused while an
// earlier one is unfinished (the next start would put it right over it), and
// it ends an estimate the list on disk holds, whatever was read at open.
TEST_F(VehicleTest, APostponementOrAResetGoesThroughTheOneCommit)
{
    writeVehicle();
    std::shared_ptr<Vehicle> v = readVehicle();
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "2\r\n5\r\n");
    store::Schedule s = v->state().Schedule;
    s[2].LastMileage += 100;
    ASSERT_TRUE(v->writeSchedule(s, kToday, nullptr, 2));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.est")), QByteArray("5\r\n"));

    const QByteArray schedule = readFile(store::scheduleFilePath(QStringLiteral("Bob'r LX")));
    writeFile(store::changeJournalPath(), "an unfinished change");
    s[2].LastMileage += 100;
    QString why;
    EXPECT_FALSE(v->writeSchedule(s, kToday, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("unfinished"))) << why.toStdString();
    EXPECT_EQ(readFile(store::scheduleFilePath(QStringLiteral("Bob'r LX"))), schedule);
}

TEST_F(VehicleTest, AChangeNotStoredTellsNothingAndKeepsTheState)
{
    writeVehicle();
    std::shared_ptr<Vehicle> v = readVehicle();
    const QByteArray registry = readFile(QStringLiteral("TVNDATA/carinfo.dat"));
    {
        testsupport::WriteLimit limit(0);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(v->recordMileage(QStringLiteral("30100"), kToday).done());
        QString why;
        store::Schedule s = v->state().Schedule;
        s[1].LastMileage = 30000;
        EXPECT_FALSE(v->writeSchedule(s, kToday, &why));
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(v->current().Mileage, 30000);
    EXPECT_EQ(v->state().Schedule[1].LastMileage, 26000);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), registry);
}

// The owner's walk: fill-ups imported in the fuel viewer are on the main
// screen at once, and the next fuel-up is measured from the last of them.
TEST_F(VehicleTest, ImportedFillUpsReachTheMainScreenAndTheNextFuelUp)
{
    writeVehicle(QStringLiteral("10000"));
    writeFile(gasFile(), QByteArray());
    QFile::remove(fuel::fillFactsPath(kStem));
    testsupport::MsgBoxScript boxes;
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(caption(main, "lblCurMi"), QStringLiteral("010000"));
    EXPECT_EQ(caption(main, "lblcurgasmi"), QStringLiteral("N/A"));

    main->viewFuelLog();
    auto *viewer = ui::FindAs<FuelLogView>();
    ASSERT_NE(viewer, nullptr);
    QWidget *preview = startFuelImport(
        viewer, "date,odometer,gallons\r\n2026-11-01,10300,10\r\n2026-11-20,10600,10\r\n");
    ASSERT_NE(preview, nullptr);
    preview->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
    processEvents();
    ASSERT_EQ(importPreview(), nullptr) << boxes.texts().join(u'|').toStdString();
    // Shown at once, while the viewer is still open.
    EXPECT_EQ(caption(main, "lblCurMi"), QStringLiteral("010600"));
    EXPECT_EQ(caption(main, "lblcurgasmi"), QStringLiteral("30.00"));
    EXPECT_EQ(viewer->FuelGridRow(), 2);
    viewer->returnToVehicle();
    processEvents();
    EXPECT_EQ(ui::FindAs<VehicleWindow>(), main);

    main->recordFuelUp();
    auto *fuelUp = ui::FindAs<FuelUpDialog>();
    ASSERT_NE(fuelUp, nullptr);
    EXPECT_EQ(child<QLabel>(fuelUp, "lblcurmi")->text(), QStringLiteral("10600"));
    EXPECT_EQ(child<QLabel>(fuelUp, "lbllastmi")->text(), QStringLiteral("10600"));
    child<QLineEdit>(fuelUp, "txtnewmi")->setText(QStringLiteral("10900"));
    child<QLineEdit>(fuelUp, "txtnewgas")->setText(QStringLiteral("10"));
    boxes.calls.clear();
    boxes.expect(QString(), ui::Ok); // the higher mileage raises the current one
    fuelUp->save();
    processEvents();
    EXPECT_EQ(ui::FindAs<FuelUpDialog>(), nullptr) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(readFile(gasFile()).endsWith(",10900,10,30\r\n")) << readFile(gasFile()).constData();
    EXPECT_EQ(caption(main, "lblCurMi"), QStringLiteral("010900"));
    EXPECT_EQ(caption(main, "lblcurgasmi"), QStringLiteral("30.00"));
    EXPECT_EQ(caption(main, "lblcurgasunit"), QStringLiteral("MPG"));
}

// A deletion in the fuel viewer changes the main screen's figures while the
// viewer is still open, and an open fuel-up dialog measures from the log as
// it is now.
TEST_F(VehicleTest, ADeletionInTheViewerReachesEveryOpenScreen)
{
    writeVehicle();
    testsupport::MsgBoxScript boxes;
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    const QString average = caption(main, "lblavggasmi");
    main->recordFuelUp();
    auto *fuelUp = ui::FindAs<FuelUpDialog>();
    ASSERT_NE(fuelUp, nullptr);
    EXPECT_EQ(child<QLabel>(fuelUp, "lbllastmi")->text(), QStringLiteral("30000"));
    main->viewFuelLog();
    auto *viewer = ui::FindAs<FuelLogView>();
    ASSERT_NE(viewer, nullptr);

    auto *grid = viewer->findChild<QTableView *>(QStringLiteral("grdfuel"));
    auto remove = [&](int row) {
        grid->setCurrentIndex(grid->model()->index(row - 1, 0));
        emit grid->clicked(grid->model()->index(row - 1, 0));
        boxes.expectWithReason(QStringLiteral("Are you sure you want to delete the selected entry?"), ui::Yes);
        viewer->deleteSelectedEntry();
        processEvents();
    };
    // A fill-up of 25 miles a gallon goes: the average rises.
    remove(2);
    EXPECT_EQ(ui::FindAs<FuelLogView>(), viewer);
    EXPECT_EQ(viewer->FuelGridRow(), 11);
    EXPECT_EQ(average, QStringLiteral("27.97"));
    EXPECT_EQ(caption(main, "lblavggasmi"), QStringLiteral("31.13"));
    EXPECT_EQ(main->session().FuelLog.size(), 11);
    // The last fill-up goes: the next one is measured from the one before.
    remove(11);
    EXPECT_EQ(child<QLabel>(fuelUp, "lbllastmi")->text(), QStringLiteral("29700"));
}

// Closing the vehicle closes every screen that works on it, found through
// the vehicle, the import preview over a viewer among them.
TEST_F(VehicleTest, ClosingTheVehicleClosesEveryScreenOfIt)
{
    writeVehicle();
    testsupport::MsgBoxScript boxes;
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    main->openMileageRow(0);
    main->recordFuelUp();
    main->addMaintenanceEntry();
    main->viewCosts();
    main->viewMaintenanceLog();
    main->viewFuelLog();
    for (const char *name : {"frmServiceUpdate", "frmfuelupdate", "frmmaintadd", "frmCosts", "frmviewmaint",
                             "frmviewgas"})
        ASSERT_NE(ui::Find(QString::fromLatin1(name)), nullptr) << name;
    ASSERT_NE(startFuelImport(ui::Find(QStringLiteral("frmviewgas")),
                              "date,odometer,gallons\r\n2026-12-01,30300,10\r\n"),
              nullptr);
    const QByteArray log = readFile(gasFile());

    main->returnToSelection();
    processEvents();
    EXPECT_EQ(ui::FormsCount(), 1) << "the selection screen alone";
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    EXPECT_EQ(importPreview(), nullptr);
    EXPECT_EQ(readFile(gasFile()), log);
}

// A vehicle that was not read whole opens no screen, the costs among them.
TEST_F(VehicleTest, NoScreenOpensOnAVehicleNotReadWhole)
{
    writeVehicle();
    QFile::remove(gasFile());
    testsupport::MsgBoxScript boxes;
    boxes.expectWithReason(kFatal);
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(child<QPushButton>(main, "Command11")->isEnabled());
    main->viewCosts();
    main->updateMileage();
    main->exportSchedule();
    EXPECT_EQ(ui::FormsCount(), 1);
}

} // namespace

// A change stored whose journal could not be removed is still done, and it
// is said once, for the main screen to tell the owner.
TEST_F(VehicleTest, AChangeStoredWithAWarningSaysItOnce)
{
    writeVehicle();
    std::shared_ptr<Vehicle> v = readVehicle();
    QList<QString> warned;
    QObject::connect(v.get(), &Vehicle::warned, [&warned](const QString &text) { warned << text; });
    store::changeseam::setHook([](store::changeseam::Step step, const QString &) -> QString {
        return step == store::changeseam::Step::Finish ? QStringLiteral("Input/output error") : QString();
    });
    const store::ChangeResult r = v->recordMileage(QStringLiteral("30100"), kToday);
    store::changeseam::setHook({});
    ASSERT_TRUE(r.done()) << r.error.toStdString();
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.first().contains(QStringLiteral("Input/output error"))) << warned.first().toStdString();
    EXPECT_EQ(told, (QList<Vehicle::Parts>{Vehicle::Mileage}));
}
