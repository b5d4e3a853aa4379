/*
 * Declares the routine inspection setup screen, a SetupScreen overriding only its store-and-check
 * step and its finish.
 */
#pragma once
// Phase I, routine inspection: items 7 to 11.
#include "setup/frmsetupscreen.h"

class frmRoutMaint2 : public SetupScreen {
    Q_OBJECT
public:
    frmRoutMaint2();

protected:
    setup::Refusal storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                 const setup::SetupContext &context) override;
    void finish() override;
};
