#include "store/datafiles.h"

#include "store/recordline.h"

#include <QFile>
#include <QSaveFile>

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

bool rewriteBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // flush() before commit(): commit() itself does not notice a buffered
    // write that fails on close (a full disk), and would rename the short
    // file over the good one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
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

bool appendLine(const QString &path, const QString &line, QString *error)
{
    QFile file(path);
    // Unbuffered, so that a failed write leaves nothing pending that close()
    // could add after the half line has been taken back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 oldSize = file.size();
    const QByteArray bytes = line.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        // Take back a half-written line so that the next reader still sees
        // whole records.
        file.resize(oldSize);
        file.close();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString fileError(const QString &path, const QString &why)
{
    return path + QStringLiteral(": ") + why;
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
            result.error = fileError(path, QStringLiteral("more than %1 %2").arg(limit).arg(noun));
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
