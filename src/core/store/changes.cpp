#include "core/store/changes.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace store {

namespace {

const QLatin1String kNewSuffix(".tvn-new");
const QLatin1String kOldSuffix(".tvn-old");
const QLatin1String kJournalSuffix(".tvn-journal");
const QLatin1String kSwitching("SWITCH");
const QLatin1String kPuttingBack("PUT BACK");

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

// One file of a change as the journal names it.
struct Entry {
    QString name;         // in the data folder
    bool existed = false; // the file was there before the change
    bool remove = false;  // the change removes it
    QString path() const { return dataPath(name); }
    QString newPath() const { return path() + kNewSuffix; }
    QString oldPath() const { return path() + kOldSuffix; }
};

struct Journal {
    bool puttingBack = false;
    QString label;
    QList<Entry> entries;
};

bool isWritable(const QFileInfo &info)
{
    // Write bits as well: the superuser may write anything.
    constexpr QFile::Permissions kWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isWritable() && (info.permissions() & kWrite);
}

bool fail(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = fileError(path, why);
    return false;
}

// The whole file, on the disk, before anything depends on it.
bool writeDurably(const QString &path, const QString &target, const QByteArray &bytes, QString *error)
{
    const QString faked = seam(changeseam::Step::WriteNew, target);
    if (!faked.isEmpty())
        return fail(error, target, faked);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(error, target, file.errorString());
    // Written by the system's own calls, whose reason for a failure (a full
    // disk, a file size limit) QFile does not always pass on.
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString why = n < 0 ? systemReason() : QStringLiteral("nothing could be written");
            file.close();
            QFile::remove(path);
            return fail(error, target, why);
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const QString why = systemReason();
        file.close();
        QFile::remove(path);
        return fail(error, target, why);
    }
    file.close();
    return true;
}

// A second name for the file as it is, so that it can be put back; a copy
// where the file system has no links.
bool keepOld(const Entry &e, QString *error)
{
    const QString faked = seam(changeseam::Step::KeepOld, e.path());
    if (!faked.isEmpty())
        return fail(error, e.path(), faked);
    QFile::remove(e.oldPath());
    const QByteArray from = QFile::encodeName(e.path());
    const QByteArray to = QFile::encodeName(e.oldPath());
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    QFile original(e.path());
    if (!original.open(QIODevice::ReadOnly))
        return fail(error, e.path(), original.errorString());
    const QByteArray bytes = original.readAll();
    if (original.error() != QFileDevice::NoError)
        return fail(error, e.path(), original.errorString());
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
                 .text(journal.puttingBack ? kPuttingBack : kSwitching)
                 .text(journal.label)
                 .line();
    for (const Entry &e : journal.entries) {
        lines << RecordWriter()
                     .text(e.name)
                     .integer(e.existed ? 1 : 0)
                     .text(e.remove ? QStringLiteral("REMOVE") : QStringLiteral("REPLACE"))
                     .line();
    }
    QString why;
    if (!rewriteFile(changeJournalPath(), lines, &why))
        return fail(error, changeJournalPath(), why);
    return true;
}

bool readJournal(Journal &out, QString *error)
{
    RecordReader reader;
    QString why;
    if (!RecordReader::open(changeJournalPath(), reader, &why))
        return fail(error, changeJournalPath(), why);
    QString tag, state;
    if (!reader.readText(tag) || !reader.readText(state) || !reader.readText(out.label) || tag != QLatin1String("CHANGE")
        || (state != kSwitching && state != kPuttingBack))
        return fail(error, changeJournalPath(), QStringLiteral("not a journal of a change"));
    out.puttingBack = state == kPuttingBack;
    while (!reader.atEnd()) {
        Entry e;
        qint16 existed = 0;
        QString kind;
        if (!reader.readText(e.name) || !reader.readInt16(existed) || !reader.readText(kind))
            return fail(error, changeJournalPath(), reader.errorString());
        // Only plain names of the data folder: a journal never reaches outside it.
        if (e.name.isEmpty() || e.name.contains(u'/') || e.name == QLatin1String(".")
            || e.name == QLatin1String(".."))
            return fail(error, changeJournalPath(), QStringLiteral("a file outside the data folder"));
        e.existed = existed != 0;
        e.remove = kind == QLatin1String("REMOVE");
        out.entries.append(e);
    }
    return true;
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
    if (!QFileInfo::exists(e.newPath()))
        return true;
    return moveOver(e.newPath(), e.path(), error);
}

// Brings one file back to its state before the change.
bool putBackEntry(const Entry &e, QString *error)
{
    const QString faked = seam(changeseam::Step::PutBack, e.path());
    if (!faked.isEmpty())
        return fail(error, e.path(), faked);
    if (!e.remove && QFileInfo::exists(e.newPath())) {
        // Never switched: the target is still the old file.
        if (!removeIfThere(e.newPath(), error))
            return false;
    } else if (!e.existed) {
        if (!removeIfThere(e.path(), error))
            return false;
    }
    if (e.existed && QFileInfo::exists(e.oldPath()))
        return moveOver(e.oldPath(), e.path(), error);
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

// Work files that no journal names: a change stopped before its journal.
void removeStrayWorkFiles()
{
    const QDir data(dataDirName());
    const QStringList names = data.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.endsWith(kNewSuffix) || name.endsWith(kOldSuffix))
            QFile::remove(data.filePath(name));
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
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        old = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(error, path, file.errorString());
    } else if (QFileInfo::exists(path)) {
        return fail(error, path, file.errorString());
    }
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
            result.error = fileError(c.path, QStringLiteral("not a file of the data folder"));
            return result;
        }
        Entry e;
        e.name = info.fileName();
        e.existed = info.exists();
        e.remove = !c.bytes.has_value();
        if (e.remove && !e.existed)
            continue;
        // A file made read-only is the owner's word that it must not change;
        // a rename in a writable folder would replace it all the same.
        if (e.existed && !isWritable(info)) {
            result.error = fileError(c.path, QStringLiteral("the file is read-only"));
            return result;
        }
        journal.entries.append(e);
        contents.append(c.bytes ? &*c.bytes : nullptr);
    }
    if (QFileInfo::exists(changeJournalPath())) {
        result.error = fileError(changeJournalPath(), QStringLiteral("an earlier change is unfinished"));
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
    // The change is made; a journal that cannot go is finished by the next start.
    finish(journal, nullptr);
    result.outcome = ChangeResult::Done;
    result.error.clear();
    return result;
}

bool changeLeftBehind()
{
    return QFileInfo::exists(changeJournalPath());
}

std::optional<Recovery> recoverChanges()
{
    if (!QFileInfo::exists(changeJournalPath())) {
        removeStrayWorkFiles();
        return std::nullopt;
    }
    Recovery recovery;
    Journal journal;
    if (!readJournal(journal, &recovery.error))
        return recovery;
    recovery.label = journal.label;
    recovery.finished = !journal.puttingBack;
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

QString changeFailureMessage(const QString &what, const ChangeResult &result)
{
    QString text = QStringLiteral("Error. %1 could not be stored: %2").arg(what, result.error);
    if (result.outcome == ChangeResult::LeftUnfinished) {
        text += QStringLiteral("\nThese files could not be put back yet: %1. Torvane puts them back when it "
                               "starts next; please end Torvane and start it again once the data folder can be "
                               "written.")
                    .arg(result.left.join(QStringLiteral(", ")));
    } else {
        text += QStringLiteral("\nNothing was changed.");
    }
    return text;
}

QString recoveryMessage(const Recovery &r)
{
    const QString what = r.label.isEmpty() ? QStringLiteral("a change of the data files") : r.label;
    if (!r.complete) {
        return QStringLiteral("Torvane was stopped during %1, and the change could not be completed now: %2\n"
                              "Torvane tries again at its next start; until then the files named in %3 may "
                              "not agree with each other.")
            .arg(what, r.error, changeJournalPath());
    }
    if (r.finished)
        return QStringLiteral("Torvane was stopped during %1. The change has now been completed.").arg(what);
    return QStringLiteral("Torvane was stopped during %1. The change has been undone: the files are as they were "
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
