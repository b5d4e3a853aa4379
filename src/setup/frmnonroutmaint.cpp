/*
 * The Phase IV setup screen for non-routine maintenance: its layout is given as data, and storing
 * and checking the entered values go to setup::continuePhaseIV. Finishing writes the schedule file
 * for the current vehicle's stem and then opens the main screen.
 */
#include "setup/frmnonroutmaint.h"

#include "app/module1.h"

namespace {
SetupScreenLayout screenLayout()
{
    SetupScreenLayout l;
    l.name = QStringLiteral("frmNonRoutMaint");
    l.frameCaption = QStringLiteral("Phase IV -- Non Routine Maintenance Setup");
    l.continueCaption = QStringLiteral(">> Finish Setup >>");
    l.helpFile = QStringLiteral("rout5.txt");
    // Sets focusShortDescription, which the Phase III layout leaves unset.
    l.focusShortDescription = true;
    // Unlike the Phase III rows, each row here also passes kLastMileageLength; item 35 has a null
    // caption instead of fixed text.
    l.sections = {{true,
                   {{24, "Inspect or replace spark plug wires after every", 0, 6, kLastMileageLength},
                    {25, "Inspect or replace distributor cap and rotor after every", 0, 6, kLastMileageLength},
                    {26, "Inspect emission system; replace PCV valve if necessary every", 0, 6, kLastMileageLength},
                    {27, "Replace oxygen sensor after every ", 0, 6, kLastMileageLength},
                    {28, "Replace transmission fluid and filter every ", 0, 6, kLastMileageLength},
                    {29, "Replace thermostat every", 0, 6, kLastMileageLength},
                    {30, "Clean and repack front and/or rear wheel bearings every ", 0, 6, kLastMileageLength},
                    {31, "Check/replace drivebelts and hoses every", 0, 6, kLastMileageLength},
                    {32, "Flush engine cooling system", 0, 6, kLastMileageLength},
                    {33, "Check C/V boots, steering boots, and all rubber suspension seals", 0, 6, kLastMileageLength},
                    {34, "Flush brake fluid", 0, 6, kLastMileageLength},
                    {35, nullptr, 0, 6, kLastMileageLength}}}};
    return l;
}
} // namespace

frmNonRoutMaint::frmNonRoutMaint() : SetupScreen(screenLayout()) {}

setup::Refusal frmNonRoutMaint::storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                     const setup::SetupContext &context)
{
    return setup::continuePhaseIV(schedule, boxes, context);
}

void frmNonRoutMaint::finish()
{
    // A failed write has shown its message; the main screen then reports
    // the missing schedule itself.
    WriteScheduleFile(module1().CurrentVehicle.FileStem);
    // The move to the main screen happens whether or not the write succeeded.
    moveOnTo(QStringLiteral("frmMainScreen"));
}
