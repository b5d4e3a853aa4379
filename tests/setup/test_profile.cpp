/*
 * Checks the new-vehicle profile rules and the registration of a vehicle against a data directory
 * seeded with a registry. checkProfile takes year, description and mileage texts and returns an
 * outcome, the box to blame and a message; on acceptance it also returns a file stem and the
 * parsed mileage. registerVehicle then writes the registry line and the vehicle's own files under
 * that stem. The fixture writes one registered vehicle before each test, so stem collisions and
 * the vehicle count read that registry, and tests that need other contents rewrite it before
 * calling checkProfile.
 */
#include "coretest.h"

#include "core/setup/profile.h"
#include "core/store/recordline.h"
#include "core/store/estimated.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

using setup::ProfileBox;
using setup::ProfileCheck;

namespace {

// The refusal texts checkProfile must return word for word; as the cases below show, kTaken is the
// answer to a description whose stem is already in use.
const char *const kTaken = "File error. Please change vehicle description.";
const char *const kShort = "The vehicle description you entered is not valid. Please enter a longer description";
const char *const kYear = "The vehicle year you entered is not valid. Please select a year between 1900 and 2050";
const char *const kMileage = "Invalid Mileage. No commas, periods, or other characters allowed";

// Builds registry contents, one vehicleLine per description, with every field but the description
// and its stem fixed, so a test controls only which stems are registered and how many vehicles
// there are.
QByteArray vehicleLines(const QStringList &descriptions)
{
    QByteArray out;
    for (const QString &d : descriptions) {
        store::VehicleRecord r{QStringLiteral("1999"), d, QStringLiteral("1000"), QStringLiteral("YES"),
                               QStringLiteral("NO"), store::MakeFileStem(d), QDate(2020, 1, 2)};
        out += store::vehicleLine(r).toUtf8();
    }
    return out;
}

// Seeds each test with a registry holding one vehicle, Ford Taurus GL, whose stem the collision
// cases below run into.
class ProfileTest : public DataDirTest {
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        write(QStringLiteral("TVNDATA/carinfo.dat"), vehicleLines({QStringLiteral("Ford Taurus GL")}));
    }
};

} // namespace

TEST_F(ProfileTest, continueChecksInTheirOrder)
{
    // Each row fills all three boxes so that it shows which check wins when several fail: year
    // first, then description, then mileage. For example, year 1899 with the too-short Camry and
    // mileage 1,0 is reported against the year box alone.
    const struct {
        const char *year, *description, *mileage;
        ProfileCheck::Outcome outcome;
        ProfileBox box;
        const char *message; // nullptr: not compared
    } cases[] = {
        {"1900", "Camry1", "100", ProfileCheck::Accepted, ProfileBox::None, nullptr},
        {"2050", "Camry1", "100", ProfileCheck::Accepted, ProfileBox::None, nullptr},
        {"1899", "Camry1", "100", ProfileCheck::Refused, ProfileBox::Year, kYear},
        {"2051", "Camry1", "100", ProfileCheck::Refused, ProfileBox::Year, kYear},
        {"19", "Camry1", "100", ProfileCheck::Refused, ProfileBox::Year, kYear},
        {"", "Camry1", "100", ProfileCheck::Refused, ProfileBox::Year, kYear},
        {"1899", "Camry", "1,0", ProfileCheck::Refused, ProfileBox::Year, kYear},
        {"1999", "Camry", "100", ProfileCheck::Refused, ProfileBox::Description, kShort},
        {"1999", "Ford Focus GL", "100", ProfileCheck::Refused, ProfileBox::Description, kTaken},
        // Stems that differ only in letter case would share files.
        {"1999", "ford Focus GL", "100", ProfileCheck::Refused, ProfileBox::Description, kTaken},
        {"1999", "Ford Focus GL", "27,999", ProfileCheck::Refused, ProfileBox::Description, kTaken},
        {"1999", "Bob's Bomber LX", "27,999", ProfileCheck::Refused, ProfileBox::Mileage, kMileage},
        {"1999", "Bob's Bomber LX", "27999.", ProfileCheck::Refused, ProfileBox::Mileage, kMileage},
        {"1999", "Bob's Bomber LX", " 27999", ProfileCheck::Refused, ProfileBox::Mileage, kMileage},
        {"1999", "Bob's Bomber LX", "027999", ProfileCheck::Accepted, ProfileBox::None, nullptr},
        {"1999", "Bob's Bomber LX", "", ProfileCheck::AskZeroMileage, ProfileBox::Mileage,
         "Are you sure that the current mileage of your car is 0?"},
        {"1999", "Bob's Bomber LX", "000", ProfileCheck::AskZeroMileage, ProfileBox::Mileage, nullptr},
        {"1999", "Ford, blue", "100", ProfileCheck::Accepted, ProfileBox::None, nullptr},
    };
    // The expected stems in these tests are a description's first four characters followed by its
    // last four: Ford Focus GL gives Fords GL, the seeded vehicle's stem, so it is refused as
    // taken. Camry (five characters) is refused as too short while Camry1 passes.
    for (const auto &c : cases) {
        const ProfileCheck check = setup::checkProfile(QString::fromUtf8(c.year), QString::fromUtf8(c.description),
                                                       QString::fromUtf8(c.mileage));
        // Names the row in any failure message; one loop covers every case, so without it a failed
        // expectation would not say which row it came from.
        SCOPED_TRACE(std::string(c.year) + " | " + c.description + " | " + c.mileage);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.box, c.box);
        // Rows with a null message check only outcome and box; the zero-mileage question is
        // compared once, for the empty mileage, while 000 only has to reach the same outcome.
        if (c.message) {
            EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        }
    }
}

TEST_F(ProfileTest, acceptedProfileCarriesItsStemAndMileage)
{
    // An accepted profile carries the derived stem and the mileage as a number: 027999 parses to
    // 27999, its leading zero dropped.
    const ProfileCheck six = setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Camry1"), QStringLiteral("5"));
    // Camry1 yields Camr plus mry1; in a six-character description the two halves overlap and
    // repeat letters.
    EXPECT_EQ(six.stem, QStringLiteral("Camrmry1"));
    const ProfileCheck bob = setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"),
                                                 QStringLiteral("027999"));
    EXPECT_EQ(bob.outcome, ProfileCheck::Accepted);
    EXPECT_EQ(bob.stem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(bob.mileage, 27999);
}

TEST_F(ProfileTest, descriptionsThatCannotNameFilesAreRefused)
{
    // Each description is checked twice: descriptionProblem must return a non-empty text exactly
    // for the refused ones, and checkProfile must refuse the same ones against the description
    // box. Refused are slashes, quotes, colon, question mark, asterisk, angle brackets, pipe, a
    // tab, and a trailing blank or period; a leading blank, an apostrophe, a comma, an inner
    // period and a non-ASCII letter pass.
    const struct {
        const char16_t *description;
        bool refused;
    } cases[] = {
        {u"My/Truck", true},       {u"My\\Truck", true},     {u"Big \"Red\" one", true},
        {u"Car:2000", true},        {u"What? car", true},     {u"Car*star", true},
        {u"<Setup New Car>", true}, {u"Pipe|Car", true},      {u"Tab\tCar 1", true},
        {u"Car 2000 ", true},       {u"Car 2000.", true},     {u"Bob's Bomber LX", false},
        {u"Mr. T's van", false},    {u"Ford, blue", false},   {u" Leading blank", false},
        {u"Citro\u00ebn 2CV", false},
    };
    for (const auto &c : cases) {
        // fromUtf16 keeps the non-ASCII row exact whatever encoding narrow string literals would
        // get.
        const QString d = QString::fromUtf16(c.description);
        EXPECT_EQ(!setup::descriptionProblem(d).isEmpty(), c.refused) << d.toStdString();
        const ProfileCheck check = setup::checkProfile(QStringLiteral("1999"), d, QStringLiteral("100"));
        EXPECT_EQ(check.outcome, c.refused ? ProfileCheck::Refused : ProfileCheck::Accepted) << d.toStdString();
        if (c.refused) {
            EXPECT_EQ(check.box, ProfileBox::Description);
        }
    }
}

TEST_F(ProfileTest, aFiftyFirstVehicleIsRefused)
{
    // Zero-padded numbers, Vehicle 001 to Vehicle 049, keep the last four characters distinct, so
    // the registered vehicles get different stems and only the count is under test.
    QStringList fortyNine;
    for (int i = 1; i <= 49; ++i)
        fortyNine << QStringLiteral("Vehicle %1").arg(i, 3, 10, QLatin1Char('0'));
    write(QStringLiteral("TVNDATA/carinfo.dat"), vehicleLines(fortyNine));
    // With 49 registered, a fiftieth vehicle is still accepted.
    const ProfileCheck fiftieth = setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Another car"), QStringLiteral("5"));
    EXPECT_EQ(fiftieth.outcome, ProfileCheck::Accepted);

    // operator<< appends to fortyNine in place, so this registry holds 50 vehicles and the next
    // one is refused with a message naming the limit.
    write(QStringLiteral("TVNDATA/carinfo.dat"), vehicleLines(fortyNine << QStringLiteral("Vehicle 050")));
    const ProfileCheck fiftyFirst = setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Another car"), QStringLiteral("5"));
    EXPECT_EQ(fiftyFirst.outcome, ProfileCheck::Refused);
    EXPECT_TRUE(fiftyFirst.message.contains(QStringLiteral("50"))) << fiftyFirst.message.toStdString();
}

TEST_F(ProfileTest, anUnreadableRegistryIsAFileErrorAfterTheBoxChecks)
{
    // Without a registry file, a profile whose boxes already fail is still plain Refused: the box
    // checks are reported before any registry problem.
    QFile::remove(QStringLiteral("TVNDATA/carinfo.dat"));
    EXPECT_EQ(setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Camry"), QString()).outcome,
              ProfileCheck::Refused);
    // Valid boxes reach the registry, and its absence gives FileError with the shared
    // kFileErrorMessage text.
    const ProfileCheck check = setup::checkProfile(QStringLiteral("1999"), QStringLiteral("Camry1"), QStringLiteral("5"));
    EXPECT_EQ(check.outcome, ProfileCheck::FileError);
    EXPECT_EQ(check.message, QString::fromUtf8(setup::kFileErrorMessage));
}

TEST_F(ProfileTest, filesLeftUnderAStemAreNeverTakenByANewVehicle)
{
    // A vehicle that a restore took out of the registry left its logs.
    write(QStringLiteral("TVNDATA/Extrck 9.gas"), "#2026-01-01#,5000,0,0\r\n");
    write(QStringLiteral("TVNDATA/extrck 9.log"), "#2026-01-01#,\"Maintenance log started\",5000\r\n");
    ProfileCheck check = setup::checkProfile(QStringLiteral("2020"), QStringLiteral("Extra Truck 9"),
                                             QStringLiteral("5000"));
    EXPECT_EQ(check.outcome, ProfileCheck::Accepted);
    // Extrck 9 is held by the leftover files, so the stem takes a two-digit counter in its last
    // two places: Extrck01.
    EXPECT_EQ(check.stem, QStringLiteral("Extrck01"));
    // The next one along when that is taken by a registered vehicle's stored stem.
    write(QStringLiteral("TVNDATA/carinfo.dat"),
          vehicleLines({QStringLiteral("Ford Taurus GL")})
              + "\"2020\",\"Extra Truck 8\",\"1\",\"NO\",\"NO\",\"Extrck01\",#2026-01-01#\r\n");
    // Extrck01 is now a registered vehicle's stored stem, though its description would not derive
    // it, so the counter moves on to 02: stored stems count, not only stems derived from
    // descriptions.
    check = setup::checkProfile(QStringLiteral("2020"), QStringLiteral("Extra Truck 9"), QStringLiteral("5000"));
    EXPECT_EQ(check.stem, QStringLiteral("Extrck02"));
    // Other car has no files yet, so its plain stem Othe car is free.
    EXPECT_EQ(setup::checkProfile(QStringLiteral("2020"), QStringLiteral("Other car"), QStringLiteral("1")).stem,
              QStringLiteral("Othe car"));
    // Prices left without their log keep the stem too: no new vehicle inherits them.
    write(QStringLiteral("TVNDATA/Othe car.gfc"), "#2026-01-05#,5300,10,\"YES\",\"NO\",1.5,15\r\n");
    EXPECT_EQ(setup::checkProfile(QStringLiteral("2020"), QStringLiteral("Other car"), QStringLiteral("1")).stem,
              QStringLiteral("Othe c01"));
}

TEST_F(ProfileTest, registrationWritesEveryFileAsOneAndNeverOverwrites)
{
    // Every field of the new vehicle is set by hand, the stem Extrck01 included, so
    // registerVehicle is tested apart from checkProfile.
    setup::NewVehicle v;
    v.record = {QStringLiteral("2020"), QStringLiteral("Extra Truck 9"), QStringLiteral("05000"),
                QStringLiteral("YES"), QStringLiteral("YES"), QStringLiteral("Extrck01"), QDate(2026, 12, 13)};
    // Kilometres with the false flag is stored as KM and KM/L in the .uni file below.
    v.units = {store::UnitSystem::KilometresLitres, false};
    // The numeric mileage, not the record's 05000 text, goes into the first fuel and log lines,
    // while the registry line keeps the record as given.
    v.mileage = 5000;
    // Schedule slots are indexed from 1 to kCatalogueItems, like the item numbers.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        v.schedule[n].ItemNo = qint16(n);
        v.schedule[n].setDescription(QStringLiteral("Item %1").arg(n));
    }
    const store::ChangeResult r = setup::registerVehicle(v);
    ASSERT_TRUE(r.done()) << r.error.toStdString();
    // The new line is appended after the seeded vehicle, which keeps its line byte for byte.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/carinfo.dat")),
              vehicleLines({QStringLiteral("Ford Taurus GL")}) + store::vehicleLine(v.record).toUtf8());
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Extrck01.uni")), QByteArray("\"KM\",\"KM/L\"\r\n"));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Extrck01.gas")), QByteArray("#2026-12-13#,5000,0,0\r\n"));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Extrck01.log")),
              QByteArray("#2026-12-13#,\"Maintenance log started\",5000\r\n"));
    store::Schedule s;
    // Only that the schedule file reads back is checked here, not its contents.
    EXPECT_TRUE(store::readScheduleFile(QStringLiteral("Extrck01"), s));
    // Every last service is a first estimate until the setup screens say otherwise.
    EXPECT_EQ(store::readEstimatedItems(QStringLiteral("Extrck01")), store::allCatalogueItems());

    // A second registration under that stem touches nothing.
    const QByteArray registry = read(QStringLiteral("TVNDATA/carinfo.dat"));
    // Same stem with another description and mileage: the registration must fail before writing
    // anything, so the registry and the earlier .gas file keep their bytes.
    v.record.Description = QStringLiteral("Extra Truck 1");
    v.mileage = 1;
    const store::ChangeResult again = setup::registerVehicle(v);
    EXPECT_FALSE(again.done());
    EXPECT_TRUE(again.error.contains(QStringLiteral("exists already"))) << again.error.toStdString();
    EXPECT_EQ(read(QStringLiteral("TVNDATA/carinfo.dat")), registry);
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Extrck01.gas")), QByteArray("#2026-12-13#,5000,0,0\r\n"));
}
