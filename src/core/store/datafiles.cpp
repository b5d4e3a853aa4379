#include "core/store/datafiles.h"

#include "core/store/recordline.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

QString dataDirName()
{
    return QStringLiteral("TVNDATA");
}

QString dataPath(const QString &fileName)
{
    return dataDirName() + u'/' + fileName;
}

bool rewriteFile(const QString &path, const QStringList &lines, QString *error)
{
    return rewriteBytes(path, lines.join(QString()).toUtf8(), error);
}

bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool isConflictCopyName(const QString &name)
{
    const auto has = [&name](QLatin1String part) { return name.contains(part, Qt::CaseInsensitive); };
    if (has(QLatin1String("conflicted copy")) || has(QLatin1String("case conflict"))
        || has(QLatin1String(".sync-conflict-")))
        return true;
    const QLatin1String numbered("_conflict-");
    for (qsizetype at = name.indexOf(numbered, 0, Qt::CaseInsensitive); at >= 0;
         at = name.indexOf(numbered, at + 1, Qt::CaseInsensitive)) {
        if (at + numbered.size() < name.size() && name.at(at + numbered.size()).isDigit())
            return true;
    }
    // A registry file named after another computer, with something after
    // the dash.
    if (!name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)
        && !name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    for (const QLatin1String stem : {QLatin1String("carinfo-"), QLatin1String("bkinfo-"), QLatin1String("srcfile-")}) {
        if (name.startsWith(stem, Qt::CaseInsensitive) && name.size() > stem.size() + 4)
            return true;
    }
    return false;
}

QString conflictCopyOriginal(const QString &name)
{
    if (!isConflictCopyName(name))
        return {};
    // "(conflicted copy ...)" and "(Case Conflict ...)" in parentheses after a blank.
    for (const QLatin1String mark : {QLatin1String("conflicted copy"), QLatin1String("case conflict")}) {
        const qsizetype at = name.indexOf(mark, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const qsizetype open = name.lastIndexOf(u'(', at), close = name.indexOf(u')', at);
        if (open < 0 || close < 0)
            return {};
        const qsizetype from = open > 0 && name.at(open - 1) == u' ' ? open - 1 : open;
        return name.left(from) + name.mid(close + 1);
    }
    // ".sync-conflict-<date>-<time>-<id>" and "_conflict-<date>..." before
    // the extension, or at the end of a name without one.
    for (const QLatin1String mark : {QLatin1String(".sync-conflict-"), QLatin1String("_conflict-")}) {
        const qsizetype at = name.indexOf(mark, 0, Qt::CaseInsensitive);
        if (at <= 0)
            continue;
        const qsizetype dot = name.indexOf(u'.', at + 1);
        return name.left(at) + (dot < 0 ? QString() : name.mid(dot));
    }
    return {};
}

QStringList conflictCopies()
{
    QStringList found;
    const QStringList names =
        QDir(dataDirName()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // The program's own journals set aside are named by their own message.
        if (isConflictCopyName(name) && !name.endsWith(QLatin1String(".tvn-journal")))
            found << name;
    }
    return found;
}

QString conflictCopiesMessage(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("DataFiles",
                                       "The data folder %1 holds files that a sync service seems to have left beside "
                                       "the real "
                          "ones when two computers changed the same file:\n\n%2\n\nTorvane does not read them, so "
                          "entries made on the other computer may be missing here. Please compare them with the "
                          "real files, copy over what you want to keep, then delete or move them.")
        .arg(QDir::toNativeSeparators(QDir(dataDirName()).absolutePath()), names.join(QLatin1Char('\n')));
}

bool isWriteTemporaryName(const QString &name, const QStringList &names)
{
    // QSaveFile's temporary: "<target>.XXXXXX". A vehicle's files (a stem of
    // at least 8 characters, alone or with its suffix) never have this form.
    static const QRegularExpression temporary(QStringLiteral("^(.{8,})\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = temporary.match(name);
    return m.hasMatch() && names.contains(m.captured(1));
}

bool standsThere(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString visibleText(QStringView text, qsizetype shown)
{
    QString out;
    for (const QChar c : text.left(shown))
        out += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QChar(QChar::ReplacementCharacter) : c;
    if (text.size() > shown)
        out += u'…';
    return out;
}

bool isDataFolderFile(const QString &path)
{
    // Named from the working folder or in full (as a backup names it).
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QFileInfo(dataDirName()).absoluteFilePath());
}

QString writeRefusal(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QCoreApplication::translate("DataFiles",
                                           "the file is a link to %1; Torvane does not write data files through links")
            .arg(info.symLinkTarget());
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QCoreApplication::translate("DataFiles", "not a regular file");
    // Write bits as well: the superuser may write anything.
    constexpr QFile::Permissions kWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!info.isWritable() || !(info.permissions() & kWrite))
        return QCoreApplication::translate("DataFiles", "the file is read-only");
    return {};
}

bool readWholeFile(const QString &path, QByteArray &bytes, QString *error, qint64 maxBytes)
{
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (isDataFolderFile(path) && QFileInfo(path).isSymLink())
        return refuse(QCoreApplication::translate("DataFiles",
                                                  "the file is a link to %1; Torvane does not read data files through "
                                                  "links")
                          .arg(QFileInfo(path).symLinkTarget()));
    // Opened without waiting, so that a pipe put in a file's place cannot
    // hold the program; its type is then judged on what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        const QString why = qt_error_string(errno);
        ::close(fd);
        return refuse(why);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(st.st_mode) ? QCoreApplication::translate("DataFiles", "a folder, not a file")
                      : S_ISFIFO(st.st_mode) ? QCoreApplication::translate("DataFiles",
                                                                           "a pipe, not a file; it is not read")
                      : QCoreApplication::translate("DataFiles",
                                                    "a device or other special file, not a regular file; it is not "
                                                    "read"));
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return refuse(QCoreApplication::translate("DataFiles",
                                                  "the file is larger (%1 bytes) than any Torvane file can be (%2 "
                                                  "bytes)")
                          .arg(qint64(st.st_size))
                          .arg(maxBytes));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    // As much as the file holds and a byte more, to see it grow while it is
    // read; never more than the limit. Asking for the limit at once would
    // reserve all of it for every file.
    bytes = file.read(std::min<qint64>(st.st_size, maxBytes) + 1);
    if (file.error() == QFileDevice::NoError && bytes.size() > st.st_size && bytes.size() <= maxBytes)
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    if (bytes.size() > maxBytes)
        return refuse(QCoreApplication::translate("DataFiles",
                                                  "the file grew past %1 bytes while it was read").arg(maxBytes));
    return true;
}

bool rewriteBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    if (isDataFolderFile(path)) {
        const QString refused = writeRefusal(path);
        if (!refused.isEmpty()) {
            if (error)
                *error = refused;
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // flush() before commit(): commit() itself does not notice a buffered
    // write that fails on close (a full disk), and would rename the short
    // file over the good one.
    if (!writeWhole(file, bytes) || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

namespace {

char16_t code(char c)
{
    return char16_t(uchar(c));
}

char16_t code(QChar c)
{
    return c.unicode();
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isBlankOrLineEnd(char16_t c)
{
    return isBlank(c) || c == u'\r' || c == u'\n';
}

// Where the last line's content ends: after its last field and any blanks
// behind it, before its line end and any blank lines that follow. The
// characters of a decoded text and the bytes of its file agree on these.
template <class Text>
qsizetype endOfContent(const Text &text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlankOrLineEnd(code(text.at(end - 1))))
        --end;
    if (end == 0)
        return 0;
    while (end < text.size() && isBlank(code(text.at(end))))
        ++end;
    return end;
}

// A plain append only onto a file that is UTF-8 and ends in exactly one
// line end: anything else (a last line without its end, blank lines after
// it, Windows-1252 text from an older installation) would give a file that
// reads back otherwise. Such a file is rewritten whole, in UTF-8, with the
// new line at its end.
bool takesPlainAppend(const QByteArray &old)
{
    const qsizetype end = endOfContent(old);
    const QByteArray tail = old.mid(end);
    bool utf8 = true;
    decodeText(old, &utf8);
    return utf8 && (old.isEmpty() || (end > 0 && (tail == "\r\n" || tail == "\n")));
}

QStringList rewrittenWithLine(const QByteArray &old, const QString &line)
{
    const QString text = decodeText(old);
    const qsizetype textEnd = endOfContent(text);
    QStringList lines;
    if (textEnd > 0)
        lines << text.left(textEnd) + QStringLiteral("\r\n");
    lines << line;
    return lines;
}

} // namespace

QByteArray bytesWithLine(const QByteArray &old, const QString &line)
{
    if (takesPlainAppend(old))
        return old + line.toUtf8();
    return rewrittenWithLine(old, line).join(QString()).toUtf8();
}

bool appendLine(const QString &path, const QString &line, QString *error)
{
    QByteArray old;
    if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && !readWholeFile(path, old, error))
        return false;
    // Written whole beside the old file and renamed over it: an append in
    // place can be cut by a kill where its bytes cross a page.
    return rewriteBytes(path, bytesWithLine(old, line), error);
}

QString fileError(const QString &path, const QString &why)
{
    return QCoreApplication::translate("DataFiles", "%1: %2", "a file, then what is wrong with it").arg(path, why);
}

RecordsRead readRecords(const QString &path, int limit, const QString &noun,
                        const std::function<bool(RecordReader &)> &readOne)
{
    RecordsRead result;
    RecordReader reader;
    QString why;
    if (!RecordReader::open(path, reader, &why)) {
        result.error = fileError(path, why);
        return result;
    }
    for (int count = 0; !reader.atEnd(); ++count) {
        if (limit >= 0 && count >= limit) {
            result.tooMany = true;
            result.error = fileError(path, QCoreApplication::translate("DataFiles",
                                                                       "more than %1 %2").arg(limit).arg(noun));
            return result;
        }
        if (!readOne(reader)) {
            result.error = fileError(path, reader.errorString());
            return result;
        }
    }
    result.complete = true;
    return result;
}

} // namespace store
