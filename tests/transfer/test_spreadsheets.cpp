// A vehicle's logs exported, opened and saved in LibreOffice Calc under an
// English and a German locale (the files Calc wrote are in fixtures/), then
// imported into the same vehicle with empty logs: the same logs, or a
// preview that names every row the spreadsheet changed.
#include "transfertest.h"

#include "core/fuel/fuelrules.h"
#include "core/store/values.h"
#include "core/transfer/importing.h"
#include "core/transfer/tables.h"

using namespace transfertest;
using transfer::Import;
using transfer::LogKind;

namespace {

struct FillUp {
    QDate date;
    qint32 odometer;
    const char *gallons; // as typed into the fuel-up dialog
};

// Fourteen days apart, as the owner typed them; the first is the log's start.
const FillUp kFillUps[] = {
    {{2025, 9, 1}, 41000, "0"},      {{2025, 9, 14}, 41310, "10.37"}, {{2025, 9, 28}, 41622, "9.875"},
    {{2025, 10, 12}, 41940, "10.5"}, {{2025, 10, 26}, 42251, "10.12"}, {{2025, 11, 9}, 42549, "9.912"},
    {{2025, 11, 23}, 42870, "11.05"}, {{2025, 12, 7}, 43168, "10.8"}, {{2025, 12, 21}, 43480, "11.2"},
    {{2026, 1, 4}, 43791, "10.95"},  {{2026, 1, 18}, 44105, "8.975"}, {{2026, 2, 1}, 44420, "10.4"},
    {{2026, 2, 15}, 44733, "10.25"},
};

// The log lines the fuel-up dialog writes for these fill-ups (each after the
// one before it in the list), and that an import writes for rows read so.
QByteArray dialogLog(const QList<FillUp> &fillUps)
{
    QByteArray file;
    for (qsizetype i = 0; i < fillUps.size(); ++i) {
        const FillUp &f = fillUps.at(i);
        const double gallons = store::Val(QString::fromLatin1(f.gallons));
        const double mpg = i == 0 ? 0 : fuel::fuelUpMpg(f.odometer, fillUps.at(i - 1).odometer, gallons);
        file += fuel::fuelLineDouble({f.date, f.odometer, gallons, mpg}).toUtf8();
    }
    return file;
}

QList<FillUp> fillUps()
{
    return QList<FillUp>(std::begin(kFillUps), std::end(kFillUps));
}

// The fill-ups but those on these lines of the file (its line 2 is the first).
QList<FillUp> without(std::initializer_list<int> lines)
{
    QList<FillUp> kept;
    for (int i = 0; i < int(std::size(kFillUps)); ++i) {
        if (std::find(lines.begin(), lines.end(), i + 2) == lines.end())
            kept << kFillUps[i];
    }
    return kept;
}

QList<maintlog::LogEntry> entries()
{
    return {{{2025, 9, 1}, 41000, QStringLiteral("Maintenance log started")},
            {{2025, 10, 5}, 41800, QStringLiteral("Oil change, 5W-30 (Jürgen's garage)")},
            {{2025, 11, 20}, 42700, QStringLiteral("-5 °C: coolant checked")},
            {{2025, 12, 15}, 43300, QStringLiteral("=> tyres rotated front to back")},
            {{2026, 1, 10}, 43900, QStringLiteral("@dealer: recall 24V-123")},
            {{2026, 2, 1}, 44500, QStringLiteral("+2 wiper blades")},
            {{2026, 2, 10}, 44600, QStringLiteral("Brakes; pads front, 10.5 mm left")}};
}

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TRANSFER_FIXTURES "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing fixture>");
}

QStringList listed(const transfer::ImportPreview &p)
{
    QStringList out;
    for (const transfer::Refusal &r : p.refused)
        out << QStringLiteral("%1: %2").arg(r.line).arg(r.reason);
    for (const transfer::Check &c : p.checks)
        out << QStringLiteral("%1 to check: %2").arg(c.line).arg(c.reason);
    return out;
}

struct RoundTrip {
    const char *folder;
    QStringList fuelPreview; // refusals, then rows to check
    QStringList fuelNotes;
    QByteArray fuelLog;      // what the import leaves
    QStringList maintNotes;  // the maintenance log comes back whole
    bool hasMaintenance = true;
};

void PrintTo(const RoundTrip &t, std::ostream *os)
{
    *os << t.folder;
}

class SpreadsheetRoundTrip : public TransferTest, public ::testing::WithParamInterface<RoundTrip> {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        if (HasFatalFailure())
            return;
        write(at(QStringLiteral("TVNDATA/My Truck.gas")), dialogLog(fillUps()));
        ASSERT_TRUE(maintlog::rewriteMaintLog(kTruck, entries()));
    }
};

// The exported fixtures are what the program exports today (the spreadsheet
// folders hold the earlier form, without the facts columns).
TEST_F(SpreadsheetRoundTrip, theExportedFixturesAreTheExport)
{
    store::CurrentVehicleState truck;
    truck.FileStem = kTruck;
    truck.GasLogOn = truck.MaintLogOn = true;
    EXPECT_EQ(transfer::exportTable(transfer::Table::Fuel, truck, ui::today()).csv.toUtf8(),
              fixture(QStringLiteral("exported/fuel.csv")));
    EXPECT_EQ(transfer::exportTable(transfer::Table::Maintenance, truck, ui::today()).csv.toUtf8(),
              fixture(QStringLiteral("exported/maintenance.csv")));
}

TEST_P(SpreadsheetRoundTrip, givesTheSameLogsOrNamesEveryRowItChanged)
{
    const RoundTrip &t = GetParam();
    const QByteArray maintLog = readData(QStringLiteral("My Truck.log"));
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), {});
    write(at(QStringLiteral("TVNDATA/My Truck.log")), {});
    const QString folder = QString::fromLatin1(t.folder) + u'/';

    write(at(QStringLiteral("fuel.csv")), fixture(folder + QStringLiteral("fuel.csv")));
    Import fuelImport(LogKind::Fuel, kTruck);
    ASSERT_TRUE(fuelImport.open(at(QStringLiteral("fuel.csv")))) << fuelImport.problem().toStdString();
    ASSERT_TRUE(fuelImport.preview().ready) << fuelImport.preview().problem.toStdString();
    EXPECT_EQ(listed(fuelImport.preview()), t.fuelPreview);
    EXPECT_EQ(fuelImport.preview().notes, t.fuelNotes);
    ASSERT_TRUE(fuelImport.commit());
    EXPECT_EQ(readData(QStringLiteral("My Truck.gas")), t.fuelLog);

    if (!t.hasMaintenance)
        return;
    write(at(QStringLiteral("maintenance.csv")), fixture(folder + QStringLiteral("maintenance.csv")));
    Import maintImport(LogKind::Maintenance, kTruck);
    ASSERT_TRUE(maintImport.open(at(QStringLiteral("maintenance.csv")))) << maintImport.problem().toStdString();
    EXPECT_TRUE(listed(maintImport.preview()).isEmpty());
    EXPECT_EQ(maintImport.preview().notes, t.maintNotes);
    ASSERT_TRUE(maintImport.commit());
    EXPECT_EQ(readData(QStringLiteral("My Truck.log")), maintLog);
}

// Calc under a German locale reads 9.875 as 9875 and leaves 10.37 as text.
const QStringList kGermanPreview{
    "4: no tank holds 9875 gallons (a spreadsheet may have read 9.875 as 9875)",
    "7: no tank holds 9912 gallons (a spreadsheet may have read 9.912 as 9912)",
    "12: no tank holds 8975 gallons (a spreadsheet may have read 8.975 as 8975)",
    "5 to check: economy 60.00 MPG: 106% above the average 29.15 MPG; its economy runs across line 4, which is not "
    "imported",
    "8 to check: economy 56.02 MPG: 92% above the average 29.15 MPG; its economy runs across line 7, which is not "
    "imported",
    "13 to check: economy 60.48 MPG: 107% above the average 29.15 MPG; its economy runs across line 12, which is not "
    "imported"};

// The German owner put the first of them right (9,875) and added two
// fill-ups with decimal commas.
const QStringList kEditedPreview{
    "7: no tank holds 9912 gallons (a spreadsheet may have read 9.912 as 9912)",
    "12: no tank holds 8975 gallons (a spreadsheet may have read 8.975 as 8975)",
    "8 to check: economy 56.02 MPG: 86% above the average 30.09 MPG; its economy runs across line 7, which is not "
    "imported",
    "13 to check: economy 60.48 MPG: 101% above the average 30.09 MPG; its economy runs across line 12, which is not "
    "imported"};

QByteArray editedLog()
{
    QList<FillUp> rows = without({7, 12});
    rows << FillUp{{2026, 3, 1}, 45040, "10.6"} << FillUp{{2026, 3, 15}, 45351, "9.875"};
    return dialogLog(rows);
}

INSTANTIATE_TEST_SUITE_P(
    Calc, SpreadsheetRoundTrip,
    ::testing::Values(
        RoundTrip{"calc-en", {}, {}, dialogLog(fillUps()), {}},
        RoundTrip{"calc-de", kGermanPreview, {}, dialogLog(without({4, 7, 12})), {}},
        RoundTrip{"calc-de-semicolon", kGermanPreview, {"The file is semicolon separated."},
                  dialogLog(without({4, 7, 12})), {"The file is semicolon separated."}},
        RoundTrip{"calc-de-edited", kEditedPreview, {"Volumes are read with a decimal comma (line 4: \"9,875\")."},
                  editedLog(), {}, false},
        RoundTrip{"calc-de-edited-semicolon", kEditedPreview,
                  {"The file is semicolon separated.", "Volumes are read with a decimal comma (line 4: \"9,875\")."},
                  editedLog(), {}, false}),
    [](const auto &info) {
        std::string name = info.param.folder;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
