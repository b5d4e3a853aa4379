#include "core/store/changes.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

const QLatin1String kNewSuffix(".tvn-new");
const QLatin1String kOldSuffix(".tvn-old");
const QLatin1String kJournalSuffix(".tvn-journal");
const QLatin1String kSwitching("SWITCH");
const QLatin1String kPuttingBack("PUT BACK");
// Every file is as intended; only the journal is left to remove.
const QLatin1String kDone("DONE");
const QLatin1String kSetAsideMark(".set-aside");

changeseam::Hook &seamHook()
{
    static changeseam::Hook hook;
    return hook;
}

// The seam's answer for a step; empty lets the step run.
QString seam(changeseam::Step step, const QString &path)
{
    const changeseam::Hook &hook = seamHook();
    return hook ? hook(step, path) : QString();
}

QString systemReason()
{
    return qt_error_string(errno);
}

// What a file held: its size and checksum, so that recovery touches a file
// only when it holds what this change wrote or kept.
struct Content {
    qint64 size = -1;
    QByteArray sum; // SHA-256, hex
    static Content of(const QByteArray &bytes)
    {
        return {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
    }
    bool known() const { return size >= 0 && sum.size() == 64; }
    bool operator==(const Content &o) const { return size == o.size && sum == o.sum; }
};

// The content of a file as it is now; not known when it is absent or unreadable.
Content contentOf(const QString &path)
{
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !readWholeFile(path, bytes))
        return {};
    return Content::of(bytes);
}

// One file of a change as the journal names it.
struct Entry {
    QString name;         // in the data folder
    bool existed = false; // the file was there before the change
    bool remove = false;  // the change removes it
    Content before;       // when it existed
    Content after;        // when it is replaced
    QString path() const { return dataPath(name); }
    QString newPath() const { return path() + kNewSuffix; }
    QString oldPath() const { return path() + kOldSuffix; }
};

struct Journal {
    bool puttingBack = false;
    bool done = false;
    QString label;
    QList<Entry> entries;
};

bool fail(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = fileError(path, why);
    return false;
}

// What stands at a path, links not followed; false when nothing does.
bool standing(const QString &path, mode_t &mode)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    mode = st.st_mode;
    return true;
}

// Removed only when it is provably such a temporary: a regular file beside
// a regular file of its name, its six characters mixed as no person names
// a copy (".backup", ".BACKUP", ".Before", ".202412").
bool isStrayTemporary(const QDir &data, const QString &name, const QStringList &names)
{
    if (!isWriteTemporaryName(name, names))
        return false;
    mode_t mode = 0, targetMode = 0;
    if (!standing(data.filePath(name), mode) || !S_ISREG(mode)
        || !standing(data.filePath(name.chopped(7)), targetMode) || !S_ISREG(targetMode))
        return false;
    const QString tail = name.right(6);
    const auto all = [&tail](auto test) { return std::all_of(tail.begin(), tail.end(), test); };
    const bool wordLike = all([](QChar c) { return c.isDigit(); }) || all([](QChar c) { return c.isLower(); })
                          || all([](QChar c) { return c.isUpper(); })
                          || (tail.at(0).isUpper() && std::all_of(tail.begin() + 1, tail.end(),
                                                                  [](QChar c) { return c.isLower(); }));
    return !wordLike;
}

// A work file is only ever one this change makes. Whatever stands in its
// place was left by a change that never reached its journal, or put there:
// it goes as itself (a link as a link, never its target), and a folder,
// which the program never makes, is refused.
bool clearWorkPlace(const QString &path, QString *error)
{
    mode_t mode = 0;
    if (!standing(path, mode))
        return true;
    if (S_ISDIR(mode))
        return fail(error, path, QCoreApplication::translate("Changes",
            "a folder stands where Torvane writes a work file; please remove it"));
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return fail(error, path, systemReason());
    return true;
}

// The whole file, on the disk, before anything depends on it. Made anew,
// never through a link or into a pipe or device that took its place.
bool writeDurably(const QString &path, const QString &target, const QByteArray &bytes, QString *error)
{
    const QString faked = seam(changeseam::Step::WriteNew, target);
    if (!faked.isEmpty())
        return fail(error, target, faked);
    if (!clearWorkPlace(path, error))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(error, target, systemReason());
    // Written by the system's own calls, whose reason for a failure (a full
    // disk, a file size limit) is passed on as it is.
    const auto giveUp = [&](const QString &why) {
        ::close(fd);
        ::unlink(name.constData());
        return fail(error, target, why);
    };
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return giveUp(n < 0 ? systemReason() : QCoreApplication::translate("Changes",
                "nothing could be written"));
        done += n;
    }
    if (::fsync(fd) != 0)
        return giveUp(systemReason());
    if (::close(fd) != 0) {
        const QString why = systemReason();
        ::unlink(name.constData());
        return fail(error, target, why);
    }
    return true;
}

// A second name for the file as it is, so that it can be put back; a copy
// where the file system has no links.
bool keepOld(const Entry &e, QString *error)
{
    const QString faked = seam(changeseam::Step::KeepOld, e.path());
    if (!faked.isEmpty())
        return fail(error, e.path(), faked);
    if (!clearWorkPlace(e.oldPath(), error))
        return false;
    const QByteArray from = QFile::encodeName(e.path());
    const QByteArray to = QFile::encodeName(e.oldPath());
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    QByteArray bytes;
    QString why;
    if (!readWholeFile(e.path(), bytes, &why))
        return fail(error, e.path(), why);
    return writeDurably(e.oldPath(), e.path(), bytes, error);
}

// Replaces `to` by `from` in one step.
bool moveOver(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return fail(error, to, systemReason());
    return true;
}

bool removeIfThere(const QString &path, QString *error)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return fail(error, path, systemReason());
    return true;
}

bool writeJournal(const Journal &journal, changeseam::Step step, QString *error)
{
    const QString faked = seam(step, changeJournalPath());
    if (!faked.isEmpty())
        return fail(error, changeJournalPath(), faked);
    QStringList lines;
    lines << RecordWriter()
                 .text(QStringLiteral("CHANGE"))
                 .text(journal.done ? kDone : journal.puttingBack ? kPuttingBack : kSwitching)
                 .text(journal.label)
                 .line();
    for (const Entry &e : journal.entries) {
        lines << RecordWriter()
                     .text(e.name)
                     .integer(e.existed ? 1 : 0)
                     .text(e.remove ? QStringLiteral("REMOVE") : QStringLiteral("REPLACE"))
                     .integer(e.before.size)
                     .text(QString::fromLatin1(e.before.sum))
                     .integer(e.after.size)
                     .text(QString::fromLatin1(e.after.sum))
                     .line();
    }
    QString why;
    if (!rewriteFile(changeJournalPath(), lines, &why))
        return fail(error, changeJournalPath(), why);
    return true;
}

// A name a journal may give: a plain file of the data folder, never the
// lock, the journal or another work file.
QString journalNameProblem(const QString &name)
{
    QString why = plainNameProblem(name);
    if (why.isEmpty() && (isChangeWorkFile(name) || name.startsWith(QLatin1String(".torvane.lock"))))
        why = QStringLiteral("\"%1\" is one of Torvane's own work files").arg(name);
    return why;
}

bool readJournal(Journal &out, QString *error)
{
    RecordReader reader;
    QString why;
    if (!RecordReader::open(changeJournalPath(), reader, &why))
        return fail(error, changeJournalPath(), why);
    QString tag, state;
    if (!reader.readText(tag) || !reader.readText(state) || !reader.readText(out.label) || tag != QLatin1String("CHANGE")
        || (state != kSwitching && state != kPuttingBack && state != kDone))
        return fail(error, changeJournalPath(), QCoreApplication::translate("Changes", "not a journal of a change"));
    out.puttingBack = state == kPuttingBack;
    out.done = state == kDone;
    while (!reader.atEnd()) {
        Entry e;
        qint16 existed = 0;
        QString kind, beforeSum, afterSum;
        qint32 beforeSize = 0, afterSize = 0;
        if (!reader.readText(e.name) || !reader.readInt16(existed) || !reader.readText(kind)
            || !reader.readInt32(beforeSize) || !reader.readText(beforeSum) || !reader.readInt32(afterSize)
            || !reader.readText(afterSum))
            return fail(error, changeJournalPath(), reader.errorString());
        // Only plain names of the data folder: a journal never reaches outside it.
        const QString bad = journalNameProblem(e.name);
        if (!bad.isEmpty())
            return fail(error, changeJournalPath(), bad);
        e.existed = existed != 0;
        e.remove = kind == QLatin1String("REMOVE");
        if (!e.remove && kind != QLatin1String("REPLACE"))
            return fail(error, changeJournalPath(), QCoreApplication::translate("Changes",
                "%1: unknown kind of change").arg(e.name));
        e.before = {beforeSize, beforeSum.toLatin1()};
        e.after = {afterSize, afterSum.toLatin1()};
        if ((e.existed && !e.before.known()) || (!e.remove && !e.after.known()) || (e.remove && !e.existed))
            return fail(error, changeJournalPath(), QCoreApplication::translate("Changes",
                "%1: the entry does not say what the file held")
                                                        .arg(e.name));
        out.entries.append(e);
    }
    return true;
}

// True when every file is where this change can have left it: the saved
// old file (or the file put back) holds what the file held before, and the
// new file (or the file switched) what the change wrote. A journal made by
// hand, or one whose files were changed since, proves nothing: recovery
// would otherwise remove or replace files it never wrote.
bool proves(const Journal &journal, QString *error)
{
    // A work file standing beside the journal is one this change wrote
    // before the journal, whole: a regular file with the content named.
    const auto workFileHolds = [](const QString &path, const Content &content) {
        mode_t mode = 0;
        return !standing(path, mode) || (S_ISREG(mode) && contentOf(path) == content);
    };
    for (const Entry &e : journal.entries) {
        const Content now = contentOf(e.path());
        const bool present = standsThere(e.path());
        const bool oldKept = !e.existed || contentOf(e.oldPath()) == e.before || now == e.before;
        bool fits;
        if (e.remove)
            fits = !present || now == e.before;
        else
            fits = contentOf(e.newPath()) == e.after || now == e.after || (e.existed ? now == e.before : !present);
        const bool workFiles = (!e.existed || workFileHolds(e.oldPath(), e.before))
                               && (e.remove || workFileHolds(e.newPath(), e.after));
        if (!oldKept || !fits || !workFiles)
            return fail(error, e.path(), QCoreApplication::translate("Changes",
                                                                     "the file is not as the change left it"));
    }
    return true;
}

// A work file to be renamed over a data file: only a regular file, never a
// link, pipe or folder that took its place.
bool renamesOver(const QString &from, const QString &to, QString *error)
{
    mode_t mode = 0;
    if (standing(from, mode) && !S_ISREG(mode))
        return fail(error, from, QCoreApplication::translate("Changes",
            "not a file Torvane wrote; it is not put in the place of %1").arg(to));
    return moveOver(from, to, error);
}

// Brings one file to its new state; nothing to do when it is there already.
bool switchEntry(const Entry &e, QString *error)
{
    const QString faked = seam(changeseam::Step::Switch, e.path());
    if (!faked.isEmpty())
        return fail(error, e.path(), faked);
    if (e.remove)
        return removeIfThere(e.path(), error);
    // The new file is renamed away in the switch: its absence means done.
    if (!standsThere(e.newPath()))
        return true;
    return renamesOver(e.newPath(), e.path(), error);
}

// Brings one file back to its state before the change.
bool putBackEntry(const Entry &e, QString *error)
{
    const QString faked = seam(changeseam::Step::PutBack, e.path());
    if (!faked.isEmpty())
        return fail(error, e.path(), faked);
    if (!e.remove && standsThere(e.newPath())) {
        // Never switched: the target is still the old file.
        if (!removeIfThere(e.newPath(), error))
            return false;
    } else if (!e.existed) {
        if (!removeIfThere(e.path(), error))
            return false;
    }
    if (e.existed && standsThere(e.oldPath()))
        return renamesOver(e.oldPath(), e.path(), error);
    return true;
}

// The work files of a change that is whole again, then its journal.
bool finish(const Journal &journal, QString *error)
{
    const QString faked = seam(changeseam::Step::Finish, changeJournalPath());
    if (!faked.isEmpty())
        return fail(error, changeJournalPath(), faked);
    // The journal goes first: work files without a journal are removed by
    // the next start, while a journal without its old files could not put
    // anything back.
    if (!removeIfThere(changeJournalPath(), error))
        return false;
    for (const Entry &e : journal.entries) {
        removeIfThere(e.newPath(), nullptr);
        removeIfThere(e.oldPath(), nullptr);
    }
    return true;
}

// Work files that no journal names: a change stopped before its journal,
// or files put in their place. A journal set aside leaves its files to the
// owner's judgement, but not the work files beside it: the next change
// would meet them. Also the temporary files of whole-file writes stopped
// between naming the temporary and renaming it over the file.
void removeStrayWorkFiles()
{
    const QDir data(dataDirName());
    const QStringList names = data.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.endsWith(kNewSuffix) || name.endsWith(kOldSuffix))
            clearWorkPlace(data.filePath(name), nullptr);
        else if (isStrayTemporary(data, name, names))
            removeIfThere(data.filePath(name), nullptr);
    }
}

// Puts back every file of the journal; false with the files left otherwise.
bool putBackAll(const Journal &journal, QStringList &left, QString *error)
{
    bool whole = true;
    for (const Entry &e : journal.entries) {
        QString why;
        if (!putBackEntry(e, &why)) {
            if (whole && error)
                *error = why;
            whole = false;
            left << e.path();
        }
    }
    return whole;
}

} // namespace

FileChange replacement(const QString &path, const QStringList &lines)
{
    return {path, lines.join(QString()).toUtf8()};
}

FileChange removal(const QString &path)
{
    return {path, std::nullopt};
}

bool withLineAppended(const QString &path, const QString &line, FileChange &out, QString *error)
{
    QByteArray old;
    QString why;
    if (standsThere(path) && !readWholeFile(path, old, &why))
        return fail(error, path, why);
    out = {path, bytesWithLine(old, line)};
    return true;
}

QString changeJournalPath()
{
    return dataPath(QStringLiteral("change") + kJournalSuffix);
}

bool isChangeWorkFile(const QString &fileName)
{
    return fileName.endsWith(kNewSuffix) || fileName.endsWith(kOldSuffix) || fileName.endsWith(kJournalSuffix);
}

ChangeResult commitChanges(const QString &label, const QList<FileChange> &changes)
{
    ChangeResult result;
    const QString dataDir = QDir::cleanPath(dataDirName());
    Journal journal;
    journal.label = label;
    QList<const QByteArray *> contents; // beside each entry: its new bytes
    for (const FileChange &c : changes) {
        const QFileInfo info(c.path);
        if (QDir::cleanPath(info.path()) != dataDir) {
            result.error = fileError(c.path, QCoreApplication::translate("Changes", "not a file of the data folder"));
            return result;
        }
        Entry e;
        e.name = info.fileName();
        e.existed = info.exists();
        e.remove = !c.bytes.has_value();
        const QString badName = journalNameProblem(e.name);
        if (!badName.isEmpty()) {
            result.error = fileError(c.path, badName);
            return result;
        }
        if (e.remove && !e.existed && !info.isSymLink())
            continue;
        // A rename in a writable folder would replace a read-only file or a
        // link all the same: the one rule of every writer decides first.
        const QString refused = writeRefusal(c.path);
        if (!refused.isEmpty()) {
            result.error = fileError(c.path, refused);
            return result;
        }
        if (e.existed) {
            QByteArray old;
            QString why;
            if (!readWholeFile(c.path, old, &why)) {
                result.error = fileError(c.path, why);
                return result;
            }
            e.before = Content::of(old);
        }
        if (c.bytes)
            e.after = Content::of(*c.bytes);
        journal.entries.append(e);
        contents.append(c.bytes ? &*c.bytes : nullptr);
    }
    // A change of this session that was made whole but could not remove
    // its journal is no reason to refuse the next one.
    {
        Journal earlier;
        if (standsThere(changeJournalPath()) && readJournal(earlier, nullptr) && earlier.done)
            finish(earlier, nullptr);
    }
    if (standsThere(changeJournalPath())) {
        result.error = fileError(changeJournalPath(), QCoreApplication::translate("Changes",
            "an earlier change is unfinished"));
        return result;
    }

    // Everything the switch needs is on the disk before the journal.
    const auto undoPrepared = [&] {
        for (const Entry &e : std::as_const(journal.entries)) {
            removeIfThere(e.newPath(), nullptr);
            removeIfThere(e.oldPath(), nullptr);
        }
    };
    for (qsizetype i = 0; i < journal.entries.size(); ++i) {
        const Entry &e = journal.entries.at(i);
        if (contents.at(i) && !writeDurably(e.newPath(), e.path(), *contents.at(i), &result.error)) {
            undoPrepared();
            return result;
        }
        // The new file keeps who may read the old one.
        if (contents.at(i) && e.existed)
            QFile::setPermissions(e.newPath(), QFile::permissions(e.path()));
    }
    for (const Entry &e : std::as_const(journal.entries)) {
        if (e.existed && !keepOld(e, &result.error)) {
            undoPrepared();
            return result;
        }
    }
    if (!writeJournal(journal, changeseam::Step::WriteJournal, &result.error)) {
        removeIfThere(changeJournalPath(), nullptr);
        undoPrepared();
        return result;
    }

    for (const Entry &e : std::as_const(journal.entries)) {
        if (switchEntry(e, &result.error))
            continue;
        // Put back what was switched; the journal says so first, so that
        // an interruption now also ends with the files as they were.
        journal.puttingBack = true;
        QString why;
        if (!writeJournal(journal, changeseam::Step::MarkPutBack, &why)) {
            // The journal still says switch: the next start finishes it.
            result.outcome = ChangeResult::LeftUnfinished;
            for (const Entry &f : std::as_const(journal.entries))
                result.left << f.path();
            return result;
        }
        if (!putBackAll(journal, result.left, nullptr)) {
            result.outcome = ChangeResult::LeftUnfinished;
            return result;
        }
        finish(journal, nullptr);
        return result;
    }
    result.outcome = ChangeResult::Done;
    result.error.clear();
    // The change is made. A journal that cannot go is marked done, so that
    // neither a later change nor the next start takes it for an interruption.
    QString why;
    if (!finish(journal, &why)) {
        journal.done = true;
        QString marked;
        if (!writeJournal(journal, changeseam::Step::MarkDone, &marked))
            why += QStringLiteral("; ") + marked;
        result.warning = QCoreApplication::translate("Changes",
                                                     "The change is stored, but its journal could not be removed: %1").arg(why);
    }
    return result;
}

bool changeLeftBehind()
{
    return standsThere(changeJournalPath());
}

// A name of its own, never one an earlier set-aside journal holds.
QString setAsideJournalPath()
{
    for (int n = 1;; ++n) {
        const QString path = dataPath(QStringLiteral("change%1%2%3")
                                          .arg(kSetAsideMark, n == 1 ? QString() : QStringLiteral("-%1").arg(n),
                                               kJournalSuffix));
        if (!standsThere(path))
            return path;
    }
}

std::optional<Recovery> recoverChanges()
{
    if (!standsThere(changeJournalPath())) {
        removeStrayWorkFiles();
        return std::nullopt;
    }
    Recovery recovery;
    Journal journal;
    if (!readJournal(journal, &recovery.error) || !proves(journal, &recovery.error)) {
        // Nothing is followed and no data file touched: the journal is moved out
        // of the way, so that later changes can be made, and the owner told.
        recovery.setAside = setAsideJournalPath();
        QString why;
        if (!moveOver(changeJournalPath(), recovery.setAside, &why)) {
            recovery.error += QCoreApplication::translate("Changes", "; it could not be set aside: %1").arg(why);
            recovery.setAside.clear();
            return recovery;
        }
        // No journal names them now: they are strays like any other.
        removeStrayWorkFiles();
        return recovery;
    }
    recovery.label = journal.label;
    recovery.finished = !journal.puttingBack;
    if (journal.done) {
        // Whole already: only the journal was left, by no interruption.
        if (!finish(journal, &recovery.error))
            return recovery;
        removeStrayWorkFiles();
        return std::nullopt;
    }
    QStringList left;
    if (journal.puttingBack) {
        if (!putBackAll(journal, left, &recovery.error))
            return recovery;
    } else {
        for (const Entry &e : std::as_const(journal.entries)) {
            if (!switchEntry(e, &recovery.error))
                return recovery;
        }
    }
    if (!finish(journal, &recovery.error))
        return recovery;
    removeStrayWorkFiles();
    recovery.complete = true;
    return recovery;
}

std::optional<QString> unfinishedChangeNotice()
{
    if (!changeLeftBehind())
        return std::nullopt;
    Journal journal;
    const bool read = readJournal(journal, nullptr);
    if (read && journal.done)
        return std::nullopt;
    const QString what = read && !journal.label.isEmpty() ? journal.label : QCoreApplication::translate("Changes",
        "a change of the data files");
    return QCoreApplication::translate("Changes",
                                       "%1 is unfinished (%2); the Torvane window finishes or undoes it when it "
                                       "starts next. "
                          "Until then this reports the files as they stand.")
        .arg(what.left(1).toUpper() + what.mid(1), changeJournalPath());
}

QString changeFailureMessage(const QString &what, const ChangeResult &result)
{
    QString text = QCoreApplication::translate("Changes", "Error. %1 could not be stored: %2").arg(what, result.error);
    if (result.outcome == ChangeResult::LeftUnfinished) {
        text += QCoreApplication::translate("Changes",
                                            "\nThese files could not be put back yet: %1. Torvane puts them back when "
                                            "it "
                               "starts next; please end Torvane and start it again once the data folder can be "
                               "written.")
                    .arg(result.left.join(QStringLiteral(", ")));
    } else {
        text += QCoreApplication::translate("Changes", "\nNothing was changed.");
    }
    return text;
}

QString recoveryMessage(const Recovery &r)
{
    if (!r.setAside.isEmpty() || (r.label.isEmpty() && !r.complete)) {
        QString text = QCoreApplication::translate("Changes",
                                                   "The data folder holds a record of an unfinished change that "
                                                   "Torvane cannot "
                                      "trust: %1\nNo file was changed because of it.")
                           .arg(r.error);
        if (!r.setAside.isEmpty())
            text += QCoreApplication::translate("Changes",
                                                " The record has been moved to %1; it may come from another copy of "
                                                "the data "
                                   "folder. Please check your latest entries, then delete that file.")
                        .arg(r.setAside);
        return text;
    }
    const QString what = r.label.isEmpty() ? QCoreApplication::translate("Changes",
                                                                         "a change of the data files") : r.label;
    if (!r.complete) {
        return QCoreApplication::translate("Changes",
                                           "Torvane was stopped during %1, and the change could not be completed now: "
                                           "%2\n"
                              "Torvane tries again at its next start; until then the files named in %3 may "
                              "not agree with each other.")
            .arg(what, r.error, changeJournalPath());
    }
    if (r.finished)
        return QCoreApplication::translate("Changes",
                                           "Torvane was stopped during %1. The change has now been completed.").arg(what);
    return QCoreApplication::translate("Changes",
                                       "Torvane was stopped during %1. The change has been undone: the files are as "
                                       "they were "
                          "before it.")
        .arg(what);
}

namespace changeseam {
void setHook(Hook hook)
{
    seamHook() = std::move(hook);
}
} // namespace changeseam

} // namespace store
