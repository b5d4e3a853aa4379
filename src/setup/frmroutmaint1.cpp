#include "setup/frmroutmaint1.h"

#include "app/module1.h"
#include "ui/msgbox.h"

namespace {
SetupScreenLayout screenLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmRoutMaint1");
    l.frameCaption = QStringLiteral("Phase 1 -- Routine Maintenance Setup");
    l.continueCaption = QStringLiteral(">> Continue Phase I Setup >>");
    l.helpFile = QStringLiteral("rout1.txt");
    l.fixedBorder = true;
    l.offerUnits = true;
    l.instructions = QStringList{
        QStringLiteral("To select or deselect service items, click the check box on the left of the service "
                       "item. If an item is selected, you may enter a new value in the text box. Press the TAB "
                       "key or click the mouse to move forward to the next text box. Note that both month and "
                       "mileage increments are required. Do not use commas or decimal points. "),
        QStringLiteral("Example: the default setting for \"Change oil and replace filter\" is every 6 months "
                       "or 3000 miles; last serviced at 0 miles"),
    };
    // Six items in one section, each with a last-mileage field of kLastMileageLength; item 6 is
    // given no caption here.
    l.sections = {{true,
                   {{1, "Change oil and replace filter", 2, 4, kLastMileageLength},
                    {2, "Replace timing belt ", 2, 6, kLastMileageLength},
                    {3, "Replace air cleaner element and/or breather filter", 2, 5, kLastMileageLength},
                    {4, "Replace spark plugs / check timing (tune-up)", 2, 6, kLastMileageLength},
                    {5, "Replace fuel filter/inspect fuel system", 2, 6, kLastMileageLength},
                    {6, nullptr, 2, 6, kLastMileageLength}}}};
    return l;
}
} // namespace

frmRoutMaint1::frmRoutMaint1() : SetupScreen(screenLayout()) {}

void frmRoutMaint1::Form_Load()
{
    // Shown only when an existing vehicle is being modified, not during a new vehicle's setup; the
    // base Form_Load runs after the message in both cases.
    if (!module1().NewVehicleSetup)
        ui::MsgBox(QStringLiteral("You must go through all of the setup screens to save your modifications."),
                   ui::vbInformation);
    SetupScreen::Form_Load();
}

setup::Refusal frmRoutMaint1::storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                     const setup::SetupContext &context)
{
    return setup::continuePhaseI(schedule, boxes, setup::kRoutineMaintenance, context);
}

void frmRoutMaint1::finish()
{
    moveOnTo(QStringLiteral("frmRoutMaint2"));
}
