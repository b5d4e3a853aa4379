#pragma once
// objectName: frmhelp
#include "core/store/units.h"
#include "gui/widgets/forms.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The help viewer: the rows of one help text file of the working folder, in
// the units of the vehicle it was opened for (a screen without a vehicle
// gives miles and US gallons, the texts' own), one paragraph a row, wrapped
// to the window's width, with a box that finds a word in them. A German or
// French owner reads de/<file> or fr/<file> beside it where one exists.
class HelpViewer : public ui::Form {
    Q_OBJECT
public:
    explicit HelpViewer(QString helpFile, const store::VehicleUnits &units = {});

    QString HelpFile() const { return m_helpFile; }
    // Selects the next place the find box's text stands, from the current
    // one on and round to the top; false when it stands nowhere.
    bool findNext();

    // "de" or "fr" when the owner reads German or French (the first of
    // German, French and English in the locale's languages), else empty.
    static QString helpLanguage();
    // A translated help text's unit tokens said for the vehicle:
    // {distance} ("miles"), {distance:3000} ("3000 miles", "5000 km"),
    // {volume} and {economy}. Any other {...} stays as written.
    static QString withUnits(const QString &text, const store::VehicleUnits &units);

protected:
    void load() override;

private:
    const QString m_helpFile;
    const store::VehicleUnits m_units;
    QPlainTextEdit *lsthelp;
    QLineEdit *m_find;
    QLabel *m_notFound; // says so when the find box's text stands nowhere
};
