#include "transfertest.h"

#include "transfer/importing.h"
#include "transfer/tables.h"

using namespace transfertest;
using transfer::Import;
using transfer::LogKind;
using transfer::Need;

namespace {

QStringList refusals(const transfer::ImportPreview &p)
{
    QStringList out;
    for (const transfer::Refusal &r : p.refused)
        out << QStringLiteral("%1: %2").arg(r.line).arg(r.reason);
    return out;
}

class ImportTest : public TransferTest {
protected:
    QString csvFile(const QByteArray &content)
    {
        const QString path = at(QStringLiteral("import.csv"));
        write(path, content);
        return path;
    }
    void emptyTheLogs()
    {
        write(at(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".gas")), {});
        write(at(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".log")), {});
    }
};

} // namespace

TEST(FindColumns, byHeaderNamesIgnoringCaseAndBlanks)
{
    const QStringList header{" Date ", "MPG", "Odo meter", "VOLUME"};
    const transfer::ColumnMap fuel = transfer::findColumns(header, LogKind::Fuel);
    EXPECT_EQ(fuel.date, 0);
    EXPECT_EQ(fuel.odometer, 2);
    EXPECT_EQ(fuel.gallons, 3);
    EXPECT_TRUE(transfer::unplaced(fuel, LogKind::Fuel).isEmpty());

    const transfer::ColumnMap maint = transfer::findColumns({"when", "Mileage", "Notes"}, LogKind::Maintenance);
    EXPECT_EQ(maint.odometer, 1);
    EXPECT_EQ(maint.description, 2);
    EXPECT_EQ(transfer::unplaced(maint, LogKind::Maintenance), QList<Need>{Need::Date});
    EXPECT_EQ(transfer::findColumns({"Quantity"}, LogKind::Fuel).gallons, 0);
}

TEST_F(ImportTest, aColumnNotFoundByNameIsPickedByTheOwner)
{
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("Day,Odometer,Gallons\r\n2026-02-01,45300,10\r\n")));
    EXPECT_FALSE(import.preview().ready);
    EXPECT_EQ(import.preview().problem, QStringLiteral("Choose the column that holds: date."));
    import.setColumn(Need::Date, 0);
    ASSERT_TRUE(import.preview().ready);
    EXPECT_EQ(import.preview().acceptedLines, QList<int>{2});
}

// Every kind of bad row, each refused with its line and reason; the good
// rows are merged by odometer with their Mpg from the fuel-up before.
TEST_F(ImportTest, fuelRowsRefusedWithLineAndReason)
{
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45210,11.5,18.2608695652174\r\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile(" Date ,Odometer,Volume,MPG\r\n"       // 1
                                    "2026-02-02,45500,10.37,99\r\n"        // 2 accepted; its mpg is computed
                                    "2026-02-30,45600,10,\r\n"             // 3
                                    "2026-03-01,4x600,10\r\n"              // 4
                                    "2026-03-02,45700,ten\r\n"             // 5
                                    "1/19/2026,45210,11.5,18.26\r\n"       // 6 already in the log
                                    "2026-03-05,45400,9\r\n"               // 7
                                    "2026-03-09,45900,-3\r\n"              // 8
                                    ",,,\r\n"                              // 9 blank, passed over
                                    "\"2026-03-12\",\"45,950\",9.5\r\n"    // 10
                                    "2026-03-15,46000,\"9.5\"\r\n"         // 11 accepted
                                    "3/20/2026,46300,10\r\n"               // 12 accepted, the short date form
                                    "2026-04-01,46500,\"10\r\n")));        // 13 never closed
    const transfer::ImportPreview &p = import.preview();
    ASSERT_TRUE(p.ready) << p.problem.toStdString();
    EXPECT_EQ(refusals(p), (QStringList{
                               "3: unreadable date \"2026-02-30\"",
                               "4: unreadable odometer \"4x600\"",
                               "5: unreadable gallons \"ten\"",
                               "6: the log already holds a fuel-up on this date at this odometer",
                               "7: the odometer goes backwards: 45400 after 45500 on line 2",
                               "8: gallons below zero \"-3\"",
                               "10: unreadable odometer \"45,950\"",
                               "13: a quoted field is not closed before the end of the file",
                           }));
    EXPECT_EQ(p.acceptedLines, (QList<int>{2, 11, 12}));
    ASSERT_EQ(p.fuelAdded.size(), 3);
    EXPECT_DOUBLE_EQ(p.fuelAdded[0].Mpg, 290 / 10.37);
    EXPECT_DOUBLE_EQ(p.fuelAdded[1].Mpg, 500 / 9.5);
    EXPECT_DOUBLE_EQ(p.fuelAdded[2].Mpg, 300 / 10.0);
    EXPECT_EQ(p.fuelAdded[2].FuelDate, QDate(2026, 3, 20));
    ASSERT_TRUE(import.commit());
    EXPECT_EQ(readData(QStringLiteral("My Truck.gas")), QByteArray("#2026-01-05#,45000,0,0\r\n"
                                                                   "#2026-01-19#,45210,11.5,18.26087\r\n"
                                                                   "#2026-02-02#,45500,10.37,27.9652844744455\r\n"
                                                                   "#2026-03-15#,46000,9.5,52.6315789473684\r\n"
                                                                   "#2026-03-20#,46300,10,30\r\n"));
}

// Fuel-ups of earlier years come before the log's first record; each takes
// its Mpg from the one before it, the first of all none.
TEST_F(ImportTest, earlierFuelUpsAreMergedInOdometerOrder)
{
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("date,mileage,gallons\r\n2025-06-01,44000,12\r\n2025-09-01,44300,10\r\n")));
    ASSERT_TRUE(import.commit());
    EXPECT_EQ(readData(QStringLiteral("My Truck.gas")), QByteArray("#2025-06-01#,44000,12,0\r\n"
                                                                   "#2025-09-01#,44300,10,30\r\n"
                                                                   "#2026-01-05#,45000,0,0\r\n"));
}

TEST_F(ImportTest, rowsPastTheLogsLimitAreRefused)
{
    QByteArray gas;
    for (int i = 0; i < transfer::importLimit(LogKind::Fuel) - 1; ++i)
        gas += "#2026-01-05#," + QByteArray::number(10000 + i) + ",1,1\r\n";
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), gas);
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n2026-02-01,20000,10\r\n2026-02-02,20100,10\r\n")));
    EXPECT_EQ(import.preview().acceptedLines, QList<int>{2});
    EXPECT_EQ(refusals(import.preview()), QStringList{"3: the log is full: it can hold at most 1500 fuel-ups"});
}

TEST_F(ImportTest, maintenanceRowsRefusedCutAndNoted)
{
    const QString longText = QString(75, u'x');
    Import import(LogKind::Maintenance, kStem);
    ASSERT_TRUE(import.open(csvFile(("Date,Mileage,Notes\r\n"
                                     "2026-07-01,46100,\"Wipers, both; \"\"Bosch\"\"\"\r\n"
                                     "2026-07-02,46150," + longText + "\r\n"
                                     "1/5/2026,45000,Maintenance log started\r\n"
                                     "2026-07-32,46200,Tyres\r\n"
                                     "2026-08-01,-5,Tyres\r\n"
                                     "2026-08-02,46300,\"Two\r\nlines\"\r\n"
                                     "2026-08-03,46100,Back to an older mileage\r\n").toUtf8())));
    const transfer::ImportPreview &p = import.preview();
    EXPECT_EQ(refusals(p), (QStringList{"4: the log already holds this entry", "5: unreadable date \"2026-07-32\"",
                                        "6: unreadable odometer \"-5\""}));
    EXPECT_EQ(p.acceptedLines, (QList<int>{2, 3, 7, 9}));
    EXPECT_EQ(p.notes, (QStringList{"line 2: double quotes in the description become apostrophes",
                                    "line 3: description cut to its first 70 characters",
                                    "line 7: line breaks in the description become blanks"}));
    ASSERT_TRUE(import.commit());
    QList<maintlog::LogEntry> expected = maintEntries();
    expected << maintlog::LogEntry{QDate(2026, 7, 1), 46100, QStringLiteral("Wipers, both; 'Bosch'")}
             << maintlog::LogEntry{QDate(2026, 7, 2), 46150, QString(70, u'x')}
             << maintlog::LogEntry{QDate(2026, 8, 2), 46300, QStringLiteral("Two lines")}
             << maintlog::LogEntry{QDate(2026, 8, 3), 46100, QStringLiteral("Back to an older mileage")};
    QStringList lines;
    for (const maintlog::LogEntry &e : expected)
        lines << maintlog::logEntryLine(e);
    EXPECT_EQ(readData(kStem + QStringLiteral(".log")), lines.join(QString()).toUtf8());
}

// What is exported from a log imports back into an empty log unchanged: the
// same records, and the file as the fuel-up dialog wrote it (in odometer
// order) or the maintenance log's file itself.
TEST_F(ImportTest, exportThenImportIntoAnEmptyLogGivesTheSameLog)
{
    store::CurrentVehicleState v;
    v.Description = kCar;
    v.FileStem = kStem;
    v.GasLogOn = v.MaintLogOn = true;
    const QString fuelCsv = transfer::exportTable(transfer::Table::Fuel, v, ui::today()).csv;
    const QString maintCsvText = transfer::exportTable(transfer::Table::Maintenance, v, ui::today()).csv;
    const QByteArray maintFile = readData(kStem + QStringLiteral(".log"));
    const fuel::FuelLogRead before = fuel::readFuelLog(kStem);
    emptyTheLogs();

    Import fuelImport(LogKind::Fuel, kStem);
    ASSERT_TRUE(fuelImport.open(csvFile(fuelCsv.toUtf8())));
    EXPECT_TRUE(fuelImport.preview().refused.isEmpty());
    ASSERT_TRUE(fuelImport.commit());
    QList<fuel::FuelRecord> sorted = before.records;
    fuel::sortByMileage(sorted);
    EXPECT_EQ(fuel::readFuelLog(kStem).records, sorted);
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), kGasFileSorted);
    EXPECT_EQ(transfer::exportTable(transfer::Table::Fuel, v, ui::today()).csv.toUtf8(), kFuelCsv);

    Import maintImport(LogKind::Maintenance, kStem);
    ASSERT_TRUE(maintImport.open(csvFile(maintCsvText.toUtf8())));
    EXPECT_TRUE(maintImport.preview().notes.isEmpty());
    ASSERT_TRUE(maintImport.commit());
    EXPECT_EQ(readData(kStem + QStringLiteral(".log")), maintFile);
}

TEST_F(ImportTest, aFailedWriteOrAChangedLogLeavesTheLogByteForByte)
{
    const QByteArray gas = readData(kStem + QStringLiteral(".gas"));
    Import import(LogKind::Fuel, kStem);
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n2026-03-01,46100,10\r\n")));
    {
        testsupport::WriteLimit limit(32);
        ASSERT_TRUE(limit.ok());
        QString why;
        EXPECT_FALSE(import.commit(&why));
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), gas);

    // A fuel-up added while the preview was open is not written over.
    ASSERT_TRUE(fuel::appendFuelRecord(kStem, {QDate(2026, 3, 2), 46200, 10, 40}));
    const QByteArray appended = readData(kStem + QStringLiteral(".gas"));
    QString why;
    EXPECT_FALSE(import.commit(&why));
    EXPECT_EQ(why, QStringLiteral("The log changed while the preview was open. Nothing was added; please import "
                                  "the file again."));
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), appended);
}

TEST_F(ImportTest, aLogNotReadWholeTakesNoImport)
{
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n#2026-01-19#,oops\r\n");
    Import import(LogKind::Fuel, kTruck);
    EXPECT_FALSE(import.open(csvFile("date,odometer,gallons\r\n2026-03-01,46100,10\r\n")));
    EXPECT_TRUE(import.problem().startsWith(QStringLiteral("The fuel log could not be read whole")))
        << import.problem().toStdString();
}

TEST_F(ImportTest, dayFirstShortDatesAreRead)
{
    ui::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(transfer::readImportDate(QStringLiteral("19.01.2026")), QDate(2026, 1, 19));
    EXPECT_EQ(transfer::readImportDate(QStringLiteral("2026-01-19")), QDate(2026, 1, 19));
    EXPECT_FALSE(transfer::readImportDate(QStringLiteral("2026-19-01")).isValid());
    // Dates the log's line cannot carry.
    EXPECT_FALSE(transfer::readImportDate(QStringLiteral("-2026-01-05")).isValid());
    EXPECT_FALSE(transfer::readImportDate(QStringLiteral("12026-01-05")).isValid());
}
