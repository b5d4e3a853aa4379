#pragma once
// Every file chooser of the program goes through these two calls, so that a
// test can answer them by replacing the handler.
#include <QString>
#include <functional>

namespace ui {

enum class FileDialogMode { Save, Open, Folder };

// The owner's documents folder, or the home folder when there is none: the
// working folder is the program's own data folder, not a place for the
// owner's files.
QString documentsFolder();

// A file name chosen to save under, starting in the documents folder with
// the suggested name; "" when the owner cancels.
QString getSaveFileName(const QString &title, const QString &suggestedName, const QString &filter);
// An existing file chosen to open, starting in the documents folder; "" when
// the owner cancels.
QString getOpenFileName(const QString &title, const QString &filter);

// An existing folder, starting at `start` (or the documents folder when it
// is not one); "" when the owner cancels.
QString getExistingFolder(const QString &title, const QString &start);

// Takes the mode, the title, the starting path (the folder, or the folder
// with the suggested name) and the filter; returns the chosen path or "".
using FileDialogHandler =
    std::function<QString(FileDialogMode mode, const QString &title, const QString &start, const QString &filter)>;
// Replaces the handler (an empty one restores real dialogs); returns the old one.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);

} // namespace ui
