/*
 * Tests the new-vehicle wizard end to end. The fixture installs the shipped catalogue and an empty
 * registry. Each test fills frmGetInfo, then clicks Command1 through the five maintenance forms in
 * order until frmMainScreen loads. The tests then check the registry line, the fuel and
 * maintenance logs, the schedule and its estimated items. Scripted message boxes make any
 * unexpected prompt visible.
 */
#include "setupformtest.h"

#include "core/store/estimated.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "gui/widgets/msgbox.h"

#include <QComboBox>
#include <QFile>

namespace {

class WizardTest : public SetupFormTest {
protected:
    void SetUp() override
    {
        SetupFormTest::SetUp();
        // The catalogue is copied from the installed data folder, so the wizard runs on the real
        // item list rather than a fixture one.
        QFile catalogue(QStringLiteral(TORVANE_DATA_DIR "/TVNDATA/srcfile.txt"));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly)) << catalogue.errorString().toStdString();
        writeFile(QStringLiteral("TVNDATA/srcfile.txt"), catalogue.readAll());
        // An empty registry, so the new vehicle must become its only line.
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), QByteArray());
    }
};

} // namespace

// What "<Setup New Car>" starts, driven to the end with the installed catalogue.
TEST_F(WizardTest, aNewVehicleFromProfileToMainScreen)
{
    testsupport::MsgBoxScript boxes;
    status::VehicleSession &m = vehicle();
    wizard().NewVehicleSetup = true;
    ASSERT_TRUE(store::readDefaultCatalogue(m.Schedule));
    show(QStringLiteral("frmGetInfo"));

    const QString info = QStringLiteral("frmGetInfo");
    child<QLineEdit>(info, QStringLiteral("txtyear"))->setText(QStringLiteral("2015"));
    child<QLineEdit>(info, QStringLiteral("txtdesc"))->setText(QStringLiteral("Bob's Bomber LX"));
    child<QLineEdit>(info, QStringLiteral("txtcurmi"))->setText(QStringLiteral("45000"));
    child<QComboBox>(info, QStringLiteral("cbogaslog"))->setCurrentText(QStringLiteral("YES"));
    child<QComboBox>(info, QStringLiteral("cbomailog"))->setCurrentText(QStringLiteral("NO"));
    child<QPushButton>(info, QStringLiteral("cmdgetinfo"))->click();
    processEvents();

    // The owner tracks an item of his own on Phase IV, and knows when the
    // lights were last checked.
    for (const char *form : {"frmRoutMaint1", "frmRoutMaint2", "frmOtherMaint", "frmFluidCheck", "frmNonRoutMaint"}) {
        const QString name = QString::fromUtf8(form);
        // Each form must be loaded by the previous click; on failure, the texts of any message
        // boxes shown explain why.
        ASSERT_TRUE(loaded(name)) << form << " | " << boxes.texts().join(QLatin1Char('|')).toStdString();
        if (name == QStringLiteral("frmNonRoutMaint")) {
            // Item 35 is the owner's own item: checked, named, with an interval and a last
            // reading.
            check(name, 35)->click();
            box(name, "txtadd_own", 35)->setText(QStringLiteral("Replace struts"));
            box(name, "txtmi_inc", 35)->setText(QStringLiteral("80000"));
            box(name, "txtlast_mi", 35)->setText(QStringLiteral("40000"));
        }
        if (name == QStringLiteral("frmOtherMaint")) {
            box(name, "txtlast_date", 12)->setText(QStringLiteral("3"));
            box(name, "txtlast_year", 12)->setText(QStringLiteral("2026"));
        }
        child<QPushButton>(name, QStringLiteral("Command1"))->click();
        processEvents();
    }
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(loaded(QStringLiteral("frmMainScreen")));
    EXPECT_TRUE(loaded(QStringLiteral("frmSelectCar")));

    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"2015\",\"Bob's Bomber LX\",\"45000\",\"YES\",\"NO\",\"Bob'r LX\",#2026-12-13#\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.gas")), QByteArray("#2026-12-13#,45000,0,0\r\n"));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.log")));

    const QByteArray file = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    // One line per schedule item.
    EXPECT_EQ(file.count("\r\n"), 36);
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Bob'r LX"), s));
    // 45000 is an exact multiple of the 3000 interval, so the last oil change is taken to be at
    // the current reading.
    EXPECT_EQ(s[1].LastMileage, 45000);            // 15 oil changes of 3000
    EXPECT_EQ(s[1].LastDate, QDate(2026, 12, 13)); // at the current mileage: today
    EXPECT_EQ(s[2].LastMileage, 0);                // 60000-mile belt: never yet
    EXPECT_EQ(s[17].LastDate, QDate(2026, 12, 13));
    EXPECT_EQ(s[12].LastDate.day(), 1);            // Phase II: month and year from the boxes
    EXPECT_EQ(s[35].Enabled, 1);
    EXPECT_EQ(s[35].trimmedDescription(), QStringLiteral("Replace struts"));
    EXPECT_EQ(s[35].MileInterval, 80000);
    // 45000 miles over 2026 − 2015 = 11 years gives 4091 a year. The 5000 miles since 40000 are
    // about 1.22 years, stepped back from today's date.
    EXPECT_EQ(s[35].LastDate, QDate(2025, 9, 13)); // 4091 miles a year: 14.67 months back
    EXPECT_EQ(s[12].LastDate, QDate(2026, 3, 1));

    // Estimated: every date worked out from a mileage, and Phase II dates
    // left as offered; not the lights' date typed, nor the fluid checks
    // taken as done today.
    store::ItemSet estimated = store::allCatalogueItems();
    // Item 12 had its month and year typed, and items 17 to 23 were set to today. Every other
    // item's date was worked out.
    for (int n : {12, 17, 18, 19, 20, 21, 22, 23})
        estimated.remove(n);
    EXPECT_EQ(store::readEstimatedItems(QStringLiteral("Bob'r LX")), estimated);
}

// An empty mileage box reads 0; once the owner confirms it, the registry
// holds a mileage that every later load can read.
TEST_F(WizardTest, anEmptyMileageConfirmedAsZeroIsRegisteredAsZero)
{
    testsupport::MsgBoxScript boxes;
    // Clearing the mileage box triggers this prompt; answering Yes lets the wizard continue with
    // 0.
    boxes.expect(QStringLiteral("Are you sure that the current mileage of your car is 0?"), ui::Yes);
    status::VehicleSession &m = vehicle();
    wizard().NewVehicleSetup = true;
    ASSERT_TRUE(store::readDefaultCatalogue(m.Schedule));
    show(QStringLiteral("frmGetInfo"));
    const QString info = QStringLiteral("frmGetInfo");
    child<QLineEdit>(info, QStringLiteral("txtyear"))->setText(QStringLiteral("2010"));
    child<QLineEdit>(info, QStringLiteral("txtdesc"))->setText(QStringLiteral("Zero Mile Car"));
    child<QLineEdit>(info, QStringLiteral("txtcurmi"))->clear();
    child<QPushButton>(info, QStringLiteral("cmdgetinfo"))->click();
    processEvents();
    for (const char *form : {"frmRoutMaint1", "frmRoutMaint2", "frmOtherMaint", "frmFluidCheck", "frmNonRoutMaint"}) {
        ASSERT_TRUE(loaded(QString::fromUtf8(form))) << form << " | " << boxes.texts().join(QLatin1Char('|')).toStdString();
        child<QPushButton>(QString::fromUtf8(form), QStringLiteral("Command1"))->click();
        processEvents();
    }
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(loaded(QStringLiteral("frmMainScreen")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"2010\",\"Zero Mile Car\",\"0\",\"YES\",\"YES\",\"Zero Car\",#2026-12-13#\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Zero Car.gas")), QByteArray("#2026-12-13#,0,0,0\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Zero Car.log")),
              QByteArray("#2026-12-13#,\"Maintenance log started\",0\r\n"));

    // What the main screen's load reads back.
    QList<store::VehicleRecord> registry;
    store::CurrentVehicleState current;
    current.Description = QStringLiteral("Zero Mile Car");
    // Loading by description alone must find the vehicle at registry index 1 with mileage 0.
    ASSERT_TRUE(store::completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(current.RegistryIndex, 1);
    EXPECT_EQ(current.Mileage, 0);
    store::Schedule s;
    EXPECT_TRUE(store::readScheduleFile(QStringLiteral("Zero Car"), s));
}
