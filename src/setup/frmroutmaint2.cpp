#include "setup/frmroutmaint2.h"

namespace {
SetupScreenLayout screenLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmRoutMaint2");
    l.frameCaption = QStringLiteral("Phase 1 -- Routine Inspection Setup");
    l.continueCaption = QStringLiteral(">> Continue with Phase II Setup >>");
    l.helpFile = QStringLiteral("rout2.txt");
    l.orLabel = QStringLiteral("- OR -");
    l.sections = {{true,
                   {{7, "Inspect or replace front and rear brakes; Inspect all braking components", 2, 6, kLastMileageLength},
                    {8, "Inspect steering system and suspension components for wear", 2, 6, kLastMileageLength},
                    {9, "Inspect entire exhaust system for leaks ", 2, 6, kLastMileageLength},
                    {10, "Inspect and test air conditioning system ", 2, 6, kLastMileageLength},
                    {11, nullptr, 2, 6, kLastMileageLength}}}};
    return l;
}
} // namespace

frmRoutMaint2::frmRoutMaint2() : SetupScreen(screenLayout()) {}

setup::Refusal frmRoutMaint2::storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                     const setup::SetupContext &context)
{
    // kRoutineInspection tells the shared check which group these boxes belong to.
    return setup::continuePhaseI(schedule, boxes, setup::kRoutineInspection, context);
}

void frmRoutMaint2::finish()
{
    moveOnTo(QStringLiteral("frmOtherMaint"));
}
