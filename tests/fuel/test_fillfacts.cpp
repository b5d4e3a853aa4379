#include "datadir.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelupchange.h"
#include "core/store/datafiles.h"
#include "core/store/vehiclefiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString kStem = QStringLiteral("Bob'r LX");

fuel::FillFacts facts(bool full, bool missedBefore = false, std::optional<double> price = std::nullopt,
                      std::optional<double> total = std::nullopt)
{
    fuel::FillFacts f;
    f.full = full;
    f.missedBefore = missedBefore;
    f.price = price;
    f.total = total;
    return f;
}

// A fuel-up as the dialog stores it, the registry left alone.
bool appendFillUp(const QString &stem, const fuel::FuelUpRecord &record, const fuel::FillFacts &f,
                  QString *error = nullptr)
{
    const store::ChangeResult r = fuel::recordFuelUp(QStringLiteral("Bob"), stem, record, f, QString(), QDate());
    if (error)
        *error = r.error;
    return r.done();
}

// A viewer's deletion.
bool rewriteWithFacts(const QList<fuel::FuelRecord> &records, const QList<fuel::FillFacts> &f)
{
    return fuel::rewriteFuelLogWithFacts(QStringLiteral("a deletion"), kStem, records, f).done();
}

// The facts of a fuel-up alone, as an older program's files may hold them.
bool appendFillFacts(const fuel::FuelUpRecord &record, const fuel::FillFacts &f)
{
    QList<store::FileChange> changes;
    return store::addFactsLine(changes, fuel::fillFactsPath(kStem), fuel::fillFactsLine(record, f), f.isDefault(), nullptr)
        && store::commitChanges(QStringLiteral("facts"), changes).done();
}

class FillFactsFile : public testsupport::DataDirTest {
protected:
    // A baseline and four fill-ups as the fuel-up dialog appends them: a
    // full tank, a top-up with a price, a full tank with a total after a
    // forgotten fill-up, and a plain full tank.
    void SetUp() override
    {
        testsupport::DataDirTest::SetUp();
        ASSERT_TRUE(fuel::createFuelLog(kStem, {QDate(2026, 1, 1), 10000, 0, 0}));
        for (int i = 0; i < kFillUps.size(); ++i)
            ASSERT_TRUE(appendFillUp(kStem, kFillUps.at(i), kFacts.at(i + 1)));
    }

    struct Read {
        QList<fuel::FuelRecord> records;
        fuel::LogFacts facts;
    };
    static Read readBack()
    {
        Read r;
        const fuel::FuelLogRead log = fuel::readFuelLog(kStem);
        EXPECT_TRUE(log.complete) << log.error.toStdString();
        r.records = log.records;
        r.facts = fuel::fillFactsOf(kStem, r.records);
        return r;
    }

    const QList<fuel::FuelUpRecord> kFillUps = {
        {QDate(2026, 1, 8), 10600, 48, 12.5},
        {QDate(2026, 1, 15), 11150, 3.8, 0},
        {QDate(2026, 1, 22), 11400, 60, 0},
        {QDate(2026, 1, 29), 11900, 40, 12.5},
    };
    const QList<fuel::FillFacts> kFacts = {
        facts(true), facts(true), facts(false, false, 1.5, 5.7), facts(true, true, std::nullopt, 90), facts(true),
    };
};

} // namespace

TEST_F(FillFactsFile, TheFuelLogKeepsItsLinesAndTheFactsGoBesideIt)
{
    EXPECT_EQ(fuel::fillFactsPath(kStem), store::vehicleFilePaths(kStem).at(4));
    // The top-up's economy field is 0, the mark of no figure.
    EXPECT_EQ(read(fuel::fuelLogPath(kStem)), QByteArray("#2026-01-01#,10000,0,0\r\n"
                                                         "#2026-01-08#,10600,48,12.5\r\n"
                                                         "#2026-01-15#,11150,3.8,0\r\n"
                                                         "#2026-01-22#,11400,60,0\r\n"
                                                         "#2026-01-29#,11900,40,12.5\r\n"));
    // The first fill-up with facts starts the file; a plain one after it
    // has its line too.
    EXPECT_EQ(read(fuel::fillFactsPath(kStem)), QByteArray("#2026-01-15#,11150,3.8,\"NO\",\"NO\",1.5,5.7\r\n"
                                                           "#2026-01-22#,11400,60,\"YES\",\"YES\",\"\",90\r\n"
                                                           "#2026-01-29#,11900,40,\"YES\",\"NO\",\"\",\"\"\r\n"));
    const Read r = readBack();
    EXPECT_FALSE(r.facts.unreadable);
    EXPECT_EQ(r.facts.facts, kFacts);
}

class PlainFuelLog : public testsupport::DataDirTest {};

TEST_F(PlainFuelLog, GetsNoFileOfFacts)
{
    // Fill-ups as they always were, added and deleted: nothing but the log.
    ASSERT_TRUE(fuel::createFuelLog(kStem, {QDate(2026, 1, 1), 10000, 0, 0}));
    ASSERT_TRUE(appendFillUp(kStem, {QDate(2026, 1, 8), 10600, 48, 12.5}, {}));
    ASSERT_TRUE(appendFillUp(kStem, {QDate(2026, 1, 15), 11000, 32, 12.5}, {}));
    QList<fuel::FuelRecord> records = fuel::readFuelLog(kStem).records;
    records.removeAt(1);
    ASSERT_TRUE(rewriteWithFacts(records, QList<fuel::FillFacts>(2)));
    EXPECT_FALSE(QFile::exists(fuel::fillFactsPath(kStem)));
    const fuel::LogFacts f = fuel::fillFactsOf(kStem, records);
    EXPECT_FALSE(f.unreadable);
    EXPECT_EQ(f.facts, QList<fuel::FillFacts>(2));
}

TEST_F(FillFactsFile, AViewerDeletionTakesTheRowsFactsAlongAndNoOthers)
{
    // The viewer holds the rows in odometer order with their facts and
    // deletes the full tank at 11400 (row 4 of 5).
    Read r = readBack();
    fuel::sortByMileage(r.records); // already in order: entered so
    QList<fuel::FillFacts> rowFacts = r.facts.facts;
    r.records.removeAt(3);
    rowFacts.removeAt(3);
    ASSERT_TRUE(rewriteWithFacts(r.records, rowFacts));

    const Read after = readBack();
    ASSERT_EQ(after.records.size(), 4);
    EXPECT_EQ(after.facts.facts,
              (QList<fuel::FillFacts>{kFacts.at(0), kFacts.at(1), kFacts.at(2), kFacts.at(4)}));
    EXPECT_FALSE(read(fuel::fillFactsPath(kStem)).contains("11400"));
}

TEST_F(FillFactsFile, FactsFollowTheirFillUpsHoweverTheLogIsRewritten)
{
    // A rewrite that knows nothing of the facts (single precision, so 3.8
    // is read back as another float), and one that puts the lines in
    // another order (a merged import): every fill-up keeps its own facts.
    Read r = readBack();
    ASSERT_TRUE(fuel::rewriteFuelLog(kStem, r.records));
    EXPECT_EQ(readBack().facts.facts, kFacts);

    QStringList reversed;
    for (qsizetype i = r.records.size() - 1; i >= 0; --i)
        reversed << fuel::fuelLineSingle(r.records.at(i));
    ASSERT_TRUE(fuel::rewriteFuelLogLines(kStem, reversed));
    QList<fuel::FillFacts> expected = kFacts;
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(readBack().facts.facts, expected);
}

TEST_F(FillFactsFile, AnOlderLogPutBackTakesOnlyTheFactsOfItsOwnFillUps)
{
    // A log restored from before the top-up and what followed, with the
    // facts file of today: nothing shifts onto the fill-ups that remain.
    ASSERT_TRUE(fuel::createFuelLog(kStem, {QDate(2026, 1, 1), 10000, 0, 0}));
    QFile::remove(fuel::fillFactsPath(kStem)); // a new log starts without facts
    ASSERT_TRUE(fuel::appendFuelRecord(kStem, kFillUps.at(0)));
    ASSERT_TRUE(fuel::appendFuelRecord(kStem, kFillUps.at(3)));
    ASSERT_TRUE(appendFillFacts(kFillUps.at(1), kFacts.at(2)));
    ASSERT_TRUE(appendFillFacts(kFillUps.at(2), kFacts.at(3)));
    EXPECT_EQ(readBack().facts.facts, QList<fuel::FillFacts>(3));
}

TEST_F(FillFactsFile, TwinFillUpsKeepTheirFactsInTheirOrder)
{
    // Same day, same reading, same volume: a top-up then a full tank.
    const fuel::FuelUpRecord twin{QDate(2026, 2, 5), 12300, 20, 0};
    ASSERT_TRUE(appendFillUp(kStem, twin, facts(false, false, 1.25, 25)));
    ASSERT_TRUE(appendFillUp(kStem, twin, facts(true, false, 1.5, 30)));
    Read r = readBack();
    ASSERT_EQ(r.records.size(), 7);
    EXPECT_EQ(r.facts.facts.at(5), facts(false, false, 1.25, 25));
    EXPECT_EQ(r.facts.facts.at(6), facts(true, false, 1.5, 30));

    // Deleting the first twin leaves the second with its own facts.
    QList<fuel::FillFacts> rowFacts = r.facts.facts;
    r.records.removeAt(5);
    rowFacts.removeAt(5);
    ASSERT_TRUE(rewriteWithFacts(r.records, rowFacts));
    EXPECT_EQ(readBack().facts.facts.at(5), facts(true, false, 1.5, 30));
}

TEST_F(FillFactsFile, AUnitChangeConvertsPricesPerVolumeAndKeepsEveryFact)
{
    // US gallons to litres, as the unit change converts the log: readings
    // to the nearest kilometre, volumes exactly.
    const store::VehicleUnits us, litres{store::UnitSystem::KilometresLitres, true};
    Read r = readBack();
    QList<fuel::FillFacts> converted = r.facts.facts;
    converted[2].price = store::kLitresPerUsGallon; // a dollar a litre
    fuel::convertFillFacts(converted, us, litres);
    for (fuel::FuelRecord &rec : r.records) {
        rec.Mileage = qint32(std::nearbyint(store::convertDistance(rec.Mileage, us, litres)));
        rec.Gallons = float(store::convertVolume(rec.Gallons, us, litres));
    }
    ASSERT_TRUE(rewriteWithFacts(r.records, converted));

    const Read after = readBack();
    ASSERT_EQ(after.facts.facts.size(), 5);
    EXPECT_NEAR(*after.facts.facts.at(2).price, 1.0, 1e-12);
    EXPECT_EQ(*after.facts.facts.at(2).total, 5.7);
    EXPECT_FALSE(after.facts.facts.at(2).full);
    EXPECT_TRUE(after.facts.facts.at(3).missedBefore);
    EXPECT_EQ(*after.facts.facts.at(3).total, 90);
    EXPECT_FALSE(after.facts.facts.at(3).price); // none was given, none is made
}

TEST_F(FillFactsFile, ALineThatCannotBeReadIsNamedAndKeptAndTheOthersAreRead)
{
    const QByteArray good = "#2026-01-15#,11150,3.8,\"NO\",\"NO\",1.5,5.7\r\n";
    const QByteArray bad = "#2026-01-22#,11400,60,\"MAYBE\",\"NO\",\"\",\"\"\r\n";
    write(fuel::fillFactsPath(kStem), good + bad);
    Read r = readBack();
    EXPECT_TRUE(r.facts.unreadable);
    EXPECT_TRUE(r.facts.error.startsWith(fuel::fillFactsPath(kStem))) << r.facts.error.toStdString();
    EXPECT_TRUE(r.facts.error.contains(QStringLiteral("line 2"))) << r.facts.error.toStdString();
    EXPECT_FALSE(r.facts.error.contains(QStringLiteral("line 1"))) << r.facts.error.toStdString();
    EXPECT_EQ(r.facts.facts, (QList<fuel::FillFacts>{{}, {}, kFacts.at(2), {}, {}}))
        << "the line that reads is used, the other fill-ups count as full tanks";
    EXPECT_FALSE(fuel::unreadableFillFactsMessage().isEmpty());

    // A deletion rewrites the facts of the rows and keeps the line it could
    // not read, byte for byte; a new fill-up adds its line after what is there.
    r.records.removeAt(4);
    ASSERT_TRUE(rewriteWithFacts(r.records, r.facts.facts.mid(0, 4)));
    EXPECT_EQ(fuel::readFuelLog(kStem).records.size(), 4);
    const QByteArray rewritten = read(fuel::fillFactsPath(kStem));
    EXPECT_TRUE(rewritten.endsWith(bad)) << rewritten.constData();
    EXPECT_EQ(rewritten.count(bad), 1);
    ASSERT_TRUE(appendFillUp(kStem, {QDate(2026, 2, 5), 12300, 20, 0}, facts(false)));
    EXPECT_TRUE(read(fuel::fillFactsPath(kStem)).startsWith(rewritten));
    r = readBack();
    EXPECT_EQ(r.facts.facts, (QList<fuel::FillFacts>{{}, {}, kFacts.at(2), {}, facts(false)}));
    EXPECT_TRUE(r.facts.error.contains(QStringLiteral("line 5"))) << r.facts.error.toStdString();

    // A file whose bytes cannot be read is never written over.
    ASSERT_TRUE(QFile::remove(fuel::fillFactsPath(kStem)));
    ASSERT_TRUE(QFile::link(fuel::fuelLogPath(kStem), fuel::fillFactsPath(kStem)));
    r = readBack();
    EXPECT_TRUE(r.facts.unreadable);
    EXPECT_EQ(r.facts.facts, QList<fuel::FillFacts>(5));
    r.records.removeAt(4);
    ASSERT_TRUE(rewriteWithFacts(r.records, QList<fuel::FillFacts>(4)));
    EXPECT_TRUE(QFileInfo(fuel::fillFactsPath(kStem)).isSymLink());
}

// A new fact (here a made-up station and time of day) goes at the end of the
// line: what a newer build writes after the facts this one knows stays with
// its fill-up through every rewrite, and an older build's shorter line takes
// the defaults of what it leaves out.
TEST_F(FillFactsFile, FieldsOfANewerBuildAreKeptAndMissingOnesTakeTheirDefaults)
{
    write(fuel::fillFactsPath(kStem), "#2026-01-15#,11150,3.8,\"NO\",\"NO\",1.5,5.7,\"Shell\",#2026-01-15 08:10:00#\r\n"
                                      "#2026-01-22#,11400,60,\"YES\",\"YES\",\"\",90,\"\",,7\r\n"
                                      "#2026-01-29#,11900,40,\"NO\"\r\n"
                                      "#2026-01-08#,10600,48\n");
    Read r = readBack();
    EXPECT_FALSE(r.facts.unreadable) << r.facts.error.toStdString();
    ASSERT_EQ(r.facts.facts.size(), 5);
    EXPECT_EQ(r.facts.facts.at(2).more, QStringLiteral("\"Shell\",#2026-01-15 08:10:00#"));
    EXPECT_EQ(*r.facts.facts.at(2).total, 5.7);
    EXPECT_TRUE(r.facts.facts.at(3).missedBefore);
    EXPECT_EQ(*r.facts.facts.at(3).total, 90);
    EXPECT_FALSE(r.facts.facts.at(4).full);
    EXPECT_FALSE(r.facts.facts.at(4).price);
    EXPECT_TRUE(r.facts.facts.at(1).isDefault());

    r.records.removeAt(1);
    r.facts.facts.removeAt(1);
    ASSERT_TRUE(rewriteWithFacts(r.records, r.facts.facts));
    EXPECT_EQ(read(fuel::fillFactsPath(kStem)),
              QByteArray("#2026-01-01#,10000,0,\"YES\",\"NO\",\"\",\"\"\r\n"
                         "#2026-01-15#,11150,3.8,\"NO\",\"NO\",1.5,5.7,\"Shell\",#2026-01-15 08:10:00#\r\n"
                         "#2026-01-22#,11400,60,\"YES\",\"YES\",\"\",90,\"\",,7\r\n"
                         "#2026-01-29#,11900,40,\"NO\",\"NO\",\"\",\"\"\r\n"));
    EXPECT_EQ(readBack().facts.facts, r.facts.facts);
}

// A figure already in a file beyond what the program keeps is named, never
// read as infinite or shown with forty digits.
TEST_F(FillFactsFile, FiguresBeyondWhatIsKeptAreNamedNotRead)
{
    write(fuel::fuelLogPath(kStem), "#2026-01-15#,11150,3.8,0\r\n"
                                    "#2026-01-22#,11400,1000000000000000000000000000000000000000,0\r\n");
    const fuel::FuelLogRead log = fuel::readFuelLog(kStem);
    EXPECT_FALSE(log.complete);
    EXPECT_TRUE(log.error.contains(QStringLiteral("2026-01-22"))) << log.error.toStdString();
    for (const fuel::FuelRecord &r : log.records)
        EXPECT_TRUE(std::isfinite(r.Gallons));

    for (const char *amount : {"1e300", "99999999999999999999"}) {
        write(fuel::fillFactsPath(kStem), "#2026-01-15#,11150,3.8,\"NO\",\"NO\"," + QByteArray(amount) + ",\"\"\r\n");
        const fuel::FillFactsRead facts = fuel::readFillFacts(kStem);
        // The line is named and kept as it stands, never read as a figure.
        EXPECT_TRUE(facts.lines.isEmpty()) << amount;
        EXPECT_EQ(facts.kept.size(), 1) << amount;
        EXPECT_TRUE(facts.error.contains(QString::fromLatin1(amount))) << facts.error.toStdString();
    }
}

TEST_F(FillFactsFile, WhenTheFactsCannotBeWrittenTheLogStaysAsItWas)
{
    const QByteArray log = read(fuel::fuelLogPath(kStem));
    const QByteArray factsBytes = read(fuel::fillFactsPath(kStem));

    // A fill-up whose facts have nowhere to go.
    ASSERT_TRUE(QFile::remove(fuel::fillFactsPath(kStem)));
    ASSERT_TRUE(QDir().mkdir(fuel::fillFactsPath(kStem)));
    QString error;
    EXPECT_FALSE(appendFillUp(kStem, {QDate(2026, 2, 5), 12300, 20, 0}, facts(false), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(fuel::fuelLogPath(kStem)), log);
    ASSERT_TRUE(QDir().rmdir(fuel::fillFactsPath(kStem)));

    // A deletion whose facts file cannot grow to its new size: the file of
    // facts is larger than the log ever was.
    write(fuel::fillFactsPath(kStem), factsBytes);
    Read r = readBack();
    QList<fuel::FillFacts> rowFacts = r.facts.facts;
    r.records.removeAt(1);
    rowFacts.removeAt(1);
    const qsizetype factsSize = 4 * fuel::fillFactsLine(r.records.at(1), rowFacts.at(1)).size();
    ASSERT_LT(log.size() + 8, factsSize);
    {
        testsupport::WriteLimit limit(rlim_t(log.size() + 4));
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(rewriteWithFacts(r.records, rowFacts));
    }
    EXPECT_EQ(read(fuel::fuelLogPath(kStem)), log);
    EXPECT_EQ(read(fuel::fillFactsPath(kStem)), factsBytes);
}

// A total worked out from a price is what the pump charged, in whole cents;
// the price stays as typed and a typed total as the receipt says it.
TEST(FillFactsCost, ATotalWorkedOutIsWholeCents)
{
    const struct {
        std::optional<double> price, total;
        double volume;
        double wantPrice, wantTotal;
    } cases[] = {
        {1.799, std::nullopt, 25, 1.799, 44.98},
        {3.459, std::nullopt, 9.875, 3.459, 34.16}, // not 34.157625
        {1.759, 22.40, 12.71, 1.759, 22.40},        // both typed: both stay
        {std::nullopt, 22.36, 12.71, 22.36 / 12.71, 22.36},
    };
    for (const auto &c : cases) {
        fuel::FillFacts f;
        f.price = c.price;
        f.total = c.total;
        const fuel::FillFacts out = fuel::withCost(f, c.volume);
        EXPECT_EQ(*out.price, c.wantPrice) << c.volume;
        EXPECT_EQ(*out.total, c.wantTotal) << c.volume;
    }
}
