/*
 * Writes an export's CSV text to a path once ui::fs::dataFolderTargetProblem finds nothing against
 * it. A regular file, or a path not there yet, goes through writeCsvFile; any other node that
 * already exists is opened where it stands and gets the text as UTF-8.
 */
#include "core/transfer/exportfile.h"

#include "core/platform/filesystem.h"
#include "core/store/datafiles.h"
#include "core/transfer/tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace transfer {

bool writeExportFile(const QString &path, const QString &csv, QString *error)
{
    if (const QString problem = ui::fs::dataFolderTargetProblem(path); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const QFileInfo target(path);
    // A path that does not exist yet counts as a new regular file.
    if (!target.exists() || target.isFile())
        return writeCsvFile(path, csv, error);
    // A pipe, a terminal or a device: its reader is waiting on this very node.
    QFile file(path);
    const QByteArray bytes = csv.toUtf8();
    // No temporary file and no rename here, so the reader already holding this node gets the
    // bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !store::writeWhole(file, bytes)) {
        if (error)
            *error = store::fileError(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace transfer
