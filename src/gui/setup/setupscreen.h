#pragma once
// The five setup screens, one screen made from a table of the four phases:
// rows of boxes indexed by catalogue item number, loading from the wizard's
// Schedule, Check_Focus, the reports of a failed check, help, and the chain
// to the next screen. Each keeps the objectName of its phase
// (frmRoutMaint1, frmRoutMaint2, frmOtherMaint, frmFluidCheck, frmNonRoutMaint).
#include "core/setup/phases.h"
#include "gui/setup/wizard.h"
#include "gui/widgets/forms.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A last-serviced mileage box takes as many digits as the mileage boxes of
// the update dialogs, so that every mileage they store can be shown whole.
constexpr int kLastMileageLength = 7;

// One item of a setup screen and the boxes it has (a length of 0: no box).
struct SetupRow {
    int item = 0;
    // nullptr: the owner's own item, txtadd_own in its place. A caption that
    // is a catalogue description (store::isCatalogueDescription) is written
    // plain and shown as the catalogue translates it; the screen's own
    // captions are marked for translation here.
    const char *caption = nullptr;
    int monthLength = 0;           // txtdate_inc
    int mileLength = 0;            // txtmi_inc
    int lastMiLength = 0;          // txtlast_mi
    bool lastDate = false;         // txtlast_date "/" txtlast_year
};

// Rows that stand under one set of column headings.
struct SetupSection {
    bool itemHeading = true; // "SERVICE ITEM" above the first column
    QList<SetupRow> rows;
};

struct SetupScreenLayout {
    QString name;
    QString frameCaption;
    QString continueCaption;
    QString helpFile;
    const char *orLabel = QT_TRANSLATE_NOOP("SetupScreen", "-OR-");
    // The texts above the rows, in a vehicle's units (none: no texts).
    QStringList (*instructions)(const store::VehicleUnits &) = nullptr;
    QList<SetupSection> sections;
    bool fixedBorder = false;
    // Whether a too-short own description takes the focus (Phase IV only).
    bool focusShortDescription = false;
    // Whether the vehicle's units can be changed here (modification only).
    bool offerUnits = false;
    // Whether a modification is told first that every screen must be passed.
    bool modificationNotice = false;
};

namespace setup {
// The screens in the order the wizard runs them.
enum class SetupPhase { RoutineMaintenance, RoutineInspection, OtherMaintenance, FluidChecks, NonRoutineMaintenance };
} // namespace setup

class SetupScreen : public ui::Form {
    Q_OBJECT
public:
    SetupScreen(setup::SetupPhase phase, std::shared_ptr<setup::Wizard> wizard);

    setup::SetupPhase phase() const { return m_phase; }
    const setup::Wizard &wizard() const { return *m_wizard; }

    // Enables the boxes of item n when its check box is checked.
    void Check_Focus(int n);
    // Continue: store and check the items, then on to the next screen.
    void proceed();
    // "Get advice on these items..."
    void showAdvice();
    // Cancel (and Escape, and the window's close button): leaves the setup
    // once the owner has said so, dropping what these screens changed.
    void cancel();

protected:
    void load() override;
    void closeEvent(QCloseEvent *event) override;
    void unloading() override;

private:
    struct RowControls {
        QCheckBox *check = nullptr;
        QLineEdit *monthInc = nullptr;
        QLineEdit *mileInc = nullptr;
        QLineEdit *lastMi = nullptr;
        QLineEdit *lastMonth = nullptr;
        QLineEdit *lastYear = nullptr;
        QLineEdit *own = nullptr;
        QList<QLineEdit *> boxes() const;
    };

    // The owner said Yes to leaving.
    bool m_leaving = false;
    // Asks whether the owner means to leave the setup.
    bool confirmLeaving();

    void loadRows();
    // Every item passed: on to the next screen, or after the last one the
    // schedule file is written and the wizard is finished.
    void finish();
    void addSection(QGridLayout *grid, const SetupSection &section);
    QLineEdit *addBox(const QString &family, int item, int length, const QString &itemName);
    setup::ScreenBoxes readBoxes() const;
    QLineEdit *boxOf(const setup::Refusal &refusal) const;
    void report(const setup::Refusal &refusal);
    // The owner picked other units: asks, converts the vehicle's files and
    // shows the schedule again in the new units.
    void unitsChosen(int row);
    void showUnits();
    // The texts that name a unit: instructions, headings, what the boxes
    // announce.
    void sayUnits(const store::VehicleUnits &units);

    const setup::SetupPhase m_phase;
    const std::shared_ptr<setup::Wizard> m_wizard;
    SetupScreenLayout m_layout;
    QGroupBox *m_frame = nullptr;
    QMap<int, RowControls> m_rows;
    int m_labels = 0;
    QPushButton *m_continueButton = nullptr;
    QComboBox *cbounits = nullptr;
    QList<QLabel *> m_instructions;
    QList<QLabel *> m_intervalHeadings;
    QList<QLabel *> m_lastMileageHeadings;
};
