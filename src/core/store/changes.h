#pragma once
// A change of several data files made as one: every new file is written in
// full beside its target first, the files being replaced are kept beside
// them, and a journal names the change before the first target is switched.
// A failure while switching puts back what was switched; a program stopped
// in the middle leaves the journal, and the next start finishes the change
// (or finishes putting it back). Either way every file of the change is
// afterwards wholly as before or wholly as intended.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace store {

// One file of a change, in the data folder: its new bytes, or none to remove it.
struct FileChange {
    QString path;
    std::optional<QByteArray> bytes;
};

// A file replaced by these lines (each ending in CRLF).
FileChange replacement(const QString &path, const QStringList &lines);
FileChange removal(const QString &path);
// The file with one line (ending in CRLF) added at its end, as appendLine
// would leave it; false when the file exists but cannot be read.
bool withLineAppended(const QString &path, const QString &line, FileChange &out, QString *error = nullptr);

struct ChangeResult {
    enum Outcome {
        Done,
        NothingChanged,   // every file is as it was
        LeftUnfinished,   // some files could not be put back: the next start does it
    };
    Outcome outcome = NothingChanged;
    QString error;        // "path: the system's reason" of the step that failed
    QStringList left;     // with LeftUnfinished: the files not yet as they were
    QString warning;      // with Done: what the owner should still hear of
    bool done() const { return outcome == Done; }
};

// Makes the changes as one. `label` says what the change is ("the fuel-up
// of ..."), for the owner should a start have to finish it.
ChangeResult commitChanges(const QString &label, const QList<FileChange> &changes);

// The owner's message for a change that was not made: "Error. <what> could
// not be stored: <path: reason>", then whether every file is as it was or
// which are left for the next start.
QString changeFailureMessage(const QString &what, const ChangeResult &result);

// What a start did with a change an interruption left behind.
struct Recovery {
    QString label;
    bool finished = false;  // made whole (else put back as before)
    bool complete = false;  // false: files could not be switched; tried again next time
    QString error;
    QString setAside;       // a journal that proved nothing, moved here untouched
};
// Finishes or puts back the change a journal in the data folder names, and
// removes the work files of a change that never reached its journal. Runs
// before anything reads the data files, only by the program that holds the
// data folder's lock. A journal that cannot be read, or whose files are not
// as its change left them, is set aside untouched (Recovery::setAside).
std::optional<Recovery> recoverChanges();
// True when a journal names a change that is not finished.
bool changeLeftBehind();
// For a program that must not recover (the command line, which runs beside
// the window and without its lock): what to say of an unfinished change.
std::optional<QString> unfinishedChangeNotice();
// The owner's message for a recovery.
QString recoveryMessage(const Recovery &recovery);

// TVNDATA/change.tvn-journal
QString changeJournalPath();
// The journal and the work files of a change: never data, never backed up
// or restored.
bool isChangeWorkFile(const QString &fileName);

// For tests: a stand-in for the system at each step of a change. The hook
// sees the step and the target file; a non-empty answer makes the step fail
// with that reason (it may also end the process to stand for a kill).
namespace changeseam {
enum class Step { WriteNew, KeepOld, WriteJournal, Switch, MarkPutBack, PutBack, Finish, MarkDone };
using Hook = std::function<QString(Step step, const QString &path)>;
void setHook(Hook hook);
} // namespace changeseam

} // namespace store
