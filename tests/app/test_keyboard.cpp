// Every form used from the keyboard alone: the Tab order, Enter and Escape,
// the names a screen reader announces, and the main screen's due lists.
#include "everyform.h"
#include "gui/app/aboutdialog.h"
#include "gui/app/helpviewer.h"
#include "gui/app/selectionwindow.h"
#include "gui/app/splashscreen.h"
#include "gui/backup/backupdialog.h"
#include "core/fuel/fuellogfile.h"
#include "gui/setup/newvehicledialog.h"
#include "gui/setup/setupscreen.h"
#include "gui/status/vehiclewindow.h"
#include "gui/status/servicedialog.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "testsupport.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

using testsupport::MsgBoxScript;
using namespace everyform;

const char *const kLeaveSetup = "Leave the setup of this vehicle? It stays on the list with its estimated schedule; "
                                "Modify Setup changes it later.";

class KeyboardTest : public EveryFormTest {
protected:
    // Where the Tab key goes, from the first control on: the controls that
    // take the focus by Tab, in the order of the focus chain.
    static QStringList tabChain(QWidget *form)
    {
        QStringList out;
        for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && !w->focusProxy())
                out << (w->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(w->metaObject()->className()))
                                                  : w->objectName());
        }
        return out;
    }

    // A key typed where the form's focus is.
    static void press(QWidget *form, Qt::Key key)
    {
        QWidget *target = form->focusWidget() ? form->focusWidget() : form;
        QTest::keyClick(target, key);
    }

    static void focus(ui::Form *form, const char *control)
    {
        QWidget *w = form->findChild<QWidget *>(QString::fromLatin1(control));
        ASSERT_NE(w, nullptr) << control;
        w->setFocus();
        ASSERT_EQ(form->focusWidget(), w);
    }

    static bool loaded(const char *form) { return ui::Find(QString::fromLatin1(form)) != nullptr; }

};

// A row of a setup screen: its check box and boxes, left to right.
QStringList row(int item, const QStringList &families)
{
    QStringList out{ui::arrayName(QStringLiteral("chk1"), item)};
    for (const QString &family : families)
        out << ui::arrayName(family, item);
    return out;
}

QStringList rows(const QList<int> &items, const QStringList &families)
{
    QStringList out;
    for (int item : items)
        out << row(item, families);
    return out;
}

TEST_F(KeyboardTest, tabFollowsTheVisualOrderOnEveryForm)
{
    const QStringList intervals{"txtdate_inc", "txtmi_inc", "txtlast_mi"};
    const QStringList lastDate{"txtdate_inc", "txtlast_date", "txtlast_year"};
    const QStringList helpThenContinue{"Command2", "cmdCancel", "Command1"};
    const QMap<QString, QStringList> expected = {
        {"frmTorvaneSplash", {}},
        {"frmSelectCar",
         {"lstCarlist", "Command1", "Command2", "Command3", "Command6", "Command4", "Command7", "chkRemind", "Command5"}},
        {"frmhelp", {"lsthelp", "txtfind", "btnfindnext", "btnclosehelp"}},
        {"frmAbout", {"cboLanguage", "cmdOK"}},
        {"frmGetInfo", {"txtyear", "txtdesc", "cbounits", "txtcurmi", "cbogaslog", "cbomailog", "cmdcancel", "cmdgetinfo"}},
        {"frmRoutMaint1", rows({1, 2, 3, 4, 5}, intervals)
                              + row(6, QStringList{"txtadd_own"} + intervals) + helpThenContinue},
        {"frmRoutMaint2", rows({7, 8, 9, 10}, intervals)
                              + row(11, QStringList{"txtadd_own"} + intervals) + helpThenContinue},
        {"frmOtherMaint", rows({12, 13, 15}, lastDate) + row(16, QStringList{"txtadd_own"} + lastDate)
                              + row(14, {"txtmi_inc", "txtlast_mi"}) + helpThenContinue},
        {"frmFluidCheck", rows({17, 18, 19, 20, 21, 22}, {"txtdate_inc", "txtmi_inc"})
                              + row(23, {"txtadd_own", "txtdate_inc", "txtmi_inc"}) + helpThenContinue},
        {"frmNonRoutMaint", rows({24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}, {"txtmi_inc", "txtlast_mi"})
                                + row(35, {"txtadd_own", "txtmi_inc", "txtlast_mi"}) + helpThenContinue},
        // The left column top to bottom, then the right one.
        {"frmMainScreen", {"Command1", "Command10", "Command2", "Command3", "Command8", "Command11", "Command4",
                           "cmdExport", "cmdCalendar", "Command9", "Command7", "lstmi", "btnDueByMi", "lstdt", "btnDueByDate"}},
        {"frmServiceUpdate", {"optservice", "txtdt", "txtmi", "txtcost", "optmi", "optdt", "opti", "Command1", "Command2"}},
        {"frmmiupdate", {"txtnewmi", "cmdupdategas", "cmdok", "cmdcancel"}},
        {"frmfuelupdate", {"txtnewdate", "dtpdate", "txtnewmi", "txtnewgas", "chkfull", "chkmissed", "txtprice", "txttotal", "Command1", "Command2"}},
        // The chart beside the grid is a picture, no stop of its own.
        {"frmviewgas", {"grdfuel", "txtfilter", "Command1", "Command3", "cmdExport", "cmdImport", "cmdUndoImport", "Command2"}},
        {"frmmaintadd", {"txtmaintdt", "dtpdate", "txtmaintmi", "txtmaintdesc", "txtmaintcost", "cmdok", "cmdcancel"}},
        {"frmviewmaint", {"grdmaint", "txtfilter", "Command1", "Command3", "cmdExport", "cmdImport", "cmdUndoImport", "Command2"}},
        {"frmBackup", {"chkbackup", "txtbkdays", "txtdir", "cmdbrowse", "Command3", "Command2", "Command4"}},
        {"frmCosts", {"grdcosts", "Command1", "cmdExport", "Command2"}},
    };
    for (const FormCase &c : kForms) {
        ui::Form *form = open(c);
        ASSERT_NE(form, nullptr) << c.form;
        EXPECT_EQ(tabChain(form), expected.value(QString::fromLatin1(c.form))) << c.form;
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }
}

TEST_F(KeyboardTest, tabKeyLeavesTheLastBoxOfASetupScreenForHelpThenContinue)
{
    ui::Form *form = open({"frmFluidCheck", Before::NewVehicle});
    ASSERT_NE(form, nullptr);
    // The own item is not tracked yet: Space checks it and opens its boxes.
    focus(form, "chk1(23)");
    press(form, Qt::Key_Space);
    ASSERT_TRUE(form->findChild<QWidget *>(QStringLiteral("txtmi_inc(23)"))->isEnabled());
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        press(form, Qt::Key_Tab);
        visited << form->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"txtadd_own(23)", "txtdate_inc(23)", "txtmi_inc(23)", "Command2", "cmdCancel",
                                    "Command1", "chk1(17)"}));
}

TEST_F(KeyboardTest, enterAndEscapeDoWhatTheDefaultAndCancelButtonsSay)
{
    const struct {
        FormCase form;
        const char *focus; // the control that has the focus
        Qt::Key key;
        bool staysOpen;
        const char *box; // the first message box it shows
    } cases[] = {
        // Escape leaves a dialog as its own Cancel, Exit or Return button does.
        {{"frmAbout", Before::Nothing}, "cmdOK", Qt::Key_Escape, false, nullptr},
        {{"frmhelp", Before::Nothing}, "lsthelp", Qt::Key_Escape, false, nullptr},
        {{"frmBackup", Before::Nothing}, "txtdir", Qt::Key_Escape, false, nullptr},
        {{"frmMainScreen", Before::MainScreen}, "lstmi", Qt::Key_Escape, false, nullptr},
        {{"frmmiupdate", Before::MainScreen}, "txtnewmi", Qt::Key_Escape, false, nullptr},
        {{"frmfuelupdate", Before::MainScreen}, "txtnewgas", Qt::Key_Escape, false, nullptr},
        {{"frmmaintadd", Before::MainScreen}, "txtmaintdesc", Qt::Key_Escape, false, nullptr},
        {{"frmviewmaint", Before::MainScreen}, "grdmaint", Qt::Key_Escape, false, nullptr},
        {{"frmCosts", Before::MainScreen}, "grdcosts", Qt::Key_Escape, false, nullptr},
        {{"frmGetInfo", Before::NewVehicle}, "txtdesc", Qt::Key_Escape, false, nullptr},
        // ... asks first where the owner's work would be lost (answered No) ...
        {{"frmRoutMaint1", Before::NewVehicle}, "txtmi_inc(1)", Qt::Key_Escape, true, kLeaveSetup},
        {{"frmNonRoutMaint", Before::NewVehicle}, "Command1", Qt::Key_Escape, true, kLeaveSetup},
        // ... and does nothing on the selection screen, which Exit Program ends.
        {{"frmSelectCar", Before::Nothing}, "lstCarlist", Qt::Key_Escape, true, nullptr},
        // Enter presses the default button...
        {{"frmAbout", Before::Nothing}, "cmdOK", Qt::Key_Return, false, nullptr},
        {{"frmSelectCar", Before::Nothing}, "lstCarlist", Qt::Key_Return, false, nullptr},
        {{"frmfuelupdate", Before::MainScreen}, "txtnewgas", Qt::Key_Enter, true,
         "Error. Gallons used must be greater than zero"},
        // ... or the button that has the focus ...
        {{"frmhelp", Before::Nothing}, "btnclosehelp", Qt::Key_Enter, false, nullptr},
        {{"frmmaintadd", Before::MainScreen}, "cmdcancel", Qt::Key_Return, false, nullptr},
        {{"frmviewmaint", Before::MainScreen}, "Command1", Qt::Key_Return, true,
         "Make sure printer is ready to print, then press OK"},
        {{"frmCosts", Before::MainScreen}, "Command1", Qt::Key_Return, true,
         "Make sure printer is ready to print, then press OK"},
        {{"frmRoutMaint1", Before::NewVehicle}, "Command2", Qt::Key_Return, true, nullptr},
        // ... and nothing on a form without a default button.
        {{"frmhelp", Before::Nothing}, "lsthelp", Qt::Key_Return, true, nullptr},
        {{"frmBackup", Before::Nothing}, "txtdir", Qt::Key_Return, true, nullptr},
    };
    for (const auto &c : cases) {
        const std::string what =
            std::string(c.form.form) + " " + c.focus + (c.key == Qt::Key_Escape ? " Escape" : " Enter");
        ui::Form *form = open(c.form);
        ASSERT_NE(form, nullptr) << what;
        MsgBoxScript boxes;
        boxes.expect(QString(), ui::Cancel); // the printer is not ready
        focus(form, c.focus);
        press(form, c.key);
        processEvents();
        EXPECT_EQ(loaded(c.form.form), c.staysOpen) << what;
        EXPECT_EQ(boxes.texts().value(0), QString::fromLatin1(c.box)) << what;
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }
}

TEST_F(KeyboardTest, aHeldKeyActsOnce)
{
    // The repeats of a held Enter or Escape must not act again on whatever
    // the first press left behind.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ui::Form *about = open({"frmAbout", Before::Nothing});
        ASSERT_NE(about, nullptr);
        focus(about, "cmdOK");
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(about->focusWidget(), &repeat);
        processEvents();
        EXPECT_TRUE(loaded("frmAbout")) << "a repeat is not a press";
        press(about, key);
        processEvents();
        EXPECT_FALSE(loaded("frmAbout"));
    }
}

TEST_F(KeyboardTest, enterOnCancelCancelsAndEnterElsewhereIsOk)
{
    const QByteArray before = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    ui::Form *dialog = open({"frmServiceUpdate", Before::ServiceUpdate});
    ASSERT_NE(dialog, nullptr);
    focus(dialog, "Command2");
    press(dialog, Qt::Key_Return);
    processEvents();
    EXPECT_FALSE(loaded("frmServiceUpdate"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), before);

    // Enter in the mileage box: OK, the service is recorded.
    mainScreen()->openMileageRow(0);
    dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    focus(dialog, "txtmi");
    MsgBoxScript boxes;
    press(dialog, Qt::Key_Return);
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(loaded("frmServiceUpdate"));
    EXPECT_NE(readFile(QStringLiteral("TVNDATA/Bob'r LX")), before);
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/Bob'r LX.log")).contains("30000"));

    // The mileage dialog: Escape keeps the registry, Enter in the box stores.
    ASSERT_NE(mainScreen(), nullptr);
    mainScreen()->updateMileage();
    ui::Form *mileage = ui::Find(QStringLiteral("frmmiupdate"));
    ASSERT_NE(mileage, nullptr);
    focus(mileage, "txtnewmi");
    QTest::keyClicks(mileage->focusWidget(), QStringLiteral("30100"));
    press(mileage, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(loaded("frmmiupdate"));
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/carinfo.dat")).contains("\"30000\""));
    mainScreen()->updateMileage();
    mileage = ui::Find(QStringLiteral("frmmiupdate"));
    ASSERT_NE(mileage, nullptr);
    focus(mileage, "txtnewmi");
    QTest::keyClicks(mileage->focusWidget(), QStringLiteral("30100"));
    press(mileage, Qt::Key_Enter);
    processEvents();
    EXPECT_FALSE(loaded("frmmiupdate"));
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/carinfo.dat")).contains("\"30100\""));
}

TEST_F(KeyboardTest, everyBoxListGridAndDropDownHasAName)
{
    for (const FormCase &c : kForms) {
        ui::Form *form = open(c);
        ASSERT_NE(form, nullptr) << c.form;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            // A grid's headers are parts of the grid.
            const bool box = qobject_cast<QLineEdit *>(w)
                             || (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w));
            const bool dropDown = qobject_cast<QComboBox *>(w);
            if (!box && !dropDown)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr) << c.form << " " << w->objectName().toStdString();
            // A drop-down's name is its row; its label comes as a relation.
            const bool named = dropDown ? !w->accessibleName().isEmpty() || !iface->relations(QAccessible::Label).isEmpty()
                                        : !iface->text(QAccessible::Name).trimmed().isEmpty();
            EXPECT_TRUE(named) << c.form << " " << w->objectName().toStdString();
        }
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }

    // The names built for the setup screens' boxes and the profile's boxes.
    const struct {
        FormCase form;
        const char *control;
        const char *name;
    } names[] = {
        {{"frmRoutMaint1", Before::NewVehicle}, "txtdate_inc(1)", "Change oil and replace filter, interval in months"},
        {{"frmRoutMaint1", Before::NewVehicle}, "txtmi_inc(2)", "Replace timing belt, interval in miles"},
        {{"frmRoutMaint1", Before::NewVehicle}, "txtadd_own(6)", "Your own service item, description"},
        {{"frmRoutMaint1", Before::NewVehicle}, "txtlast_mi(6)", "Your own service item, mileage when last serviced"},
        {{"frmOtherMaint", Before::NewVehicle}, "txtlast_year(12)", "Check operation of all lights and horn, year when last serviced"},
        {{"frmGetInfo", Before::NewVehicle}, "txtyear", "Enter the YEAR of your vehicle (Example: 1999)"},
        {{"frmServiceUpdate", Before::ServiceUpdate}, "txtdt", "Date:"},
        {{"frmMainScreen", Before::MainScreen}, "lstdt", "Service Due By Date"},
        {{"frmMainScreen", Before::MainScreen}, "Command1", "Update the current mileage"},
        {{"frmviewgas", Before::MainScreen}, "grdfuel", "Fuel Usage Log"},
    };
    for (const auto &n : names) {
        ui::Form *form = open(n.form);
        ASSERT_NE(form, nullptr) << n.control;
        QWidget *w = form->findChild<QWidget *>(QString::fromLatin1(n.control));
        ASSERT_NE(w, nullptr) << n.control;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString::fromLatin1(n.name));
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }
}

// What a screen reader reads of every window: the window's role, and for each
// control a role and a name that says what it asks or does, never its
// value; buttons with the same caption are told apart by their names.
TEST_F(KeyboardTest, everyControlHasARoleAndANameThatIsNotItsValue)
{
    eachShownForm([](const FormCase &c, ui::Form *form) {
        const QAccessible::Role windowRole = QAccessible::queryAccessibleInterface(form)->role();
        EXPECT_TRUE(windowRole == QAccessible::Window || windowRole == QAccessible::Dialog) << c.form;
        QStringList buttonNames;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            auto *picture = qobject_cast<QLabel *>(w);
            const bool interactive = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                                     || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w)
                                     || (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w));
            if ((!interactive && !(picture && !picture->pixmap().isNull())) || !w->isVisibleTo(form))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr);
            const std::string where = std::string(c.form) + " " + w->objectName().toStdString();
            const QString name = iface->text(QAccessible::Name).trimmed();
            EXPECT_NE(iface->role(), QAccessible::NoRole) << where;
            EXPECT_FALSE(name.isEmpty()) << where;
            QString value;
            if (auto *box = qobject_cast<QComboBox *>(w))
                value = box->currentText();
            else if (auto *line = qobject_cast<QLineEdit *>(w))
                value = line->text();
            if (!value.trimmed().isEmpty()) {
                EXPECT_NE(name, value.trimmed()) << where;
            }
            if (qobject_cast<QPushButton *>(w))
                buttonNames << name;
        }
        const QSet<QString> distinct(buttonNames.begin(), buttonNames.end());
        EXPECT_EQ(distinct.size(), buttonNames.size()) << c.form << ": " << buttonNames.join(u'|').toStdString();
    });
}

// The desktop's standard keys act where they apply: F1 opens the help, Ctrl+P
// starts printing.
TEST_F(KeyboardTest, standardKeysOpenTheHelpAndPrint)
{
    const struct {
        FormCase form;
        QKeySequence::StandardKey key;
        const char *opened; // a window the key opens
        const char *box;    // or the box it asks first
    } cases[] = {
        {{"frmSelectCar", Before::Nothing}, QKeySequence::HelpContents, "frmhelp", nullptr},
        {{"frmMainScreen", Before::MainScreen}, QKeySequence::HelpContents, "frmhelp", nullptr},
        {{"frmRoutMaint1", Before::NewVehicle}, QKeySequence::HelpContents, "frmhelp", nullptr},
        {{"frmviewgas", Before::MainScreen}, QKeySequence::Print, nullptr,
         "Make sure printer is ready to print, then press OK"},
        {{"frmCosts", Before::MainScreen}, QKeySequence::Print, nullptr,
         "Make sure printer is ready to print, then press OK"},
    };
    for (const auto &c : cases) {
        ui::Form *form = open(c.form);
        ASSERT_NE(form, nullptr) << c.form.form;
        ASSERT_TRUE(QTest::qWaitForWindowActive(form)) << c.form.form;
        MsgBoxScript boxes;
        boxes.expect(QString(), ui::Cancel);
        const QKeyCombination combination = QKeySequence(c.key)[0];
        QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, combination.key(),
                        combination.keyboardModifiers());
        processEvents();
        if (c.opened) {
            EXPECT_TRUE(loaded(c.opened)) << c.form.form;
        }
        EXPECT_EQ(boxes.texts().value(0), QString::fromLatin1(c.box)) << c.form.form;
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }
}

// A task bar and a screen reader tell the windows apart: a window without a
// caption of its own is titled by its task and the vehicle it works on.
TEST_F(KeyboardTest, eachWindowIsTitledByItsCaptionOrItsTaskAndVehicle)
{
    const QHash<QString, QString> titles = {
        {"frmSelectCar", "Torvane 1.1"},
        {"frmhelp", "Torvane 1.1 Help"},
        {"frmAbout", "About Torvane"},
        {"frmGetInfo", "TVN - Setup"},
        {"frmRoutMaint1", "TVN - Setup"},
        {"frmMainScreen", "Torvane 1.1"},
        {"frmServiceUpdate", "Service Update — " + kCar + " — Torvane"},
        {"frmmiupdate", "Mileage Update — " + kCar + " — Torvane"},
        {"frmfuelupdate", "Update Fuel Usage — " + kCar + " — Torvane"},
        {"frmviewgas", "Fuel Usage Log — " + kCar + " — Torvane"},
        {"frmmaintadd", "Add Entry to Maintenance Log — " + kCar + " — Torvane"},
        {"frmviewmaint", "Maintenance Log — " + kCar + " — Torvane"},
        {"frmBackup", "Backup — Torvane"},
        {"frmCosts", "Vehicle Costs — " + kCar + " — Torvane"},
    };
    eachShownForm([&titles](const FormCase &c, ui::Form *form) {
        const QString name = QString::fromLatin1(c.form);
        if (titles.contains(name)) {
            EXPECT_EQ(form->windowTitle(), titles.value(name)) << c.form;
        }
    });
}

// Alt and a letter reach every button, check box and labelled box, and no
// letter stands for two controls of one window.
TEST_F(KeyboardTest, everyButtonHasAMnemonicAndNoneClash)
{
    eachShownForm([](const FormCase &c, ui::Form *form) {
        const QString letters = ui::mnemonicLetters(form);
        QString seen;
        for (const QChar l : letters) {
            EXPECT_FALSE(seen.contains(l)) << c.form << " '" << QString(l).toStdString() << "' twice";
            seen += l;
        }
        // What Qt makes the Alt shortcut from; the crowded setup screens
        // have letters enough for every check box too.
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            if (b->isVisibleTo(form) && !b->text().isEmpty()) {
                EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << c.form << " " << b->objectName().toStdString();
            }
        }
        for (QLabel *l : form->findChildren<QLabel *>()) {
            if (l->buddy() && l->isVisibleTo(form) && !l->text().isEmpty()) {
                EXPECT_FALSE(QKeySequence::mnemonic(l->text()).isEmpty()) << c.form << " " << l->objectName().toStdString();
            }
        }
    });
}

// Alt and a control's letter, pressed in the active window, do what a click
// would: on the main screen, in a dialog it opens, and on a crowded setup
// screen whose check boxes share the alphabet.
TEST_F(KeyboardTest, altAndTheLetterPressTheControl)
{
    // A button pressed by its letter clicks a moment later, as it is seen
    // going down and up.
    const auto pressLetter = [](QWidget *window, const QAbstractButton *control, const std::function<bool()> &done) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        const QKeySequence letter = QKeySequence::mnemonic(control->text());
        if (letter.isEmpty())
            return false;
        QTest::keyClick(window, letter[0].key(), Qt::AltModifier);
        return QTest::qWaitFor(done, 2000);
    };

    VehicleWindow *main = openMainScreen();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(pressLetter(main, main->findChild<QPushButton *>(QStringLiteral("Command1")),
                            [] { return loaded("frmmiupdate"); }))
        << "Update opens the mileage update";
    if (ui::Form *mileage = ui::Find(QStringLiteral("frmmiupdate"))) {
        EXPECT_TRUE(pressLetter(mileage, mileage->findChild<QPushButton *>(QStringLiteral("cmdcancel")),
                                [] { return !loaded("frmmiupdate"); }))
            << "Cancel closes it";
    }
    ui::End();
    processEvents();
    ui::resetProgramEnded();

    ui::Form *phase4 = open({"frmNonRoutMaint", Before::NewVehicle});
    ASSERT_NE(phase4, nullptr);
    for (int item : {24, 34}) {
        auto *check = phase4->findChild<QCheckBox *>(ui::arrayName(QStringLiteral("chk1"), item));
        ASSERT_NE(check, nullptr);
        const bool was = check->isChecked();
        EXPECT_TRUE(pressLetter(phase4, check, [&] { return check->isChecked() != was; })) << item;
        EXPECT_EQ(phase4->focusWidget(), check) << item;
    }
}

TEST_F(KeyboardTest, dueListsWorkWithArrowsAndEnter)
{
    VehicleWindow *main = openMainScreen();
    ASSERT_NE(main, nullptr);
    // An active window, so that the lists see the focus arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const status::VehicleSession &m = main->session();
    using List = VehicleWindow::DueList;
    auto *lstmi = main->findChild<QListWidget *>(QStringLiteral("lstmi"));
    ASSERT_GT(lstmi->count(), 3);

    // Tab from the first control to the mileage list, as the owner would.
    focus(main, "Command1");
    for (int i = 0; i < 11; ++i)
        press(main, Qt::Key_Tab);
    ASSERT_EQ(main->focusWidget(), lstmi);
    EXPECT_EQ(main->SelectedDueIndex(List::Mileage), -1); // reaching the list selects nothing

    // The first Down selects the first row.
    press(main, Qt::Key_Down);
    const int first = lstmi->currentRow();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(main->SelectedDueIndex(List::Mileage), first);
    press(main, Qt::Key_Down);
    EXPECT_EQ(lstmi->currentRow(), first + 1);
    EXPECT_EQ(main->SelectedDueIndex(List::Mileage), first + 1);

    // Enter opens the service update on that row, as a double-click does.
    press(main, Qt::Key_Return);
    ServiceDialog *dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->FromMileList());
    EXPECT_TRUE(loaded("frmMainScreen"));
    const int item = m.Due.DueMiItems[size_t(first + 1)];
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblsvc"))->text(), m.Schedule[item].trimmedDescription());
    press(dialog, Qt::Key_Escape);
    processEvents();

    // The date list: down three rows and one back up.
    auto *lstdt = main->findChild<QListWidget *>(QStringLiteral("lstdt"));
    lstdt->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        press(main, key);
    const int row = 1;
    EXPECT_EQ(lstdt->currentRow(), row);
    EXPECT_EQ(main->SelectedDueIndex(List::Date), row);
    EXPECT_EQ(main->SelectedDueIndex(List::Mileage), first + 1) << "each list keeps its own row";
    press(main, Qt::Key_Enter);
    dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->FromMileList());
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblsvc"))->text(),
              m.Schedule[m.Due.DueDtItems[size_t(row)]].trimmedDescription());
}

// The registered vehicle is picked when the screen opens: Enter alone opens it.
TEST_F(KeyboardTest, selectionScreenOpensTheVehicleWithEnter)
{
    ui::Form *select = ui::Show(new SelectionWindow);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(select));
    ASSERT_EQ(select->focusWidget()->objectName(), QStringLiteral("lstCarlist"));
    press(select, Qt::Key_Escape); // nothing to leave
    ASSERT_TRUE(loaded("frmSelectCar"));
    press(select, Qt::Key_Return);
    processEvents();
    EXPECT_FALSE(loaded("frmGetInfo"));
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_EQ(mainScreen()->session().CurrentVehicle.Description, kCar);
}

// A restore fills the list again; the keys then work on the new list as on
// the first one.
TEST_F(KeyboardTest, afterARestoreEnterOpensTheFirstVehicle)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNBACKUP")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("TVNDATA/carinfo.dat"), QStringLiteral("TVNBACKUP/carinfo.dat")));
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"),
              "\"" + QDir::currentPath().toUtf8() + "/TVNBACKUP\",\"" + QDir::currentPath().toUtf8()
                  + "/TVNDATA\",#2026-12-01#,\"30\"\r\n");
    ui::Form *select = ui::Show(new SelectionWindow);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(select));
    testsupport::MsgBoxScript boxes;
    select->findChild<QPushButton *>(QStringLiteral("Command6"))->click();
    ASSERT_EQ(boxes.calls.size(), 2) << "the question naming the backup, then the result";
    select->findChild<QListWidget *>(QStringLiteral("lstCarlist"))->setFocus();
    press(select, Qt::Key_Return);
    processEvents();
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_EQ(mainScreen()->session().CurrentVehicle.Description, kCar);
}

} // namespace
