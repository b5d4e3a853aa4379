#pragma once
// Phase II, other maintenance: items 12 to 16; the month-based ones first,
// tire rotation (14) below them.
#include "setup/frmsetupscreen.h"

class frmOtherMaint : public SetupScreen {
    Q_OBJECT
public:
    frmOtherMaint();

protected:
    setup::Refusal storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                 const setup::SetupContext &context) override;
    void finish() override;
};
