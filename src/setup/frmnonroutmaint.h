#pragma once
// Phase IV, non-routine maintenance: items 24 to 35. Its Finish writes the
// schedule file, the only write of the whole chain, and opens the main screen.
#include "setup/frmsetupscreen.h"

class frmNonRoutMaint : public SetupScreen {
    Q_OBJECT
public:
    frmNonRoutMaint();

protected:
    setup::Refusal storeAndCheck(store::Schedule &schedule, const setup::ScreenBoxes &boxes,
                                 const setup::SetupContext &context) override;
    void finish() override;
};
