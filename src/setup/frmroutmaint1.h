#pragma once
// Phase I, routine maintenance: items 1 to 6, the first screen of the chain.
#include "setup/frmsetupscreen.h"

class frmRoutMaint1 : public SetupScreen {
    Q_OBJECT
public:
    frmRoutMaint1();

protected:
    void Form_Load() override;
    setup::Refusal storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                 const setup::SetupContext &context) override;
    void finish() override;
};
