/*
 * Checks how the vehicle registry file is read, written and checked, going through the registry,
 * stem and change functions against files that the fixture's byte helpers place under the registry
 * and data paths. Records are built by helpers that mirror the line format: `vehicleLine` has to
 * turn a record into exactly the bytes that `readVehicles` and `completeVehicleFromRegistry` parse
 * back. Other tests cover the rules for stems, which decide whether a vehicle's name may become
 * file names, and which conflict-copy names belong to which originals. Registry tests also cover
 * lines that are refused: they are reported with their line number, kept byte for byte by every
 * writer, and only removed on request.
 */
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/registrychanges.h"
#include "core/store/vehiclefiles.h"
#include "storetest.h"

#include <string_view>
#include <tuple>

using namespace store;

namespace {

// Builds a record with the same year, mileage date and log flags each time. The stem is the first
// four and last four characters of the description, so "Vehicle 003" gives "Vehi 003" and "Bob's
// Bomber LX" gives "Bob'r LX".
VehicleRecord vehicle(const QString &description, const QString &mileage = QStringLiteral("27999"),
                      const QString &gas = QStringLiteral("YES"), const QString &maint = QStringLiteral("YES"))
{
    VehicleRecord r;
    r.Year = QStringLiteral("1999");
    r.Description = description;
    r.Mileage = mileage;
    r.GasLog = gas;
    r.MaintLog = maint;
    r.FileStem = description.left(4) + description.right(4);
    r.MileageDate = QDate(2000, 1, 14);
    return r;
}

// Compares every field that `vehicle` sets. The tests use it because `VehicleRecord` is compared
// here field by field rather than with an equality operator.
bool sameRecord(const VehicleRecord &a, const VehicleRecord &b)
{
    return a.Year == b.Year && a.Description == b.Description && a.Mileage == b.Mileage
        && a.GasLog == b.GasLog && a.MaintLog == b.MaintLog && a.FileStem == b.FileStem
        && a.MileageDate == b.MileageDate;
}

// A state whose every field differs from what any test record would set.
CurrentVehicleState sentinel(const QString &description)
{
    // Year matches the record year, so only the fields that `completeVehicleFromRegistry` fills in
    // can show whether it changed the state. A RegistryIndex of -1 can never be a real index,
    // because real indexes start at 1.
    CurrentVehicleState s;
    s.Year = 1999;
    s.Description = description;
    s.FileStem = QStringLiteral("unset");
    s.Mileage = -1;
    s.MileageDate = QDate(1980, 1, 1);
    s.GasLogOn = true;
    s.MaintLogOn = true;
    s.RegistryIndex = -1;
    return s;
}

} // namespace

// The exact line that `vehicle("Bob's Bomber LX")` produces: quoted text fields, the date between
// # signs, and a CRLF ending. Several tests join it with damaged lines, so it is defined once
// here.
const QByteArray kBobLine =
    "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n";

class RegistryTest : public storetest::StoreTest {
protected:
    // Writes one `vehicleLine` per record as UTF-8, so the file holds exactly the given records in
    // the given order.
    void writeRegistry(const QList<VehicleRecord> &records)
    {
        QByteArray bytes;
        for (const VehicleRecord &r : records)
            bytes += vehicleLine(r).toUtf8();
        writeBytes(registryPath(), bytes);
    }

    // Descriptions are padded to three digits, for example "Vehicle 007", and each mileage is 1000
    // times the number. That gives every vehicle its own description and a mileage the test can
    // predict.
    static QList<VehicleRecord> fleet(int count)
    {
        QList<VehicleRecord> records;
        for (int i = 1; i <= count; ++i)
            records << vehicle(QStringLiteral("Vehicle %1").arg(i, 3, 10, QLatin1Char('0')),
                               QString::number(1000 * i));
        return records;
    }
};

TEST_F(RegistryTest, vehicleLineQuotesYearAndMileage)
{
    EXPECT_EQ(registryPath(), QStringLiteral("TVNDATA/carinfo.dat"));
    VehicleRecord bob = vehicle(QStringLiteral("Bob's Bomber LX"));
    bob.FileStem = QStringLiteral("Bob'r LX");
    EXPECT_EQ(vehicleLine(bob).toUtf8(), kBobLine);
}

// The first `readVehicles` call runs before any registry exists, so it must fail and report why.
// After that, an empty file is a valid registry with no vehicles.
TEST_F(RegistryTest, appendThenReadEveryVehicle)
{
    QList<VehicleRecord> read;
    QString error;
    EXPECT_FALSE(readVehicles(read, &error)) << "carinfo.dat must exist";
    EXPECT_FALSE(error.isEmpty());

    writeBytes(registryPath(), QByteArray());
    ASSERT_TRUE(readVehicles(read, &error)) << error.toStdString();
    EXPECT_TRUE(read.isEmpty());

    const QList<VehicleRecord> records = {vehicle(QStringLiteral("My Truck"), QStringLiteral("120"), QStringLiteral("NO")),
                                          vehicle(QStringLiteral("Golf GT"), QStringLiteral("9"), QStringLiteral("YES"), QStringLiteral("NO"))};
    for (const VehicleRecord &r : records)
        ASSERT_TRUE(AppendVehicle(r, &error)) << error.toStdString();
    ASSERT_TRUE(readVehicles(read, &error)) << error.toStdString();
    ASSERT_EQ(read.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameRecord(read[i], records[i])) << i;
}

TEST_F(RegistryTest, readVehiclesTakesAnyNumberOfLines)
{
    // Sixty lines is more than the fifty that `completeVehicleFromRegistry` allows, so this limit
    // does not apply to `readVehicles`.
    writeRegistry(fleet(60));
    QList<VehicleRecord> read;
    ASSERT_TRUE(readVehicles(read));
    EXPECT_EQ(read.size(), 60);
    EXPECT_EQ(read.last().Description, QStringLiteral("Vehicle 060"));
}

TEST_F(RegistryTest, readVehiclesKeepsWhatItReadBeforeADamagedLine)
{
    // The second line has only four fields. Reading fails, but the list still holds the vehicle
    // read before that line.
    writeBytes(registryPath(), kBobLine + "\"2001\",\"Broken\",\"5\",\"NO\"\r\n");
    QList<VehicleRecord> read;
    QString error;
    EXPECT_FALSE(readVehicles(read, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].Description, QStringLiteral("Bob's Bomber LX"));
}

TEST_F(RegistryTest, readRegistryOfOneVehicle)
{
    writeBytes(registryPath(), kBobLine);
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    QString error;
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current, &error)) << error.toStdString();
    EXPECT_EQ(registry.size(), 1);
    // RegistryIndex counts from 1, so the first vehicle gets 1 and not 0.
    EXPECT_EQ(current.RegistryIndex, 1);
    EXPECT_EQ(current.Mileage, 27999);
    EXPECT_EQ(current.FileStem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(current.MileageDate, QDate(2000, 1, 14));
    EXPECT_TRUE(current.GasLogOn);
    EXPECT_TRUE(current.MaintLogOn);
    EXPECT_EQ(current.Year, 1999) << "the year is not completeVehicleFromRegistry's to set";
}

TEST_F(RegistryTest, readRegistryFindsTheExactDescription)
{
    // A description that differs only in case comes first, so a match that ignored case would stop
    // at the wrong line. The target is third, with mileage "0045210" and lowercase "yes".
    QList<VehicleRecord> records = {
        vehicle(QStringLiteral("bob's bomber lx"), QStringLiteral("1")),
        vehicle(QStringLiteral("My Truck"), QStringLiteral("2")),
        vehicle(QStringLiteral("Bob's Bomber LX"), QStringLiteral("0045210"), QStringLiteral("yes"),
                QStringLiteral("NO")),
        vehicle(QStringLiteral("Golf GT"), QStringLiteral("4")),
    };
    writeRegistry(records);
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    ASSERT_EQ(registry.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sameRecord(registry[i], records[i])) << i;
    // The third record gives index 3, and the mileage text "0045210" becomes 45210 once the
    // leading zeros are dropped.
    EXPECT_EQ(current.RegistryIndex, 3);
    EXPECT_EQ(current.Mileage, 45210);
    EXPECT_FALSE(current.GasLogOn) << "only YES in capitals means a log";
    EXPECT_FALSE(current.MaintLogOn);
}

TEST_F(RegistryTest, readRegistryWithoutAMatchLeavesTheCurrentVehicleAlone)
{
    writeRegistry(fleet(3));
    // Seven records are already in the list, but only the three from the file are left afterwards.
    QList<VehicleRecord> registry = fleet(7); // replaced, not added to
    const CurrentVehicleState before = sentinel(QStringLiteral("Nobody's car"));
    CurrentVehicleState current = before;
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 3);
    EXPECT_EQ(current.RegistryIndex, before.RegistryIndex);
    EXPECT_EQ(current.Mileage, before.Mileage);
    EXPECT_EQ(current.FileStem, before.FileStem);
    EXPECT_EQ(current.MileageDate, before.MileageDate);
    EXPECT_EQ(current.GasLogOn, before.GasLogOn);
}

TEST_F(RegistryTest, readRegistryHoldsAtMostFiftyVehicles)
{
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Vehicle 050"));
    // Exactly fifty lines are accepted, and the last one can still be matched: "Vehicle 050" gives
    // index 50 and mileage 50 × 1000 = 50000. A fifty-first line makes the call fail and report an
    // error.
    writeRegistry(fleet(50));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 50);
    EXPECT_EQ(current.RegistryIndex, 50);
    EXPECT_EQ(current.Mileage, 50000);

    writeRegistry(fleet(51));
    QString error;
    EXPECT_FALSE(completeVehicleFromRegistry(registry, current, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RegistryTest, readRegistryFailures)
{
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    // No registry has been written yet at this point, so the file is missing.
    EXPECT_FALSE(completeVehicleFromRegistry(registry, current)) << "missing file";

    // Each content must be refused. An empty file fails here, although `readVehicles` accepts one.
    // The other cases are a lone blank line, a date that does not exist, and an eleven-digit
    // mileage.
    const QByteArray bad[] = {
        QByteArray(),
        QByteArray("\r\n"),
        QByteArray(kBobLine).replace("#2000-01-14#", "#2000-02-30#"),
        QByteArray(kBobLine).replace("\"27999\"", "\"99999999999\""),
    };
    for (const QByteArray &content : bad) {
        writeBytes(registryPath(), content);
        EXPECT_FALSE(completeVehicleFromRegistry(registry, current)) << content.constData();
    }

    // Another vehicle's line that cannot be used keeps none from opening.
    writeBytes(registryPath(), "\"2001\",\"Broken\"\r\n" + kBobLine);
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 1);
    EXPECT_EQ(current.RegistryIndex, 1);
    EXPECT_EQ(current.FileStem, QStringLiteral("Bob'r LX"));
}

TEST_F(RegistryTest, trailingBlankLinesEndTheRegistry)
{
    // A blank line and a line of spaces after the last vehicle are not counted as vehicles, and
    // they do not cause an error.
    writeBytes(registryPath(), kBobLine + "\r\n  \r\n");
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 1);
}

TEST_F(RegistryTest, mileageUpdateRewritesOnlyThatLine)
{
    writeRegistry(fleet(4));
    const QByteArray before = readBytes(registryPath());
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Vehicle 003"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    // RegistryIndex counts from 1, so the list position is one less.
    registry[current.RegistryIndex - 1].Mileage = QStringLiteral("3500");
    registry[current.RegistryIndex - 1].MileageDate = QDate(2003, 10, 19);
    QString error;
    ASSERT_TRUE(WriteRegistry(registry, &error)) << error.toStdString();

    // Splitting on '\n' leaves the '\r' on each line and an empty last piece after the final
    // newline. Comparing the pieces of the old and new file therefore also checks the line
    // endings.
    const QList<QByteArray> oldLines = before.split('\n');
    const QList<QByteArray> newLines = readBytes(registryPath()).split('\n');
    ASSERT_EQ(newLines.size(), oldLines.size());
    for (int i = 0; i < oldLines.size(); ++i) {
        // Piece 2 is the third line, "Vehicle 003". Only its mileage and date may change, and its
        // stem stays "Vehi 003".
        if (i == 2)
            EXPECT_EQ(newLines[i], QByteArray("\"1999\",\"Vehicle 003\",\"3500\",\"YES\",\"YES\","
                                              "\"Vehi 003\",#2003-10-19#\r"));
        else
            EXPECT_EQ(newLines[i], oldLines[i]) << i;
    }
}

// The one check every stem passes before it names a file: plain names of the
// data folder only (a leading period is an older installation's hidden
// vehicle and stays), never a path, a parent, a control character or one of
// the program's own files.
TEST(VehicleStem, onlyPlainNamesOfTheDataFolderMakeFiles)
{
    // A reason of "" means the stem is accepted. Otherwise the reason is text that `problem()`
    // must contain.
    struct Case {
        const char16_t *stem;
        const char *reason; // empty: accepted
    };
    const Case cases[] = {
        {u"Bob'r LX", ""},
        {u".Bob Car", ""},
        {u"VW G 1.6", ""},
        {u"", "empty"},
        {u"..", "names a folder"},
        {u"../victim", "is a path"},
        {u"..\\victim", "is a path"},
        {u"/etc/passwd", "is a path"},
        {u"Bob\nLX", "control character"},
        {u"Bob\u0000LX", "control character"},
        {u"carinfo.dat", "Torvane's own files"},
        {u"CarInfo.Dat", "Torvane's own files"},
        {u"bkinfo.dat", "Torvane's own files"},
        {u".torvane.lock", "Torvane's own files"},
        {u"change", ""},
        {u"x.tvn-new", "Torvane's own files"},
        {u"X.TVN-Journal", "Torvane's own files"},
    };
    for (const Case &c : cases) {
        // A char16_t literal is cut off at its embedded null, both by `fromUtf16` and by the view.
        // So this one case compares equal to that view and is rebuilt with an explicit QChar(0).
        const QString text = c.stem == std::u16string_view(u"Bob\u0000LX")
            ? QStringLiteral("Bob") + QChar(0) + QStringLiteral("LX")
            : QString::fromUtf16(c.stem);
        SCOPED_TRACE(text.toStdString());
        const Stem stem(text);
        const QString reason = QString::fromLatin1(c.reason);
        if (reason.isEmpty()) {
            EXPECT_TRUE(stem.isValid()) << stem.problem().toStdString();
            // An accepted stem gives nine file names. The fuel log is the stem plus ".gas" inside
            // the data folder.
            EXPECT_EQ(vehicleFilePath(stem, VehicleFile::FuelLog), dataPath(text + QStringLiteral(".gas")));
            EXPECT_EQ(vehicleFileNames(stem).size(), 9);
        } else {
            EXPECT_FALSE(stem.isValid());
            EXPECT_TRUE(stem.problem().contains(reason)) << stem.problem().toStdString();
            // No path at all: nothing can be opened, written or removed.
            EXPECT_TRUE(vehicleFilePath(stem, VehicleFile::Schedule).isEmpty());
            EXPECT_TRUE(vehicleFilePaths(stem).isEmpty());
            EXPECT_TRUE(existingVehicleFiles(stem).isEmpty());
        }
    }
    // 64 characters is the longest stem that is accepted.
    EXPECT_FALSE(Stem(QString(65, u'x')).isValid());
    EXPECT_TRUE(Stem(QString(64, u'x')).isValid());
}

// Stems whose files overlap: the same stem makes them all, a stem with a
// suffix of the vehicle files ("Car.gas") makes the other's file its schedule.
TEST(VehicleStem, stemsThatNameEachOthersFiles)
{
    struct Case {
        // `shared` is the file name that both stems would produce, or "" if their files do not
        // overlap. Both orders of the pair must give the same result, ignoring case.
        const char *stem, *other, *shared;
    };
    const Case cases[] = {
        {"Blueagon", "Blueagon", "Blueagon"},
        {"blueagon", "BLUEAGON", "blueagon"},
        {"Blueagon.gas", "Blueagon", "Blueagon.gas"},
        {"Blueagon", "Blueagon.GAS", "Blueagon.GAS"},
        {"Blueagon.est", "Blueagon", "Blueagon.est"},
        {"Blueagon.gas.gas", "Blueagon.gas", "Blueagon.gas.gas"},
        {"Blueagon.gas.gas", "Blueagon", ""}, // its files all end in a second suffix
        {"Blueagon.txt", "Blueagon", ""},
        {"Blueagon2", "Blueagon", ""},
        {"Old ckup", "Blueagon", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " / " + c.other);
        const QString stem = QString::fromLatin1(c.stem), other = QString::fromLatin1(c.other);
        EXPECT_EQ(sharedFileName(stem, other).toLower(), QString::fromLatin1(c.shared).toLower());
        EXPECT_EQ(sharedFileName(other, stem).toLower(), QString::fromLatin1(c.shared).toLower());
        // Checked against what the files are, not against the rule.
        const QStringList names = vehicleFileNames(stem);
        bool overlap = false;
        for (const QString &name : vehicleFileNames(other))
            overlap = overlap || names.contains(name, Qt::CaseInsensitive);
        EXPECT_EQ(overlap, *c.shared != 0);
    }
}

// Each service's copy is known as a copy of its original, and a vehicle's
// copies are those of its own files.
TEST_F(RegistryTest, conflictCopiesAreKnownByTheFileTheyCopy)
{
    // Each copy name is paired with the original name that `conflictCopyOriginal` must return. An
    // empty original means the name is not a conflict copy, whether it is just a different file or
    // a plain vehicle file.
    const std::pair<const char *, const char *> cases[] = {
        {"Blueagon.sync-conflict-20261212-101010-ABCDEFG.gas", "Blueagon.gas"},
        {"Blueagon.sync-conflict-20261212-101010-ABCDEFG", "Blueagon"},
        {"Blueagon (conflicted copy 2026-12-12).log", "Blueagon.log"},
        {"Blueagon (Pat's conflicted copy 2026-12-12 101010).uni", "Blueagon.uni"},
        {"Blueagon (Case Conflict).gfc", "Blueagon.gfc"},
        {"Old ckup_conflict-20261212-101010.log", "Old ckup.log"},
        {"Old ckup_conflict-20261212-101010", "Old ckup"},
        {"carinfo-LAPTOP.dat", ""},
        {"Blueagon.gas", ""},
    };
    for (const auto &[copy, original] : cases)
        EXPECT_EQ(conflictCopyOriginal(QString::fromLatin1(copy)), QString::fromLatin1(original)) << copy;

    // Two copies belong to Blueagon and one to Blueagon2, which only starts with the same text.
    // There is also a plain original with no copy marker.
    for (const char *name : {"Blueagon.sync-conflict-20261212-101010-ABCDEFG.gas",
                             "Blueagon (conflicted copy 2026-12-12).log", "Blueagon2 (conflicted copy 2026-12-12).log",
                             "Old ckup_conflict-20261212-101010.log", "Blueagon.gas"})
        writeBytes(dataPath(QString::fromLatin1(name)), "x\r\n");
    // The stem is written in lowercase, yet both of Blueagon's copies are found, while Blueagon2's
    // copy and the original are left out.
    EXPECT_EQ(vehicleConflictCopies(Stem(QStringLiteral("blueagon"))),
              (QStringList{QStringLiteral("Blueagon (conflicted copy 2026-12-12).log"),
                           QStringLiteral("Blueagon.sync-conflict-20261212-101010-ABCDEFG.gas")}));
    EXPECT_EQ(vehicleConflictCopies(Stem(QStringLiteral("Old ckup"))),
              QStringList{QStringLiteral("Old ckup_conflict-20261212-101010.log")});
}

// A line whose stem would make another vehicle's file its own is refused and
// named, whichever comes first: the vehicle whose files they are keeps them.
TEST_F(RegistryTest, aStemThatNamesAnotherVehiclesFileIsRefused)
{
    // Each line is given in full, with the stem as its sixth field. `strange` uses "Blueagon.gas"
    // and `lower` uses "blueagon.LFC". Both would take one of Blueagon's files.
    const QByteArray blueagon = "\"2015\",\"Blueagon\",\"1000\",\"YES\",\"YES\",\"Blueagon\",#2026-12-01#\r\n";
    const QByteArray strange = "\"2020\",\"Strange Car\",\"1000\",\"NO\",\"NO\",\"Blueagon.gas\",#2026-12-01#\r\n";
    const QByteArray lower = "\"2020\",\"Strange Car\",\"1000\",\"NO\",\"NO\",\"blueagon.LFC\",#2026-12-01#\r\n";
    // Each tuple holds the file bytes, the line number that must be refused, and the line number
    // of the vehicle that keeps its files. When `strange` comes first, it is still the line that
    // is refused.
    for (const auto &[bytes, refusedLine, otherLine] :
         {std::tuple{blueagon + strange, 2, 1}, std::tuple{strange + blueagon, 1, 2},
          std::tuple{blueagon + lower, 2, 1}}) {
        writeBytes(registryPath(), bytes);
        RegistryLines file;
        // In every order, `usable()` keeps only Blueagon and `refused()` holds one message that
        // names both line numbers.
        ASSERT_TRUE(readRegistryLines(file));
        ASSERT_EQ(file.usable().size(), 1);
        EXPECT_EQ(file.usable().at(0).Description, QStringLiteral("Blueagon"));
        ASSERT_EQ(file.refused().size(), 1);
        const QString why = file.refused().at(0);
        EXPECT_TRUE(why.contains(QStringLiteral("line %1:").arg(refusedLine))) << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("vehicle on line %1").arg(otherLine))) << why.toStdString();
        // Kept as it stands by every writer.
        EXPECT_EQ(file.fileBytes(), bytes);
    }
    // Alone, such a stem names nobody else's files.
    writeBytes(registryPath(), strange);
    QList<VehicleRecord> records;
    ASSERT_TRUE(readVehicles(records));
    EXPECT_EQ(records.size(), 1);
}

// A line whose stem fails, or that is no vehicle's line, is named with its
// line number and reason; the file is never rewritten because of it.
TEST_F(RegistryTest, aLineThatCannotBeUsedIsNamedAndNeverRewritten)
{
    const QByteArray good = kBobLine;
    struct Case {
        const char *name;
        QByteArray line;
        const char *reason;
    };
    const Case cases[] = {
        {"a stem outside", "\"2001\",\"Evil Car\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#\r\n",
         "line 2: the vehicle's file name is refused: \"../victim\" is a path"},
        {"a stem naming the registry", "\"2001\",\"Evil Car\",\"46000\",\"YES\",\"YES\",\"carinfo.dat\",#2026-12-01#\r\n",
         "line 2: the vehicle's file name is refused"},
        {"garbage", "garbage\r\n", "line 2: not a vehicle's line"},
        {"fields to spare", "\"2001\",\"A\",\"1\",\"NO\",\"NO\",\"A\",#2026-12-01#,\"extra\"\r\n",
         "line 2: not a vehicle's line"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = good + c.line + good;
        writeBytes(registryPath(), bytes);
        QList<VehicleRecord> records;
        QString why;
        EXPECT_FALSE(readVehicles(records, &why));
        // The message starts with the registry path, followed by the line number. A full-list
        // reader stops at the line but keeps the first Bob.
        EXPECT_TRUE(why.startsWith(registryPath() + QStringLiteral(": line 2: "))) << why.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        EXPECT_EQ(records.size(), 1) << "the vehicles before it are kept";

        // A reader of one vehicle reads past it and names it.
        QStringList refused;
        // `readUsableVehicles` skips the refused line and still succeeds. It returns both Bob
        // records and the same message that `readVehicles` gave.
        ASSERT_TRUE(readUsableVehicles(records, refused));
        EXPECT_EQ(records.size(), 2);
        EXPECT_EQ(refused, QStringList{why});

        // A writer changes the other vehicles and keeps the refused line,
        // byte for byte and in its place; the line itself is never a vehicle
        // to change.
        const QByteArray moved = QByteArray(kBobLine).replace("27999", "30000").replace("2000-01-14", "2026-12-13");
        FileChange inChange;
        // `mileageChange` works out the new file bytes, and `setVehicleMileage` writes them. Both
        // must give the same result: only the second Bob line changes, and the refused line stays
        // where it was.
        ASSERT_TRUE(mileageChange(QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), QDate(2026, 12, 13),
                                  inChange));
        // `value_or` turns missing bytes into an empty array, which can never equal the expected
        // file.
        EXPECT_EQ(inChange.bytes.value_or(QByteArray()), good + c.line + moved);
        EXPECT_EQ(setVehicleMileage(QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), QDate(2026, 12, 13)),
                  VehicleEdit::Done);
        EXPECT_EQ(read(registryPath()), good + c.line + moved);
        // A description that exists only on a refused line is not a vehicle, so trying to change
        // it finds nothing.
        EXPECT_EQ(setVehicleMileage(QStringLiteral("Evil Car"), QStringLiteral("1"), QDate(2026, 12, 13)),
                  VehicleEdit::NotFound);
        // Removing it takes that line alone.
        QByteArray line = c.line;
        // The CRLF ending is taken off so that `removeRefusedLine` gets the line's text only.
        line.chop(2);
        // A usable vehicle line cannot be removed this way. Only the refused line is removed,
        // which leaves the first Bob line and the changed one.
        EXPECT_EQ(removeRefusedLine(good), VehicleEdit::NotFound);
        EXPECT_EQ(removeRefusedLine(line), VehicleEdit::Done);
        EXPECT_EQ(read(registryPath()), good + moved);
    }
}

// An older Windows-1252 registry comes back in one encoding: the refused
// line keeps its text, not bytes that would read differently beside UTF-8.
TEST_F(RegistryTest, aRefusedLineOfAWindows1252RegistryKeepsItsText)
{
    // The description contains one byte that is not valid UTF-8. The stem "../victim" is a path,
    // so the line is refused.
    const QByteArray refused = "\"2001\",\"B\xf6se Karre\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#";
    writeBytes(registryPath(), QByteArray(kBobLine) + refused + "\r\n");
    // Changing Bob's mileage rewrites the whole file. The expected ending shows the refused line
    // re-encoded as UTF-8, not its original bytes.
    ASSERT_EQ(setVehicleMileage(QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), QDate(2026, 12, 13)),
              VehicleEdit::Done);
    const QByteArray after = read(registryPath());
    EXPECT_TRUE(after.endsWith("\"2001\",\"B\xc3\xb6se Karre\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#\r\n"))
        << after.toStdString();
    QList<VehicleRecord> records;
    QStringList why;
    ASSERT_TRUE(readUsableVehicles(records, why));
    EXPECT_EQ(records.size(), 1);
    EXPECT_TRUE(why.value(0).contains(QStringLiteral("line 2"))) << why.value(0).toStdString();
}
