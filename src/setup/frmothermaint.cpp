/*
 * Describes the Phase II other-maintenance setup screen as a layout handed to SetupScreen: a first
 * section of items 12, 13, 15 and 16, and a second section holding only tire rotation, the one
 * item here with a last-mileage field. Storing and checking go to continuePhaseII, and finish
 * moves on to frmFluidCheck.
 */
#include "setup/frmothermaint.h"

namespace {
SetupScreenLayout screenLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmOtherMaint");
    l.frameCaption = QStringLiteral("Phase II -- Other Maintenance Items Setup");
    l.continueCaption = QStringLiteral(">> Continue to Phase II Setup  >>");
    l.helpFile = QStringLiteral("rout3.txt");
    l.sections = {{true,
                   {{12, "Check operation of all lights and horn", 2, 0, 0, true},
                    {13, "Replace windshield wiper blades", 2, 0, 0, true},
                    {15, "Wax/polish exterior, clean interior", 2, 0, 0, true},
                    {16, nullptr, 2, 0, 0, true}}},
                  {false, {{setup::kTireRotation, "Rotate tires and check air pressure  ", 0, 6, kLastMileageLength}}}};
    return l;
}
} // namespace

frmOtherMaint::frmOtherMaint() : SetupScreen(screenLayout()) {}

setup::Refusal frmOtherMaint::storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                     const setup::SetupContext &context)
{
    return setup::continuePhaseII(schedule, boxes, context);
}

void frmOtherMaint::finish()
{
    // Next in the setup chain, which runs frmRoutMaint1, frmRoutMaint2, then this screen.
    moveOnTo(QStringLiteral("frmFluidCheck"));
}
