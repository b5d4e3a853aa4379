#pragma once
// Phase III, fluid level checks: items 17 to 23.
#include "setup/frmsetupscreen.h"

class frmFluidCheck : public SetupScreen {
    Q_OBJECT
public:
    frmFluidCheck();

protected:
    setup::Refusal storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                 const setup::SetupContext &context) override;
    void finish() override;
};
