/*
 * Tests the due-status rules: sorting a schedule by due mileage and by due date, building the due
 * lists from the two sorted copies, classing rows as not due, due soon, due or overdue, and the
 * row texts, notice, padding, placement and mileage checks shown with them. The helpers build the
 * data. catalogue fills the catalogue slots, and passSort gives the reference order. dueTablesOf
 * copies one schedule twice, sorts each copy one way, and hands BuildDueLists the mileage copy
 * first and the date copy second. One test changes the short date format and sets it back to empty
 * before it ends.
 */
#include "core/status/duelists.h"
#include "core/platform/dates.h"

#include "duecases.h"

#include "core/store/schedule.h"
#include "core/store/values.h"
#include "datadir.h"

#include <gtest/gtest.h>

#include <random>

using namespace status;
using store::Schedule;
using store::ServiceItem;

namespace {

// Fills slots 1 to kCatalogueItems with their own item number, the description "Item n" and a last
// date of 1 January 2026, and leaves every other field as a default Schedule holds it.
Schedule catalogue()
{
    Schedule s;
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        s[n].ItemNo = qint16(n);
        s[n].setDescription(QStringLiteral("Item %1").arg(n));
        s[n].LastDate = QDate(2026, 1, 1);
    }
    return s;
}

// The order the bubble passes give: bound, marker, stop after a clean pass.
template <class Key>
void passSort(Schedule &t, Key key)
{
    // c bounds each pass. m keeps the index of the pass's last swap, and no slot above it moved,
    // so the next pass stops there. A pass with no swap leaves m at 0 and ends the loop. Only
    // strictly greater keys swap, so equal keys keep their order. For keys 3,1,2, pass one gives
    // 1,3,2 and then 1,2,3 with m = 2. Pass two compares slots 1 and 2 only, makes no swap, and
    // stops.
    int c = store::kCatalogueItems;
    for (;;) {
        int m = 0;
        for (int i = 1; i <= c - 1; ++i) {
            if (key(t[i]) > key(t[i + 1])) {
                std::swap(t[i], t[i + 1]);
                m = i;
            }
        }
        c = m;
        if (m == 0)
            break;
    }
}

// The due tables of a schedule, built as the main screen's load does.
bool dueTablesOf(const Schedule &schedule, DueTables &due)
{
    // Each copy is sorted on its own, so the mileage order and the date order never disturb each
    // other.
    Schedule mileOrder, dateOrder;
    CopySchedule(schedule, mileOrder);
    CopySchedule(schedule, dateOrder);
    sortByDueMileage(mileOrder);
    sortByDueDate(dateOrder);
    return BuildDueLists(mileOrder, dateOrder, due);
}

} // namespace

TEST(DueSort, StableSortGivesThePassesOrder)
{
    // A fixed seed gives the same 200 schedules on every run, so a failing round can be
    // reproduced.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        Schedule s = catalogue();
        // Few distinct keys, so that equal keys abound.
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            s[n].LastMileage = qint32(rng() % 4) * 1000;
            s[n].MileInterval = qint32(rng() % 3) * 1000;
            s[n].LastDate = QDate(2026, 1, 31).addDays(int(rng() % 3) * 10);
            s[n].MonthInterval = qint16(rng() % 3);
        }
        Schedule bySort = s, byPasses = s;
        sortByDueMileage(bySort);
        passSort(byPasses, dueMileage);
        Schedule dateSort = s, datePasses = s;
        sortByDueDate(dateSort);
        passSort(datePasses, dueDate);
        // Compares every schedule slot, past the catalogue too, so a sort that moved an item out
        // of its range would fail here.
        for (int n = 1; n <= store::kScheduleSlots; ++n) {
            ASSERT_EQ(bySort[n].ItemNo, byPasses[n].ItemNo) << "round " << round << " slot " << n;
            ASSERT_EQ(dateSort[n].ItemNo, datePasses[n].ItemNo) << "round " << round << " slot " << n;
        }
        // Slot 36, past the 35 catalogue items, must still be a default ServiceItem after the
        // sort.
        EXPECT_EQ(bySort[36], store::ServiceItem());
    }
}

TEST(DueSort, EqualDueMileageKeepsCatalogueOrder)
{
    Schedule s = catalogue();
    // Set in the order 9, 3, 20, but all three are due at 10000 + 3000 = 13000. They must come out
    // as 3, 9, 20, which is catalogue order.
    for (int n : {9, 3, 20}) {
        s[n].Enabled = 1;
        s[n].LastMileage = 10000;
        s[n].MileInterval = 3000;
    }
    s[1].Enabled = 1;
    s[1].LastMileage = 14000;
    Schedule mile, date;
    CopySchedule(s, mile);
    CopySchedule(s, date);
    sortByDueMileage(mile);
    sortByDueDate(date);
    DueTables due;
    ASSERT_TRUE(BuildDueLists(mile, date, due));
    // DueMiLast is the index of the last entry, not a count, so four items give 3.
    ASSERT_EQ(due.DueMiLast, 3);
    EXPECT_EQ((std::vector<int>{due.DueMiItems[0], due.DueMiItems[1], due.DueMiItems[2], due.DueMiItems[3]}),
              (std::vector<int>{3, 9, 20, 1}));
    EXPECT_EQ(due.DueMiValues[0], 13000);
    EXPECT_EQ(due.DueMiValues[3], 14000);
}

TEST(DueLists, ListsHoldOnlyEnabledItemsTheyCanTrack)
{
    Schedule s = catalogue();
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        s[n].Enabled = 1;
        s[n].MileInterval = 1000 * n;
        s[n].MonthInterval = qint16(n);
    }
    // Item 5 is off and item 6 holds 2. Neither may reach either list.
    s[5].Enabled = 0;
    s[6].Enabled = 2; // only exactly 1 counts
    Schedule mile = s, date = s;
    sortByDueMileage(mile);
    sortByDueDate(date);
    DueTables due;
    ASSERT_TRUE(BuildDueLists(mile, date, due));

    QList<int> miItems, dtItems;
    for (int k = 0; k <= due.DueMiLast; ++k)
        miItems << due.DueMiItems[size_t(k)];
    for (int k = 0; k <= due.DueDtLast; ++k)
        dtItems << due.DueDtItems[size_t(k)];
    QList<int> expectedMi, expectedDt;
    // With MileInterval 1000·n and MonthInterval n, both due keys rise with n, so each list must
    // be in catalogue order. Item 1, for example, is due at 1000 and on 1 February 2026. Items 5
    // and 6 are dropped, and the ranges below are the items each list must hold.
    for (int n = 1; n <= 35; ++n) {
        if (n == 5 || n == 6)
            continue;
        if (n <= 11 || n == 14 || n >= 17)
            expectedMi << n;
        if (n <= 23 && n != 14)
            expectedDt << n;
    }
    EXPECT_EQ(miItems, expectedMi);
    EXPECT_EQ(dtItems, expectedDt);
    EXPECT_EQ(due.DueMiValues[0], 1000);
    EXPECT_EQ(due.DueDtValues[0], QDate(2026, 2, 1));
}

TEST(DueLists, NoEnabledItemGivesEmptyListsAndTheAllClearNotice)
{
    Schedule s = catalogue();
    DueTables due;
    // Stale counts are set beforehand, so the test proves BuildDueLists resets both to -1 instead
    // of leaving them alone.
    due.DueMiLast = 5;
    due.DueDtLast = 5;
    ASSERT_TRUE(BuildDueLists(s, s, due));
    EXPECT_EQ(due.DueMiLast, -1);
    EXPECT_EQ(due.DueDtLast, -1);
    // A DueCounts left at its defaults must give the all-clear text and picture.
    const ServiceNotice notice = serviceNotice(DueCounts());
    EXPECT_EQ(notice.text, QStringLiteral("No service items are due"));
    EXPECT_EQ(notice.picture, QStringLiteral("go!.bmp"));
}

TEST(DueLists, DueMileageBeyondThirtyTwoBitsIsAFailure)
{
    Schedule s = catalogue();
    s[1].Enabled = 1;
    // The due mileage, qint32 max + 1, does not fit in 32 bits. BuildDueLists must report false.
    s[1].LastMileage = std::numeric_limits<qint32>::max();
    s[1].MileInterval = 1;
    DueTables due;
    EXPECT_FALSE(BuildDueLists(s, s, due));
}

TEST(DueClass, MileageBandAroundThirtyThousand)
{
    for (const auto &c : duecases::mileageBand())
        EXPECT_EQ(classifyMileage(duecases::kBandMileage, c.current, {}), c.expected) << "current " << c.current;
}

TEST(DueClass, DateCases)
{
    for (const auto &c : duecases::dateCases())
        EXPECT_EQ(classifyDate(c.due, c.today), c.expected)
            << c.due.toString(Qt::ISODate).toStdString() << " on " << c.today.toString(Qt::ISODate).toStdString();
}

// A due date keeps the time of day of its last service: it is one month past
// only at that time, and one month ahead only from that time.
TEST(DueClass, DateWithATimeOfDay)
{
    // Each due date is paired with a time of day, or with none (QTime()). The class must follow
    // the date alone. 13 November, seen on 13 December, is a month past and overdue. 13 January,
    // seen on 13 December, is a month ahead and due soon.
    const QTime ten(10, 0);
    const struct {
        QDate due;
        QTime time;
        QDate today;
        DueClass expected;
    } cases[] = {
        // The time of day changes no class: the day is the day.
        {QDate(2026, 11, 13), ten, QDate(2026, 12, 13), DueClass::Overdue},
        {QDate(2026, 11, 13), QTime(), QDate(2026, 12, 13), DueClass::Overdue},
        {QDate(2026, 11, 13), QTime(0, 0), QDate(2026, 12, 13), DueClass::Overdue},
        {QDate(2026, 11, 13), ten, QDate(2026, 12, 14), DueClass::Overdue},
        {QDate(2027, 1, 13), ten, QDate(2026, 12, 13), DueClass::DueSoon},
        {QDate(2027, 1, 13), QTime(), QDate(2026, 12, 13), DueClass::DueSoon},
        {QDate(2027, 1, 13), ten, QDate(2026, 12, 14), DueClass::DueSoon},
        {QDate(2026, 12, 31), QTime(23, 59, 59), QDate(2026, 12, 1), DueClass::Due},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classifyDate(QDateTime(c.due, c.time.isValid() ? c.time : QTime(0, 0), Qt::UTC), c.today), c.expected)
            << c.due.toString(Qt::ISODate).toStdString() << " " << c.time.toString().toStdString() << " on "
            << c.today.toString(Qt::ISODate).toStdString();
}

// Uses DataDirTest unchanged. Its write puts a file under the test's data directory, where
// readScheduleFile finds the vehicle by name.
class DueFileTest : public testsupport::DataDirTest {};

// The schedule line of the file, read and classified as the main screen does.
// A last-service date with a time of day, as older files may hold it,
// classes as the same date without one.
TEST_F(DueFileTest, LastServiceTimeOfDayChangesNoDateClass)
{
    const struct {
        const char *lastDate;
        DueClass expected;
    } cases[] = {
        {"#2026-10-13 10:00:00#", DueClass::Overdue},
        {"#2026-10-13#", DueClass::Overdue},
    };
    for (const auto &c : cases) {
        // Only item 1's line carries a 1 in its second field. Every other line carries 0, so the
        // date list must hold item 1 alone, due a month after 13 October 2026.
        QByteArray bytes = QByteArray("1,1,\"Change oil and replace filter\",3000,1,29000,") + c.lastDate + "\r\n";
        for (int n = 2; n <= store::kCatalogueItems; ++n)
            bytes += QByteArray::number(n) + ",0,\"Item\",0,0,0,#2026-01-01#\r\n";
        write(QStringLiteral("TVNDATA/Golff GT"), bytes);
        Schedule schedule;
        ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golff GT"), schedule));
        DueTables due;
        ASSERT_TRUE(dueTablesOf(schedule, due));
        ASSERT_EQ(due.DueDtLast, 0);
        EXPECT_EQ(due.DueDtValues[0], QDate(2026, 11, 13));
        // 13 December 2026 is one month past the 13 November due date, so both date forms must
        // class as Overdue.
        EXPECT_EQ(classifyDateRow(due, 0, QDate(2026, 12, 13)), c.expected) << c.lastDate;
    }
}

TEST(DueSort, EqualDueDaysFollowTheirTimeOfDay)
{
    Schedule s = catalogue();
    // Every item shares the same last date. The items without a time (midnight) sort first in
    // catalogue order (3, 4, and so on), then item 2 at 9:00, then item 1 at 15:00, which puts
    // them in slots 34 and 35.
    s[1].setLastTime(QTime(15, 0));
    s[2].setLastTime(QTime(9, 0));
    sortByDueDate(s);
    EXPECT_EQ(s[1].ItemNo, 3) << "midnight first";
    EXPECT_EQ(s[2].ItemNo, 4);
    EXPECT_EQ(s[34].ItemNo, 2);
    EXPECT_EQ(s[35].ItemNo, 1);
}

TEST(DueRows, TextsCarryTheSignPlace)
{
    // The description is padded to 70 characters, and each row must end with it after one space.
    const QString d = QStringLiteral("Oil change").leftJustified(70);
    // A positive figure takes a leading space in the place a minus sign would take.
    EXPECT_EQ(mileageRowText(33000, d), QStringLiteral(" 33000 ") + d);
    EXPECT_EQ(mileageRowText(-500, d), QStringLiteral("-500 ") + d);
    // The default month shows without a leading zero, followed by the year.
    EXPECT_EQ(dateRowText(QDate(2025, 7, 31), d), QStringLiteral(" 7/2025 ") + d);
    EXPECT_EQ(dateRowText(QDate(2025, 12, 1), d), QStringLiteral(" 12/2025 ") + d);
    // In the order and with the separator of the dates beside them.
    const struct {
        const char *shortDate, *row;
    } orders[] = {{"dd.MM.yyyy", " 01.2027 "}, {"dd/MM/yyyy", " 01/2027 "}, {"yyyy-MM-dd", " 2027-01 "}};
    // The short date format sets the order and separator of month and year. The day is dropped.
    for (const auto &o : orders) {
        ui::setShortDateFormat(QString::fromLatin1(o.shortDate));
        EXPECT_EQ(dateRowText(QDate(2027, 1, 13), d), QString::fromLatin1(o.row) + d) << o.shortDate;
    }
    // An empty format restores the default for the tests that follow.
    ui::setShortDateFormat(QString());
}

TEST(DueNotice, FirstClassThatAppliesCountsOnlyItsRows)
{
    const struct {
        DueCounts counts;
        const char *text;
        const char *picture;
        int byMileage, byDate;
    } cases[] = {
        {{4, 0, 0, 0, 0, 1}, " 1 service item(s) are OVERDUE!", "mybomb.bmp", 4, 1},
        {{1, 0, 2, 0, 0, 1}, " 3 service item(s) are OVERDUE!", "mybomb.bmp", 3, 1},
        {{1, 5, 0, 2, 5, 0}, " 3 service item(s) are DUE!", "stop.bmp", 1, 2},
        {{0, 2, 0, 0, 1, 0}, " 3 service item(s) are due soon", "slow.bmp", 0, 0},
        {{0, 0, 0, 0, 0, 0}, "No service items are due", "go!.bmp", 0, 0},
    };
    // The notice takes its text and picture from the first class that applies. dueByMileage and
    // dueByDate are checked beside it, and the first case shows that the number in the text need
    // not be their sum.
    for (const auto &c : cases) {
        const ServiceNotice n = serviceNotice(c.counts);
        EXPECT_EQ(n.text, QString::fromLatin1(c.text));
        EXPECT_EQ(n.picture, QString::fromLatin1(c.picture));
        EXPECT_EQ(c.counts.dueByMileage(), c.byMileage);
        EXPECT_EQ(c.counts.dueByDate(), c.byDate);
    }
}

TEST(MainScreenRules, MileagePaddedToSixDigits)
{
    // Figures shorter than six digits get leading zeros. Longer ones, like 1234567, are left
    // whole.
    EXPECT_EQ(paddedMileage(7), QStringLiteral("000007"));
    EXPECT_EQ(paddedMileage(27999), QStringLiteral("027999"));
    EXPECT_EQ(paddedMileage(123456), QStringLiteral("123456"));
    EXPECT_EQ(paddedMileage(1234567), QStringLiteral("1234567"));
}

TEST(MainScreenRules, PlacementCentresOnlyOnLargeScreens)
{
    // Centres only when the screen is at least 12000 wide and 9000 high. Here left and top are
    // both 1305. One unit less in either size gives the corner at (1, 1).
    const Placement centred = mainScreenPlacement(12000, 9000, 9390, 6390);
    EXPECT_EQ(centred.left, (12000 - 9390) / 2);
    EXPECT_EQ(centred.top, (9000 - 6390) / 2);
    for (const auto &corner : {mainScreenPlacement(11999, 9000, 9390, 6390), mainScreenPlacement(12000, 8999, 9390, 6390)}) {
        EXPECT_EQ(corner.left, 1);
        EXPECT_EQ(corner.top, 1);
    }
}

TEST(MainScreenRules, RegistryMileageMustReadAsANumber)
{
    // Leading zeros and surrounding spaces still read as a number. An empty string, letters,
    // trailing junk and a figure as long as 99999999999 do not.
    for (const char *ok : {"27999", "0031000", " 12 "})
        EXPECT_TRUE(isReadableMileage(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"", "abc", "12x", "99999999999"})
        EXPECT_FALSE(isReadableMileage(QString::fromLatin1(bad))) << bad;
}

TEST(DueClass, KilometreBandsAtTheirConvertedEdges)
{
    // 250, 500 and 750 miles are 400, 800 and 1200 km.
    const store::VehicleUnits km{store::UnitSystem::KilometresLitres, true};
    const struct {
        qint64 current;
        DueClass expected;
    } cases[] = {
        {49600, DueClass::Due},     {49599, DueClass::DueSoon}, {50800, DueClass::Due},
        {50801, DueClass::Overdue}, {48800, DueClass::DueSoon}, {48799, DueClass::NotDue},
        // Edges in miles that no longer are edges in km.
        {49750, DueClass::Due},     {50501, DueClass::Due},     {49249, DueClass::DueSoon},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classifyMileage(50000, c.current, km), c.expected) << "current " << c.current;
    // Imperial gallons change nothing about miles.
    const store::VehicleUnits imperial{store::UnitSystem::MilesImperialGallons, true};
    // Miles keep their own edges: 501 past the due mileage is Overdue, and 751 before it is
    // NotDue.
    EXPECT_EQ(classifyMileage(30000, 30501, imperial), DueClass::Overdue);
    EXPECT_EQ(classifyMileage(30000, 29249, imperial), DueClass::NotDue);
}
