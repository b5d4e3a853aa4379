#pragma once
// objectName: frmimport
// The screens' side of the CSV transfer: export to a chosen file, and the
// import preview through which rows reach a log only when the owner confirms.
#include "core/store/registry.h"
#include "core/store/units.h"
#include "core/transfer/importing.h"
#include "core/transfer/tables.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace transfer {

// Asks for a file in the owner's documents folder and writes the vehicle's
// table there; a failure says so and leaves no file behind.
void exportWithDialog(Table table, const store::CurrentVehicleState &vehicle);

// Asks for a CSV file and shows its preview over `owner`; `added` runs after
// the log has been rewritten with the accepted rows.
void importWithDialog(QWidget *owner, LogKind kind, const QString &stem, const QString &vehicle,
                      std::function<void()> added);

// Takes back the last import into the log of `kind` after the owner says
// Yes, or says plainly why it cannot; `undone` runs once the log is as it
// was before it.
void undoImportWithQuestion(LogKind kind, const QString &stem, std::function<void()> undone);

// The preview: accepted rows, the rows to check (ticked: added), refused
// rows with their line and reason, notes, a column picker for every column
// the log needs, and the order of the dates, the vehicle or the meaning of
// a plain price column where the file leaves them open, and whether the tank
// was full where an imported history starts. Its contents scroll, its
// buttons stay in view.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(std::unique_ptr<Import> import, QString fileName, const QString &vehicle,
                        std::function<void()> added);

    void importRows();
    void cancel();

private:
    void fill();
    // "Column for date:" and the like, the volume in the vehicle's units.
    QString columnCaption(Need need) const;
    void fillChecks();

    std::unique_ptr<Import> m_import;
    std::function<void()> m_added;
    QLabel *lblsummary;
    QList<QComboBox *> m_pickers;
    QFormLayout *m_choices;
    QComboBox *cbodateorder, *cbovehicle, *cboprice;
    QCheckBox *chkfullatstart;
    QTableWidget *grdaccepted, *grdrefused;
    QLabel *m_checkLabel;
    QListWidget *lstcheck, *lstnotes;
    QPushButton *cmdImport, *cmdCancel;
};

} // namespace transfer
