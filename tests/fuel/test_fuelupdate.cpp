/*
 * Drives the fuel-up dialog through its widgets and checks three things: what it shows, which
 * message boxes it raises, and what it writes to the gas log, the fill facts file and the registry
 * file carinfo.dat. Each test starts from the state SetUp leaves, which is a two-record log ending
 * at 44895, current mileage 45000 and today as 12/13/2026. It then opens the dialog, fills boxes
 * and clicks OK or Cancel. A MsgBoxScript made before the click lists the expected messages and
 * the button that answers each one; allConsumed and calls show whether the dialog asked exactly
 * those. Paths that stop are checked to leave both files byte for byte as they were and the dialog
 * open.
 */
#include "gui/fuel/fuelupdialog.h"
#include "gui/widgets/controls.h"
#include "fueltest.h"
#include "core/fuel/fillfacts.h"
#include "core/platform/dates.h"
#include "core/store/money.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testsupport::MsgBoxScript;

namespace {

// Asked when the mileage typed is above the current mileage; the tests answer Ok to go on or
// Cancel to stop.
const QString kRaise = QStringLiteral(
    "The mileage you entered is greater than your current mileage. Pressing OK will update the current mileage");
// Expected when the gallons box holds text that is not a number as a whole, such as 5x.
const QString kCritical =
    QStringLiteral("Critical error. You entered an invalid data type. Please check the format of your input.");

// Builds a log record from the four fields the tests set; every other field keeps its default.
fuel::FuelRecord record(QDate date, qint32 mileage, double gallons, double mpg)
{
    fuel::FuelRecord r;
    r.FuelDate = date;
    r.Mileage = mileage;
    r.Gallons = gallons;
    r.Mpg = mpg;
    return r;
}

// Fixture over the shared fuel form test base. Its helpers open the dialog, read labels and boxes
// by object name, and report whether the form named frmfuelupdate is still loaded.
class FuelUpdateTest : public fueltest::FuelFormTest {
protected:
    void SetUp() override
    {
        FuelFormTest::SetUp();
        // As the main screen leaves it: sorted, the last record at 44895;
        // current mileage 45000 from the registry.
        status::VehicleSession &m = m_state;
        // 45000 less the last reading of 44895 gives the 105 miles the load test expects
        // travelled, and 105 over the gallons typed gives the mpg later tests expect.
        m.FuelLog = {record(QDate(2026, 10, 1), 44500, 0, 0), record(QDate(2026, 11, 2), 44895, 14, 28.2)};
        m.AvgMpg = 27;
        // The file repeats the session log in its CRLF, #yyyy-mm-dd# form, so a test that compares
        // the file with this text shows that nothing was written.
        writeFile(gasFile(), "#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n");
    }

    // Passes the hand-over on to openFuelUp; a null result is reported as a failure but still
    // returned.
    FuelUpDialog *open(FuelUpHandOver handOver = {})
    {
        FuelUpDialog *f = openFuelUp(std::move(handOver));
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Finds the label by object name and passes its text through ui::withoutMnemonic, so captions
    // compare as plain text.
    static QString label(FuelUpDialog *f, const char *name)
    {
        return ui::withoutMnemonic(f->findChild<QLabel *>(QString::fromLatin1(name))->text());
    }
    static QLineEdit *box(FuelUpDialog *f, const char *name)
    {
        return f->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Types into the three boxes and presses OK.
    static void enter(FuelUpDialog *f, const char *mileage, const char *gallons)
    {
        box(f, "txtnewmi")->setText(QString::fromLatin1(mileage));
        box(f, "txtnewgas")->setText(QString::fromLatin1(gallons));
        // Command1 is OK here and Command2 is Cancel; processEvents then runs pending events
        // before the caller checks files, messages or the form.
        f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        processEvents();
    }
    // The dialog counts as open while ui::Find still returns the form by its name.
    bool stillOpen() const { return ui::Find(QStringLiteral("frmfuelupdate")) != nullptr; }
};

TEST_F(FuelUpdateTest, loadFillsTheScreenFromTheFuelLog)
{
    struct Case {
        qint32 current;
        const char *travelled;
    } cases[] = {{45000, "105"}, {44895, "N/A"}, {44890, "-5"}};
    for (const Case &c : cases) {
        m_state.CurrentVehicle.Mileage = c.current;
        FuelUpDialog *f = open();
        // Last updated and last mileage come from the final log record, whatever the current
        // mileage.
        EXPECT_EQ(label(f, "lbllastupdated"), QStringLiteral("11/2/2026"));
        EXPECT_EQ(label(f, "lbllastmi"), QStringLiteral("44895"));
        EXPECT_EQ(label(f, "lblcurmi"), QString::number(c.current));
        EXPECT_EQ(label(f, "lblmitravelled"), QString::fromLatin1(c.travelled));
        EXPECT_EQ(box(f, "txtnewdate")->text(), QStringLiteral("12/13/2026"));
        // The mileage box starts at the current mileage, not at the last logged reading.
        EXPECT_EQ(box(f, "txtnewmi")->text(), QString::number(c.current));
        EXPECT_EQ(box(f, "txtnewgas")->text(), QString());
        // A full tank with nothing missed, unless the owner says otherwise.
        EXPECT_TRUE(f->findChild<QCheckBox *>(QStringLiteral("chkfull"))->isChecked());
        EXPECT_FALSE(f->findChild<QCheckBox *>(QStringLiteral("chkmissed"))->isChecked());
        EXPECT_TRUE(label(f, "Label9").startsWith(QStringLiteral("Price per gallon")));
        // Unloaded, with events processed, so that the next case opens a fresh dialog.
        ui::Unload(f);
        processEvents();
    }
}

TEST_F(FuelUpdateTest, emptyLogShowsTheZeroDate)
{
    m_state.FuelLog.clear();
    FuelUpDialog *f = open();
    // With no records the last date is the zero date 12/30/1899 and the last mileage 0, so all
    // 45000 current miles count as travelled.
    EXPECT_EQ(label(f, "lbllastupdated"), QStringLiteral("12/30/1899"));
    EXPECT_EQ(label(f, "lbllastmi"), QStringLiteral("0"));
    EXPECT_EQ(label(f, "lblmitravelled"), QStringLiteral("45000"));
}

TEST_F(FuelUpdateTest, higherMileageAsksThenRaisesTheRegistryAndAppends)
{
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    boxes.expect(kRaise, ui::Ok);
    // The leading zero stays in the registry as typed but not in the log. 45210 less 44895 is 315
    // miles, and 315 / 11.5 gallons gives 27.3913043478261 mpg.
    enter(f, "045210", "11.5");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.size(), 1);
    // The style value of the one message box is checked as well as its text.
    EXPECT_EQ(boxes.calls.value(0).style, 1);
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"
                                              "#2026-12-13#,45210,11.5,27.3913043478261\r\n"));
    // The mileage as typed, today's date; the other vehicle untouched.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n"
                         "\"2004\",\"My Truck\",\"045210\",\"YES\",\"NO\",\"My Truck\",#2026-12-13#\r\n"));
    // One fuel-up is reported to the fixture once the entry is stored.
    EXPECT_EQ(m_fuelUpsRecorded, 1);
    EXPECT_FALSE(stillOpen());
}

// A top-up with its price, typed with the decimal comma of a German or a
// French locale (or a period, as a pump's receipt may show it): the log
// takes the volume with a period and no figure of its own, the facts go
// beside it, and the total is worked out for the owner to see.
TEST_F(FuelUpdateTest, aTopUpWithItsPriceInTheOwnersNumberForm)
{
    // Keeps the default locale so it can be restored after the loop.
    const QLocale before;
    const struct {
        QLocale locale;
        const char *gallons, *price, *total, *computed;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "4,5", "1,459", "", "6,57"},
        {QLocale(QLocale::French, QLocale::France), "4,5", "", "6,57", "1,460"},
        {QLocale(QLocale::German, QLocale::Germany), "4.5", "1.459", "", "6,57"},
    };
    // Each case rewrites the gas file and removes the fill facts file, so every case starts from
    // the two fixture records.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.gallons);
        QLocale::setDefault(c.locale);
        writeFile(gasFile(), "#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n");
        QFile::remove(fuel::fillFactsPath(QStringLiteral("My Truck")));
        FuelUpDialog *f = open();
        // With full unchecked this is a top-up, and the log gets it with mpg 0.
        f->findChild<QCheckBox *>(QStringLiteral("chkfull"))->setChecked(false);
        box(f, "txtprice")->setText(QString::fromLatin1(c.price));
        box(f, "txttotal")->setText(QString::fromLatin1(c.total));
        box(f, "txtnewgas")->setText(QString::fromLatin1(c.gallons));
        // With a price typed, the total is the box worked out; with only a total typed, the price
        // is. 4.5 gallons at 1.459 makes 6.5655, shown as 6,57, and 6.57 / 4.5 makes 1.46, shown
        // as 1,460.
        QLineEdit *worked = box(f, *c.price ? "txttotal" : "txtprice");
        EXPECT_EQ(worked->placeholderText(), QString::fromLatin1(c.computed));
        MsgBoxScript boxes;
        enter(f, "45000", c.gallons);
        // No message box at all: both the locale's comma form and the period form are accepted.
        EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_FALSE(stillOpen());
        EXPECT_TRUE(readFile(gasFile()).endsWith("#2026-12-13#,45000,4.5,0\r\n"));
        const QByteArray facts = readFile(fuel::fillFactsPath(QStringLiteral("My Truck")));
        // The facts line starts with the date, the mileage and the gallons with a period, then NO
        // and NO for the unchecked full and missed boxes.
        EXPECT_TRUE(facts.startsWith("#2026-12-13#,45000,4.5,\"NO\",\"NO\",")) << facts.constData();
        // Whichever of price or total was typed is what is stored, written with a period.
        EXPECT_TRUE(facts.contains(*c.price ? ",1.459," : ",6.57")) << facts.constData();
        EXPECT_FALSE(facts.contains(",1,459")) << "files keep the period";
    }
    // Restored so that later tests run under the locale they started with.
    QLocale::setDefault(before);
}

TEST_F(FuelUpdateTest, aFullTankAfterATopUpCountsEveryGallonSinceTheLastFullTank)
{
    // The log as the main screen leaves it, a top-up of 2 gallons last.
    status::VehicleSession &m = m_state;
    // Adds a 2-gallon top-up at 45100 after the full tank at 44895. FuelFacts gets one entry per
    // log record, and only the third entry, this top-up, is marked not full.
    m.FuelLog.append(record(QDate(2026, 11, 20), 45100, 2, 0));
    m.FuelFacts = QList<fuel::FillFacts>(3);
    m.FuelFacts[2].full = false;
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    boxes.expect(kRaise, ui::Ok);
    // 45231 less 44895 is 336 miles over 2 + 10 = 12 gallons, which gives 28 mpg. That is near the
    // average of 27, so only the raise question comes.
    enter(f, "45231", "10");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.size(), 1) << boxes.texts().join(u'|').toStdString();
    // 336 miles since the full tank at 44895 on 12 gallons (not 131 on 10,
    // which would have asked whether the figures are right).
    EXPECT_TRUE(readFile(gasFile()).endsWith("#2026-12-13#,45231,10,28\r\n")) << readFile(gasFile()).constData();
    EXPECT_FALSE(stillOpen());
}

TEST_F(FuelUpdateTest, aPriceThatIsNoAmountStopsAtItsBox)
{
    FuelUpDialog *f = open();
    box(f, "txtprice")->setText(QStringLiteral("cheap"));
    MsgBoxScript boxes;
    boxes.expect(store::notAmountMessage());
    enter(f, "45000", "4");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_TRUE(stillOpen());
    // Focus goes back to the price box that failed, and the log is unchanged.
    EXPECT_EQ(f->focusWidget(), box(f, "txtprice"));
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"));
}

// Another vehicle deleted after the main screen read the registry stays
// deleted; a fuel-up of a vehicle that is itself gone writes nothing.
TEST_F(FuelUpdateTest, raisingTheMileageStartsFromTheRegistryOnDisk)
{
    const QByteArray truck = "\"2004\",\"My Truck\",\"45000\",\"YES\",\"NO\",\"My Truck\",#2003-10-05#\r\n";
    const QByteArray bob = "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n";
    // The session read two vehicles, but the file now holds only the truck. The rewrite follows
    // the file, so the other vehicle is not brought back.
    ASSERT_EQ(m_state.Registry.size(), 2);
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), truck);
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    boxes.expect(kRaise, ui::Ok);
    enter(f, "45210", "11.5");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"2004\",\"My Truck\",\"45210\",\"YES\",\"NO\",\"My Truck\",#2026-12-13#\r\n"));
    EXPECT_FALSE(stillOpen());

    // Now the file holds only the other vehicle, so the truck being fuelled is gone from disk.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), bob);
    const QByteArray gas = readFile(gasFile());
    f = open();
    MsgBoxScript refused;
    // The raise question still comes first; the error follows when storing fails, and it names the
    // registry file.
    refused.expect(kRaise, ui::Ok)
        .expect(QStringLiteral("Error. The fuel-up could not be stored: TVNDATA/carinfo.dat: no such vehicle\n"
                               "Nothing was changed."));
    enter(f, "45210", "11.5");
    EXPECT_TRUE(refused.allConsumed());
    // Neither file changes, and the dialog stays open for another try.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), bob);
    EXPECT_EQ(readFile(gasFile()), gas);
    EXPECT_TRUE(stillOpen());
}

TEST_F(FuelUpdateTest, pendingMileageUpdateRaisesWithoutAsking)
{
    // The hand-over's true flag and mileage fill the box, and OK raises the registry to 45210
    // without the raise question.
    FuelUpDialog *f = open({true, QStringLiteral("45210")});
    EXPECT_EQ(box(f, "txtnewmi")->text(), QStringLiteral("45210"));
    MsgBoxScript boxes;
    enter(f, "45210", "11.5");
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/carinfo.dat")).contains("\"45210\""));
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(m_fuelUpsRecorded, 1);
}

TEST_F(FuelUpdateTest, mileageNotAboveCurrentLeavesTheRegistryAlone)
{
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    // 45000 equals the current mileage, so there is no question and no registry write; 105 miles /
    // 4 gallons gives 26.25 mpg.
    enter(f, "45000", "4");
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), fueltest::kRegistry);
    EXPECT_TRUE(readFile(gasFile()).endsWith("#2026-12-13#,45000,4,26.25\r\n"));
    EXPECT_FALSE(stillOpen());
}

TEST_F(FuelUpdateTest, stopsThatWriteNothing)
{
    struct Case {
        const char *what;
        const char *mileage;
        const char *gallons;
        // Each expected message paired with the answer the script gives it.
        QList<std::pair<QString, int>> boxes;
    } cases[] = {
        {"gallons not a number as a whole", "45000", "5x", {{kCritical, 0}}},
        {"no gallons", "45000", "abc", {{"Error. Gallons used must be greater than zero", 0}}},
        {"digits only", "45,000", "4", {{"Error. No periods, commas, or non-numeric input allowed", 0}}},
        {"empty odometer", "", "4", {{"Error. Please enter the mileage.", 0}}},
        {"raise cancelled", "45100", "7.5", {{kRaise, ui::Cancel}}},
        {"implausible answered No", "45000", "20",
         {{"Are you sure the values you entered are correct?\n\nThis fill-up: 5.25 MPG; the average: 27.00 MPG.", ui::No}}},
    };
    // In the implausible case, 105 miles on 20 gallons makes 5.25 mpg against the session average
    // of 27, so the question comes and No stops. In the cancelled case 45100 is above 45000, so
    // the raise question comes first.
    for (const Case &c : cases) {
        FuelUpDialog *f = open();
        MsgBoxScript boxes;
        for (const auto &b : c.boxes)
            boxes.expect(b.first, b.second);
        enter(f, c.mileage, c.gallons);
        EXPECT_TRUE(boxes.allConsumed()) << c.what;
        EXPECT_EQ(boxes.calls.size(), c.boxes.size()) << c.what;
        EXPECT_TRUE(stillOpen()) << c.what;
        // Each stop leaves both files, the fuel-up count and the open form as they were.
        EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"))
            << c.what;
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), fueltest::kRegistry) << c.what;
        EXPECT_EQ(m_fuelUpsRecorded, 0) << c.what;
        ui::Unload(f);
        processEvents();
    }
}

TEST_F(FuelUpdateTest, aFailedWriteNamesTheFileAndStoresNothing)
{
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    boxes.expect(kRaise, ui::Ok)
        .expect(QStringLiteral("Error. The fuel-up could not be stored: TVNDATA/My Truck.gas: File too large\n"
                               "Nothing was changed."));
    {
        // The limit is held only around the click, so the gas log write fails with File too large.
        testsupport::WriteLimit limit(10);
        ASSERT_TRUE(limit.ok());
        enter(f, "45210", "11.5");
    }
    EXPECT_TRUE(boxes.allConsumed());
    // The error, as the second message, carries its own style value.
    EXPECT_EQ(boxes.calls.value(1).style, 16);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), fueltest::kRegistry);
    // The session's registry entry for the truck keeps 45000 too, not only the file.
    EXPECT_EQ(m_vehicle->state().Registry.value(1).Mileage, QStringLiteral("45000"));
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"));
    EXPECT_TRUE(stillOpen());
}

TEST_F(FuelUpdateTest, cancelWritesNothing)
{
    FuelUpDialog *f = open();
    box(f, "txtnewgas")->setText(QStringLiteral("11.5"));
    // Cancel closes without storing, even with gallons typed.
    f->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    processEvents();
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(m_fuelUpsRecorded, 0);
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"));
}

TEST_F(FuelUpdateTest, dateBoxIsNormalisedWhenLeft)
{
    FuelUpDialog *f = open();
    QLineEdit *date = box(f, "txtnewdate");
    MsgBoxScript boxes;
    date->setText(QStringLiteral("12-1-26"));
    // Calls the focus-out handler directly instead of moving focus.
    f->dateBoxLeftFocus();
    // 12-1-26 is read month first and written back in m/d/yyyy form with a four-digit year.
    EXPECT_EQ(date->text(), QStringLiteral("12/1/2026"));
    EXPECT_TRUE(boxes.calls.isEmpty());

    // Three numbers that make no day are told as such, not as a wrong form.
    date->setText(QStringLiteral("13/45/26"));
    f->dateBoxLeftFocus();
    // 13/45/26 is three numbers with no month 13, so the calendar message comes instead of the
    // format one, and the text stays for the owner to correct.
    EXPECT_EQ(boxes.texts(), QStringList{"Error. That day is not in the calendar. Type the date as mm/dd/yyyy."});
    EXPECT_EQ(boxes.calls.value(0).style, 48);
    EXPECT_EQ(date->text(), QStringLiteral("13/45/26"));

    // The calendar beside the box writes the day picked into it, and shows
    // the day typed.
    auto *picker = f->findChild<QDateEdit *>(QStringLiteral("dtpdate"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->calendarPopup());
    // The picker and the box each update the other.
    picker->setDate(QDate(2026, 11, 30));
    EXPECT_EQ(date->text(), QStringLiteral("11/30/2026"));
    date->setText(QStringLiteral("12-2-26"));
    EXPECT_EQ(picker->date(), QDate(2026, 12, 2));
}

TEST_F(FuelUpdateTest, unreadableDateAtOkSaysTheDateIsInvalid)
{
    const struct {
        const char *typed;
        const char *said;
    } cases[] = {
        {"soon", "Error. You entered the date in an invalid format. Use mm/dd/yyyy format."},
        {"31/31/26", "Error. That day is not in the calendar. Type the date as mm/dd/yyyy."},
        {"2/31/2026", "Error. That day is not in the calendar. Type the date as mm/dd/yyyy."},
    };
    // soon is no date at all and gets the format message; 31/31/26 and 2/31/2026 read as numbers
    // but name no real day.
    for (const auto &[typed, said] : cases) {
        FuelUpDialog *f = open();
        box(f, "txtnewdate")->setText(QString::fromLatin1(typed));
        MsgBoxScript boxes;
        boxes.expect(QString::fromLatin1(said));
        enter(f, "45000", "4");
        EXPECT_TRUE(boxes.allConsumed()) << typed;
        EXPECT_EQ(boxes.calls.size(), 1) << typed;
        EXPECT_TRUE(stillOpen()) << typed;
        ui::Unload(f);
        processEvents();
    }
    // After all three cases the log still holds only the two fixture records.
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n"));
}

} // namespace

// A log at its limit takes no further fuel-up: the owner is told why and
// what to do before any question, and neither the log nor the registry
// changes. One record fewer, and the fuel-up goes in as usual.
TEST_F(FuelUpdateTest, aFullLogRefusesTheFuelUpAndSaysWhatToDo)
{
    const QString full = QStringLiteral(
        "The gas log is full: it holds 1500 fuel-ups, the most Torvane keeps, so this fuel-up cannot be added. "
        "Delete old entries in the gas log (View/Print Gas Log, then Delete Entry) and enter it again.");
    // Builds count records with mileages rising from 40000, all below the registry's 45000, so
    // entering 45210 asks to raise.
    auto log = [](int count) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += "#2026-01-01#," + QByteArray::number(40000 + i) + ",4,25\r\n";
        return out;
    };
    // With 1499 records one more is taken and the file ends at 1500 lines. With 1500 records the
    // fuel-up is refused before any raise question.
    for (int count : {1499, 1500}) {
        writeFile(gasFile(), log(count));
        // The registry is restored so that both runs start at 45000.
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), fueltest::kRegistry);
        MsgBoxScript boxes;
        if (count == 1500)
            boxes.expect(full);
        else
            boxes.expect(kRaise, ui::Ok);
        FuelUpDialog *f = open();
        enter(f, "45210", "11.5");
        EXPECT_TRUE(boxes.allConsumed()) << count << boxes.texts().join(QLatin1Char('|')).toStdString();
        if (count == 1500) {
            EXPECT_EQ(boxes.calls.value(0).style, 48);
            EXPECT_EQ(readFile(gasFile()), log(1500));
            EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), fueltest::kRegistry);
            EXPECT_TRUE(stillOpen());
            // Unloaded by hand because the refused dialog stays open.
            ui::Unload(f);
        } else {
            EXPECT_EQ(readFile(gasFile()).count("\r\n"), 1500);
            EXPECT_FALSE(stillOpen());
        }
    }
}

// Gallons typed to the thousandth, as a pump shows them, reach the log whole.
TEST_F(FuelUpdateTest, gallonsTypedToTheThousandthAreKept)
{
    MsgBoxScript boxes;
    boxes.expect(kRaise, ui::Ok);
    FuelUpDialog *f = open();
    box(f, "txtnewmi")->setText(QStringLiteral("45210"));
    // Typed key by key, so anything that filters keystrokes in the gallons box sees all six
    // characters.
    QTest::keyClicks(box(f, "txtnewgas"), QStringLiteral("10.123"));
    EXPECT_EQ(box(f, "txtnewgas")->text(), QStringLiteral("10.123"));
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    processEvents();
    // All three decimals reach the log.
    EXPECT_TRUE(readFile(gasFile()).contains(",45210,10.123,")) << readFile(gasFile()).toStdString();
}

// A fill-up typed below the last reading: it is measured from the full tank
// before it, and the fill-up after it now closes a shorter stretch; both
// figures are in the file after the one change.
TEST_F(FuelUpdateTest, aFillUpBelowTheLastReadingRewritesTheFigureItChanges)
{
    FuelUpDialog *f = open();
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("You entered a mileage less than your last update mileage. This will confuse your "
                                "gas mileage readings. Do you wish to continue?"),
                 ui::Yes);
    // 44700 lies between 44500 and 44895. The new record gets 200 miles / 7 gallons =
    // 28.5714285714286, and the 44895 record now closes 195 miles / 14 gallons = 13.92857. That
    // record is rewritten in place while the new one goes last.
    enter(f, "44700", "7");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.size(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,13.92857\r\n"
                                              "#2026-12-13#,44700,7,28.5714285714286\r\n"));
    EXPECT_FALSE(stillOpen());
}

// A price and a total that do not agree are asked about, with both figures
// in the owner's number form; No goes back to the total, Yes keeps both.
TEST_F(FuelUpdateTest, aPriceAndATotalThatDisagreeAreAskedAbout)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 1.759 × 4 = 7.036, shown as 7,04 against the 7,10 typed; the amounts appear in German form
    // with the euro sign.
    const QString question = QStringLiteral("The price 1,759\u00A0€ for 4 gallons makes 7,04\u00A0€, not the total "
                                            "7,10\u00A0€. Do you wish to keep the price and the total as you entered "
                                            "them?");
    const QByteArray gas = readFile(gasFile());
    FuelUpDialog *f = open();
    box(f, "txtprice")->setText(QStringLiteral("1,759"));
    box(f, "txttotal")->setText(QStringLiteral("7,10"));
    MsgBoxScript boxes;
    // No keeps the dialog open with focus in the total box and nothing written.
    boxes.expect(question, ui::No);
    enter(f, "45000", "4");
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(f->focusWidget(), box(f, "txttotal"));
    EXPECT_EQ(readFile(gasFile()), gas);

    // Same dialog and same figures: Yes stores price and total as typed, as 1.759 and 7.1 in
    // period form.
    boxes.expect(question, ui::Yes);
    enter(f, "45000", "4");
    QLocale::setDefault(before);
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_FALSE(stillOpen());
    EXPECT_TRUE(readFile(fuel::fillFactsPath(QStringLiteral("My Truck"))).endsWith(",1.759,7.1\r\n"))
        << readFile(fuel::fillFactsPath(QStringLiteral("My Truck"))).constData();
}

// Under a German or a French locale the caption, the box, the reading and
// the message all put the day first: 01-12-26 is the first of December.
TEST_F(FuelUpdateTest, aDayFirstLocaleReadsTheDateTheWayTheCaptionNamesIt)
{
    const QLocale before;
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        SCOPED_TRACE(language);
        QLocale::setDefault(QLocale(language));
        // The short date format follows the locale and sets the caption, the default date and the
        // form that messages name.
        ui::setShortDateFormat(QLocale(language).dateFormat(QLocale::ShortFormat));
        writeFile(gasFile(), "#2026-10-01#,44500,0,0\r\n#2026-11-02#,44895,14,28.2\r\n");
        FuelUpDialog *f = open();
        EXPECT_EQ(label(f, "Label5"), language == QLocale::German ? QStringLiteral("Enter date (dd.mm.yyyy):")
                                                                    : QStringLiteral("Enter date (dd/mm/yyyy):"));
        EXPECT_EQ(box(f, "txtnewdate")->text(), language == QLocale::German ? QStringLiteral("13.12.2026")
                                                                              : QStringLiteral("13/12/2026"));
        MsgBoxScript boxes;
        // Read day first, 12-13-26 has month 13, so it is refused and the message names the
        // day-first form.
        box(f, "txtnewdate")->setText(QStringLiteral("12-13-26")); // month first: no date here
        boxes.expect(QStringLiteral("Error. That day is not in the calendar. Type the date as %1.")
                         .arg(language == QLocale::German ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd/mm/yyyy")));
        enter(f, "45000", "4");
        EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
        // Read day first, 01-12-26 is 1 December 2026. No further message comes, and the log gets
        // #2026-12-01# with 105 miles / 4 gallons = 26.25.
        box(f, "txtnewdate")->setText(QStringLiteral("01-12-26"));
        enter(f, "45000", "4");
        EXPECT_TRUE(boxes.calls.size() == 1) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(readFile(gasFile()).endsWith("#2026-12-01#,45000,4,26.25\r\n")) << readFile(gasFile()).constData();
    }
    // The date format and the default locale are both restored after the loop.
    ui::setShortDateFormat(QString());
    QLocale::setDefault(before);
}
