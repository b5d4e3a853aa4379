/*
 * Tests the new-vehicle profile screen, driven through its boxes, combos and buttons, with the
 * message boxes scripted. Each test starts from a registry holding one vehicle, a wizard flagged
 * for a new vehicle and a schedule of 3000 miles or 6 months on every item, with the screen
 * already open. Continue checks the year, description and mileage in turn, then writes the
 * vehicle's files, fills in the session, estimates the service history and opens the first setup
 * phase. Most tests compare the registry and folder contents with how they began, which shows that
 * a refused or failed registration writes nothing.
 */
#include "setupformtest.h"

#include "core/store/changes.h"
#include "core/store/recordline.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "gui/widgets/msgbox.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace {

const QString kForm = QStringLiteral("frmGetInfo");
// The one registered vehicle; a test that compares the whole registry to this line shows that
// nothing was added.
const QByteArray kTaurusLine = "\"2001\",\"Ford Taurus GL\",\"88000\",\"YES\",\"NO\",\"Fords GL\",#2020-01-02#\r\n";
// The file-error text, shared by the missing-registry and failed-write tests.
const char *const kFileError = "Fatal File Error. Unable to open files, or file CarInfo.Dat is corrupt or missing";

class GetInfoTest : public SetupFormTest {
protected:
    void SetUp() override
    {
        SetupFormTest::SetUp();
        // Written before the form opens, so the screen starts with a registry that exists and
        // holds one vehicle.
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kTaurusLine);
        status::VehicleSession &m = vehicle();
        wizard().NewVehicleSetup = true;
        // Every item gets 3000 miles and 6 months, which makes each estimated last mileage 27000
        // at 27999 miles.
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            m.Schedule[n].ItemNo = qint16(n);
            m.Schedule[n].MileInterval = 3000;
            m.Schedule[n].MonthInterval = 6;
        }
        // ASSERT in SetUp stops the test before its body when the form fails to open.
        ASSERT_NE(show(kForm), nullptr);
    }

    // Both logs default to YES, as the form's own preset does.
    void fill(const char *year, const char *description, const char *mileage, const char *gas = "YES",
              const char *maint = "YES")
    {
        child<QLineEdit>(kForm, QStringLiteral("txtyear"))->setText(QString::fromUtf8(year));
        child<QLineEdit>(kForm, QStringLiteral("txtdesc"))->setText(QString::fromUtf8(description));
        child<QLineEdit>(kForm, QStringLiteral("txtcurmi"))->setText(QString::fromUtf8(mileage));
        child<QComboBox>(kForm, QStringLiteral("cbogaslog"))->setCurrentText(QString::fromUtf8(gas));
        child<QComboBox>(kForm, QStringLiteral("cbomailog"))->setCurrentText(QString::fromUtf8(maint));
    }
    void clickContinue() { child<QPushButton>(kForm, QStringLiteral("cmdgetinfo"))->click(); }
};

} // namespace

TEST_F(GetInfoTest, opensWithItsBoxesAndBothLogsChosen)
{
    ui::Form *f = ui::Find(kForm);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("TVN - Setup"));
    EXPECT_EQ(child<QGroupBox>(kForm, QStringLiteral("Frame1"))->title(), QStringLiteral("SETUP NEW VEHICLE"));
    EXPECT_EQ(child<QLineEdit>(kForm, QStringLiteral("txtyear"))->maxLength(), 4);
    EXPECT_EQ(child<QLineEdit>(kForm, QStringLiteral("txtdesc"))->maxLength(), 20);
    EXPECT_EQ(child<QLineEdit>(kForm, QStringLiteral("txtcurmi"))->maxLength(), 6);
    EXPECT_EQ(ui::withoutMnemonic(child<QPushButton>(kForm, QStringLiteral("cmdgetinfo"))->text()),
              QStringLiteral(">> Continue >>"));
    for (const char *name : {"cbogaslog", "cbomailog"}) {
        auto *combo = child<QComboBox>(kForm, QString::fromUtf8(name));
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("YES"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("NO"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("YES"));
    }
}

TEST_F(GetInfoTest, aRefusalSendsTheOwnerBackToTheBox)
{
    const struct {
        const char *year, *description, *mileage, *focus, *message;
    } cases[] = {
        {"1899", "Camry1", "5", "txtyear",
         "The vehicle year you entered is not valid. Please select a year between 1900 and 2050"},
        {"19", "Camry1", "5", "txtyear",
         "The vehicle year you entered is not valid. Please select a year between 1900 and 2050"},
        {"1999", "Camry", "5", "txtdesc",
         "The vehicle description you entered is not valid. Please enter a longer description"},
        {"1999", "Ford Focus GL", "5", "txtdesc", "File error. Please change vehicle description."},
        {"1999", "ford Focus GL", "5", "txtdesc", "File error. Please change vehicle description."},
        {"1999", "../../evil", "5", "txtdesc", nullptr},
        {"1999", "Bob's Bomber LX", "27,999", "txtcurmi",
         "Invalid Mileage. No commas, periods, or other characters allowed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        // A fresh script per case, so that exactly one box is expected from each click.
        testsupport::MsgBoxScript boxes;
        fill(c.year, c.description, c.mileage);
        // The button takes the focus first, so the focus check below shows the form itself moved
        // it to the refused box.
        child<QPushButton>(kForm, QStringLiteral("cmdgetinfo"))->setFocus();
        clickContinue();
        ASSERT_EQ(boxes.calls.size(), 1);
        if (c.message) {
            EXPECT_EQ(boxes.calls[0].text, QString::fromUtf8(c.message));
        }
        EXPECT_EQ(boxes.calls[0].style, ui::Warning);
        EXPECT_EQ(focusName(kForm), QString::fromUtf8(c.focus));
        EXPECT_TRUE(loaded(kForm));
        EXPECT_FALSE(loaded(QStringLiteral("frmRoutMaint1")));
    }
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kTaurusLine);
    // After all the refusals the folder still holds only the registry file.
    EXPECT_EQ(QDir(QStringLiteral("TVNDATA")).entryList(QDir::Files).size(), 1);
}

TEST_F(GetInfoTest, registersTheVehicleWithItsLogsAndStartsPhaseOne)
{
    testsupport::MsgBoxScript boxes;
    // The leading zero stays in the registry line, while the log files and the session hold the
    // number 27999.
    fill("1999", "Bob's Bomber LX", "027999");
    clickContinue();
    // Lets queued events run, so the screen changes after Continue have happened before they are
    // checked.
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              kTaurusLine + "\"1999\",\"Bob's Bomber LX\",\"027999\",\"YES\",\"YES\",\"Bob'r LX\",#2026-12-13#\r\n");
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.gas")), QByteArray("#2026-12-13#,27999,0,0\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.log")),
              QByteArray("#2026-12-13#,\"Maintenance log started\",27999\r\n"));
    const store::CurrentVehicleState &v = vehicle().CurrentVehicle;
    EXPECT_EQ(v.Year, 1999);
    EXPECT_EQ(v.Description, QStringLiteral("Bob's Bomber LX"));
    EXPECT_EQ(v.FileStem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(v.Mileage, 27999);
    EXPECT_EQ(vehicle().Schedule[1].LastMileage, 27000); // the history was estimated
    EXPECT_FALSE(loaded(kForm));
    // The selection is shown as well, so it is there to return to once setup ends.
    EXPECT_TRUE(loaded(QStringLiteral("frmSelectCar")));
    EXPECT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
}

// The estimated schedule is on disk as soon as the vehicle is registered:
// a setup left before its last screen leaves a vehicle that still opens.
TEST_F(GetInfoTest, aVehicleWhoseSetupIsLeftStillHasItsSchedule)
{
    fill("1999", "Bob's Bomber LX", "27999");
    clickContinue();
    processEvents();
    ASSERT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
    {
        testsupport::MsgBoxScript boxes;
        // Closing the first phase asks this question, and the scripted Yes lets the setup be left.
        boxes.expect(QStringLiteral("Leave the setup of this vehicle? It stays on the list with its estimated "
                                    "schedule; Modify Setup changes it later."),
                     ui::Yes);
        ui::Find(QStringLiteral("frmRoutMaint1"))->close();
        processEvents();
    }
    store::Schedule s;
    // Reads the schedule file back from disk, not from the session, so the check covers what was
    // written.
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Bob'r LX"), s));
    for (int n = 1; n <= store::kCatalogueItems; ++n)
        EXPECT_EQ(s[n].LastMileage, 27000) << n; // 3000-mile intervals: the estimate
    EXPECT_EQ(s[12].LastDate, vehicle().Schedule[12].LastDate);
}

// Nothing is written before Continue: Cancel and Escape leave at once.
TEST_F(GetInfoTest, cancelAndEscapeLeaveWithoutWritingAnything)
{
    for (const bool escape : {false, true}) {
        // The first round closes the form, so the second round opens it again.
        if (!loaded(kForm)) {
            ASSERT_NE(show(kForm), nullptr);
        }
        fill("1999", "Bob's Bomber LX", "27999");
        if (escape) {
            // Escape is sent to the form, not to a box, as a key event.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(ui::Find(kForm), &key);
        } else {
            child<QPushButton>(kForm, QStringLiteral("cmdcancel"))->click();
        }
        processEvents();
        EXPECT_FALSE(loaded(kForm)) << escape;
        EXPECT_FALSE(loaded(QStringLiteral("frmRoutMaint1"))) << escape;
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kTaurusLine) << escape;
    }
}

// With both logs set to NO only the registry line and the phase screen are checked; neither log
// file is created.
TEST_F(GetInfoTest, logsNotChosenAreNotCreated)
{
    fill("2005", "My Truck", "1200", "NO", "NO");
    clickContinue();
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/carinfo.dat")).endsWith("\"NO\",\"NO\",\"My Truck\",#2026-12-13#\r\n"));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.gas")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.log")));
    EXPECT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
}

TEST_F(GetInfoTest, zeroMileageIsConfirmedFirst)
{
    const QString question = QStringLiteral("Are you sure that the current mileage of your car is 0?");
    {
        testsupport::MsgBoxScript boxes;
        boxes.expect(question, ui::No);
        // An empty mileage box is taken as a mileage of 0 and asked about.
        fill("2010", "Golf GT", "");
        clickContinue();
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls[0].style, ui::YesNo);
        // Answering No returns the focus to the mileage box and writes nothing.
        EXPECT_EQ(focusName(kForm), QStringLiteral("txtcurmi"));
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kTaurusLine);
    }
    testsupport::MsgBoxScript boxes;
    boxes.expect(question, ui::Yes);
    fill("2010", "Golf GT", "0");
    clickContinue();
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Golff GT.gas")));
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        // At 0 miles every item is estimated as never serviced, with June of the model year as its
        // date.
        EXPECT_EQ(vehicle().Schedule[n].LastMileage, 0) << n;
        EXPECT_EQ(vehicle().Schedule[n].LastDate, QDate(2010, 6, 1)) << n;
    }
}

TEST_F(GetInfoTest, aMissingRegistryRegistersNothing)
{
    // With the registry gone Continue stops at the file error, and the registry is not created in
    // its place.
    QFile::remove(QStringLiteral("TVNDATA/carinfo.dat"));
    testsupport::MsgBoxScript boxes;
    boxes.expect(QString::fromUtf8(kFileError));
    fill("1999", "Bob's Bomber LX", "27999");
    clickContinue();
    EXPECT_EQ(boxes.calls.value(0).style, ui::Warning);
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/carinfo.dat")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.gas")));
    EXPECT_TRUE(loaded(kForm));
}

TEST_F(GetInfoTest, aFullRegistryRefusesTheFiftyFirstAndWritesNothing)
{
    QByteArray fifty;
    for (int k = 1; k <= 50; ++k)
        fifty += QStringLiteral("\"2001\",\"Family car %1\",\"1000\",\"YES\",\"YES\",\"Famir %1\",#2026-10-01#\r\n")
                     .arg(k, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), fifty);
    testsupport::MsgBoxScript boxes;
    fill("1999", "Bob's Bomber LX", "27999");
    clickContinue();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("Torvane keeps at most 50 vehicles and 50 are set up. "
                                                  "Please delete a vehicle before setting up a new one."));
    // The full registry is left exactly as written, and neither log for the refused vehicle is
    // made.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), fifty);
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.gas")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.log")));
    EXPECT_TRUE(loaded(kForm));
    EXPECT_FALSE(loaded(QStringLiteral("frmRoutMaint1")));
}

// A disk that fills up during the registration: whichever file cannot be
// written, the vehicle gets all its files or none (a registry line without
// a schedule would be a vehicle that cannot be opened), and the message
// names the file and the system's reason.
TEST_F(GetInfoTest, aFileThatCannotBeWrittenRegistersNothing)
{
    using store::changeseam::Step;
    // Every file a registration writes: units, registry, both logs and the schedule under the bare
    // stem.
    const QStringList files = {QStringLiteral("TVNDATA/Bob'r LX.uni"), QStringLiteral("TVNDATA/carinfo.dat"),
                               QStringLiteral("TVNDATA/Bob'r LX.gas"), QStringLiteral("TVNDATA/Bob'r LX.log"),
                               QStringLiteral("TVNDATA/Bob'r LX")};
    // Taken before any attempt, so a stray file left by a failed write shows up in the comparison
    // below.
    const QStringList before = QDir(QStringLiteral("TVNDATA")).entryList(QDir::Files);
    // Each of the five files fails once at the write step and once at the switch step, ten runs in
    // all.
    for (const Step step : {Step::WriteNew, Step::Switch}) {
        for (const QString &file : files) {
            SCOPED_TRACE(file.toStdString() + (step == Step::Switch ? ", switching" : ", writing"));
            store::changeseam::setHook([&](Step s, const QString &path) {
                // The hook reports the failure only for the chosen step and file.
                return s == step && path == file ? QStringLiteral("No space left on device") : QString();
            });
            testsupport::MsgBoxScript boxes;
            boxes.expectWithReason(QString::fromUtf8(kFileError));
            fill("1999", "Bob's Bomber LX", "27999");
            clickContinue();
            // Cleared straight after the click, so a failing ASSERT that ends the test cannot
            // leave the hook in place for later tests.
            store::changeseam::setHook({});
            ASSERT_EQ(boxes.calls.size(), 1);
            EXPECT_EQ(boxes.calls[0].style, ui::Warning);
            EXPECT_TRUE(boxes.calls[0].text.contains(file + QStringLiteral(": No space left on device")))
                << boxes.calls[0].text.toStdString();
            EXPECT_TRUE(boxes.calls[0].text.endsWith(QStringLiteral("Nothing was changed.")));
            EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kTaurusLine);
            EXPECT_EQ(QDir(QStringLiteral("TVNDATA")).entryList(QDir::Files), before);
            // An empty file stem shows the session was not filled in from the failed registration.
            EXPECT_TRUE(vehicle().CurrentVehicle.FileStem.isEmpty());
            EXPECT_TRUE(loaded(kForm));
            EXPECT_FALSE(loaded(QStringLiteral("frmRoutMaint1")));
        }
    }
    // Once the disk has room the same click registers the vehicle whole.
    fill("1999", "Bob's Bomber LX", "27999");
    // The same values as the failed rounds now register, which shows a failed round left nothing
    // behind that blocks a retry.
    clickContinue();
    processEvents();
    EXPECT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
    for (const QString &file : files)
        EXPECT_TRUE(exists(file)) << file.toStdString();
}

TEST_F(GetInfoTest, closingTheWindowReturnsToTheSelection)
{
    fill("1999", "Bob's Bomber LX", "27999");
    // Closing the window goes back to the selection, like Cancel, and writes nothing.
    ui::Find(kForm)->close();
    processEvents();
    EXPECT_FALSE(loaded(kForm));
    EXPECT_TRUE(loaded(QStringLiteral("frmSelectCar")));
    EXPECT_FALSE(loaded(QStringLiteral("frmRoutMaint1")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kTaurusLine);
}

TEST_F(GetInfoTest, enterInABoxContinues)
{
    fill("1999", "Bob's Bomber LX", "27999");
    // Enter in the mileage box registers the vehicle as Continue would and opens the first phase.
    pressEnter(child<QLineEdit>(kForm, QStringLiteral("txtcurmi")));
    EXPECT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
}

TEST_F(GetInfoTest, aKilometreVehicleIsRegisteredWithItsUnitsAndOfferedRoundKilometres)
{
    auto *units = child<QComboBox>(kForm, QStringLiteral("cbounits"));
    // Four unit choices; this test uses the US-mile one and the kilometre-litre one.
    ASSERT_EQ(units->count(), 4);
    // Without a locale of its own the choice stands at the program's first units.
    EXPECT_EQ(units->currentText(), QStringLiteral("Miles, US gallons (MPG)"));
    units->setCurrentText(QStringLiteral("Kilometres, litres (L/100 km)"));
    // The screen now asks in kilometres and speaks of fuel use.
    QStringList texts;
    for (QLabel *label : ui::Find(kForm)->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("CURRENT ODOMETER"))) << texts.join(u'|').toStdString();
    // No label mentions miles once kilometres are chosen.
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("mile"), Qt::CaseInsensitive));
    // What a screen reader announces for the box follows as well, and back.
    auto *odometer = child<QLineEdit>(kForm, QStringLiteral("txtcurmi"));
    EXPECT_EQ(odometer->accessibleName(), QStringLiteral("Enter the CURRENT ODOMETER of your vehicle (Example: 27999)"));
    // Switching back to miles restores the mileage wording, and the last switch returns to
    // kilometres before the form is filled.
    units->setCurrentText(QStringLiteral("Miles, US gallons (MPG)"));
    EXPECT_EQ(odometer->accessibleName(), QStringLiteral("Enter the CURRENT MILEAGE of your vehicle (Example: 27999)"));
    units->setCurrentText(QStringLiteral("Kilometres, litres (L/100 km)"));

    testsupport::MsgBoxScript boxes;
    fill("2019", "Golf Variant", "48000");
    clickContinue();
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // The units file is named from the stem this description gives, and holds the distance and
    // fuel units as text.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Golfiant.uni")), QByteArray("\"KM\",\"L/100KM\"\r\n"));
    EXPECT_EQ(vehicle().CurrentVehicle.Units, (store::VehicleUnits{store::UnitSystem::KilometresLitres, true}));
    // 3000 miles are offered as 5000 km; the history is estimated on them.
    EXPECT_EQ(vehicle().Schedule[1].MileInterval, 5000);
    EXPECT_EQ(vehicle().Schedule[1].MonthInterval, 6);
    // 48000 divided by 5000 is 9 whole intervals, which makes 45000.
    EXPECT_EQ(vehicle().Schedule[1].LastMileage, 45000);
    ASSERT_TRUE(loaded(QStringLiteral("frmRoutMaint1")));
    QStringList phaseTexts;
    for (QLabel *label : ui::Find(QStringLiteral("frmRoutMaint1"))->findChildren<QLabel *>())
        phaseTexts << label->text();
    const QString phase = phaseTexts.join(u'|');
    EXPECT_TRUE(phase.contains(QStringLiteral("Increment (km)"))) << phase.toStdString();
    EXPECT_TRUE(phase.contains(QStringLiteral("or 5000 km; last serviced at 0 km"))) << phase.toStdString();
    EXPECT_FALSE(phase.contains(QStringLiteral("mile"), Qt::CaseInsensitive)) << phase.toStdString();
}

TEST_F(GetInfoTest, theChoiceIsPresetFromTheMeasurementSystem)
{
    const struct {
        QLocale locale;
        const char *choice;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "Kilometres, litres (L/100 km)"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Miles, imperial gallons (MPG)"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Miles, US gallons (MPG)"},
    };
    for (const auto &c : cases) {
        // Unloaded first so the form is built anew under each default locale.
        ui::Unload(kForm);
        QLocale::setDefault(c.locale);
        ASSERT_NE(show(kForm), nullptr);
        EXPECT_EQ(child<QComboBox>(kForm, QStringLiteral("cbounits"))->currentText(), QString::fromUtf8(c.choice));
    }
    // The default locale is process-wide, so it is reset to C for the tests that follow.
    QLocale::setDefault(QLocale::c());
}
