#include "cli/commandline.h"

#include "cli/due.h"
#include "cli/notify.h"
#include "core/status/dueoverview.h"
#include "core/store/datafiles.h"
#include "cli/exportcommand.h"
#include "core/platform/clock.h"
#include "core/platform/notifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

#include <unistd.h>

namespace cli {

namespace {

using Runner = std::function<int(const QCommandLineParser &, const Context &, QTextStream &, QTextStream &)>;

// One command-line mode: the option that selects it, the options that only
// it accepts, and what it does. A new mode is one more row.
struct Mode {
    QCommandLineOption option;
    QStringList modifiers;
    Runner run;
};

// Options that change what a mode does.
const std::vector<QCommandLineOption> &modifiers()
{
    static const std::vector<QCommandLineOption> table = {
        {QStringLiteral("json"), QStringLiteral("With --due: print JSON.")},
        {QStringLiteral("vehicle"), QStringLiteral("With --export: the vehicle, by its description or its year and description."),
         QStringLiteral("NAME")},
        {QStringLiteral("output"),
         QStringLiteral("With --export: write the CSV to FILE instead of standard output. A file is replaced "
                        "whole or not at all; a pipe or a device is written into. A file in the data folder "
                        "is refused."),
         QStringLiteral("FILE")},
    };
    return table;
}

// The data folder exists and the working directory is its parent, so that
// the data files are read there and nowhere else.
bool hasDataFolder(const Context &c)
{
    const QString here = QFileInfo(store::dataDirName()).canonicalFilePath();
    return !here.isEmpty() && here == QFileInfo(c.dataDir).canonicalFilePath();
}

QString noDataFolder(const Context &c)
{
    return QStringLiteral("no data folder %1; start Torvane once to make one")
        .arg(QDir::toNativeSeparators(c.dataDir));
}

status::DueOverview overviewOf(const Context &c)
{
    if (hasDataFolder(c))
        return status::dueOverview(c.today);
    status::DueOverview o;
    o.registryError = noDataFolder(c);
    return o;
}

const std::vector<Mode> &modes()
{
    static const std::vector<Mode> table = {
        {{QStringLiteral("due"),
          QStringLiteral("Print what is overdue, due or due soon on every vehicle and exit: "
                         "status 0 when nothing is due, 1 when something is, 2 when the data cannot be read, "
                         "3 when the output cannot be written.")},
         {QStringLiteral("json")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             return printDue(overviewOf(c), c.today, p.isSet(QStringLiteral("json")), out, err);
         }},
        {{QStringLiteral("notify"),
          QStringLiteral("Show a desktop notification when the due and overdue items have changed "
                         "since the last one.")},
         {},
         [](const QCommandLineParser &, const Context &c, QTextStream &, QTextStream &err) {
             if (!hasDataFolder(c))
                 return int(kNothingDue);
             const std::unique_ptr<ui::Notifier> notifier = c.notifier();
             return notifyDue(c.today, *notifier, c.notifyState, err);
         }},
        {{QStringLiteral("export"),
          QStringLiteral("Write a vehicle's fuel log, maintenance log or schedule as CSV and exit: status 0 "
                         "when written, 2 when the data cannot be read or the vehicle or table is unknown, "
                         "3 when the output cannot be written."),
          QStringLiteral("fuel|maintenance|schedule")},
         {QStringLiteral("vehicle"), QStringLiteral("output")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             if (!p.isSet(QStringLiteral("vehicle"))) {
                 err << "torvane: --export needs --vehicle NAME\nTry 'torvane --help'.\n";
                 return int(kCannotRead);
             }
             if (!hasDataFolder(c)) {
                 err << "torvane: " << noDataFolder(c) << '\n';
                 return int(kCannotRead);
             }
             QString output = p.value(QStringLiteral("output"));
             if (!output.isEmpty())
                 output = QDir::cleanPath(QDir(c.ownerDir).absoluteFilePath(output));
             return transfer::exportCommand(p.value(QStringLiteral("export")), p.value(QStringLiteral("vehicle")),
                                            output, out, err);
         }},
    };
    return table;
}

int refuse(const QString &why, QTextStream &err)
{
    err << "torvane: " << why << "\nTry 'torvane --help'.\n";
    return kCannotRead;
}

// "--due", or "--due or --export": the modes that take a modifier.
QString modesTaking(const QString &modifier)
{
    QStringList names;
    for (const Mode &mode : modes())
        if (mode.modifiers.contains(modifier))
            names << QStringLiteral("--") + mode.option.names().constFirst();
    return names.join(QStringLiteral(" or "));
}

QString description(const Context &c)
{
    return QStringLiteral("Torvane keeps your vehicles maintained. Without options it opens its window.\n"
                          "Its data are the files of the data folder TVNDATA. The installed torvane\n"
                          "command keeps it in $XDG_DATA_HOME/Torvane (by default ~/.local/share/Torvane);\n"
                          "a program started from its build folder reads TVNDATA below the folder it is\n"
                          "started in. This one reads\n"
                          "  %1\n"
                          "Paths given here are taken from the folder you are in.")
        .arg(QDir::toNativeSeparators(c.dataDir));
}

int runMode(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(description(context));
    // Not Qt's help option: its --help-all would promise Qt's own options,
    // which the command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on the command-line options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const Mode &mode : modes())
        parser.addOption(mode.option);
    for (const QCommandLineOption &option : modifiers())
        parser.addOption(option);

    if (!parser.parse(arguments))
        return refuse(parser.errorText(), err);
    if (parser.isSet(help)) {
        // The usage line names the command the owner types, not the program
        // the launcher starts.
        QString text = parser.helpText();
        if (!arguments.isEmpty())
            text.replace(QStringLiteral("Usage: ") + arguments.constFirst(), QStringLiteral("Usage: torvane"));
        out << text;
        return kDone;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName().toLower() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return kDone;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()),
                      err);
    const Mode *chosen = nullptr;
    for (const Mode &mode : modes()) {
        if (!parser.isSet(mode.option))
            continue;
        if (chosen)
            return refuse(QStringLiteral("--%1 and --%2 cannot be used together")
                              .arg(chosen->option.names().constFirst(), mode.option.names().constFirst()),
                          err);
        chosen = &mode;
    }
    for (const QCommandLineOption &option : modifiers()) {
        const QString name = option.names().constFirst();
        if (parser.isSet(option) && (!chosen || !chosen->modifiers.contains(name)))
            return refuse(QStringLiteral("--%1 works only with %2").arg(name, modesTaking(name)), err);
    }
    if (!chosen)
        return refuse(QStringLiteral("no mode given"), err);
    return chosen->run(parser, context, out, err);
}

} // namespace

Context systemContext()
{
    Context c{ui::today(), [] { return ui::sessionNotifier(); }, notifyStatePath(), QDir::currentPath(), {}};
    QString work = c.ownerDir;
    if (const QString named = qEnvironmentVariable("TORVANE_WORKDIR"); !named.isEmpty()) {
        work = QDir::cleanPath(QDir(c.ownerDir).absoluteFilePath(named));
        // A folder that cannot be entered leaves the data folder missing.
        QDir::setCurrent(work);
    }
    c.dataDir = QDir(work).absoluteFilePath(store::dataDirName());
    return c;
}

bool isCommandLine(int argc, char **argv)
{
    return argc > 1 && argv;
}

int run(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err)
{
    const int status = runMode(arguments, context, out, err);
    // The last write may have failed only now, at the flush: a full disk, a
    // closed pipe, /dev/full. A report that did not arrive is no success.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    const auto *device = qobject_cast<const QFileDevice *>(out.device());
    err << "torvane: the output could not be written: "
        << (device ? device->errorString() : QStringLiteral("write error")) << '\n';
    return kNotWritten;
}

int runOnStandardStreams(const QStringList &arguments, const Context &context)
{
    // Standard output as a file without a buffer of its own, so that a write
    // that fails keeps the system's reason.
    QFile standardOutput;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&standardOutput), err(stderr);
    return run(arguments, context, out, err);
}

} // namespace cli
