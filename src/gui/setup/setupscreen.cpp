/*
 * Builds and runs the chain of five setup screens, one per SetupPhase, each laid out from a
 * SetupScreenLayout of catalogue item rows: a check box, an optional own description, and month,
 * distance and last-serviced boxes. loadRows fills the boxes from the wizard's session schedule.
 * On Continue, readBoxes gathers them and the phase's store-and-check function writes them into
 * that schedule, or returns a refusal that report marks on a box. finish then unloads the screen
 * and opens the next phase; after the last phase it records the schedule through the open vehicle
 * and calls the wizard's finished callback. The first screen's units drop-down converts the stored
 * vehicle at once.
 */
#include "gui/setup/setupscreen.h"

#include "gui/app/helpviewer.h"
#include "core/setup/unitchange.h"
#include "core/store/catalogue.h"
#include "gui/widgets/procedures.h"
#include "core/store/values.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The length limit of an own item's description box. It is also the least number of stored
// characters loadRows puts into that box.
constexpr int kOwnDescriptionLength = 50;

// The background given to a box named in a refusal.
const QColor kRed(255, 0, 0);

QLabel *boldLabel(QWidget *parent, const QString &name, const QString &caption)
{
    QLabel *label = ui::makeLabel(parent, name, caption);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The narrowest width at which a text breaks into no more than two lines.
int twoLineWidth(const QFontMetrics &fm, const QString &text)
{
    // Tries every break between two words and keeps the split whose longer line is shortest. For
    // "Increment (Months)" there is one break, giving "Increment" and "(Months)", so the width is
    // the wider of those two. The unbroken text is the starting candidate, so a single word is its
    // own width.
    const QStringList words = text.split(QLatin1Char(' '));
    int best = fm.horizontalAdvance(text);
    for (qsizetype i = 1; i < words.size(); ++i) {
        const int first = fm.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' ')));
        const int second = fm.horizontalAdvance(words.mid(i).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    // A small margin so that the computed width does not make the label wrap a third time.
    return best + 4;
}

QString fourDigitYear(int year)
{
    // Pads to four digits with zeros, so year 999 shows as "0999".
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QStringList routineMaintenanceInstructions(const store::VehicleUnits &units)
{
    const QString example = store::byUnits(
        units,
        QCoreApplication::translate("SetupScreen", "Example: the default setting for \"Change oil and replace filter\" "
                                                   "is every 6 months or %1 miles; last serviced at %2 miles"),
        QCoreApplication::translate("SetupScreen", "Example: the default setting for \"Change oil and replace filter\" "
                                                   "is every 6 months or %1 km; last serviced at %2 km"));
    // Two texts, one label each: the constructor counts them from a call with default units and
    // creates that many labels. The example's two distances go through scaledDistance for the
    // units chosen.
    return {store::byUnits(
                units,
                QCoreApplication::translate(
                    "SetupScreen",
                    "To select or deselect service items, click the check box on the left of the service "
                    "item. If an item is selected, you may enter a new value in the text box. Press the TAB "
                    "key or click the mouse to move forward to the next text box. Note that both month and "
                    "mileage increments are required. Do not use commas or decimal points. "),
                QCoreApplication::translate(
                    "SetupScreen",
                    "To select or deselect service items, click the check box on the left of the service "
                    "item. If an item is selected, you may enter a new value in the text box. Press the TAB "
                    "key or click the mouse to move forward to the next text box. Note that both month and "
                    "odometer reading increments are required. Do not use commas or decimal points. ")),
            example.arg(store::scaledDistance(3000, units)).arg(store::scaledDistance(0, units))};
}

// Only this layout offers the units drop-down and the notice that every screen must be passed;
// fixedBorder keeps the window at its layout's size. A row with a nullptr caption becomes an item
// whose description the owner types.
SetupScreenLayout routineMaintenanceLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmRoutMaint1");
    l.frameCaption = QCoreApplication::translate("SetupScreen", "Phase 1 -- Routine Maintenance Setup");
    l.continueCaption = QCoreApplication::translate("SetupScreen", ">> Continue Phase I Setup >>");
    l.helpFile = QStringLiteral("rout1.txt");
    l.fixedBorder = true;
    l.offerUnits = true;
    l.modificationNotice = true;
    l.instructions = routineMaintenanceInstructions;
    l.sections = {{true,
                   {{1, "Change oil and replace filter", 2, 4, kLastMileageLength},
                    {2, "Replace timing belt ", 2, 6, kLastMileageLength},
                    {3, "Replace air cleaner element and/or breather filter", 2, 5, kLastMileageLength},
                    {4, "Replace spark plugs / check timing (tune-up)", 2, 6, kLastMileageLength},
                    {5, "Replace fuel filter/inspect fuel system", 2, 6, kLastMileageLength},
                    {6, nullptr, 2, 6, kLastMileageLength}}}};
    return l;
}

SetupScreenLayout routineInspectionLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmRoutMaint2");
    l.frameCaption = QCoreApplication::translate("SetupScreen", "Phase 1 -- Routine Inspection Setup");
    l.continueCaption = QCoreApplication::translate("SetupScreen", ">> Continue with Phase II Setup >>");
    l.helpFile = QStringLiteral("rout2.txt");
    // Marked for translation only; addSection translates it with tr() when it places the label
    // between a month box and a distance box.
    l.orLabel = QT_TRANSLATE_NOOP("SetupScreen", "- OR -");
    // Captions that are catalogue descriptions are shown through store::shownDescription, and the
    // others through tr(). That is why only some of them carry QT_TRANSLATE_NOOP.
    l.sections = {{true,
                   {{7, QT_TRANSLATE_NOOP("SetupScreen", "Inspect or replace front and rear brakes; Inspect all braking components"), 2, 6, kLastMileageLength},
                    {8, "Inspect steering system and suspension components for wear", 2, 6, kLastMileageLength},
                    {9, "Inspect entire exhaust system for leaks ", 2, 6, kLastMileageLength},
                    {10, "Inspect and test air conditioning system ", 2, 6, kLastMileageLength},
                    {11, nullptr, 2, 6, kLastMileageLength}}}};
    return l;
}

SetupScreenLayout otherMaintenanceLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmOtherMaint");
    l.frameCaption = QCoreApplication::translate("SetupScreen", "Phase II -- Other Maintenance Items Setup");
    l.continueCaption = QCoreApplication::translate("SetupScreen", ">> Continue to Phase II Setup  >>");
    l.helpFile = QStringLiteral("rout3.txt");
    // Two sections share one grid, so the tire rotation row gets its own headings below the rows
    // above it.
    l.sections = {{true,
                   {{12, "Check operation of all lights and horn", 2, 0, 0, true},
                    {13, "Replace windshield wiper blades", 2, 0, 0, true},
                    {15, "Wax/polish exterior, clean interior", 2, 0, 0, true},
                    {16, nullptr, 2, 0, 0, true}}},
                  {false, {{setup::kTireRotation, "Rotate tires and check air pressure  ", 0, 6, kLastMileageLength}}}};
    return l;
}

SetupScreenLayout fluidChecksLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmFluidCheck");
    l.frameCaption = QCoreApplication::translate("SetupScreen", "Phase III -- Fluid level checks setup");
    l.continueCaption = QCoreApplication::translate("SetupScreen", ">> Continue to Phase IV Setup >>");
    l.helpFile = QStringLiteral("rout4.txt");
    l.sections = {{true,
                   {{17, QT_TRANSLATE_NOOP("SetupScreen", "Check wiper/washer fluid level every"), 2, 6},
                    {18, QT_TRANSLATE_NOOP("SetupScreen", "Check power steering fluid level every"), 2, 6},
                    {19, QT_TRANSLATE_NOOP("SetupScreen", "Check oil level every"), 2, 6},
                    {20, QT_TRANSLATE_NOOP("SetupScreen", "Check antifreeze/coolant level every"), 2, 6},
                    {21, QT_TRANSLATE_NOOP("SetupScreen", "Check transmission/differential fluid level every"), 2, 6},
                    {22, QT_TRANSLATE_NOOP("SetupScreen", "Check brake/clutch fluid level every"), 2, 6},
                    {23, nullptr, 2, 6}}}};
    return l;
}

SetupScreenLayout nonRoutineMaintenanceLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmNonRoutMaint");
    l.frameCaption = QCoreApplication::translate("SetupScreen", "Phase IV -- Non Routine Maintenance Setup");
    l.continueCaption = QCoreApplication::translate("SetupScreen", ">> Finish Setup >>");
    l.helpFile = QStringLiteral("rout5.txt");
    l.focusShortDescription = true;
    l.sections = {{true,
                   {{24, QT_TRANSLATE_NOOP("SetupScreen", "Inspect or replace spark plug wires after every"), 0, 6, kLastMileageLength},
                    {25, QT_TRANSLATE_NOOP("SetupScreen", "Inspect or replace distributor cap and rotor after every"), 0, 6, kLastMileageLength},
                    {26, QT_TRANSLATE_NOOP("SetupScreen", "Inspect emission system; replace PCV valve if necessary every"), 0, 6, kLastMileageLength},
                    {27, QT_TRANSLATE_NOOP("SetupScreen", "Replace oxygen sensor after every "), 0, 6, kLastMileageLength},
                    {28, QT_TRANSLATE_NOOP("SetupScreen", "Replace transmission fluid and filter every "), 0, 6, kLastMileageLength},
                    {29, QT_TRANSLATE_NOOP("SetupScreen", "Replace thermostat every"), 0, 6, kLastMileageLength},
                    {30, QT_TRANSLATE_NOOP("SetupScreen", "Clean and repack front and/or rear wheel bearings every "), 0, 6, kLastMileageLength},
                    {31, QT_TRANSLATE_NOOP("SetupScreen", "Check/replace drivebelts and hoses every"), 0, 6, kLastMileageLength},
                    {32, "Flush engine cooling system", 0, 6, kLastMileageLength},
                    {33, "Check C/V boots, steering boots, and all rubber suspension seals", 0, 6, kLastMileageLength},
                    {34, "Flush brake fluid", 0, 6, kLastMileageLength},
                    {35, nullptr, 0, 6, kLastMileageLength}}}};
    return l;
}

// One phase's screen: its layout, its order of storing and checking, and
// the screen that follows it (none after the last).
struct PhaseScreen {
    // Builds the screen's layout; called for every screen of this phase.
    SetupScreenLayout (*layout)();
    // Writes the boxes into the schedule and checks them, returning a refusal when a box is not
    // accepted.
    setup::Refusal (*storeAndCheck)(store::Schedule &, const setup::ScreenBoxes &, const setup::SetupContext &);
    // Empty only for the last phase, which makes finish record the schedule instead of opening
    // another screen.
    std::optional<setup::SetupPhase> next;
};

const PhaseScreen &phaseScreen(setup::SetupPhase phase)
{
    using setup::SetupPhase;
    // Indexed by int(phase), so the rows must stay in the order of SetupPhase's values. Each row's
    // next is the phase of the row after it.
    static const PhaseScreen table[] = {
        {routineMaintenanceLayout,
         [](store::Schedule &s, const setup::ScreenBoxes &b, const setup::SetupContext &c) {
             return setup::continuePhaseI(s, b, setup::kRoutineMaintenance, c);
         },
         SetupPhase::RoutineInspection},
        {routineInspectionLayout,
         [](store::Schedule &s, const setup::ScreenBoxes &b, const setup::SetupContext &c) {
             return setup::continuePhaseI(s, b, setup::kRoutineInspection, c);
         },
         SetupPhase::OtherMaintenance},
        {otherMaintenanceLayout, setup::continuePhaseII, SetupPhase::FluidChecks},
        {fluidChecksLayout, setup::continuePhaseIII, SetupPhase::NonRoutineMaintenance},
        {nonRoutineMaintenanceLayout, setup::continuePhaseIV, std::nullopt},
    };
    // Not bounds-checked; phase must be one of the five rows above.
    return table[int(phase)];
}


} // namespace

QList<QLineEdit *> SetupScreen::RowControls::boxes() const
{
    QList<QLineEdit *> out;
    // A fixed order that skips the boxes a row lacks. Every user of the list, which enables, names
    // and reads boxes, relies on the null ones being left out.
    for (QLineEdit *box : {monthInc, mileInc, lastMi, lastMonth, lastYear, own}) {
        if (box)
            out << box;
    }
    return out;
}

// The layout function runs twice: once for the object name the Form base needs before members
// exist, and once for the copy kept in m_layout.
SetupScreen::SetupScreen(setup::SetupPhase phase, std::shared_ptr<setup::Wizard> wizard)
    : ui::Form(phaseScreen(phase).layout().name), m_phase(phase), m_wizard(std::move(wizard)),
      m_layout(phaseScreen(phase).layout())
{
    const SetupScreenLayout &layout = m_layout;
    // A screen of the vehicle it sets up, as long as the vehicle is open.
    followVehicle(this, m_wizard->openVehicle());
    setWindowTitle(tr("TVN - Setup"));
    // Custom hints give a title, a system menu and a close button; the close button goes through
    // closeEvent like Cancel.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_frame = ui::makeFrame(this, QStringLiteral("Frame1"), layout.frameCaption);
    QGroupBox *frame = m_frame;
    auto *inside = new QVBoxLayout(frame);
    // Their texts name units: said by loadRows().
    if (layout.instructions) {
        // Called with default units only to count the texts; sayUnits fills the labels once the
        // vehicle's units are known.
        for (qsizetype i = 0; i < layout.instructions({}).size(); ++i) {
            m_instructions << ui::makeLabel(frame, QStringLiteral("Label%1").arg(++m_labels), QString());
            inside->addWidget(m_instructions.last());
        }
    }
    if (layout.offerUnits) {
        auto *row = new QHBoxLayout;
        QLabel *caption = ui::makeLabel(frame, QStringLiteral("lblunits"), tr("Units of this vehicle:"));
        caption->setWordWrap(false);
        cbounits = ui::makeDropDown(frame, QStringLiteral("cbounits"));
        for (const store::VehicleUnits &choice : store::unitChoices())
            cbounits->addItem(store::unitChoiceText(choice));
        caption->setBuddy(cbounits);
        cbounits->setAccessibleName(tr("Units of this vehicle"));
        row->addWidget(caption);
        row->addWidget(cbounits);
        row->addStretch(1);
        inside->addLayout(row);
        // activated fires only on the owner's choice, not on setCurrentIndex, so showUnits can set
        // or reset the drop-down without starting a conversion.
        connect(cbounits, &QComboBox::activated, this, &SetupScreen::unitsChosen);
    }
    // One grid for all sections, so that their columns line up.
    auto *grid = new QGridLayout;
    // Column 0, the item captions, takes the spare width, so the box columns stay narrow.
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(0, 1);
    inside->addLayout(grid);
    for (const SetupSection &section : layout.sections)
        addSection(grid, section);
    // A window made taller keeps its rows together at the top.
    inside->addStretch(1);

    // The buttons belong to the window, below the frame, not inside the grid.
    m_continueButton = ui::makeButton(this, QStringLiteral("Command1"), layout.continueCaption);
    auto *adviceButton = ui::makeButton(this, QStringLiteral("Command2"),
                                    tr("Get advice on these items..."));
    auto *cancelButton = ui::makeButton(this, QStringLiteral("cmdCancel"), tr("Cancel"));
    // Left to right: help, Cancel, then the continue button.
    QWidget::setTabOrder(adviceButton, cancelButton);
    QWidget::setTabOrder(cancelButton, m_continueButton);
    // Escape cancels, which asks before anything is dropped.
    ui::setDefaultAndCancel(this, m_continueButton, cancelButton);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(adviceButton);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_continueButton);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);
    // With SetFixedSize the window takes its layout's size and cannot be resized.
    if (layout.fixedBorder)
        outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_continueButton, &QPushButton::clicked, this, &SetupScreen::proceed);
    connect(adviceButton, &QPushButton::clicked, this, &SetupScreen::showAdvice);
    // The standard help key opens the same advice as the button.
    ui::setStandardKey(adviceButton, QKeySequence::HelpContents);
    connect(cancelButton, &QPushButton::clicked, this, &SetupScreen::cancel);
}

// Unloads only after the owner says Yes. The close that follows finds m_leaving set and does not
// ask again.
void SetupScreen::cancel()
{
    if (confirmLeaving())
        ui::Unload(this);
}

bool SetupScreen::confirmLeaving()
{
    // A new vehicle is registered already, with its estimated schedule; a
    // modified one keeps the schedule it had.
    const QString question = m_wizard->NewVehicleSetup
        ? tr("Leave the setup of this vehicle? It stays on the list with its estimated schedule; "
             "Modify Setup changes it later.")
        : m_wizard->unitsChanged
        ? tr("Leave Modify Setup? The other changes made on these screens are dropped; the change of units "
             "stays, as it was stored when you confirmed it.")
        : tr("Leave Modify Setup? The changes made on these screens are dropped.");
    // DefaultButton2 makes No the default, so Enter does not drop the screens. The answer is kept
    // because closeEvent and unloading read it.
    m_leaving = ui::showMessage(question, ui::YesNo | ui::DefaultButton2) == ui::Yes;
    return m_leaving;
}

void SetupScreen::closeEvent(QCloseEvent *event)
{
    // The window's close button is the owner's Cancel; an unload by the
    // program (another vehicle opened, the end) asks nothing.
    if (isLoaded() && !m_leaving && !confirmLeaving()) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

void SetupScreen::unloading()
{
    // Back to the vehicle's main screen, which reads the schedule as it was.
    if (m_leaving && !m_wizard->NewVehicleSetup && m_wizard->finished) {
        const std::shared_ptr<setup::Wizard> wizard = m_wizard;
        wizard->finished(*wizard->vehicle);
    }
}

QLineEdit *SetupScreen::addBox(const QString &family, int item, int length, const QString &itemName)
{
    // Named from its column family and the item number. The two properties set next are what
    // sayUnits uses to name the box.
    QLineEdit *box = ui::makeTextBox(m_frame, ui::arrayName(family, item), length);
    // The column headings are no labels of the boxes: a box announces its
    // item and its column (said by sayUnits()).
    box->setProperty("itemName", itemName);
    box->setProperty("column", family);
    // Boxes of one column share a width, whatever their own limit.
    const int digits = family == QLatin1String("txtlast_year") ? 4 : length <= 2 ? 2 : kLastMileageLength;
    const QFontMetrics fm(box->font());
    box->setFixedWidth(fm.horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 12);
    return box;
}

void SetupScreen::addSection(QGridLayout *grid, const SetupSection &section)
{
    QGroupBox *frame = m_frame;
    // Finds which columns any row of the section uses. Used columns are numbered from 1 in a fixed
    // order, and unused ones get -1. A section with month and distance boxes only gets month 1,
    // "or" 2 and distance 3.
    bool months = false, miles = false, lastMiles = false, lastDates = false;
    for (const SetupRow &row : section.rows) {
        months |= row.monthLength > 0;
        miles |= row.mileLength > 0;
        lastMiles |= row.lastMiLength > 0;
        lastDates |= row.lastDate;
    }
    int next = 1;
    const int monthCol = months ? next++ : -1;
    const int orCol = months && miles ? next++ : -1;
    const int mileCol = miles ? next++ : -1;
    const int lastMiCol = lastMiles ? next++ : -1;
    const int lastDateCol = lastDates ? next++ : -1;

    // Each section starts its columns afresh below the rows before it.
    const int headingRow = grid->count() ? grid->rowCount() : 0;
    // Returns null for a column the section does not use, so the callers below collect only
    // headings that exist.
    auto heading = [&](int col, const QString &text) -> QLabel * {
        if (col < 0)
            return nullptr;
        QLabel *label = boldLabel(frame, QStringLiteral("Label%1").arg(++m_labels), text);
        label->setAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignHCenter | Qt::AlignBottom);
        // Wide and high enough for the heading on two lines at most.
        label->setMinimumWidth(twoLineWidth(label->fontMetrics(), label->text()));
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2);
        grid->addWidget(label, headingRow, col);
        return label;
    };
    if (section.itemHeading)
        heading(0, tr("SERVICE ITEM"));
    heading(monthCol, tr("Increment (Months)"));
    // Kept so that sayUnits can replace these texts with the wording for the vehicle's units; the
    // wording given here is replaced.
    if (QLabel *label = heading(mileCol, tr("Increment (Miles)")))
        m_intervalHeadings << label;
    if (QLabel *label = heading(lastMiCol, tr("Last Serviced (Mileage)")))
        m_lastMileageHeadings << label;
    heading(lastDateCol, tr("Date Last Serviced (mm/yyyy)"));

    int r = headingRow + 1;
    for (const SetupRow &row : section.rows) {
        const int n = row.item;
        RowControls c;
        // A caption that names a catalogue item is the catalogue's own text,
        // translated once with it; the others are this screen's.
        const QString caption = !row.caption ? QString()
                                : store::isCatalogueDescription(QString::fromUtf8(row.caption))
                                    ? store::shownDescription(QString::fromUtf8(row.caption))
                                    : tr(row.caption);
        // The name used in every accessible name of the row's boxes; an own item is called by its
        // role because it has no caption.
        const QString itemName = row.caption ? caption.simplified() : tr("Your own service item");
        // A captioned item shows its text on the check box. An own item has a bare check box with
        // a description box beside it in the same cell.
        if (row.caption) {
            c.check = ui::makeCheckBox(frame, ui::arrayName(QStringLiteral("chk1"), n), caption);
            grid->addWidget(c.check, r, 0);
        } else {
            c.check = ui::makeCheckBox(frame, ui::arrayName(QStringLiteral("chk1"), n), QString());
            c.check->setAccessibleName(itemName);
            c.own = ui::makeTextBox(frame, ui::arrayName(QStringLiteral("txtadd_own"), n), kOwnDescriptionLength);
            c.own->setAccessibleName(tr("%1, description").arg(itemName));
            c.own->setMinimumWidth(c.own->fontMetrics().averageCharWidth() * 30);
            auto *cell = new QHBoxLayout;
            cell->addWidget(c.check);
            cell->addWidget(c.own, 1);
            grid->addLayout(cell, r, 0);
        }
        if (row.monthLength > 0) {
            c.monthInc = addBox(QStringLiteral("txtdate_inc"), n, row.monthLength, itemName);
            grid->addWidget(c.monthInc, r, monthCol, Qt::AlignHCenter);
        }
        // The "or" label stands only where a row has both a month and a distance box.
        if (row.monthLength > 0 && row.mileLength > 0) {
            QLabel *orLabel = ui::makeLabel(frame, QStringLiteral("Label%1").arg(++m_labels), tr(m_layout.orLabel));
            orLabel->setWordWrap(false);
            grid->addWidget(orLabel, r, orCol, Qt::AlignHCenter);
        }
        if (row.mileLength > 0) {
            c.mileInc = addBox(QStringLiteral("txtmi_inc"), n, row.mileLength, itemName);
            grid->addWidget(c.mileInc, r, mileCol, Qt::AlignHCenter);
        }
        if (row.lastMiLength > 0) {
            c.lastMi = addBox(QStringLiteral("txtlast_mi"), n, row.lastMiLength, itemName);
            grid->addWidget(c.lastMi, r, lastMiCol, Qt::AlignHCenter);
        }
        // The last service date is split into a month box and a four-digit year box with a slash
        // between them, all in one cell.
        if (row.lastDate) {
            c.lastMonth = addBox(QStringLiteral("txtlast_date"), n, 2, itemName);
            QLabel *slash = ui::makeLabel(frame, QStringLiteral("Label%1").arg(++m_labels), QStringLiteral("/"));
            slash->setWordWrap(false);
            c.lastYear = addBox(QStringLiteral("txtlast_year"), n, 4, itemName);
            auto *cell = new QHBoxLayout;
            cell->setSpacing(4);
            cell->addStretch(1);
            cell->addWidget(c.lastMonth);
            cell->addWidget(slash);
            cell->addWidget(c.lastYear);
            cell->addStretch(1);
            grid->addLayout(cell, r, lastDateCol);
        }
        // Toggling the check box enables or disables the row's boxes.
        connect(c.check, &QCheckBox::toggled, this, [this, n] { Check_Focus(n); });
        // Keyed by item number; inserting a number already present replaces the earlier controls.
        m_rows.insert(n, c);
        ++r;
    }
}

void SetupScreen::load()
{
    // A new vehicle passes every screen anyway, so the notice is shown only when modifying.
    if (m_layout.modificationNotice && !m_wizard->NewVehicleSetup)
        ui::showMessage(tr("You must go through all of the setup screens to save your modifications."),
                        ui::Information);
    loadRows();
}

void SetupScreen::loadRows()
{
    const status::VehicleSession &vehicle = *m_wizard->vehicle;
    sayUnits(vehicle.CurrentVehicle.Units);
    showUnits();
    // A distance in km takes up to one digit more than the same in miles.
    const int extra = vehicle.CurrentVehicle.Units.metric() ? 1 : 0;
    for (const RowControls &c : std::as_const(m_rows)) {
        for (QLineEdit *box : {c.mileInc, c.lastMi}) {
            if (!box)
                continue;
            if (!box->property("milesLength").isValid())
                box->setProperty("milesLength", box->maxLength());
            box->setMaxLength(box->property("milesLength").toInt() + extra);
        }
    }
    const store::Schedule &schedule = vehicle.Schedule;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const int n = it.key();
        const RowControls &c = it.value();
        // The schedule is indexed by item number, the same number that keys m_rows.
        const store::ServiceItem &item = schedule[n];
        c.check->setChecked(item.Enabled == 1);
        // Whatever the schedule holds is shown whole, so that passing the
        // screen without a change stores it unchanged.
        if (c.monthInc)
            ui::showStoredText(c.monthInc, QString::number(item.MonthInterval));
        if (c.mileInc)
            ui::showStoredText(c.mileInc, QString::number(item.MileInterval));
        if (c.lastMi)
            ui::showStoredText(c.lastMi, QString::number(item.LastMileage));
        if (c.lastMonth) {
            ui::showStoredText(c.lastMonth, QString::number(item.LastDate.month()));
            ui::showStoredText(c.lastYear, fourDigitYear(item.LastDate.year()));
        }
        if (c.own) {
            // Blanks that only pad the field are no part of the description.
            const qsizetype keep =
                std::max<qsizetype>(kOwnDescriptionLength, store::characterCount(item.trimmedDescription()));
            const QString stored = store::firstCharacters(item.Description, keep);
            // The catalogue's own words are shown in the owner's language;
            // passed unchanged, the schedule keeps them as it holds them.
            const QString shown = store::shownDescription(item.trimmedDescription());
            // When the catalogue words have a translation, the box shows it and remembers both
            // texts. readBoxes can then send back the stored wording if the owner left the box
            // alone.
            const bool translated = shown != item.trimmedDescription();
            ui::showStoredText(c.own, translated ? shown : stored);
            c.own->setProperty("storedText", translated ? QVariant(stored) : QVariant());
            c.own->setProperty("shownText", translated ? QVariant(shown) : QVariant());
            c.own->setCursorPosition(0); // show its start, not its trailing blanks
        }
        // setChecked emits toggled only on a change, so an unchanged check state would leave the
        // boxes' enabled state as it was without this call.
        Check_Focus(n);
    }
}

void SetupScreen::sayUnits(const store::VehicleUnits &units)
{
    if (m_layout.instructions) {
        // texts.value(i) gives an empty text for a label beyond the texts returned.
        const QStringList texts = m_layout.instructions(units);
        for (qsizetype i = 0; i < m_instructions.size(); ++i)
            m_instructions.at(i)->setText(texts.value(i));
    }
    const auto say = [](QLabel *heading, const QString &text) {
        heading->setText(text);
        // The minimum width only grows, so the column keeps room for the widest heading it has
        // shown.
        heading->setMinimumWidth(std::max(heading->minimumWidth(), twoLineWidth(heading->fontMetrics(), text)));
    };
    for (QLabel *heading : std::as_const(m_intervalHeadings))
        say(heading, store::byUnits(units, tr("Increment (Miles)"), tr("Increment (km)")));
    for (QLabel *heading : std::as_const(m_lastMileageHeadings))
        say(heading, store::byUnits(units, tr("Last Serviced (Mileage)"), tr("Last Serviced (Odometer)")));
    for (const RowControls &c : std::as_const(m_rows)) {
        for (QLineEdit *box : c.boxes()) {
            const QString column = box->property("column").toString();
            // Own description boxes are not made by addBox, have no column, and keep the name the
            // constructor gave them.
            if (column.isEmpty())
                continue;
            const QString item = box->property("itemName").toString();
            QString name;
            if (column == u"txtdate_inc")
                name = tr("%1, interval in months").arg(item);
            else if (column == u"txtmi_inc")
                name = store::byUnits(units, tr("%1, interval in miles"), tr("%1, interval in kilometres")).arg(item);
            else if (column == u"txtlast_mi")
                name = store::byUnits(units, tr("%1, mileage when last serviced"),
                                      tr("%1, odometer reading when last serviced"))
                           .arg(item);
            else if (column == u"txtlast_date")
                name = tr("%1, month when last serviced").arg(item);
            else
                name = tr("%1, year when last serviced").arg(item);
            box->setAccessibleName(name);
        }
    }
    if (property("torvaneWindow").toBool())
        ui::completeForKeyboard(this);
}

void SetupScreen::showUnits()
{
    // Screens without offerUnits have no drop-down.
    if (!cbounits)
        return;
    // A new vehicle chose its units on the profile screen.
    const bool shown = !m_wizard->NewVehicleSetup;
    cbounits->setVisible(shown);
    findChild<QLabel *>(QStringLiteral("lblunits"))->setVisible(shown);
    // setCurrentIndex does not emit activated, so this also undoes a declined or failed choice
    // without converting anything.
    cbounits->setCurrentIndex(int(store::unitChoices().indexOf(m_wizard->vehicle->CurrentVehicle.Units)));
}

void SetupScreen::unitsChosen(int row)
{
    status::VehicleSession &vehicle = *m_wizard->vehicle;
    const QList<store::VehicleUnits> choices = store::unitChoices();
    // Ignores a row outside the choices, such as -1.
    if (row < 0 || row >= choices.size())
        return;
    const store::VehicleUnits from = vehicle.CurrentVehicle.Units;
    const store::VehicleUnits to = choices.at(row);
    if (to == from)
        return;
    // Another view of the same units converts nothing.
    const QString question = to.system == from.system
        ? tr("Show the fuel economy of this vehicle as %1 from now on?").arg(store::economyUnit(to))
        : tr("Change this vehicle to %1? Every odometer reading, interval and fuel-up stored for it "
             "is converted now, and boxes you changed on this screen show the stored values again.")
                  .arg(store::unitChoiceText(to))
              + setup::intervalChangeText(vehicle.Schedule, from, to);
    if (ui::showMessage(question, ui::YesNo | ui::DefaultButton2) != ui::Yes) {
        showUnits();
        return;
    }
    // Written to the vehicle's files now, outside the chain's single write at the end;
    // unitsChanged tells the leave question that this change stays.
    const setup::UnitChange change = setup::changeVehicleUnits(vehicle.CurrentVehicle.Description, from, to);
    if (!change.done) {
        ui::showMessage(setup::unitChangeFailure(change), ui::Warning);
        showUnits();
        return;
    }
    m_wizard->unitsChanged = true;
    // Stored by the unit change's own rule: the open vehicle reads what it
    // converted, and the screens start again from the converted schedule.
    status::Vehicle &open = m_wizard->openVehicle();
    const bool read = open.refresh(status::Vehicle::Units | status::Vehicle::Mileage | status::Vehicle::Schedule
                                       | status::Vehicle::FuelLog | status::Vehicle::MaintenanceLog,
                                   ui::today());
    // The session is replaced with what the open vehicle read after the conversion, so the rows
    // reload from converted values.
    vehicle = open.state();
    // A schedule that cannot be read after the conversion ends the setup: the screen unloads and
    // the selection is shown.
    if (!read) {
        tellScheduleUnreadable(open.readError());
        // Restoring the vehicle or setting it up again starts from the
        // selection screen.
        ui::Unload(this);
        if (m_wizard->showSelection)
            m_wizard->showSelection();
        return;
    }
    loadRows();
}

void SetupScreen::Check_Focus(int n)
{
    const auto it = m_rows.constFind(n);
    if (it == m_rows.cend())
        return;
    // The boxes are enabled only while the item is checked.
    const bool on = it->check->isChecked();
    for (QLineEdit *box : it->boxes())
        box->setEnabled(on);
}

setup::ScreenBoxes SetupScreen::readBoxes() const
{
    setup::ScreenBoxes out;
    auto text = [](const QLineEdit *box) { return box ? box->text() : QString(); };
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const RowControls &c = it.value();
        setup::ItemBoxes b;
        b.checked = c.check->isChecked();
        b.monthInc = text(c.monthInc);
        b.mileInc = text(c.mileInc);
        b.lastMi = text(c.lastMi);
        b.lastMonth = text(c.lastMonth);
        b.lastYear = text(c.lastYear);
        b.own = text(c.own);
        // An own box still showing the translated catalogue words sends back the stored wording,
        // so passing the screen keeps the schedule's text as it was.
        if (c.own && c.own->property("shownText").isValid() && b.own == c.own->property("shownText").toString())
            b.own = c.own->property("storedText").toString();
        out.insert(it.key(), b);
    }
    return out;
}

void SetupScreen::proceed()
{
    setup::Wizard &w = *m_wizard;
    status::VehicleSession &vehicle = *w.vehicle;
    setup::SetupContext context;
    context.newVehicle = w.NewVehicleSetup;
    context.currentMileage = vehicle.CurrentVehicle.Mileage;
    context.modelYear = vehicle.CurrentVehicle.Year;
    context.today = ui::today();
    // Passed by address, so the phase functions work on the wizard's own value and the session's
    // estimated list.
    context.estimateBaseMileage = &w.EstimateBaseMileage;
    context.units = vehicle.CurrentVehicle.Units;
    context.estimated = &vehicle.Estimated;
    // Writes into the session's schedule only; nothing reaches the files until finish runs after
    // the last phase.
    const setup::Refusal refusal = phaseScreen(m_phase).storeAndCheck(vehicle.Schedule, readBoxes(), context);
    if (refusal.refused()) {
        report(refusal);
        return;
    }
    finish();
}

void SetupScreen::showAdvice()
{
    // Opens the help text for this phase, worded for the vehicle's units.
    ui::Open<HelpViewer>([this] { return new HelpViewer(m_layout.helpFile, m_wizard->vehicle->CurrentVehicle.Units); });
}

void SetupScreen::finish()
{
    // A local copy of the wizard, used for the rest of the chain after this screen is unloaded.
    const std::shared_ptr<setup::Wizard> wizard = m_wizard;
    ui::Unload(this);
    if (const std::optional<setup::SetupPhase> next = phaseScreen(m_phase).next) {
        ui::Show(new SetupScreen(*next, wizard));
        return;
    }
    // The only write of the whole chain, through the open vehicle. A failed
    // write has shown its message; the main screen then reports the missing
    // schedule itself.
    const store::ChangeResult stored =
        wizard->openVehicle().recordSetup(wizard->vehicle->Schedule, wizard->vehicle->Estimated, ui::today());
    if (!stored.done())
        tellScheduleNotWritten(stored.error);
    if (wizard->finished)
        wizard->finished(*wizard->vehicle);
}

namespace setup {

void showFirstSetupScreen(const std::shared_ptr<Wizard> &wizard)
{
    // The chain always starts at routine maintenance.
    ui::Show(new SetupScreen(SetupPhase::RoutineMaintenance, wizard));
}

} // namespace setup

QLineEdit *SetupScreen::boxOf(const setup::Refusal &refusal) const
{
    // An item number not on this screen gives default controls.
    const RowControls c = m_rows.value(refusal.item);
    switch (refusal.box) {
    case setup::Box::MonthInc: return c.monthInc;
    case setup::Box::MileInc: return c.mileInc;
    case setup::Box::LastMi: return c.lastMi;
    // A date refusal points at the month box; MonthYear below colours the year box too.
    case setup::Box::LastDate: return c.lastMonth;
    case setup::Box::Own: return c.own;
    case setup::Box::None: break;
    }
    return nullptr;
}

void SetupScreen::report(const setup::Refusal &refusal)
{
    const QString message = setup::problemMessage(refusal, m_wizard->vehicle->CurrentVehicle.Units);
    QLineEdit *box = boxOf(refusal);
    // A refusal without a box on this screen only shows its message.
    if (!box) {
        ui::showMessage(message, ui::Warning);
        return;
    }
    switch (refusal.problem) {
    // Description problems keep the text for correction. A disabled box cannot take focus, so its
    // check box gets it. Otherwise focus moves to the box only on screens that ask for it or for a
    // quote problem.
    case setup::Problem::DescriptionTooShort:
    case setup::Problem::DescriptionQuote:
        ui::showMessage(message, ui::Warning);
        ui::setBackColor(box, kRed);
        if (!box->isEnabled()) {
            // An untracked own item: its check box is the way back to the text.
            if (QCheckBox *check = m_rows.value(refusal.item).check)
                check->setFocus();
        } else if (m_layout.focusShortDescription || refusal.problem == setup::Problem::DescriptionQuote) {
            box->setFocus();
        }
        break;
    case setup::Problem::MonthYear:
        ui::setBackColor(box, kRed);
        ui::setBackColor(m_rows.value(refusal.item).lastYear, kRed);
        ui::showMessage(message, ui::Warning);
        box->setFocus();
        break;
    // Any other problem clears the refused box and puts the cursor in it for a new value.
    default:
        ui::setBackColor(box, kRed);
        ui::showMessage(message, ui::Warning);
        box->clear();
        box->setFocus();
        break;
    }
}
