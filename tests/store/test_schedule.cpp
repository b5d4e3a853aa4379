/*
 * Tests how the store keeps a vehicle's service schedule: the fixed-width description of a
 * ServiceItem, the file stem made from a vehicle description, the schedule file under TVNDATA, the
 * default catalogue in srcfile.txt and the list of estimated items. The helpers build a schedule
 * whose slots differ from a default item in every field, or CRLF record lines in the schedule
 * file's layout. The fixture tests write bytes with writeBytes, call the store, and compare the
 * results with readBytes. Reads fill the catalogue slots in file order and never touch slot 36, so
 * a failed read leaves earlier slots already changed.
 */
#include "core/store/datafiles.h"
#include "core/store/estimated.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"
#include "core/store/values.h"
#include "storetest.h"

using namespace store;

namespace {

// Pads with spaces up to kDescriptionLength, the form setDescription is expected to store; it is
// only called with texts shorter than that length.
QString padded(const QString &text)
{
    return text + QString(kDescriptionLength - text.size(), u' ');
}

// A schedule whose every slot differs from a default one in every field.
Schedule sampleSchedule()
{
    // Each field is derived from n so that no slot equals a default item. For n = 1 this gives
    // Enabled 1, MileInterval 1000, MonthInterval 1, LastMileage 40001 and LastDate 1999-02-02,
    // which is what the first written line is checked against. The n % 13, 1 + n % 12 and n % 28 +
    // 1 terms keep the month interval, month and day in range.
    Schedule s;
    for (int n = 1; n <= kCatalogueItems; ++n) {
        ServiceItem &item = s[n];
        item.ItemNo = static_cast<qint16>(n);
        item.Enabled = static_cast<qint16>(n % 2);
        item.setDescription(QStringLiteral("Item %1, with a comma").arg(n));
        item.MileInterval = 1000 * n;
        item.MonthInterval = static_cast<qint16>(n % 13);
        item.LastMileage = 40000 + n;
        item.LastDate = QDate(1999, 1 + n % 12, n % 28 + 1);
    }
    // Three slots get descriptions that test a real text, a text of exactly the full length, and
    // non-ASCII letters and punctuation that must survive the file's encoding.
    s[1].setDescription(QStringLiteral("Change oil and replace filter"));
    s[2].setDescription(QString(69, u'x') + u'y'); // exactly 70
    s[3].setDescription(QStringLiteral(u"Citroën service, part 1 — check the “belt”"));
    return s;
}

// Each line holds item number, enabled flag, quoted description, mile interval, month interval,
// last mileage and a #date#. For n = 35 it is 35,1,"Item 35",35000,6,45035,#2003-10-05#, the
// values the read tests check in slot 35.
QByteArray scheduleLines(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += QStringLiteral("%1,1,\"Item %1\",%2,6,%3,#2003-10-05#\r\n")
                     .arg(n)
                     .arg(n * 1000)
                     .arg(45000 + n)
                     .toUtf8();
    return bytes;
}

} // namespace

// ---- ServiceItem ----

TEST(ServiceItem, descriptionIsAlwaysSeventyCharacters)
{
    ServiceItem item;
    item.setDescription(QStringLiteral("Change oil and replace filter"));
    // The stored description is padded to 70, and trimmedDescription strips the padding again.
    EXPECT_EQ(item.Description, padded(QStringLiteral("Change oil and replace filter")));
    EXPECT_EQ(item.trimmedDescription(), QStringLiteral("Change oil and replace filter"));

    const QString fifty(50, u'a');
    item.setDescription(fifty);
    EXPECT_EQ(item.Description, fifty + QString(20, u' '));

    const QString seventy = QString(69, u'b') + u'c';
    item.setDescription(seventy);
    EXPECT_EQ(item.Description, seventy);

    // Longer input is cut to 70 characters, not rejected.
    item.setDescription(seventy + QStringLiteral("cut off"));
    EXPECT_EQ(item.Description, seventy);

    // A null string stores 70 spaces, and trimming that gives an empty string.
    item.setDescription(QString());
    EXPECT_EQ(item.Description, QString(70, u' '));
    EXPECT_EQ(item.trimmedDescription(), QString());

    // Characters outside the BMP count once each.
    const QString car = QString::fromUtf8("\xF0\x9F\x9A\x97");
    // Each character outside the BMP takes two UTF-16 units, so 71 of them are cut to 70
    // characters, not 70 units. A single one is padded with 69 spaces.
    item.setDescription(car.repeated(71));
    EXPECT_EQ(item.Description, car.repeated(70));
    item.setDescription(car);
    EXPECT_EQ(item.Description, car + QString(69, u' '));
}

// A default-constructed item is not the same as one given an empty description: its description is
// 70 NUL characters, not spaces, and its date is 1899-12-30. Slot 36 of a new Schedule is such an
// item.
TEST(ServiceItem, aNeverFilledItemHoldsNulsZerosAndTheZeroDate)
{
    const ServiceItem empty;
    EXPECT_EQ(empty.ItemNo, 0);
    EXPECT_EQ(empty.Enabled, 0);
    EXPECT_EQ(empty.MileInterval, 0);
    EXPECT_EQ(empty.MonthInterval, 0);
    EXPECT_EQ(empty.LastMileage, 0);
    EXPECT_EQ(empty.Description, QString(70, QChar(0)));
    EXPECT_EQ(empty.LastDate, QDate(1899, 12, 30));
    EXPECT_EQ(empty.trimmedDescription(), QString());
    EXPECT_EQ(Schedule()[36], empty);
}

// ---- stems ----

TEST(MakeFileStem, firstFourAndLastFourCharacters)
{
    // The stem is the first four characters followed by the last four. "Bob's Bomber LX" gives
    // "Bob'" + "r LX". Shorter descriptions overlap: "Golf GT" gives "Golf" + "f GT", and one of
    // exactly eight characters is unchanged. Multi-byte UTF-8 letters count as one character each.
    const struct {
        const char *description;
        const char *stem;
    } cases[] = {
        {"Bob's Bomber LX", "Bob'r LX"},
        {"My Truck", "My Truck"},
        {"Golf GT", "Golff GT"},
        {"Camry1", "Camrmry1"},
        {"Civic7", "Civivic7"},
        {"20 characters long!!", "20 cng!!"},
        {"Citro\xC3\xABn C5", "Citrn C5"},
        {"M\xC3\xA9ga Renault Cl\xC3\xA9", "M\xC3\xA9ga Cl\xC3\xA9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MakeFileStem(QString::fromUtf8(c.description)), QString::fromUtf8(c.stem))
            << c.description;

    // Characters outside the BMP also count once: with six ASCII letters between two of them there
    // are eight characters and nothing is dropped. With seven letters the middle "d" goes.
    const QString car = QString::fromUtf8("\xF0\x9F\x9A\x97");
    EXPECT_EQ(MakeFileStem(car + QStringLiteral("abcdef") + car),
              car + QStringLiteral("abcdef") + car);
    EXPECT_EQ(MakeFileStem(car + QStringLiteral("abcdefg") + car),
              car + QStringLiteral("abcefg") + car);
}

// ---- schedule files ----

class ScheduleFileTest : public storetest::StoreTest {};

TEST_F(ScheduleFileTest, writesThirtySixLinesEndingWithTheEmptySlot)
{
    const Schedule schedule = sampleSchedule();
    QString error;
    ASSERT_TRUE(writeScheduleFile(QStringLiteral("Bob'r LX"), schedule, &error)) << error.toStdString();
    // The path is the stem under TVNDATA with no extension.
    EXPECT_EQ(scheduleFilePath(QStringLiteral("Bob'r LX")), QStringLiteral("TVNDATA/Bob'r LX"));

    const QByteArray bytes = readBytes(QStringLiteral("TVNDATA/Bob'r LX"));
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting on '\n' gives 37 parts because the file ends with CRLF and leaves an empty last
    // part.
    ASSERT_EQ(lines.size(), 37) << "36 lines, each ending in CRLF";
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 36; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    // The 29-character description is written padded with 41 spaces to fill 70 inside the quotes.
    // Dates are written as #yyyy-MM-dd#.
    EXPECT_EQ(lines[0], QByteArray("1,1,\"Change oil and replace filter") + QByteArray(41, ' ')
                            + "\",1000,1,40001,#1999-02-02#\r");
    // Slot 36 is written as a never-filled item: NUL bytes in the quotes, zeros and the zero date.
    EXPECT_EQ(lines[35], QByteArray("0,0,\"") + QByteArray(70, '\0') + "\",0,0,0,#1899-12-30#\r");
}

TEST_F(ScheduleFileTest, readsBackThirtyFiveSlotsAndLeavesSlot36Alone)
{
    const Schedule written = sampleSchedule();
    QString error;
    ASSERT_TRUE(writeScheduleFile(QStringLiteral("Golff GT"), written, &error)) << error.toStdString();

    // Slot 36 is given a marked value first so that any write to it by the read would show.
    Schedule read;
    read[36].setDescription(QStringLiteral("untouched"));
    read[36].MileInterval = 123;
    const ServiceItem slot36 = read[36];
    ASSERT_TRUE(readScheduleFile(QStringLiteral("Golff GT"), read, &error)) << error.toStdString();
    for (int n = 1; n <= kCatalogueItems; ++n)
        EXPECT_EQ(read[n], written[n]) << "slot " << n;
    EXPECT_EQ(read[36], slot36);
    // Non-ASCII characters come back unchanged after the write and the read.
    EXPECT_EQ(read[3].trimmedDescription(), QStringLiteral(u"Citroën service, part 1 — check the “belt”"));
}

// A last-service date with a time of day (the file format allows one) keeps
// it through a read and a rewrite; once the date is set to another day, the
// time is gone with the day it belonged to.
TEST_F(ScheduleFileTest, timeOfDayOfTheLastServiceIsKeptWithItsDay)
{
    const QByteArray timed("1,1,\"Item 1\",3000,1,29000,#2026-10-13 10:00:00#\r\n"
                           "2,1,\"Item 2\",2000,6,45002,#2003-10-05 7:05#\r\n");
    writeBytes(QStringLiteral("TVNDATA/Golff GT"), timed + scheduleLines(35).mid(scheduleLines(2).size()));
    Schedule schedule;
    QString error;
    ASSERT_TRUE(readScheduleFile(QStringLiteral("Golff GT"), schedule, &error)) << error.toStdString();
    EXPECT_EQ(schedule[1].LastDate, QDate(2026, 10, 13));
    EXPECT_EQ(schedule[1].lastTimeOfDay(), QTime(10, 0));
    EXPECT_EQ(schedule[2].lastTimeOfDay(), QTime(7, 5));
    EXPECT_TRUE(schedule[3].lastTimeOfDay().isNull());

    ASSERT_TRUE(writeScheduleFile(QStringLiteral("Golff GT"), schedule, &error)) << error.toStdString();
    QList<QByteArray> lines = readBytes(QStringLiteral("TVNDATA/Golff GT")).split('\n');
    EXPECT_EQ(lines[0], "1,1,\"Item 1" + QByteArray(64, ' ') + "\",3000,1,29000,#2026-10-13 10:00:00#\r");
    // A time read as 7:05 is written back in full as 07:05:00.
    EXPECT_EQ(lines[1], "2,1,\"Item 2" + QByteArray(64, ' ') + "\",2000,6,45002,#2003-10-05 07:05:00#\r");
    // A date read without a time is written without one.
    EXPECT_EQ(lines[2], "3,1,\"Item 3" + QByteArray(64, ' ') + "\",3000,6,45003,#2003-10-05#\r");

    Schedule again;
    ASSERT_TRUE(readScheduleFile(QStringLiteral("Golff GT"), again, &error));
    EXPECT_EQ(again[1], schedule[1]);
    // Setting another day drops the kept time, so the next write has the date alone.
    again[1].LastDate = QDate(2026, 12, 1);
    EXPECT_TRUE(again[1].lastTimeOfDay().isNull());
    ASSERT_TRUE(writeScheduleFile(QStringLiteral("Golff GT"), again, &error));
    lines = readBytes(QStringLiteral("TVNDATA/Golff GT")).split('\n');
    EXPECT_EQ(lines[0], "1,1,\"Item 1" + QByteArray(64, ' ') + "\",3000,1,29000,#2026-12-01#\r");

    // The same day read again without a time keeps none from before.
    writeBytes(QStringLiteral("TVNDATA/Golff GT"),
               "1,1,\"Item 1\",3000,1,29000,#2026-10-13#\r\n" + scheduleLines(35).mid(scheduleLines(1).size()));
    // Reading into the same schedule again with no time on the same day clears the time kept from
    // the earlier read.
    ASSERT_TRUE(readScheduleFile(QStringLiteral("Golff GT"), schedule, &error));
    EXPECT_EQ(schedule[1].LastDate, QDate(2026, 10, 13));
    EXPECT_TRUE(schedule[1].lastTimeOfDay().isNull());
}

TEST_F(ScheduleFileTest, thirtyFiveLinesAreEnoughAndLaterLinesAreNotRead)
{
    const struct {
        QByteArray content;
        bool ok;
    } cases[] = {
        {scheduleLines(34), false},
        {scheduleLines(35), true},
        {scheduleLines(35) + "garbage that is no record\r\n", true},
        {scheduleLines(36) + "more garbage\r\n", true},
        {scheduleLines(35).replace("\r\n", "\n"), true},
    };
    for (const auto &c : cases) {
        writeBytes(QStringLiteral("TVNDATA/My Truck"), c.content);
        Schedule schedule;
        QString error;
        EXPECT_EQ(readScheduleFile(QStringLiteral("My Truck"), schedule, &error), c.ok)
            << c.content.count('\n') << " lines: " << error.toStdString();
        if (c.ok) {
            EXPECT_EQ(schedule[35].ItemNo, 35);
            EXPECT_EQ(schedule[35].LastMileage, 45035);
            EXPECT_EQ(schedule[35].trimmedDescription(), QStringLiteral("Item 35"));
            EXPECT_EQ(schedule[36], ServiceItem());
        }
    }
}

TEST_F(ScheduleFileTest, slotsReadBeforeAFailureKeepTheirNewValues)
{
    writeBytes(QStringLiteral("TVNDATA/My Truck"), scheduleLines(34));
    Schedule schedule = sampleSchedule();
    const ServiceItem slot35 = schedule[35];
    QString error;
    EXPECT_FALSE(readScheduleFile(QStringLiteral("My Truck"), schedule, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("TVNDATA/My Truck"))) << error.toStdString();
    EXPECT_EQ(schedule[34].LastMileage, 45034);
    EXPECT_EQ(schedule[35], slot35);
}

// Each bad file breaks a single field of one line: a month interval of 40000, which is over the
// qint16 range; a mile interval too large for its field; a word where a number belongs; an item
// number of 70000; and month 13. The last case is a missing file, which also fails and sets an
// error.
TEST_F(ScheduleFileTest, valuesThatDoNotFitTheirFieldsFail)
{
    const QByteArray good = scheduleLines(35);
    const QByteArray bad[] = {
        QByteArray(good).replace("7,1,\"Item 7\",7000,6,", "7,1,\"Item 7\",7000,40000,"),
        QByteArray(good).replace("7,1,\"Item 7\",7000,", "7,1,\"Item 7\",9999999999,"),
        QByteArray(good).replace("7,1,\"Item 7\",7000,", "7,1,\"Item 7\",lots,"),
        QByteArray(good).replace("8,1,", "70000,1,"),
        QByteArray(good).replace("#2003-10-05#", "#2003-13-05#"),
    };
    for (const QByteArray &content : bad) {
        writeBytes(QStringLiteral("TVNDATA/My Truck"), content);
        Schedule schedule;
        EXPECT_FALSE(readScheduleFile(QStringLiteral("My Truck"), schedule));
    }
    Schedule schedule;
    QString error;
    EXPECT_FALSE(readScheduleFile(QStringLiteral("Nobody"), schedule, &error)) << "missing file";
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ScheduleFileTest, longDescriptionInTheFileIsCutToSeventy)
{
    // Only item 4's description is made 80 characters long. It is cut to 70 and its neighbour
    // reads normally.
    QByteArray content = scheduleLines(35);
    content.replace("\"Item 4\"", "\"" + QByteArray(80, 'L') + "\"");
    writeBytes(QStringLiteral("TVNDATA/My Truck"), content);
    Schedule schedule;
    ASSERT_TRUE(readScheduleFile(QStringLiteral("My Truck"), schedule));
    EXPECT_EQ(schedule[4].Description, QString(70, u'L'));
    EXPECT_EQ(schedule[5].Description, padded(QStringLiteral("Item 5")));
}

TEST_F(ScheduleFileTest, writeFailsWhenTheDataDirectoryIsMissing)
{
    // With the data directory gone the write fails instead of creating the directory, and it
    // reports an error.
    ASSERT_TRUE(QDir(dataDirName()).removeRecursively());
    QString error;
    EXPECT_FALSE(writeScheduleFile(QStringLiteral("My Truck"), sampleSchedule(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- default catalogue ----

class DefaultCatalogueTest : public storetest::StoreTest {
protected:
    // Catalogue lines have enabled 0, intervals of 3000 miles and 6 months, last mileage 0 and the
    // zero date.
    static QByteArray catalogue(int count)
    {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += QStringLiteral("%1,0,\"Item %1\",3000,6,0,#1899-12-30#\r\n").arg(n).toUtf8();
        return bytes;
    }
};

// Catalogue fields may be fractional, quoted or unquoted. Numbers round half to even: 1.5 gives 2,
// 2999.5 gives 3000, 6.5 gives 6, 2.5 gives 2, 0.5 gives 0, -2.5 gives -2 and 3000.5 gives 3000.
// Quoted numbers are parsed, an unquoted description loses its trailing space, and the quoted
// "10/05/2003" is read month first as 2003-10-05.
TEST_F(DefaultCatalogueTest, readsUntypedFieldsRoundingHalfToEven)
{
    QByteArray content = catalogue(35);
    content.replace("1,0,\"Item 1\",3000,6,0,#1899-12-30#",
                    "1,1.5,\"Change oil and replace filter\",2999.5,6.5,\"45000\",#2003-10-05#");
    content.replace("2,0,\"Item 2\",3000,6,0,", "2.5,0.5,Replace timing belt ,\"3000\",-2.5,3000.5,");
    content.replace("3,0,\"Item 3\",3000,6,0,#1899-12-30#", "3,0,\"Item 3\",3000,6,0,\"10/05/2003\"");
    writeBytes(dataPath(QStringLiteral("srcfile.txt")), content);

    Schedule schedule;
    QString error;
    ASSERT_TRUE(readDefaultCatalogue(schedule, &error)) << error.toStdString();
    EXPECT_EQ(schedule[1].ItemNo, 1);
    EXPECT_EQ(schedule[1].Enabled, 2);
    EXPECT_EQ(schedule[1].Description, padded(QStringLiteral("Change oil and replace filter")));
    EXPECT_EQ(schedule[1].MileInterval, 3000);
    EXPECT_EQ(schedule[1].MonthInterval, 6);
    EXPECT_EQ(schedule[1].LastMileage, 45000);
    EXPECT_EQ(schedule[1].LastDate, QDate(2003, 10, 5));

    EXPECT_EQ(schedule[2].ItemNo, 2);
    EXPECT_EQ(schedule[2].Enabled, 0);
    EXPECT_EQ(schedule[2].Description, padded(QStringLiteral("Replace timing belt")));
    EXPECT_EQ(schedule[2].MileInterval, 3000);
    EXPECT_EQ(schedule[2].MonthInterval, -2);
    EXPECT_EQ(schedule[2].LastMileage, 3000);

    EXPECT_EQ(schedule[3].LastDate, QDate(2003, 10, 5));
    EXPECT_EQ(schedule[35].ItemNo, 35);
    EXPECT_EQ(schedule[35].LastDate, zeroDate());
    EXPECT_EQ(schedule[36], ServiceItem());
}

TEST_F(DefaultCatalogueTest, failures)
{
    Schedule schedule;
    QString error;
    EXPECT_FALSE(readDefaultCatalogue(schedule, &error)) << "missing srcfile.txt";
    EXPECT_FALSE(error.isEmpty());

    // 32767.5 rounds half to even up to 32768, which is over the qint16 range of an item number.
    // 3e9 is too large for a mile interval, a word is no number, and a bare 12 is not taken as a
    // date.
    const QByteArray bad[] = {
        catalogue(34),
        QByteArray(catalogue(35)).replace("9,0,", "32767.5,0,"),
        QByteArray(catalogue(35)).replace("9,0,\"Item 9\",3000,", "9,0,\"Item 9\",3e9,"),
        QByteArray(catalogue(35)).replace("9,0,\"Item 9\",3000,", "9,0,\"Item 9\",often,"),
        QByteArray(catalogue(35)).replace("9,0,\"Item 9\",3000,6,0,#1899-12-30#",
                                          "9,0,\"Item 9\",3000,6,0,12"),
    };
    for (const QByteArray &content : bad) {
        writeBytes(dataPath(QStringLiteral("srcfile.txt")), content);
        EXPECT_FALSE(readDefaultCatalogue(schedule, &error)) << content.constData();
    }
}

// Each line of the list of estimated items is believed on its own: a line
// that is not an item number is named and shows no mark, the others do.
TEST_F(ScheduleFileTest, estimatedItemsAreReadALineAtATime)
{
    const QString path = QStringLiteral("TVNDATA/My Truck.est");
    // A missing .est file gives an empty set and no error.
    EXPECT_TRUE(readEstimatedItems(QStringLiteral("My Truck")).isEmpty()) << "an older folder has no file";
    QByteArray all;
    for (int n = 1; n <= kCatalogueItems; ++n)
        all += QByteArray::number(n) + "\r\n";
    const struct {
        QByteArray content;
        ItemSet items;
        const char *error; // "" for none
    } cases[] = {
        {"3\r\n12\n35\r\n", {3, 12, 35}, ""},
        {"", {}, ""},
        {all, allCatalogueItems(), ""},
        {all + "1\r\n", allCatalogueItems(), ""},
        {"3\r\n36\r\n", {3}, "line 2: 36 is no catalogue item"},
        {"0\r\n", {}, "line 1: 0 is no catalogue item"},
        {"3\r\n\"Oil\"\r\n", {3}, "line 2: not a number: Oil"},
        {"3,\"newer\"\r\n\r\n7\r\n", {3, 7}, ""},
        {"abc,3\r\n", {}, "line 1: not a number: abc"},
        {QByteArray("\x00\xff\xfe", 3), {}, "line 1"},
        {"3" + QByteArray(5000, ' ') + "\r\n", {}, "larger"}, // far larger than any list
    };
    for (const auto &c : cases) {
        writeBytes(path, c.content);
        QString error;
        EXPECT_EQ(readEstimatedItems(QStringLiteral("My Truck"), &error), c.items) << c.content.toStdString();
        if (*c.error)
            EXPECT_TRUE(error.startsWith(path) && error.contains(QLatin1String(c.error))) << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // A newer build's fields stay with their item and a line that cannot be
    // read stays as it is.
    writeBytes(path, "3,\"newer\"\r\n7\r\nseven\n");
    // Rewriting keeps the line of an item still in the set together with its extra fields, drops
    // item 7, adds 12 and keeps the unreadable "seven" line as it was.
    FileChange kept = estimatedItemsChange(QStringLiteral("My Truck"), {3, 12});
    EXPECT_EQ(kept.bytes, std::optional<QByteArray>("3,\"newer\"\r\n12\r\nseven\n"));
    QList<FileChange> changes;
    // Settling item 3 adds one change, which removes only that item's line.
    addSettledItems(changes, QStringLiteral("My Truck"), {3});
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).bytes, std::optional<QByteArray>("7\r\nseven\n"));
    QFile::remove(path);

    // Written back as read; an empty list removes the file.
    FileChange change = estimatedItemsChange(QStringLiteral("My Truck"), {12, 3});
    EXPECT_EQ(change.path, path);
    EXPECT_EQ(change.bytes, std::optional<QByteArray>("3\r\n12\r\n"));
    change = estimatedItemsChange(QStringLiteral("My Truck"), {});
    EXPECT_FALSE(change.bytes.has_value());
}
