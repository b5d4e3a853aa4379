#pragma once
#include "core/store/units.h"
#include "gui/widgets/forms.h"

class QListWidget;

// The help viewer: the rows of one help text file of the working folder, in
// the units of the vehicle it was opened for (a screen without a vehicle
// gives miles and US gallons, the texts' own).
class HelpViewer : public ui::Form {
    Q_OBJECT
public:
    explicit HelpViewer(QString helpFile, const store::VehicleUnits &units = {});

    QString HelpFile() const { return m_helpFile; }

protected:
    void load() override;

private:
    const QString m_helpFile;
    const store::VehicleUnits m_units;
    QListWidget *lsthelp;
};
