/*
 * Routes every file and folder choice through choose. choose calls the handler a test installed,
 * or else shows a Qt file dialog over the active window. The public calls only work out where the
 * dialog starts.
 */
#include "gui/widgets/filedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace ui {
namespace {
// An empty std::function tests false, so until a handler is set, real dialogs are shown.
FileDialogHandler g_handler;

QString showRealDialog(FileDialogMode mode, const QString &title, const QString &start, const QString &filter)
{
    QWidget *parent = QApplication::activeWindow();
    if (mode == FileDialogMode::Folder)
        return QFileDialog::getExistingDirectory(parent, title, start);
    return mode == FileDialogMode::Save ? QFileDialog::getSaveFileName(parent, title, start, filter)
                                        : QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString choose(FileDialogMode mode, const QString &title, const QString &start, const QString &filter)
{
    if (g_handler)
        return g_handler(mode, title, start, filter);
    return showRealDialog(mode, title, start, filter);
}
} // namespace

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is unknown or not yet created falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        return QDir::homePath();
    return folder;
}

QString getSaveFileName(const QString &title, const QString &suggestedName, const QString &filter)
{
    // The suggested name is joined to the folder, so "fuel.csv" becomes a path inside the
    // documents folder and the dialog opens with that name filled in.
    return choose(FileDialogMode::Save, title, QDir(documentsFolder()).filePath(suggestedName), filter);
}

QString getOpenFileName(const QString &title, const QString &filter)
{
    return choose(FileDialogMode::Open, title, documentsFolder(), filter);
}

QString getExistingFolder(const QString &title, const QString &start)
{
    // An empty start is refused on its own test, because QDir of an empty path is the current
    // folder, which exists.
    return choose(FileDialogMode::Folder, title, QDir(start).exists() && !start.isEmpty() ? start : documentsFolder(),
                  QString());
}

FileDialogHandler setFileDialogHandler(FileDialogHandler handler)
{
    // The old handler is returned so that the caller can put it back afterwards.
    FileDialogHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

} // namespace ui
