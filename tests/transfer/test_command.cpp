/*
 * Runs the export command two ways and checks its results. One way calls transfer::exportCommand
 * in process, catching its output and error streams in strings. The other runs the built program
 * as a child process with no display. Each test compares the exit status, the standard output and
 * the error text, and for a file export the bytes written, against the fixture's expected CSV.
 */
#include "transfertest.h"

#include "cli/exportcommand.h"
#include "core/transfer/exportfile.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace transfertest;

namespace {

// The exit status of one run together with all the text it wrote to each stream.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// An empty output path sends the CSV to the output stream, as the first test shows.
Outcome exportCommand(const QString &table, const QString &vehicle, const QString &output = QString())
{
    Outcome run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = transfer::exportCommand(table, vehicle, output, out, err);
    // QTextStream buffers its writes, so both streams are flushed before the strings are copied
    // out; without this the captured text could be cut short.
    out.flush();
    err.flush();
    return run;
}

} // namespace

// Both spellings name the same vehicle: the description alone in capitals, and the year with the
// description in lower case, with non-ASCII letters compared without regard to case.
TEST_F(TransferTest, commandFindsTheVehicleByDescriptionOrYearAndDescriptionInAnyCase)
{
    for (const QString &name : {QStringLiteral("ZOË'S CITROËN, 2CV"), QStringLiteral("1998 zoë's citroën, 2cv")}) {
        const Outcome run = exportCommand(QStringLiteral("fuel"), name);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toUtf8(), kFuelCsv);
        EXPECT_TRUE(run.err.isEmpty());
    }
    // With an output path the CSV goes only to the file and nothing to standard output; the table
    // name is matched without regard to case here too.
    const Outcome toFile = exportCommand(QStringLiteral("Maintenance"), QStringLiteral("zoë's citroën, 2cv"),
                                     at(QStringLiteral("service history.csv")));
    EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_EQ(read(at(QStringLiteral("service history.csv"))), maintCsv());
}

TEST_F(TransferTest, commandRefusesAnUnknownVehicleOrTableWithStatus2)
{
    const Outcome vehicle = exportCommand(QStringLiteral("fuel"), QStringLiteral("Golf"));
    EXPECT_EQ(vehicle.status, 2);
    EXPECT_TRUE(vehicle.out.isEmpty());
    // The refusal lists every vehicle as its year and description, one per line, indented by two
    // spaces.
    EXPECT_EQ(vehicle.err, QStringLiteral("torvane: no vehicle \"Golf\"; the vehicles are:\n"
                                          "  1998 Zoë's Citroën, 2CV\n"
                                          "  2004 My Truck\n"));
    const Outcome table = exportCommand(QStringLiteral("tyres"), QStringLiteral("My Truck"));
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(table.err, QStringLiteral("torvane: unknown table \"tyres\"; choose fuel, maintenance or schedule\n"));
}

TEST_F(TransferTest, commandReportsAFileItCannotWriteWithStatus3)
{
    // The folder does not exist, so the write fails and the status is 3.
    const Outcome run = exportCommand(QStringLiteral("schedule"), QStringLiteral("My Truck"),
                                  at(QStringLiteral("no such folder/schedule.csv")));
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("torvane: the file could not be written:"))) << run.err.toStdString();
}

// The program itself, as a script would run it: no display, no window.
TEST_F(TransferTest, programExportsOnTheCommandLineWithoutADisplay)
{
    // Both display variables are removed while the xcb platform is still requested, so the run
    // succeeds only if the export path never needs a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const auto run = [&](const QStringList &args, QByteArray &out, QByteArray &err) {
        QProcess p;
        p.setProcessEnvironment(env);
        // The working directory is the test folder, so the relative "--output" path below lands
        // there and can be read back with at().
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(TORVANE_BINARY), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        out = p.readAllStandardOutput();
        err = p.readAllStandardError();
        // A crash or a kill gives -1, which no expected status equals.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray out, err;
    EXPECT_EQ(run({"--export", "fuel", "--vehicle", kCar}, out, err), 0) << err.constData();
    EXPECT_EQ(out, kFuelCsv);

    EXPECT_EQ(run({"--export", "maintenance", "--vehicle", "1998 zoë's citroën, 2cv", "--output", "history.csv"}, out, err),
              0)
        << err.constData();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(read(at(QStringLiteral("history.csv"))), maintCsv());

    EXPECT_EQ(run({"--export", "fuel", "--vehicle", "Golf"}, out, err), 2);
    EXPECT_TRUE(out.isEmpty());
    // An unknown vehicle gives status 2 on the real program too, with nothing on standard output.
    EXPECT_TRUE(err.startsWith("torvane: no vehicle \"Golf\"")) << err.constData();
    // No lock file is left in the data folder either.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"history.csv"}));
}
