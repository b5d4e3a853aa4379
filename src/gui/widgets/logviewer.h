#pragma once
// The one shape of the two log viewers, fuel and maintenance: the log in a
// read-only grid, a picked entry deleted after a question, the printed
// report, export, import and taking the last import back, and the way back to the main screen. What tells
// one log from the other each viewer gives: its texts, how it reads, shows,
// compares, rewrites and prints its log.
#include "core/store/loglimit.h"
#include "gui/widgets/forms.h"

#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QTableView;

namespace ui {

class LogModel;
class LogSortFilter;

struct LogViewerTexts {
    QString title;        // "Fuel Usage Log", above the grid
    QString printCaption; // "Print Fuel Usage Log"
    QString gridName;     // the grid's objectName
    QString gridFormat;   // its columns' widths and alignment, as makeGrid takes them
    QStringList headings; // the columns' headings, in the vehicle's units
    QString loadError;    // the log cannot be read, or not rewritten
    QString notReadWhole; // a deletion from a log that was not read whole
    store::LogWords words; // the log's name and limit in the messages about it
    int odometerColumn = 1; // the grid's first order, until the owner picks another
};

class LogViewer : public Form {
    Q_OBJECT
public:
    // How many grid rows hold an entry, and whether the current row is
    // picked, however it was reached (a click, the arrow keys, Enter).
    int GridRow() const { return m_gridRow; }
    bool GridClicked() const;

    // The entry (from 1, in the order the viewer gave its rows) shown in
    // grid row `row` (from 0, of the rows the filter shows), whatever the
    // order the owner sorted by; 0 for none.
    int entryOfRow(int row) const;
    // Shows only the rows in which the text stands (a date also as typed in
    // any form parseDate reads); an empty text shows every row.
    void filterRows(const QString &text);

    void rowClicked();
    void print();
    void returnToVehicle();
    void deleteSelectedEntry();
    virtual void exportLog() = 0;
    virtual void importLog() = 0;
    // Takes back the log's last import while nothing was recorded after it.
    virtual void undoImport() = 0;

protected:
    // The texts name the vehicle's units where they need to.
    LogViewer(const QString &name, LogViewerTexts texts);
    void load() override;

    QTableView *grid() const { return m_grid; }
    // Beside the grid: room for what a viewer shows with it.
    QHBoxLayout *body() const { return m_body; }
    // The grid holds `count` entries of a log read whole or not; the viewer
    // keeps what cellText shows of them, row r entry r + 1, then calls
    // rowsFilled.
    void setRows(int count, bool complete);
    // What the grid shows of the entry in row `row` (from 0) in a column;
    // asked whenever the grid needs it, so it is made from what the viewer
    // keeps, and empty for a row it does not have.
    virtual QString cellText(int row, int column) const = 0;
    // Shows the rows afresh: fits the columns and puts the rows in the
    // order the owner last chose (by odometer at first), keeping the filter.
    void rowsFilled();
    // The width the grid's columns need side by side, as rowsFilled fitted them.
    int columnsWidth() const { return m_columnsWidth; }
    bool logComplete() const { return m_logComplete; }

    // Reads the whole log, however long, so that every entry has a row and
    // a deletion never drops one that was not shown, and shows it.
    virtual void showWholeLog() = 0;
    // Whether the entry of grid row `row` (from 1) may go; says why not.
    virtual bool mayDelete(int row);
    // Reads the file again: true when it still holds the entries shown;
    // otherwise shows the log as it is now.
    virtual bool logUnchanged() = 0;
    // Rewrites the log without the entry of row `row`, once the owner has
    // said Yes; false when the files cannot be written, with `failure` the
    // message that names the file and why.
    virtual bool deleteEntry(int row, QString &failure) = 0;
    // After the row has left the grid; the other rows keep their texts
    // unless the viewer calls rowsFilled.
    virtual void entryDeleted();
    // The printed report, once the owner has the printer ready.
    virtual void printReport() = 0;

private:
    const LogViewerTexts m_texts;
    LogModel *m_log = nullptr;
    LogSortFilter *m_rows = nullptr; // m_log in the owner's order and filter
    QTableView *m_grid = nullptr;
    QLineEdit *m_filter = nullptr;
    QHBoxLayout *m_body = nullptr;
    int m_gridRow = 0;
    int m_columnsWidth = 0;
    // Deleting rewrites the file, so a log that could not be read whole
    // must not be rewritten.
    bool m_logComplete = false;
};

} // namespace ui
