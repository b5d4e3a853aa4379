/*
 * Checks the captions each screen of a vehicle shows for a choice of units, and that a catalogue
 * description appears in the owner's language while the files keep the stored text. The fixture
 * writes the units, opens the vehicle window and every other screen through the window's own
 * methods, and gathers labels, buttons, frames, grid headings, chart axes and spoken names into
 * one map keyed by object names. The first test builds that map once per choice of units; the
 * second installs a one-entry translator and reads the rows and the service dialog.
 */
#include "statustest.h"

#include "core/status/duelists.h"
#include "core/store/units.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QTableView>
#include <QScopeGuard>
#include <QTranslator>

using namespace statustest;

namespace {

// The captions of every screen of a vehicle, each chosen whole for its
// units: "form/control" (a grid's headings "form/grid#column", a chart's
// vertical axis "form/chart/axis", a control's spoken name "form/control/name").
class ScreenWordsTest : public StatusFormTest {
protected:
    // Keys are the form's object name, a slash and the widget's object name; the form itself is
    // prepended so its own name and caption are gathered too. Only the first matching kind in the
    // chain gives a caption, and a widget sharing another's object name overwrites its entry.
    static void collect(QWidget *form, QMap<QString, QString> &out)
    {
        QList<QWidget *> widgets = form->findChildren<QWidget *>();
        widgets.prepend(form);
        for (QWidget *w : std::as_const(widgets)) {
            const QString key = form->objectName() + u'/' + w->objectName();
            // The spoken name goes under its own key ending in /name, so a control can have both a
            // caption and a name checked.
            if (!w->accessibleName().isEmpty())
                out[key + QStringLiteral("/name")] = w->accessibleName();
            if (auto *label = qobject_cast<QLabel *>(w))
                out[key] = ui::withoutMnemonic(label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                out[key] = ui::withoutMnemonic(button->text());
            else if (auto *frame = qobject_cast<QGroupBox *>(w))
                out[key] = frame->title();
            else if (auto *grid = qobject_cast<QTableView *>(w))
                for (int c = 0; c < grid->model()->columnCount(); ++c)
                    out[key + u'#' + QString::number(c)] = grid->model()->headerData(c, Qt::Horizontal).toString();
            else if (auto *chart = qobject_cast<ui::Chart *>(w))
                out[key + QStringLiteral("/axis")] = chart->yAxis().title;
        }
    }

    QMap<QString, QString> captions(const store::VehicleUnits &units)
    {
        EXPECT_TRUE(store::writeVehicleUnits(kStem, units));
        QMap<QString, QString> out;
        VehicleWindow *main = openMain();
        if (!main)
            return out;
        collect(main, out);
        // Each opener brings up one screen from the main window; openMileageRow(0) brings up the
        // service dialog for the first row of the mileage list.
        const std::function<void()> openers[] = {
            [main] { main->updateMileage(); },       [main] { main->recordFuelUp(); },
            [main] { main->addMaintenanceEntry(); }, [main] { main->viewFuelLog(); },
            [main] { main->viewMaintenanceLog(); },  [main] { main->openMileageRow(0); },
        };
        for (const auto &open : openers) {
            open();
            // Every visible form other than the main window and frmSelectCar is gathered and then
            // unloaded, so the next opener's scan does not gather it again.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<ui::Form *>(w);
                if (form && form != main && form->isVisible() && form->objectName() != u"frmSelectCar") {
                    collect(form, out);
                    ui::Unload(form);
                }
            }
        }
        // Unloaded so the next call opens the window afresh with other units.
        ui::Unload(main);
        return out;
    }
};

TEST_F(ScreenWordsTest, eachScreenNamesTheVehiclesUnits)
{
    writeVehicle();
    struct Case {
        store::VehicleUnits units;
        const char *control;
        const char *caption;
    };
    // Four choices: the default, miles with imperial gallons, and kilometres with litres shown
    // either per 100 km or as km per litre, the second field being litresPer100.
    const store::VehicleUnits us{}, imperial{store::UnitSystem::MilesImperialGallons, true},
        per100{store::UnitSystem::KilometresLitres, true}, perLitre{store::UnitSystem::KilometresLitres, false};
    const Case cases[] = {
        {us, "frmMainScreen/Frame2", "Gas Mileage"},
        {us, "frmMainScreen/Command8", "View/Print Gas Log"},
        {us, "frmfuelupdate/Label7", "Enter # of gallons used:"},
        {us, "frmviewgas/grdfuel#3", "MPG"},
        {us, "frmviewgas/chtfuel/axis", "Miles per gallon"},
        {imperial, "frmMainScreen/Frame2", "Economy"},
        {imperial, "frmMainScreen/Label2", "Mileage last updated on:"},
        {imperial, "frmMainScreen/Command10", "Update Fuel Usage"},
        {imperial, "frmfuelupdate/Label7", "Enter # of imperial gallons used:"},
        {imperial, "frmviewgas/grdfuel#1", "MILEAGE"},
        {imperial, "frmviewgas/grdfuel#2", "IMP GAL"},
        {imperial, "frmviewgas/grdfuel#3", "MPG (imp.)"},
        {imperial, "frmviewgas/chtfuel/axis", "Miles per imperial gallon"},
        {per100, "frmMainScreen/Frame2", "Fuel Use"},
        {per100, "frmMainScreen/Label4", "Current Fuel Use:"},
        {per100, "frmMainScreen/Command8", "View/Print Fuel Log"},
        {per100, "frmMainScreen/Frame4", "Service Due By Odometer"},
        {per100, "frmMainScreen/lstmi/name", "Service Due By Odometer"},
        {per100, "frmMainScreen/btnDueByMi/name", "Update the item picked in Service Due By Odometer"},
        {per100, "frmmiupdate/Label3", "Enter new odometer reading:"},
        {per100, "frmmiupdate/Image1/name", "Odometer log picture"},
        {per100, "frmfuelupdate/Label7", "Enter # of litres used:"},
        {per100, "frmfuelupdate/Label8", "Kilometres travelled since last update:"},
        {per100, "frmmaintadd/Label4", "Odometer"},
        {per100, "frmServiceUpdate/opti", "Ignore/Reset to next due date/odometer reading"},
        {per100, "frmServiceUpdate/lblm", "Kilometres"},
        {per100, "frmviewgas/grdfuel#1", "ODOMETER"},
        {per100, "frmviewgas/grdfuel#2", "LITRES"},
        {per100, "frmviewgas/grdfuel#3", "L/100 km"},
        {per100, "frmviewgas/chtfuel/axis", "Litres per 100 km"},
        {per100, "frmviewmaint/grdmaint#1", "ODOMETER"},
        {perLitre, "frmMainScreen/Frame2", "Economy"},
        {perLitre, "frmviewgas/grdfuel#3", "km/L"},
        {perLitre, "frmviewgas/chtfuel/axis", "Kilometres per litre"},
    };
    // Captions are gathered once per choice of units, keyed by the unit system and the
    // litresPer100 flag; per100 and perLitre share a system and differ only in the flag, so they
    // get two maps.
    QMap<std::pair<int, bool>, QMap<QString, QString>> shown;
    for (const Case &c : cases) {
        const std::pair<int, bool> key{int(c.units.system), c.units.litresPer100};
        if (!shown.contains(key))
            shown.insert(key, captions(c.units));
        EXPECT_EQ(shown[key].value(QString::fromLatin1(c.control), QStringLiteral("<none>")),
                  QString::fromLatin1(c.caption))
            << c.control << " in " << qPrintable(store::unitChoiceText(c.units));
    }
}

// A catalogue item's description in the owner's language wherever a row
// shows it, padded as the stored one so that the columns stay; the files
// keep the stored text.
TEST_F(ScreenWordsTest, catalogueDescriptionsAreShownInTheOwnersLanguage)
{
    // Answers only the Catalogue context's oil change text; any other text gets an empty string,
    // which Qt treats as no translation.
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *text, const char *, int) const override
        {
            return qstrcmp(context, "Catalogue") == 0 && qstrcmp(text, "Change oil and replace filter") == 0
                ? QStringLiteral("\u00d6lwechsel mit Filter")
                : QString();
        }
    } german;
    // The English text is written to the files, so only the screens can show the German one.
    schedule[1].setDescription(QStringLiteral("Change oil and replace filter"));
    writeVehicle();
    QCoreApplication::installTranslator(&german);
    // The guard removes the translator even when an assertion ends the test early.
    const auto removed = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    // Padded to the stored description's length so the row lines up in its columns like the
    // untranslated ones.
    const QString shown = QStringLiteral("\u00d6lwechsel mit Filter").leftJustified(store::kDescriptionLength);
    EXPECT_EQ(rows(main, "lstmi").value(0), status::mileageRowText(29000, shown));
    EXPECT_EQ(rows(main, "lstmi").value(1), status::mileageRowText(30000, description(2)));
    main->openMileageRow(0);
    EXPECT_EQ(caption(ui::Find(QStringLiteral("frmServiceUpdate")), "lblsvc"),
              QStringLiteral("\u00d6lwechsel mit Filter"));
    QCoreApplication::removeTranslator(&german);
    // With the translator gone the session still holds the English text, so nothing translated
    // reached the schedule.
    EXPECT_EQ(main->session().Schedule[1].trimmedDescription(), QStringLiteral("Change oil and replace filter"));
}

} // namespace
