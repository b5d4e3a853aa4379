/*
 * Parses torvane's command line and runs exactly one mode from a table of rows. Each row holds a
 * mode's option, the modifier options only it accepts, and the lambda that runs it.
 * `systemContext()` builds the date, the notifier factory and the paths, entering
 * `TORVANE_WORKDIR` first so the relative data folder is found there. `runMode` checks help and
 * version first, then refuses stray arguments, two modes, modifiers without their mode, and a
 * missing mode, in that order. `run` then flushes the output so a late write failure becomes
 * status kNotWritten.
 */
#include "cli/commandline.h"

#include "cli/calendarcommand.h"
#include "cli/due.h"
#include "cli/notify.h"
#include "core/status/dueoverview.h"
#include "core/store/datafiles.h"
#include "cli/exportcommand.h"
#include "core/app/language.h"
#include "core/platform/clock.h"
#include "core/platform/notifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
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
    // The names of the modifiers this mode accepts, compared against the first name of each option
    // from `modifiers()`. A modifier set without a mode that lists it is refused.
    QStringList modifiers;
    // Called only after parsing and all refusals have passed; its return value becomes the exit
    // status.
    Runner run;
};

// Options that change what a mode does. Made when asked, so that the texts
// are those of the language loaded.
std::vector<QCommandLineOption> modifiers()
{
    // Each option's first name is the key that `Mode::modifiers` and `modesTaking` look for.
    return {
        {QStringLiteral("json"), QCoreApplication::translate("CommandLine", "With --due: print JSON.")},
        {QStringLiteral("vehicle"),
         QCoreApplication::translate("CommandLine",
                                     "With --export or --calendar: the vehicle, by its description or its year and "
                                     "description."),
         QCoreApplication::translate("CommandLine", "NAME")},
        {QStringLiteral("output"),
         QCoreApplication::translate("CommandLine",
                                     "With --export or --calendar: write to FILE instead of standard output. A "
                                     "file is replaced whole or not at all; a pipe or a device is written into. A "
                                     "file in the data folder is refused."),
         QCoreApplication::translate("CommandLine", "FILE")},
    };
}

// A refusal, with where to read what is accepted: status 2.
int refuse(const QString &why, QTextStream &err);

// The data folder exists and the working directory is its parent, so that
// the data files are read there and nowhere else.
bool hasDataFolder(const Context &c)
{
    // `canonicalFilePath` is empty for a path that does not exist, so a missing folder is false.
    // If the working directory could not be entered, the relative name resolves somewhere other
    // than `c.dataDir` and the comparison fails.
    const QString here = QFileInfo(store::dataDirName()).canonicalFilePath();
    return !here.isEmpty() && here == QFileInfo(c.dataDir).canonicalFilePath();
}

QString noDataFolder(const Context &c)
{
    return QCoreApplication::translate("CommandLine", "no data folder %1; start Torvane once to make one")
        .arg(QDir::toNativeSeparators(c.dataDir));
}

// --output as the owner typed it, from the folder the command was run in.
QString outputPath(const QCommandLineParser &p, const Context &c)
{
    const QString output = p.value(QStringLiteral("output"));
    // The path is resolved against `ownerDir`, not the current directory, which `systemContext`
    // may have moved. From /home/a, "cal.ics" becomes /home/a/cal.ics. An empty value stays empty
    // and means standard output.
    return output.isEmpty() ? output : QDir::cleanPath(QDir(c.ownerDir).absoluteFilePath(output));
}

status::DueOverview overviewOf(const Context &c)
{
    // Without the folder, the result is an overview with no vehicles and only `registryError` set,
    // which the printers report as unreadable.
    if (hasDataFolder(c))
        return status::dueOverview(c.today);
    status::DueOverview o;
    o.registryError = noDataFolder(c);
    return o;
}

std::vector<Mode> modes()
{
    return {
        {{QStringLiteral("due"),
          QCoreApplication::translate("CommandLine",
                                      "Print what is overdue, due or due soon on every vehicle and exit: "
                                      "status 0 when nothing is due, 1 when something is, 2 when the data cannot "
                                      "be read, 3 when the output cannot be written.")},
         {QStringLiteral("json")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             // Conflict copies are looked for only inside an existing data folder; otherwise none
             // are passed.
             return printDue(overviewOf(c), c.today, p.isSet(QStringLiteral("json")), out, err,
                             hasDataFolder(c) ? store::conflictCopies() : QStringList());
         }},
        {{QStringLiteral("notify"),
          QCoreApplication::translate("CommandLine",
                                      "Show a desktop notification when the due and overdue items have changed "
                                      "since the last one.")},
         {},
         [](const QCommandLineParser &, const Context &c, QTextStream &, QTextStream &err) {
             // Without a data folder, --notify stays silent and reports nothing due, with no
             // message on err.
             if (!hasDataFolder(c))
                 return int(kNothingDue);
             // The notifier is made through the context's factory only when it is needed, so a
             // test can supply its own.
             const std::unique_ptr<ui::Notifier> notifier = c.notifier();
             return notifyDue(c.today, *notifier, c.notifyState, err);
         }},
        {{QStringLiteral("export"),
          QCoreApplication::translate("CommandLine",
                                      "Write a vehicle's fuel log, maintenance log or schedule as CSV and exit: "
                                      "status 0 when written, 2 when the data cannot be read or the vehicle or "
                                      "table is unknown, 3 when the output cannot be written."),
          QStringLiteral("fuel|maintenance|schedule")},
         {QStringLiteral("vehicle"), QStringLiteral("output")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             // The vehicle check comes before the folder check, so a missing --vehicle is reported
             // even where no data exist.
             if (!p.isSet(QStringLiteral("vehicle"))) {
                 return refuse(QCoreApplication::translate("CommandLine", "--export needs --vehicle NAME"), err);
             }
             if (!hasDataFolder(c)) {
                 err << "torvane: " << noDataFolder(c) << '\n';
                 return int(kCannotRead);
             }
             const QString output = outputPath(p, c);
             return transfer::exportCommand(p.value(QStringLiteral("export")), p.value(QStringLiteral("vehicle")),
                                            output, out, err);
         }},
        {{QStringLiteral("calendar"),
          QCoreApplication::translate("CommandLine",
                                      "Write the due dates of every vehicle, or of the one --vehicle names, as an "
                                      "iCalendar file for your calendar and exit: status 0 when written, 2 when a "
                                      "vehicle cannot be read or is unknown, 3 when the output cannot be written.")},
         {QStringLiteral("vehicle"), QStringLiteral("output")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             if (!hasDataFolder(c)) {
                 err << "torvane: " << noDataFolder(c) << '\n';
                 return int(kCannotRead);
             }
             const QString output = outputPath(p, c);
             // The clock's time of day is kept but the date is replaced with `c.today`, so the
             // stamp and the events agree on the day.
             QDateTime stamp = ui::now();
             stamp.setDate(c.today);
             return writeCalendar(overviewOf(c), p.value(QStringLiteral("vehicle")), output, stamp, out, err);
         }},
        {{QStringLiteral("language"),
          QCoreApplication::translate("CommandLine",
                                      "Choose the language Torvane speaks from its next start: en (English), "
                                      "de (German), fr (French), or system (the desktop's language)."),
          QStringLiteral("en|de|fr|system")},
         {},
         [](const QCommandLineParser &p, const Context &, QTextStream &out, QTextStream &err) {
             const QString code = p.value(QStringLiteral("language"));
             // An empty optional means the code was not recognised; that is refused with status 2
             // and nothing is stored.
             const std::optional<app::LanguageChoice> choice = app::languageChoiceFromCode(code);
             if (!choice)
                 return refuse(QCoreApplication::translate("CommandLine",
                                                           "unknown language \"%1\"; choose en, de, fr or system")
                                   .arg(code),
                               err);
             app::storeLanguageChoice(*choice);
             out << (*choice == app::LanguageChoice::System
                         ? QCoreApplication::translate("CommandLine",
                                                       "Torvane speaks the desktop's language from its next start.")
                         : QCoreApplication::translate("CommandLine", "Torvane speaks %1 from its next start.")
                               .arg(app::languageChoiceName(*choice)))
                 << '\n';
             return int(kDone);
         }},
    };
}

// Every refusal exits with kCannotRead, status 2, and points to --help.
int refuse(const QString &why, QTextStream &err)
{
    err << "torvane: " << why << '\n' << QCoreApplication::translate("CommandLine", "Try 'torvane --help'.") << '\n';
    return kCannotRead;
}

// "--due", or "--due or --export": the modes that take a modifier.
QString modesTaking(const QString &modifier)
{
    // The mode table is rebuilt here, so the names follow the loaded language. For "vehicle" the
    // result is "--export or --calendar".
    QStringList names;
    for (const Mode &mode : modes())
        if (mode.modifiers.contains(modifier))
            names << QStringLiteral("--") + mode.option.names().constFirst();
    return names.join(QCoreApplication::translate("CommandLine", " or "));
}

QString description(const Context &c)
{
    return QCoreApplication::translate("CommandLine",
                                       "Torvane keeps your vehicles maintained. Without options it opens its window.\n"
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
    // Long options may be written with a single dash, so "-due" is read as --due.
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(description(context));
    // Not Qt's help option: its --help-all would promise Qt's own options,
    // which the command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine",
                                                              "Displays help on the command-line options."));
    parser.addOption(help);
    // Version is handled before any mode, so it works even alongside a mode option.
    const QCommandLineOption version = parser.addVersionOption();
    // Both tables are built once, so the option objects that `isSet` tests are the same ones added
    // to the parser.
    const std::vector<Mode> table = modes();
    const std::vector<QCommandLineOption> changers = modifiers();
    for (const Mode &mode : table)
        parser.addOption(mode.option);
    for (const QCommandLineOption &option : changers)
        parser.addOption(option);

    // `parse`, not `process`: an error comes back as a status instead of ending the process.
    if (!parser.parse(arguments))
        return refuse(parser.errorText(), err);
    if (parser.isSet(help)) {
        // The usage line names the command the owner types, not the program
        // the launcher starts.
        QString text = parser.helpText();
        // Only the program name with a space on each side is replaced, so the same text elsewhere
        // in the help is left alone.
        if (!arguments.isEmpty())
            text.replace(QStringLiteral(" ") + arguments.constFirst() + QStringLiteral(" "), QStringLiteral(" torvane "));
        out << text;
        return kDone;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName().toLower() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return kDone;
    }
    // Every mode takes its values through options, so any positional word is refused.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                          .arg(parser.positionalArguments().constFirst()),
                      err);
    // The table is walked in order, so a second mode set is refused by naming the earlier row
    // first.
    const Mode *chosen = nullptr;
    for (const Mode &mode : table) {
        if (!parser.isSet(mode.option))
            continue;
        if (chosen)
            return refuse(QCoreApplication::translate("CommandLine", "--%1 and --%2 cannot be used together")
                              .arg(chosen->option.names().constFirst(), mode.option.names().constFirst()),
                          err);
        chosen = &mode;
    }
    // Modifiers are checked before "no mode given", so --json alone gets "--json works only with
    // --due".
    for (const QCommandLineOption &option : changers) {
        const QString name = option.names().constFirst();
        if (parser.isSet(option) && (!chosen || !chosen->modifiers.contains(name)))
            return refuse(QCoreApplication::translate("CommandLine", "--%1 works only with %2")
                              .arg(name, modesTaking(name)),
                          err);
    }
    if (!chosen)
        return refuse(QCoreApplication::translate("CommandLine", "no mode given"), err);
    return chosen->run(parser, context, out, err);
}

} // namespace

Context systemContext()
{
    // `dataDir` starts empty and is filled below once the working folder is known.
    Context c{ui::today(), [] { return ui::sessionNotifier(); }, notifyStatePath(), QDir::currentPath(), {}};
    QString work = c.ownerDir;
    // A relative `TORVANE_WORKDIR` is taken from the owner's folder. The result of `setCurrent` is
    // ignored, and `hasDataFolder` catches the failure later.
    if (const QString named = qEnvironmentVariable("TORVANE_WORKDIR"); !named.isEmpty()) {
        work = QDir::cleanPath(QDir(c.ownerDir).absoluteFilePath(named));
        // A folder that cannot be entered leaves the data folder missing.
        QDir::setCurrent(work);
    }
    // Built from `work`, not from the current directory, so a failed `setCurrent` leaves the two
    // different and the data folder counts as missing.
    c.dataDir = QDir(work).absoluteFilePath(store::dataDirName());
    return c;
}

bool isCommandLine(int argc, char **argv)
{
    // A null argv counts as no arguments, and the window starts.
    return argc > 1 && argv;
}

int run(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err)
{
    const int status = runMode(arguments, context, out, err);
    // The last write may have failed only now, at the flush: a full disk, a
    // closed pipe, /dev/full. A report that did not arrive is no success.
    out.flush();
    // An Ok stream keeps the mode's own status, including kSomethingDue.
    if (out.status() == QTextStream::Ok)
        return status;
    // A stream without a file device, such as one writing into a string, gets a generic reason.
    const auto *device = qobject_cast<const QFileDevice *>(out.device());
    err << "torvane: "
        << QCoreApplication::translate("CommandLine", "the output could not be written: %1")
               .arg(device ? device->errorString() : QCoreApplication::translate("CommandLine", "write error"))
        << '\n';
    // Replaces whatever status the mode returned, because its report did not arrive.
    return kNotWritten;
}

int runOnStandardStreams(const QStringList &arguments, const Context &context)
{
    // Standard output as a file without a buffer of its own, so that a write
    // that fails keeps the system's reason.
    QFile standardOutput;
    // The result of `open` is not checked; a failed open surfaces as a write error at the flush in
    // `run`.
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&standardOutput), err(stderr);
    return run(arguments, context, out, err);
}

} // namespace cli
