#include "cli/commandline.h"

#include "cli/due.h"
#include "cli/notify.h"
#include "transfer/exportcommand.h"
#include "ui/clock.h"
#include "ui/notifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <vector>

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
        {QStringLiteral("output"), QStringLiteral("With --export: write the CSV to FILE instead of standard output."),
         QStringLiteral("FILE")},
    };
    return table;
}

const std::vector<Mode> &modes()
{
    static const std::vector<Mode> table = {
        {{QStringLiteral("due"),
          QStringLiteral("Print what is overdue, due or due soon on every vehicle and exit: "
                         "status 0 when nothing is due, 1 when something is, 2 when the data cannot be read.")},
         {QStringLiteral("json")},
         [](const QCommandLineParser &p, const Context &c, QTextStream &out, QTextStream &err) {
             return printDue(c.today, p.isSet(QStringLiteral("json")), out, err);
         }},
        {{QStringLiteral("notify"),
          QStringLiteral("Show a desktop notification when the due and overdue items have changed "
                         "since the last one.")},
         {},
         [](const QCommandLineParser &, const Context &c, QTextStream &, QTextStream &err) {
             const std::unique_ptr<ui::Notifier> notifier = c.notifier();
             return notifyDue(c.today, *notifier, c.notifyState, err);
         }},
        {{QStringLiteral("export"),
          QStringLiteral("Write a vehicle's fuel log, maintenance log or schedule as CSV and exit."),
          QStringLiteral("fuel|maintenance|schedule")},
         {QStringLiteral("vehicle"), QStringLiteral("output")},
         [](const QCommandLineParser &p, const Context &, QTextStream &out, QTextStream &err) {
             if (!p.isSet(QStringLiteral("vehicle"))) {
                 err << "torvane: --export needs --vehicle NAME\nTry 'torvane --help'.\n";
                 return int(kCannotRead);
             }
             return transfer::exportCommand(p.value(QStringLiteral("export")), p.value(QStringLiteral("vehicle")),
                                            p.value(QStringLiteral("output")), out, err);
         }},
    };
    return table;
}

int refuse(const QString &why, QTextStream &err)
{
    err << "torvane: " << why << "\nTry 'torvane --help'.\n";
    return kCannotRead;
}

} // namespace

Context systemContext()
{
    return {ui::today(), [] { return ui::sessionNotifier(); }, notifyStatePath()};
}

bool isCommandLine(int argc, char **argv)
{
    return argc > 1 && argv;
}

int run(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Torvane keeps your vehicles maintained. Without options it opens its window on the data "
                       "folder TVNDATA below the working directory."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const Mode &mode : modes())
        parser.addOption(mode.option);
    for (const QCommandLineOption &option : modifiers())
        parser.addOption(option);

    if (!parser.parse(arguments))
        return refuse(parser.errorText(), err);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the command the owner types, not the program
        // the launcher starts.
        QString text = parser.helpText();
        if (!arguments.isEmpty())
            text.replace(QStringLiteral("Usage: ") + arguments.constFirst(), QStringLiteral("Usage: torvane"));
        out << text;
        return kNothingDue;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName().toLower() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return kNothingDue;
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
            return refuse(QStringLiteral("--%1 needs another option with it").arg(name), err);
    }
    if (!chosen)
        return refuse(QStringLiteral("no mode given"), err);
    return chosen->run(parser, context, out, err);
}

} // namespace cli
