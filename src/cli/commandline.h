#pragma once
// The command-line modes: torvane --due, --notify, --export, --help,
// --version. They run without a window and without a display; main()
// decides before any window exists.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextStream;

namespace ui {
class Notifier;
}

namespace cli {

// What a mode may need besides its options, replaceable in tests.
struct Context {
    QDate today;
    std::function<std::unique_ptr<ui::Notifier>()> notifier;
    QString notifyState; // file of what the last notification told
    // Where the owner stands: a relative path given on the command line is
    // taken from there.
    QString ownerDir;
    // The data folder as a full path. The modes read it through the working
    // directory, which is its parent whenever it exists.
    QString dataDir;
};

// The system's: today from the program's clock, the session's notifier, the
// owner's state folder. The installed command names the working folder in
// TORVANE_WORKDIR rather than changing to it, so that the owner's own paths
// keep their meaning; this enters it. Anything that reads the data folder
// comes after.
Context systemContext();

// True when the program was started with arguments: those are a
// command-line mode's, or refused.
bool isCommandLine(int argc, char **argv);

// Parses arguments (the first is the program) and runs the one mode they
// name. Status 2 with a message on err for an unknown option, a second
// mode, an option of another mode or a stray argument; status 3 with the
// system's reason when out could not be written.
int run(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err);
// run() on the process's standard output and error.
int runOnStandardStreams(const QStringList &arguments, const Context &context);

} // namespace cli
