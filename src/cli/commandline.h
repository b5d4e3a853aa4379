#pragma once
// The command-line modes: torvane --due, --notify, --help, --version. They
// run without a window and without a display; main() decides before any
// window exists.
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
    QString notifyState; // file of the last notification's items
};

// The system's: today from the program's clock, the session's notifier, the
// owner's state folder.
Context systemContext();

// True when the program was started with arguments: those are a
// command-line mode's, or refused.
bool isCommandLine(int argc, char **argv);

// Parses arguments (the first is the program) and runs the one mode they
// name. Status 2 with a message on err for an unknown option, a second
// mode, an option of another mode or a stray argument.
int run(const QStringList &arguments, const Context &context, QTextStream &out, QTextStream &err);

} // namespace cli
