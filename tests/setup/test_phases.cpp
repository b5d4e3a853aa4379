#include "coretest.h"

#include "core/setup/estimates.h"
#include "core/setup/phases.h"

#include <functional>

using namespace setup;

namespace {

const QDate kToday(2024, 6, 15);
const QDate kOldDate(2001, 2, 3);
constexpr qint32 kMileage = 27999;

// Every item tracked, with values each screen accepts.
store::Schedule baseSchedule()
{
    store::Schedule s;
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &i = s[n];
        i.ItemNo = qint16(n);
        i.Enabled = 1;
        i.setDescription(QStringLiteral("Item %1").arg(n));
        i.MileInterval = 3000;
        i.MonthInterval = 6;
        i.LastMileage = 1000;
        i.LastDate = kOldDate;
    }
    return s;
}

// The boxes a screen shows for that schedule.
ScreenBoxes boxesFor(const store::Schedule &s, ItemRange range)
{
    ScreenBoxes out;
    for (int n = range.first; n <= range.last; ++n) {
        ItemBoxes b;
        b.checked = s[n].Enabled == 1;
        b.monthInc = QString::number(s[n].MonthInterval);
        b.mileInc = QString::number(s[n].MileInterval);
        b.lastMi = QString::number(s[n].LastMileage);
        b.lastMonth = QString::number(s[n].LastDate.month());
        b.lastYear = QString::number(s[n].LastDate.year());
        if (n == range.last)
            b.own = s[n].Description.left(50);
        out.insert(n, b);
    }
    return out;
}

SetupContext context(bool newVehicle = true)
{
    SetupContext c;
    c.newVehicle = newVehicle;
    c.currentMileage = kMileage;
    c.modelYear = 2019;
    c.today = kToday;
    return c;
}

std::string describe(const Refusal &r)
{
    return "problem " + std::to_string(int(r.problem)) + " item " + std::to_string(r.item) + " box "
        + std::to_string(int(r.box));
}

::testing::AssertionResult isRefusal(const Refusal &r, Problem problem, int item, Box box)
{
    if (r.problem == problem && r.item == item && r.box == box)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(r);
}

ItemBoxes unchecked(const char *months, const char *miles, const char *lastMiles)
{
    ItemBoxes b;
    b.monthInc = QString::fromUtf8(months);
    b.mileInc = QString::fromUtf8(miles);
    b.lastMi = QString::fromUtf8(lastMiles);
    return b;
}

// A change to one item's boxes and the refusal it brings (problem None: accepted).
struct BoxCase {
    const char *why;
    int item;
    std::function<void(ItemBoxes &)> change;
    Problem problem;
    Box box;
};

} // namespace

TEST(PhaseI, checksEachTrackedItemInOrder)
{
    const BoxCase cases[] = {
        {"defaults", 1, [](ItemBoxes &) {}, Problem::None, Box::None},
        {"999 miles", 2, [](ItemBoxes &b) { b.mileInc = "999"; }, Problem::MileTooSmall, Box::MileInc},
        {"1000 miles", 2, [](ItemBoxes &b) { b.mileInc = "1000"; }, Problem::None, Box::None},
        {"empty miles", 2, [](ItemBoxes &b) { b.mileInc = ""; }, Problem::MileTooSmall, Box::MileInc},
        {"3,000", 2, [](ItemBoxes &b) { b.mileInc = "3,000"; }, Problem::NotDigits, Box::MileInc},
        {"last 1.5", 2, [](ItemBoxes &b) { b.lastMi = "1.5"; }, Problem::NotDigits, Box::LastMi},
        {"empty months", 2, [](ItemBoxes &b) { b.monthInc = ""; }, Problem::MonthZero, Box::MonthInc},
        {".5 months", 2, [](ItemBoxes &b) { b.monthInc = ".5"; }, Problem::MonthZero, Box::MonthInc},
        {"1.5 months", 2, [](ItemBoxes &b) { b.monthInc = "1.5"; }, Problem::None, Box::None},
        {"month before miles", 2, [](ItemBoxes &b) { b.monthInc = "0"; b.mileInc = "5"; },
         Problem::MonthZero, Box::MonthInc},
        {"digits before month", 2, [](ItemBoxes &b) { b.monthInc = "0"; b.lastMi = "x"; },
         Problem::NotDigits, Box::LastMi},
        {"last at current", 3, [](ItemBoxes &b) { b.lastMi = "27999"; }, Problem::None, Box::None},
        {"last above current", 3, [](ItemBoxes &b) { b.lastMi = "28000"; }, Problem::AboveCurrent, Box::LastMi},
        {"unchecked nonsense", 4, [](ItemBoxes &b) { b.checked = false; b.mileInc = "x"; b.monthInc = "";
                                                     b.lastMi = "99999"; }, Problem::None, Box::None},
        {"own 2 characters", 6, [](ItemBoxes &b) { b.own = "ab"; }, Problem::DescriptionTooShort, Box::Own},
        {"own emptied", 6, [](ItemBoxes &b) { b.own = ""; }, Problem::DescriptionTooShort, Box::Own},
        {"own 3 characters", 6, [](ItemBoxes &b) { b.own = "abc"; }, Problem::None, Box::None},
        {"own blanks count", 6, [](ItemBoxes &b) { b.own = "a  "; }, Problem::None, Box::None},
        {"own double quote", 6, [](ItemBoxes &b) { b.own = "12\" rims"; }, Problem::DescriptionQuote, Box::Own},
        {"own unchecked and empty", 6, [](ItemBoxes &b) { b.checked = false; b.own = ""; }, Problem::None, Box::None},
    };
    for (const BoxCase &c : cases) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kRoutineMaintenance);
        c.change(boxes[c.item]);
        EXPECT_TRUE(isRefusal(continuePhaseI(s, boxes, kRoutineMaintenance, context()), c.problem,
                       c.problem == Problem::None ? 0 : c.item, c.box))
            << c.why;
    }
}

TEST(PhaseI, storesBeforeChecking)
{
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kRoutineInspection);
    boxes[7].mileInc = "12000";
    boxes[8].mileInc = "500";
    boxes[8].monthInc = ".5";
    boxes[9].mileInc = "45000";
    boxes[11].own = "Rust check";
    EXPECT_TRUE(isRefusal(continuePhaseI(s, boxes, kRoutineInspection, context()), Problem::MonthZero, 8, Box::MonthInc));
    EXPECT_EQ(s[7].MileInterval, 12000);
    EXPECT_EQ(s[8].MileInterval, 500); // the failing item keeps its new values
    EXPECT_EQ(s[8].MonthInterval, 0);
    EXPECT_EQ(s[9].MileInterval, 3000); // items after it are not reached
    EXPECT_EQ(s[11].trimmedDescription(), QStringLiteral("Rust check"));
    EXPECT_EQ(s[11].Description.size(), 70);
}

TEST(PhaseI, uncheckedItemsAreStoredAsTheyRead)
{
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kRoutineMaintenance);
    boxes[4] = unchecked("7x", "abc", "12.5");
    ASSERT_FALSE(continuePhaseI(s, boxes, kRoutineMaintenance, context()).refused());
    EXPECT_EQ(s[4].Enabled, 0);
    EXPECT_EQ(s[4].MonthInterval, 7);
    EXPECT_EQ(s[4].MileInterval, 0);
    EXPECT_EQ(s[4].LastMileage, 12); // 12.5: halves go to the even neighbour
    EXPECT_EQ(s[4].LastDate, EstimateLastServiceDate(12, kMileage, 2019, kToday));
}

TEST(PhaseI, newVehicleDatesAreEstimatedAndModificationKeepsThem)
{
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kRoutineMaintenance);
    boxes[1].lastMi = "27000";
    boxes[6].lastMi = "24000";
    qint32 base = -1;
    SetupContext c = context(true);
    c.estimateBaseMileage = &base;
    ASSERT_FALSE(continuePhaseI(s, boxes, kRoutineMaintenance, c).refused());
    EXPECT_EQ(s[1].LastDate, QDate(2024, 4, 15));
    EXPECT_EQ(s[6].LastDate, QDate(2023, 9, 15));
    EXPECT_EQ(base, 24000);

    store::Schedule kept = baseSchedule();
    ASSERT_FALSE(continuePhaseI(kept, boxes, kRoutineMaintenance, context(false)).refused());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(kept[n].LastDate, kOldDate) << n;
    EXPECT_EQ(kept[1].LastMileage, 27000);
}

TEST(PhaseII, monthAndYearOfTheLastServiceLieBetween1900AndNow)
{
    // Today is June 2024.
    const struct {
        const char *month, *year;
        bool accepted;
    } cases[] = {
        {"6", "2024", true},  {"7", "2024", false}, {"5", "2025", false}, {"12", "1900", true},
        {"12", "1899", false}, {"0", "2000", false}, {"13", "2000", false}, {"", "2000", false},
        {"6", "", false},     {"1", "2023", true},  {"12", "2023", true},
    };
    for (const auto &c : cases) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kOtherMaintenance);
        boxes[13].lastMonth = QString::fromUtf8(c.month);
        boxes[13].lastYear = QString::fromUtf8(c.year);
        const Refusal r = continuePhaseII(s, boxes, context());
        SCOPED_TRACE(std::string(c.month) + "/" + c.year);
        if (c.accepted) {
            EXPECT_FALSE(r.refused()) << describe(r);
            EXPECT_EQ(s[13].LastDate, QDate(QString::fromUtf8(c.year).toInt(), QString::fromUtf8(c.month).toInt(), 1));
        } else {
            EXPECT_TRUE(isRefusal(r, Problem::MonthYear, 13, Box::LastDate));
            EXPECT_EQ(s[13].LastDate, kOldDate); // checked before stored
        }
    }
}

TEST(PhaseII, checksBeforeStoring)
{
    const BoxCase cases[] = {
        {"month interval .5 passes", 12, [](ItemBoxes &b) { b.monthInc = ".5"; }, Problem::None, Box::None},
        {"empty month interval", 12, [](ItemBoxes &b) { b.monthInc = ""; }, Problem::MonthZero, Box::MonthInc},
        {"month interval before date", 15, [](ItemBoxes &b) { b.monthInc = "0"; b.lastYear = "1800"; },
         Problem::MonthZero, Box::MonthInc},
        {"tires 999", 14, [](ItemBoxes &b) { b.mileInc = "999"; }, Problem::MileTooSmall, Box::MileInc},
        {"tires 1000", 14, [](ItemBoxes &b) { b.mileInc = "1000"; }, Problem::None, Box::None},
        {"tires 3,000", 14, [](ItemBoxes &b) { b.mileInc = "3,000"; }, Problem::NotDigits, Box::MileInc},
        {"tires last at current", 14, [](ItemBoxes &b) { b.lastMi = "27999"; }, Problem::None, Box::None},
        {"tires last above current", 14, [](ItemBoxes &b) { b.lastMi = "28000"; }, Problem::AboveCurrent, Box::LastMi},
        {"own 2 characters", 16, [](ItemBoxes &b) { b.own = "ab"; }, Problem::DescriptionTooShort, Box::Own},
        {"own with a quote", 16, [](ItemBoxes &b) { b.own = "say \"hi\""; }, Problem::DescriptionQuote, Box::Own},
        {"unchecked nonsense", 15, [](ItemBoxes &b) { b.checked = false; b.monthInc = "x"; b.lastMonth = "77"; },
         Problem::None, Box::None},
    };
    for (const BoxCase &c : cases) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kOtherMaintenance);
        c.change(boxes[c.item]);
        const store::ServiceItem before = s[c.item];
        const Refusal r = continuePhaseII(s, boxes, context());
        EXPECT_TRUE(isRefusal(r, c.problem, c.problem == Problem::None ? 0 : c.item, c.box)) << c.why;
        // The own item's description is stored after each earlier checked item.
        if (r.refused()) {
            EXPECT_EQ(s[c.item].MonthInterval, before.MonthInterval) << c.why;
            EXPECT_EQ(s[c.item].MileInterval, before.MileInterval) << c.why;
            EXPECT_EQ(s[c.item].LastMileage, before.LastMileage) << c.why;
            EXPECT_EQ(s[c.item].LastDate, before.LastDate) << c.why;
        }
    }
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kOtherMaintenance);
    boxes[12].monthInc = ".5";
    ASSERT_FALSE(continuePhaseII(s, boxes, context()).refused());
    EXPECT_EQ(s[12].MonthInterval, 0);
}

TEST(PhaseII, anUncheckedItemOnlyLosesItsTrackingFlag)
{
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kOtherMaintenance);
    boxes[13] = unchecked("9", "", "");
    boxes[13].lastMonth = QStringLiteral("1");
    boxes[13].lastYear = QStringLiteral("2020");
    boxes[14].lastMi = "20000";
    ASSERT_FALSE(continuePhaseII(s, boxes, context()).refused());
    EXPECT_EQ(s[13].Enabled, 0);
    EXPECT_EQ(s[13].MonthInterval, 6);
    EXPECT_EQ(s[13].LastDate, kOldDate);
    EXPECT_EQ(s[14].LastMileage, 20000);
    EXPECT_EQ(s[14].LastDate, kOldDate); // tire rotation's date is never set here

    store::Schedule none = baseSchedule();
    ScreenBoxes off = boxesFor(none, kOtherMaintenance);
    for (ItemBoxes &b : off) {
        b.checked = false;
        b.own = "changed";
    }
    ASSERT_FALSE(continuePhaseII(none, off, context()).refused());
    for (int n = 12; n <= 16; ++n)
        EXPECT_EQ(none[n].Enabled, 0) << n;
    EXPECT_EQ(none[16].trimmedDescription(), QStringLiteral("Item 16"));
}

TEST(PhaseIII, aHundredMilesIsEnoughForAFluidCheck)
{
    const BoxCase cases[] = {
        {"99 miles", 18, [](ItemBoxes &b) { b.mileInc = "99"; }, Problem::MileTooSmall, Box::MileInc},
        {"100 miles", 18, [](ItemBoxes &b) { b.mileInc = "100"; }, Problem::None, Box::None},
        {"miles before months", 18, [](ItemBoxes &b) { b.mileInc = "99"; b.monthInc = "0"; },
         Problem::MileTooSmall, Box::MileInc},
        {"months 0", 18, [](ItemBoxes &b) { b.monthInc = "0"; }, Problem::MonthZero, Box::MonthInc},
        {"months are not digit-tested", 18, [](ItemBoxes &b) { b.monthInc = "x"; }, Problem::MonthZero, Box::MonthInc},
        {"1 000", 18, [](ItemBoxes &b) { b.mileInc = "1 000"; }, Problem::NotDigits, Box::MileInc},
        {"own 2 characters", 23, [](ItemBoxes &b) { b.own = "ab"; }, Problem::DescriptionTooShort, Box::Own},
    };
    for (const BoxCase &c : cases) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kFluidChecks);
        c.change(boxes[c.item]);
        EXPECT_TRUE(isRefusal(continuePhaseIII(s, boxes, context()), c.problem,
                       c.problem == Problem::None ? 0 : c.item, c.box))
            << c.why;
    }
}

TEST(PhaseIII, everyCheckIsTakenAsDoneAtTheCurrentMileage)
{
    for (const bool newVehicle : {true, false}) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kFluidChecks);
        boxes[19].checked = false;
        ASSERT_FALSE(continuePhaseIII(s, boxes, context(newVehicle)).refused());
        for (int n = 17; n <= 23; ++n) {
            EXPECT_EQ(s[n].LastMileage, kMileage) << n;
            EXPECT_EQ(s[n].LastDate, newVehicle ? kToday : kOldDate) << n;
        }
        EXPECT_EQ(s[19].Enabled, 0);
    }
}

TEST(PhaseIV, mileageItemsAndTheOwnItem)
{
    const BoxCase cases[] = {
        {"999 miles", 30, [](ItemBoxes &b) { b.mileInc = "999"; }, Problem::MileTooSmall, Box::MileInc},
        {"1000 miles", 30, [](ItemBoxes &b) { b.mileInc = "1000"; }, Problem::None, Box::None},
        {"last at current", 24, [](ItemBoxes &b) { b.lastMi = "27999"; }, Problem::None, Box::None},
        {"last above current", 24, [](ItemBoxes &b) { b.lastMi = "28000"; }, Problem::AboveCurrent, Box::LastMi},
        {"month box is not there", 25, [](ItemBoxes &b) { b.monthInc = "0"; }, Problem::None, Box::None},
        {"own 2 characters", 35, [](ItemBoxes &b) { b.own = "ab"; }, Problem::DescriptionTooShort, Box::Own},
        {"unchecked nonsense", 33, [](ItemBoxes &b) { b.checked = false; b.mileInc = "-5"; b.lastMi = "x"; },
         Problem::None, Box::None},
    };
    for (const BoxCase &c : cases) {
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, kNonRoutineMaintenance);
        c.change(boxes[c.item]);
        EXPECT_TRUE(isRefusal(continuePhaseIV(s, boxes, context()), c.problem, c.problem == Problem::None ? 0 : c.item, c.box))
            << c.why;
    }
}

TEST(PhaseIV, datesAreEstimatedForEveryItemOfANewVehicleOnly)
{
    store::Schedule s = baseSchedule();
    ScreenBoxes boxes = boxesFor(s, kNonRoutineMaintenance);
    boxes[26].checked = false;
    boxes[26].lastMi = "40000"; // above the current mileage: not checked, a date ahead
    ASSERT_FALSE(continuePhaseIV(s, boxes, context(true)).refused());
    EXPECT_EQ(s[26].LastDate, EstimateLastServiceDate(40000, kMileage, 2019, kToday));
    EXPECT_GT(s[26].LastDate, kToday);
    EXPECT_EQ(s[24].MonthInterval, 6);

    store::Schedule kept = baseSchedule();
    ASSERT_FALSE(continuePhaseIV(kept, boxes, context(false)).refused());
    for (int n = 24; n <= 35; ++n)
        EXPECT_EQ(kept[n].LastDate, kOldDate) << n;
}

TEST(EveryPhase, untrackedOwnItemRefusesADoubleQuoteOnly)
{
    using Phase = std::function<Refusal(store::Schedule &, const ScreenBoxes &)>;
    const struct {
        ItemRange range;
        Phase run;
    } phases[] = {
        {kRoutineMaintenance, [](store::Schedule &s, const ScreenBoxes &b) {
             return continuePhaseI(s, b, kRoutineMaintenance, context()); }},
        {kRoutineInspection, [](store::Schedule &s, const ScreenBoxes &b) {
             return continuePhaseI(s, b, kRoutineInspection, context()); }},
        {kOtherMaintenance, [](store::Schedule &s, const ScreenBoxes &b) { return continuePhaseII(s, b, context()); }},
        {kFluidChecks, [](store::Schedule &s, const ScreenBoxes &b) { return continuePhaseIII(s, b, context()); }},
        {kNonRoutineMaintenance, [](store::Schedule &s, const ScreenBoxes &b) { return continuePhaseIV(s, b, context()); }},
    };
    for (const auto &p : phases) {
        const int own = p.range.last;
        store::Schedule s = baseSchedule();
        ScreenBoxes boxes = boxesFor(s, p.range);
        boxes[own].checked = false;
        boxes[own].own = "12\" rims";
        EXPECT_TRUE(isRefusal(p.run(s, boxes), Problem::DescriptionQuote, own, Box::Own)) << own;
        boxes[own].own = "x's"; // short and untracked: nothing to judge but the quote
        EXPECT_FALSE(p.run(s, boxes).refused()) << own;
        EXPECT_EQ(s[own].trimmedDescription(), QStringLiteral("x's")) << own;
    }
}

// A mileage interval that is too small names the smallest the screen takes,
// in the vehicle's units.
TEST(PhaseMessages, aTooSmallIntervalNamesTheSmallest)
{
    const store::VehicleUnits km{store::UnitSystem::KilometresLitres, true};
    const store::VehicleUnits imperial{store::UnitSystem::MilesImperialGallons, true};
    const struct {
        int item;
        store::VehicleUnits units;
        const char *said;
    } cases[] = {
        {2, {}, "Invalid mileage increment. Too Small. The smallest interval is 1000 miles."},
        {2, imperial, "Invalid mileage increment. Too Small. The smallest interval is 1000 miles."},
        {2, km, "Invalid odometer reading increment. Too Small. The smallest interval is 1500 km."},
        {18, km, "Invalid odometer reading increment. Too Small. The smallest interval is 150 km."},
        {30, km, "Invalid odometer reading increment. Too Small. The smallest interval is 1500 km."},
    };
    for (const auto &c : cases) {
        Refusal refusal;
        refusal.problem = Problem::MileTooSmall;
        refusal.item = c.item;
        EXPECT_EQ(problemMessage(refusal, c.units), QString::fromUtf8(c.said)) << c.item;
    }
}
