/*
 * The Phase III setup screen for fluid level checks: its layout is given as data, storing and
 * checking the entered values go to setup::continuePhaseIII, and finishing moves on to
 * frmNonRoutMaint.
 */
#include "setup/frmfluidcheck.h"

namespace {
SetupScreenLayout screenLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmFluidCheck");
    l.frameCaption = QStringLiteral("Phase III -- Fluid level checks setup");
    l.continueCaption = QStringLiteral(">> Continue to Phase IV Setup >>");
    l.helpFile = QStringLiteral("rout4.txt");
    // Each row gives an item number, its caption and two numbers that SetupScreen reads; the last
    // item has a null caption instead of fixed text.
    l.sections = {{true,
                   {{17, "Check wiper/washer fluid level every", 2, 6},
                    {18, "Check power steering fluid level every", 2, 6},
                    {19, "Check oil level every", 2, 6},
                    {20, "Check antifreeze/coolant level every", 2, 6},
                    {21, "Check transmission/differential fluid level every", 2, 6},
                    {22, "Check brake/clutch fluid level every", 2, 6},
                    {23, nullptr, 2, 6}}}};
    return l;
}
} // namespace

frmFluidCheck::frmFluidCheck() : SetupScreen(screenLayout()) {}

setup::Refusal frmFluidCheck::storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                     const setup::SetupContext &context)
{
    return setup::continuePhaseIII(schedule, boxes, context);
}

void frmFluidCheck::finish()
{
    moveOnTo(QStringLiteral("frmNonRoutMaint"));
}
