/*
 * Tests of the fuel-up checks, the number and message forms they use, and the cost figures.
 * checkFuelUp is driven through run, which answers each question from a script and records every
 * prompt with the figure text shown beside it. The FuelUpRules fixture sets the month/day/year
 * short date format, and plain() supplies an input that passes every check. Each test changes a
 * few fields of that input and compares the prompts in the order they were asked, the result kind,
 * the focused field and the record or facts it carries.
 */
#include "core/fuel/fuelrules.h"
#include "core/platform/dates.h"

#include <gtest/gtest.h>

#include <QList>

using fuel::FuelUpPrompt;
using fuel::FuelUpResult;

namespace {

// Runs the checks, answering each question with the next scripted answer
// (Yes when none is left) and recording every prompt.
struct Checked {
    // Prompts in the order they were asked; tests compare whole lists, so both the order and any
    // extra question count.
    QList<FuelUpPrompt> prompts;
    // One entry is appended with each prompt, so figures.at(i) belongs to prompts.at(i).
    QStringList figures; // what each prompt said after its own text
    FuelUpResult result;
};

// answers is taken by value, so takeFirst consumes a local copy. A script of {false} refuses only
// the first question, and any later question is answered Yes.
Checked run(const fuel::FuelUpInput &input, QList<bool> answers = {})
{
    Checked r;
    r.result = fuel::checkFuelUp(input, [&](FuelUpPrompt p, const QString &figures) {
        r.prompts.append(p);
        r.figures.append(figures);
        // With no answers scripted, every question is accepted, so the result shows where the
        // checks end when nothing stops them.
        return answers.isEmpty() ? true : answers.takeFirst();
    });
    return r;
}

// Every date text in these tests is month/day/year and is read under this format. TearDown clears
// the setting so it does not carry into other tests.
class FuelUpRules : public ::testing::Test {
protected:
    void SetUp() override { ui::setShortDateFormat(QStringLiteral("M/d/yyyy")); }
    void TearDown() override { ui::setShortDateFormat(QString()); }

    // Last record at 45000 on 4/1/2026, current mileage 45000, average 25;
    // 250 miles on 10 gallons is 25 miles per gallon, plausible.
    static fuel::FuelUpInput plain()
    {
        fuel::FuelUpInput in;
        in.today = QDate(2026, 4, 30);
        in.last.FuelDate = QDate(2026, 4, 1);
        in.last.Mileage = 45000;
        in.currentMileage = 45250;
        in.avgMpg = 25;
        in.dateText = QStringLiteral("4/30/2026");
        in.mileageText = QStringLiteral("45250");
        in.gallonsText = QStringLiteral("10");
        return in;
    }
};

// Each case refuses the first question, so any prompt ends as Stopped with the focus in the date
// box. The cases pin both edges: today passes and tomorrow asks FutureDate. Two calendar months
// back passes and one day earlier asks OldDate, which in 2028 moves to 29 February.
TEST_F(FuelUpRules, datesAtTheirBounds)
{
    struct Case {
        QDate today;
        const char *date;
        QList<FuelUpPrompt> prompts;
        FuelUpResult::Kind kind;
    } cases[] = {
        {QDate(2026, 4, 30), "4/30/2026", {}, FuelUpResult::Accepted},
        {QDate(2026, 4, 30), "5/1/2026", {FuelUpPrompt::FutureDate}, FuelUpResult::Stopped},
        // Two months before 30 April is the last day of February.
        {QDate(2026, 4, 30), "2/28/2026", {}, FuelUpResult::Accepted},
        {QDate(2026, 4, 30), "2/27/2026", {FuelUpPrompt::OldDate}, FuelUpResult::Stopped},
        {QDate(2028, 4, 30), "2/29/2028", {}, FuelUpResult::Accepted},
        {QDate(2028, 4, 30), "2/28/2028", {FuelUpPrompt::OldDate}, FuelUpResult::Stopped},
        // A date that is none says so, never that the data type is wrong.
        {QDate(2026, 4, 30), "4/31/2026", {FuelUpPrompt::InvalidDate}, FuelUpResult::Stopped},
        {QDate(2026, 4, 30), "yesterday", {FuelUpPrompt::InvalidDate}, FuelUpResult::Stopped},
        {QDate(2026, 4, 30), "31/31/26", {FuelUpPrompt::InvalidDate}, FuelUpResult::Stopped},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.today = c.today;
        in.dateText = QString::fromLatin1(c.date);
        // The first question is answered No, so the result kind tells whether a prompt was raised.
        const Checked r = run(in, {false});
        EXPECT_EQ(r.prompts, c.prompts) << c.date;
        EXPECT_EQ(r.result.kind, c.kind) << c.date;
        if (c.kind == FuelUpResult::Stopped) {
            EXPECT_EQ(r.result.focus, fuel::FuelUpField::Date) << c.date;
        }
    }
}

// Accepting OldDate keeps the typed date in the record rather than today's.
TEST_F(FuelUpRules, oldDateAnsweredYesGoesOn)
{
    fuel::FuelUpInput in = plain();
    in.dateText = QStringLiteral("1/15/2026");
    const Checked r = run(in, {true});
    EXPECT_EQ(r.prompts, QList<FuelUpPrompt>{FuelUpPrompt::OldDate});
    EXPECT_EQ(r.result.kind, FuelUpResult::Accepted);
    EXPECT_EQ(r.result.record.FuelDate, QDate(2026, 1, 15));
}

// No answers are scripted, so every case ends Accepted and only the prompt lists differ. A typed
// 45000 against a last reading of 45000 asks BelowLastMileage, so the new reading must be strictly
// above the last one. With current at 45000, 46000 asks only to raise the current reading, while
// 46001 also asks FarAboveCurrent.
TEST_F(FuelUpRules, mileageAgainstTheLastRecordAndTheCurrentMileage)
{
    // Gallons follow the miles so that every figure stays at 25 mpg.
    struct Case {
        qint32 last;
        qint32 current;
        const char *mileage;
        const char *gallons;
        QList<FuelUpPrompt> prompts;
    } cases[] = {
        {45000, 45000, "45000", "10", {FuelUpPrompt::BelowLastMileage}},
        {45000, 45025, "45025", "1", {}},
        {45000, 45001, "45001", "0.04", {}}, // one mile past the last fuel-up
        {45000, 45000, "46000", "40", {FuelUpPrompt::RaiseCurrentMileage}},
        {45000, 45000, "46001", "40.04", {FuelUpPrompt::FarAboveCurrent, FuelUpPrompt::RaiseCurrentMileage}},
        {44000, 45000, "45000", "40", {}},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.last.Mileage = c.last;
        in.currentMileage = c.current;
        in.mileageText = QString::fromLatin1(c.mileage);
        in.gallonsText = QString::fromLatin1(c.gallons);
        in.avgMpg = 0; // only the questions of the mileage steps
        const Checked r = run(in);
        QList<FuelUpPrompt> mileagePrompts = r.prompts;
        // With an average of 0, plausibilityBounds shows Implausible is asked even at 20 mpg. It
        // is dropped here so only the mileage questions are compared.
        mileagePrompts.removeAll(FuelUpPrompt::Implausible);
        EXPECT_EQ(mileagePrompts, c.prompts) << c.mileage;
        EXPECT_EQ(r.result.kind, FuelUpResult::Accepted) << c.mileage;
    }

    // An empty odometer box would store a fill-up at 0 that sorts first.
    fuel::FuelUpInput in = plain();
    in.mileageText.clear();
    const Checked r = run(in);
    EXPECT_EQ(r.prompts, QList<FuelUpPrompt>{FuelUpPrompt::NoMileage});
    EXPECT_EQ(r.result.kind, FuelUpResult::Stopped);
    EXPECT_EQ(r.result.focus, fuel::FuelUpField::Mileage);
}

// 45000 is not above the last reading, and 46251 is 1001 above the current 45250. Each asks one
// question, and a No stops with the focus in the odometer box.
TEST_F(FuelUpRules, mileageQuestionsAnsweredNoStopInTheMileageBox)
{
    for (const char *mileage : {"45000", "46251"}) {
        fuel::FuelUpInput in = plain();
        in.mileageText = QString::fromLatin1(mileage);
        const Checked r = run(in, {false});
        ASSERT_EQ(r.prompts.size(), 1) << mileage;
        EXPECT_EQ(r.result.kind, FuelUpResult::Stopped) << mileage;
        EXPECT_EQ(r.result.focus, fuel::FuelUpField::Mileage) << mileage;
    }
}

// Separators, a decimal part, a sign and spaces each raise MileageNotDigits, but a leading zero is
// accepted and read as 45250.
TEST_F(FuelUpRules, mileageTextMustBeDigitsOnly)
{
    for (const char *text : {"45,210", "45210.5", "-45210", "45 210"}) {
        fuel::FuelUpInput in = plain();
        in.mileageText = QString::fromLatin1(text);
        const Checked r = run(in);
        EXPECT_EQ(r.prompts, QList<FuelUpPrompt>{FuelUpPrompt::MileageNotDigits}) << text;
        EXPECT_EQ(r.result.focus, fuel::FuelUpField::Mileage) << text;
    }
    fuel::FuelUpInput in = plain();
    in.mileageText = QStringLiteral("045250");
    const Checked r = run(in);
    EXPECT_EQ(r.result.kind, FuelUpResult::Accepted);
    EXPECT_EQ(r.result.record.Mileage, 45250);
}

// Zero, negative, non-numeric and empty volumes each ask NoGallons and stop in the gallons box.
// "5x" ends Invalid without a prompt. Surrounding spaces and a trailing point are accepted.
TEST_F(FuelUpRules, gallons)
{
    struct Case {
        const char *gallons;
        QList<FuelUpPrompt> prompts;
        FuelUpResult::Kind kind;
    } cases[] = {
        {"0", {FuelUpPrompt::NoGallons}, FuelUpResult::Stopped},
        {"-5", {FuelUpPrompt::NoGallons}, FuelUpResult::Stopped},
        {"abc", {FuelUpPrompt::NoGallons}, FuelUpResult::Stopped},
        {"", {FuelUpPrompt::NoGallons}, FuelUpResult::Stopped},
        {"5x", {}, FuelUpResult::Invalid},
        {"10", {}, FuelUpResult::Accepted},
        {" 10 ", {}, FuelUpResult::Accepted},
        {"10.", {}, FuelUpResult::Accepted},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.gallonsText = QString::fromLatin1(c.gallons);
        const Checked r = run(in);
        EXPECT_EQ(r.prompts, c.prompts) << c.gallons;
        EXPECT_EQ(r.result.kind, c.kind) << c.gallons;
        if (c.kind == FuelUpResult::Stopped) {
            EXPECT_EQ(r.result.focus, fuel::FuelUpField::Gallons) << c.gallons;
        }
    }
}

// With an average of 25, 200 and 300 miles on 10 gallons (20 and 30 mpg, which are 0.8 and 1.2 ×
// 25) pass, while 19.9 and 30.1 ask. With an average of 70, 80 mpg passes but 81 asks, although it
// is within 1.2 × 70 = 84. With no average, any figure asks.
TEST_F(FuelUpRules, plausibilityBounds)
{
    // Miles on 10 gallons, so the figure is a tenth of the miles.
    struct Case {
        double avg;
        int miles;
        bool asks;
    } cases[] = {
        {25, 200, false}, {25, 300, false}, {25, 199, true}, {25, 301, true},
        {70, 800, false}, {70, 810, true},  {0, 200, true},  {0, 1, true},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.avgMpg = c.avg;
        in.currentMileage = 45000 + c.miles;
        in.mileageText = QString::number(45000 + c.miles);
        // Refusing the question makes Stopped mark exactly the cases that asked.
        const Checked r = run(in, {false});
        EXPECT_EQ(r.prompts.contains(FuelUpPrompt::Implausible), c.asks) << c.avg << " " << c.miles;
        EXPECT_EQ(r.result.kind, c.asks ? FuelUpResult::Stopped : FuelUpResult::Accepted)
            << c.avg << " " << c.miles;
    }
}

// A current reading of 45100 below the typed 45250 asks to raise it: Yes sets raiseMileage and No
// stops. With fuelUpdatePending set, the raise is made without asking. An equal or higher current
// reading is never raised.
TEST_F(FuelUpRules, raisingTheCurrentMileage)
{
    struct Case {
        qint32 current;
        bool pending;
        QList<bool> answers;
        QList<FuelUpPrompt> prompts;
        FuelUpResult::Kind kind;
        bool raise;
    } cases[] = {
        {45100, false, {true}, {FuelUpPrompt::RaiseCurrentMileage}, FuelUpResult::Accepted, true},
        {45100, false, {false}, {FuelUpPrompt::RaiseCurrentMileage}, FuelUpResult::Stopped, false},
        {45100, true, {}, {}, FuelUpResult::Accepted, true},
        {45250, false, {}, {}, FuelUpResult::Accepted, false},
        {45300, true, {}, {}, FuelUpResult::Accepted, false},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.currentMileage = c.current;
        in.fuelUpdatePending = c.pending;
        const Checked r = run(in, c.answers);
        EXPECT_EQ(r.prompts, c.prompts) << c.current << " " << c.pending;
        EXPECT_EQ(r.result.kind, c.kind) << c.current << " " << c.pending;
        EXPECT_EQ(r.result.raiseMileage, c.raise) << c.current << " " << c.pending;
    }
}

// "10-19-03" is read as 19 October 2003 under the fixture's format. The figure is (45210 − 44895)
// / 11.5 = 315 / 11.5 ≈ 27.39 mpg, close enough to the average of 27 to ask nothing.
TEST_F(FuelUpRules, acceptedRecordCarriesTheComputedMilesPerGallon)
{
    fuel::FuelUpInput in = plain();
    in.today = QDate(2003, 10, 19);
    in.dateText = QStringLiteral("10-19-03");
    in.last.Mileage = 44895;
    in.currentMileage = 45210;
    in.mileageText = QStringLiteral("45210");
    in.gallonsText = QStringLiteral("11.5");
    in.avgMpg = 27;
    const Checked r = run(in);
    ASSERT_EQ(r.result.kind, FuelUpResult::Accepted);
    EXPECT_TRUE(r.prompts.isEmpty());
    EXPECT_EQ(r.result.record.FuelDate, QDate(2003, 10, 19));
    EXPECT_EQ(r.result.record.Mileage, 45210);
    EXPECT_DOUBLE_EQ(r.result.record.Gallons, 11.5);
    EXPECT_DOUBLE_EQ(r.result.record.Mpg, 315.0 / 11.5);
}

// An economy reads alike in the grid, the printout and the main screen:
// two places in the owner's form and the vehicle's units, nothing for none
// or for a log's start.
TEST(FuelNumberForms, anEconomyHasOneForm)
{
    const store::VehicleUnits mpg, per100{store::UnitSystem::KilometresLitres, true};
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        std::optional<double> figure;
        store::VehicleUnits units;
        QLocale locale;
        const char *text;
    } cases[] = {
        {std::nullopt, mpg, QLocale::c(), ""},  {0.0, mpg, QLocale::c(), ""},
        {27.391304, mpg, QLocale::c(), "27.39"}, {5.5, mpg, QLocale::c(), "5.50"},
        {0.5, mpg, QLocale::c(), "0.50"},        {30.0, mpg, QLocale::c(), "30.00"},
        {5.625, mpg, QLocale::c(), "5.62"},      {1234.5, mpg, german, "1234,50"},
        {12.5, per100, german, "8,00"},          {100 / 7.31, per100, german, "7,31"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fuel::economyText(c.figure, c.units, c.locale), QString::fromLatin1(c.text)) << c.text;
}

// Volumes read back from floats lose their float noise, so 8.899999 shows as 8.9. Long fractions
// are cut to three places, and whole numbers show no point.
TEST(FuelNumberForms, aVolumeShowsAsItWasTyped)
{
    // Read from a single-precision field, converted there and back, or
    // typed with more places than a pump shows.
    const struct {
        double volume;
        const char *text;
    } cases[] = {
        {double(float(11.3)), "11.3"}, {double(float(8.899999)), "8.9"},
        {double(float(27.3913043478261)), "27.391"}, {0, "0"}, {40, "40"}, {double(float(1.065)), "1.065"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fuel::volumeText(c.volume, QLocale::c()), QString::fromLatin1(c.text)) << c.volume;
    EXPECT_EQ(fuel::volumeText(double(float(42.5)), QLocale(QLocale::German)), QStringLiteral("42,5"));
}

} // namespace

// The current reading of 46000 is above the typed readings in the last two cases, so no raise is
// asked. 300 km on 10 L is 30 km/L and passes, while 301 km is 30.1 km/L and asks, even though
// both lie within 1.2 × the average of 27.
TEST_F(FuelUpRules, aKilometreVehicleAsksAtItsOwnEdges)
{
    // 1000 miles above the current reading are 1500 km; 80 miles per US
    // gallon are 34 km per litre, taken as 30.
    struct Case {
        qint32 current;
        const char *mileage;
        const char *litres;
        double average;
        QList<FuelUpPrompt> prompts;
    } cases[] = {
        {45000, "46500", "150", 10, {FuelUpPrompt::RaiseCurrentMileage}},
        {45000, "46501", "150", 10, {FuelUpPrompt::FarAboveCurrent, FuelUpPrompt::RaiseCurrentMileage}},
        {46000, "45300", "10", 27, {}},                          // 30 km/L
        {46000, "45301", "10", 27, {FuelUpPrompt::Implausible}}, // 30.1 km/L
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.units = {store::UnitSystem::KilometresLitres, true};
        in.currentMileage = c.current;
        in.mileageText = QString::fromLatin1(c.mileage);
        in.gallonsText = QString::fromLatin1(c.litres);
        in.avgMpg = c.average;
        const Checked r = run(in);
        EXPECT_EQ(r.prompts, c.prompts) << c.mileage;
        EXPECT_EQ(r.result.kind, FuelUpResult::Accepted) << c.mileage;
    }
    // 80 miles per US gallon are 96 per imperial gallon, taken as 100.
    const store::VehicleUnits imperial{store::UnitSystem::MilesImperialGallons, true};
    // 96 and 100 pass and 100.5 asks against an average of 90 (1.2 × 90 = 108), so 100 is the
    // imperial cap. With default units, 81 asks against an average of 75 (limit 90), so 80 is the
    // cap there.
    EXPECT_FALSE(fuel::isImplausibleMpg(96, 90, imperial));
    EXPECT_FALSE(fuel::isImplausibleMpg(100, 90, imperial));
    EXPECT_TRUE(fuel::isImplausibleMpg(100.5, 90, imperial));
    EXPECT_TRUE(fuel::isImplausibleMpg(81, 75, {}));
}

// A fill-up that is not a full tank, or follows a forgotten one, stores Mpg 0 and raises no
// Implausible question. The flags typed in the dialog come back unchanged in result.facts.
TEST_F(FuelUpRules, aFillUpThatIsNoFullTankRecordsNoFigureAndAsksNothingOfIt)
{
    // 250 miles on a 2-gallon top-up would be 125 mpg, far from the average
    // of 25; a top-up or a full tank after a forgotten fill-up has no figure
    // of its own, so there is nothing to doubt.
    struct Case {
        const char *what;
        bool full, missedBefore;
    } cases[] = {{"a top-up", false, false}, {"after a forgotten fill-up", true, true},
                 {"a top-up after a forgotten one", false, true}};
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.gallonsText = QStringLiteral("2");
        in.full = c.full;
        in.missedBefore = c.missedBefore;
        const Checked r = run(in, {false});
        EXPECT_TRUE(r.prompts.isEmpty()) << c.what;
        ASSERT_EQ(r.result.kind, FuelUpResult::Accepted) << c.what;
        EXPECT_EQ(r.result.record.Mpg, 0) << c.what;
        EXPECT_EQ(r.result.facts.full, c.full) << c.what;
        EXPECT_EQ(r.result.facts.missedBefore, c.missedBefore) << c.what;
    }
}

// From the full tank at 44800: 45250 − 44800 = 450 miles on the top-up's 2 plus this fill's 16
// gallons gives 450 / 18 = 25 mpg. The record still stores only this fill's 16 gallons.
TEST_F(FuelUpRules, aFullTankCountsEveryGallonSinceTheLastFullTank)
{
    // The last full tank at 44800, a 2-gallon top-up since: 450 miles on
    // 2 + 16 gallons is 25 mpg, plausible. Measured from the top-up alone
    // (250 on 16, 15.6) it would raise the question.
    fuel::FuelUpInput in = plain();
    in.gallonsText = QStringLiteral("16");
    in.tank = fuel::OpenTank{true, 44800, 2, false};
    Checked r = run(in, {false});
    EXPECT_TRUE(r.prompts.isEmpty());
    ASSERT_EQ(r.result.kind, FuelUpResult::Accepted);
    EXPECT_DOUBLE_EQ(r.result.record.Mpg, 25);
    EXPECT_DOUBLE_EQ(r.result.record.Gallons, 16);

    // Without an open tank, the stretch is 250 miles on 16 gallons, about 15.6 mpg, which is below
    // 20 and asks.
    in.tank.reset();
    r = run(in, {false});
    EXPECT_EQ(r.prompts, QList<FuelUpPrompt>{FuelUpPrompt::Implausible});

    // A forgotten fill-up among the top-ups: no figure, no question.
    in.tank = fuel::OpenTank{true, 44800, 2, true};
    r = run(in, {false});
    EXPECT_TRUE(r.prompts.isEmpty());
    EXPECT_EQ(r.result.record.Mpg, 0);
}

// A volume no tank holds is refused, as the import refuses it, in the
// vehicle's units: an exponent no longer stores a figure that reads back
// as infinite.
TEST_F(FuelUpRules, aVolumeNoTankHoldsIsRefused)
{
    struct Case {
        store::UnitSystem system;
        const char *volume;
        bool refused;
    } cases[] = {
        {store::UnitSystem::MilesUsGallons, "150", false},
        {store::UnitSystem::MilesUsGallons, "150.001", true},
        {store::UnitSystem::MilesUsGallons, "1e39", true},
        {store::UnitSystem::MilesUsGallons, "1e400", false}, // no number at all: the invalid-input error
        {store::UnitSystem::KilometresLitres, "600", false},
        {store::UnitSystem::KilometresLitres, "600.5", true},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.units.system = c.system;
        in.gallonsText = QString::fromLatin1(c.volume);
        const Checked r = run(in);
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(r.prompts.contains(FuelUpPrompt::TooMuchFuel), c.refused);
        if (c.refused) {
            EXPECT_EQ(r.result.kind, FuelUpResult::Stopped);
            EXPECT_EQ(r.result.focus, fuel::FuelUpField::Gallons);
            // The refusal's figure text names the largest volume the vehicle's units allow.
            EXPECT_TRUE(r.figures.constLast().contains(QString::number(fuel::largestFillUp(in.units))))
                << r.figures.constLast().toStdString();
        } else {
            EXPECT_NE(r.result.kind, FuelUpResult::Stopped);
        }
    }
}

// Each case uses 10 gallons from plain(). A price of 3.459 gives a total of 34.59, and a total of
// 34.59 gives the price 34.59 / 10. When both are typed, both are kept. A currency sign is
// accepted, and in de_DE "1.459" is read as a decimal point.
TEST_F(FuelUpRules, thePriceOrTheTotalGivesTheOther)
{
    const std::optional<double> none;
    struct Case {
        const char *locale;
        const char *price;
        const char *total;
        std::optional<double> priceIs, totalIs;
        fuel::FuelUpField refused;
    } cases[] = {
        {"en_US", "", "", none, none, fuel::FuelUpField::None},
        {"en_US", "3.459", "", 3.459, 34.59, fuel::FuelUpField::None},
        {"en_US", "$3.459", "", 3.459, 34.59, fuel::FuelUpField::None},
        {"en_US", "", "34.59", 3.459, 34.59, fuel::FuelUpField::None},
        {"en_US", "3.5", "34.59", 3.5, 34.59, fuel::FuelUpField::None}, // both as typed
        {"de_DE", "1,459", "", 1.459, 14.59, fuel::FuelUpField::None},
        {"de_DE", "", "14,59 €", 1.459, 14.59, fuel::FuelUpField::None},
        {"de_DE", "1.459", "", 1.459, 14.59, fuel::FuelUpField::None}, // a receipt's period, not a thousands point
        {"en_US", "abc", "", none, none, fuel::FuelUpField::Price},
        {"en_US", "", "-5", none, none, fuel::FuelUpField::Total},
        // No amount Torvane keeps, typed or made from a price.
        {"en_US", "1e300", "", none, none, fuel::FuelUpField::Price},
        {"en_US", "", "99999999999999999999", none, none, fuel::FuelUpField::Total},
        {"en_US", "9e10", "", none, none, fuel::FuelUpField::Price},
        {"en_US", "", "99,999,999,999.99", 9999999999.999, 99999999999.99, fuel::FuelUpField::None},
    };
    for (const Case &c : cases) {
        fuel::FuelUpInput in = plain();
        in.locale = QLocale(QString::fromLatin1(c.locale));
        in.priceText = QString::fromUtf8(c.price);
        in.totalText = QString::fromUtf8(c.total);
        const Checked r = run(in);
        const std::string what = std::string(c.locale) + " " + c.price + " / " + c.total;
        // A refused amount asks CostNotAmount once and stops in the field that holds it. The price
        // 9e10 is refused as well, since 10 gallons would make a total of 9e11.
        if (c.refused != fuel::FuelUpField::None) {
            EXPECT_EQ(r.prompts, QList<FuelUpPrompt>{FuelUpPrompt::CostNotAmount}) << what;
            EXPECT_EQ(r.result.kind, FuelUpResult::Stopped) << what;
            EXPECT_EQ(r.result.focus, c.refused) << what;
            // A refused case has no facts to compare, so the rest of the loop is skipped for it.
            continue;
        }
        ASSERT_EQ(r.result.kind, FuelUpResult::Accepted) << what;
        ASSERT_EQ(r.result.facts.price.has_value(), c.priceIs.has_value()) << what;
        ASSERT_EQ(r.result.facts.total.has_value(), c.totalIs.has_value()) << what;
        if (c.priceIs) {
            EXPECT_NEAR(*r.result.facts.price, *c.priceIs, 1e-9) << what;
            EXPECT_NEAR(*r.result.facts.total, *c.totalIs, 1e-9) << what;
        }
    }
}

// The log's messages name it and its viewer's button as the vehicle's
// screens caption them.
TEST(FuelLogWords, messagesNameTheLogAsItsButtonDoes)
{
    const struct {
        store::VehicleUnits units;
        const char *log, *viewer;
    } cases[] = {
        {{}, "gas log", "View/Print Gas Log"},
        {{store::UnitSystem::MilesImperialGallons, true}, "fuel log", "View/Print Fuel Log"},
        {{store::UnitSystem::KilometresLitres, true}, "fuel log", "View/Print Fuel Log"},
        {{store::UnitSystem::KilometresLitres, false}, "fuel log", "View/Print Fuel Log"},
    };
    // Default units name the "gas log". Every other unit system, including kilometres with the
    // flag false, names the "fuel log" and its matching viewer button.
    for (const auto &c : cases) {
        const store::LogWords words = fuel::fuelLogWords(c.units);
        const QString button = QString::fromUtf8(c.viewer);
        const QString full = store::fullLogMessage(words);
        EXPECT_TRUE(full.startsWith(QStringLiteral("The %1 is full").arg(QString::fromUtf8(c.log)))) << c.log;
        EXPECT_TRUE(full.contains(QStringLiteral("(") + button + QStringLiteral(", then Delete Entry)"))) << c.log;
        // The overfull message is built with a count of 1501 and must still name the viewer's
        // button.
        EXPECT_TRUE(store::overfullLogMessage(words, 1501).contains(button)) << c.log;
        EXPECT_TRUE(store::changedLogMessage(words).startsWith(QStringLiteral("The %1 has changed")
                                                                   .arg(QString::fromUtf8(c.log))));
    }
}

// 1.759 × 12.71 = 22.357, so 22.36 (rounded) and 22.35 (cut to the cent) both agree with the
// price. 22.40 and 22.34 disagree.
TEST(FuelUpCosts, APriceAndATotalThatDisagreeAreNamed)
{
    const auto typed = [](double price, double total) {
        fuel::FillFacts f;
        f.price = price;
        f.total = total;
        return f;
    };
    const struct {
        double price, total, volume;
        bool disagree;
    } cases[] = {
        {1.759, 22.36, 12.71, false}, // 22.357 rounded
        {1.759, 22.35, 12.71, false}, // cut to the cent
        {1.759, 22.40, 12.71, true},
        {1.759, 22.34, 12.71, true},
        {3.0, 30.0, 10, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fuel::costsDisagree(typed(c.price, c.total), c.volume), c.disagree) << c.total;
    // The German message uses decimal commas and a no-break space before the euro sign. It names
    // the worked total 22,36 next to the typed 22,40.
    EXPECT_EQ(fuel::disagreeingCosts(typed(1.759, 22.40), 12.71, {store::UnitSystem::KilometresLitres, true},
                                     QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("The price 1,759\u00A0€ for 12,71 litres makes 22,36\u00A0€, not the total 22,40\u00A0€."));
}

// Above the cap of 80 MPG the message names the cap instead of the average, and with an average of
// 0 it says there is none yet. Per 100 km, 20 km/L shows as 5,00 and the average 12.5 km/L as
// 8,00.
TEST(FuelUpCosts, ThePlausibilityQuestionNamesTheFigureAndTheAverage)
{
    const store::VehicleUnits per100{store::UnitSystem::KilometresLitres, true};
    const QLocale c = QLocale::c(), de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(fuel::implausibleFigures(42.5, 27, {}, c), QStringLiteral("This fill-up: 42.50 MPG; the average: 27.00 MPG."));
    EXPECT_EQ(fuel::implausibleFigures(85, 27, {}, c), QStringLiteral("This fill-up: 85.00 MPG, more than 80.00 MPG."));
    EXPECT_EQ(fuel::implausibleFigures(25, 0, {}, c), QStringLiteral("This fill-up: 25.00 MPG; no average yet."));
    EXPECT_EQ(fuel::implausibleFigures(20, 12.5, per100, de),
              QStringLiteral("This fill-up: 5,00 L/100 km; the average: 8,00 L/100 km."));
}
