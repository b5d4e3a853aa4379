/*
 * Drives the mileage update dialog against a vehicle registry file that the fixture writes,
 * reaching the dialog through the main screen as a user would. The fixture's open() loads the main
 * screen, asks it to open the dialog, and finds that dialog. Each test then types into the
 * new-mileage box and calls save, saveAndRecordFuelUp or cancel, then pumps events. It then checks
 * the file on disk, the message boxes captured by a MsgBoxScript created before the save, and
 * which windows remain. The tests cover neighbouring lines, a stale in-memory registry, questions
 * and refusals, failed writes, the fuel-up hand-over and sizing for each unit system.
 */
#include "statustest.h"

#include "gui/fuel/fuelupdialog.h"
#include "gui/status/mileagedialog.h"
#include "core/store/recordline.h"

#include <QLabel>
#include <QDir>
#include <QLineEdit>

using namespace statustest;

namespace {

// The lower-mileage question's exact text. When the typed value is strictly lower, a sentence
// naming the old and new readings is appended, as the 29999 case shows; an equal value gets this
// text alone.
const QString kNotHigher = QStringLiteral(
    "You entered an update mileage less than your current mileage. This could confuse your maintenance "
    "settings.  Do you still want to continue?");
const QString kMuchHigher = QStringLiteral("You entered a substantially higher mileage. Is this correct?");

class MileageUpdateTest : public StatusFormTest {
protected:
    // Returns null when the main screen cannot be opened, so callers can ASSERT_NE on the result.
    // The screen is kept in m_main so later checks can tell whether the same window survived the
    // save.
    MileageDialog *open()
    {
        m_main = openMain();
        if (!m_main)
            return nullptr;
        m_main->updateMileage();
        return ui::FindAs<MileageDialog>();
    }
    // Sets the text directly, without key events, so no input validation happens until save runs.
    static void type(MileageDialog *d, const QString &text) { child<QLineEdit>(d, "txtnewmi")->setText(text); }
    // Reads the file again rather than the main screen's memory. A failed read is reported but
    // still returns the list, which may be partial or empty.
    QList<store::VehicleRecord> registry()
    {
        QList<store::VehicleRecord> r;
        EXPECT_TRUE(store::readVehicles(r));
        return r;
    }

    VehicleWindow *m_main = nullptr;
};

} // namespace

TEST_F(MileageUpdateTest, OnlyTheCurrentVehiclesMileageAndDateChange)
{
    writeVehicle();
    const QList<store::VehicleRecord> before = registry();
    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(caption(d, "lblcurmi"), QStringLiteral("30000"));
    // Leading zeros are kept: the file stores "0031000" exactly as typed. 31000 is 1000 above
    // 30000 and raises no question, while 31001 in QuestionsAndRefusals does.
    type(d, QStringLiteral("0031000"));
    testsupport::MsgBoxScript boxes;
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty());

    const QList<store::VehicleRecord> after = registry();
    ASSERT_EQ(after.size(), 3);
    // Neighbouring records are compared through their serialized lines, so every field of vehicles
    // 0 and 2 must be unchanged.
    EXPECT_EQ(store::vehicleLine(after.at(0)), store::vehicleLine(before.at(0)));
    EXPECT_EQ(store::vehicleLine(after.at(2)), store::vehicleLine(before.at(2)));
    EXPECT_EQ(after.at(1).Mileage, QStringLiteral("0031000"));
    EXPECT_EQ(after.at(1).MileageDate, QDate(2026, 12, 13));
    EXPECT_EQ(after.at(1).Description, before.at(1).Description);

    // A successful save closes the dialog, and the main screen that opened it is reused rather
    // than replaced.
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), nullptr);
    auto *reloaded = ui::FindAs<VehicleWindow>(QStringLiteral("frmMainScreen"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded, m_main); // the same screen shows the change
    EXPECT_EQ(caption(reloaded, "lblCurMi"), QStringLiteral("031000"));
}

// The main screen's copy of the registry is older than the file once a
// vehicle is deleted elsewhere: the update starts from the file, changes only
// its own line, and never writes the deleted line back.
TEST_F(MileageUpdateTest, AStaleRegistryNeverBringsBackADeletedVehicle)
{
    writeVehicle();
    const QByteArray one = "\"2001\",\"Other car one\",\"5000\",\"NO\",\"NO\",\"Othe one\",#2026-01-01#\r\n";
    const QByteArray two = "\"2010\",\"Other car two\",\"7000\",\"NO\",\"NO\",\"Othe two\",#2026-02-02#\r\n";
    const QByteArray bob = "\"1999\",\"Bob's Bomber LX\",\"%1\",\"YES\",\"YES\",\"Bob'r LX\",#%2#\r\n";
    auto bobAt = [&](const char *mileage, const char *date) {
        return QByteArray(bob).replace("%1", mileage).replace("%2", date);
    };
    // The current vehicle is the middle of the three lines. Each line is quote-delimited and ends
    // in CRLF, with the date between # marks.
    ASSERT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), one + bobAt("30000", "2026-11-02") + two);

    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    type(d, QStringLiteral("30500"));
    testsupport::MsgBoxScript boxes;
    d->save();
    processEvents();
    ASSERT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), one + bobAt("30500", "2026-12-13") + two);
    ASSERT_NE(mainScreen(), nullptr);
    ASSERT_EQ(mainScreen()->session().Registry.size(), 3);

    // "Other car one" is deleted while this main screen stays open.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), bobAt("30500", "2026-12-13") + two);
    mainScreen()->updateMileage();
    d = ui::FindAs<MileageDialog>();
    ASSERT_NE(d, nullptr);
    type(d, QStringLiteral("31000"));
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty());
    // Only the current vehicle's line changed, and the line deleted on disk was not rewritten from
    // memory.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), bobAt("31000", "2026-12-13") + two);

    // The open vehicle itself is gone: nothing is written, and it says so.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), two);
    mainScreen()->updateMileage();
    d = ui::FindAs<MileageDialog>();
    ASSERT_NE(d, nullptr);
    type(d, QStringLiteral("31200"));
    d->save();
    processEvents();
    // Exactly one error box appears. It names the file, the write is abandoned, and the dialog
    // stays open for another try.
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls.at(0).text.startsWith(QStringLiteral("Error. The new mileage could not be stored: ")))
        << boxes.calls.at(0).text.toStdString();
    EXPECT_TRUE(boxes.calls.at(0).text.contains(QStringLiteral("carinfo.dat")));
    EXPECT_TRUE(boxes.calls.at(0).text.endsWith(QStringLiteral("Nothing was changed.")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), two);
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), d);
}

TEST_F(MileageUpdateTest, QuestionsAndRefusals)
{
    writeVehicle();
    const QByteArray registryBefore = readFile(QStringLiteral("TVNDATA/carinfo.dat"));
    // Each case gives the typed text, the box texts expected in order, the scripted reply (0 means
    // no reply is scripted), and whether the file should change.
    const struct {
        const char *typed;
        QStringList questions;
        int answer;
        bool written;
    } cases[] = {
        {"30000", {kNotHigher}, ui::No, false},
        {"29999", {kNotHigher + QStringLiteral("\n\nThe current mileage 30000 is replaced by 29999.")}, ui::No, false},
        {"31001", {kMuchHigher}, ui::No, false},
        {"31,000", {QStringLiteral("Error. No periods, commas, or other non-numeric input allowed")}, 0, false},
        {"", {QStringLiteral("Error. Please enter the new mileage.")}, 0, false},
        {"30000", {kNotHigher}, ui::Yes, true},
    };
    // Each case restores the file and opens a new main screen, which is unloaded at the end so the
    // next case starts fresh.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), registryBefore);
        MileageDialog *d = open();
        ASSERT_NE(d, nullptr);
        type(d, QString::fromLatin1(c.typed));
        testsupport::MsgBoxScript boxes;
        if (c.answer)
            boxes.expect(QString(), c.answer);
        d->save();
        processEvents();
        EXPECT_EQ(boxes.texts(), c.questions);
        // A lower reading would replace the stored one: No is what Enter says.
        if (c.questions.value(0).startsWith(kNotHigher)) {
            // Only the lower-mileage question's button style is checked.
            EXPECT_EQ(boxes.calls.value(0).style, ui::YesNo | ui::DefaultButton2);
        }
        // A written case is detected only by the file's bytes differing from the restored copy.
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")) != registryBefore, c.written);
        // After a refusal, the dialog stays open with focus back in the mileage box, and the main
        // screen is not replaced.
        if (!c.written) {
            EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), d);
            EXPECT_EQ(d->focusWidget(), child<QWidget>(d, "txtnewmi"));
            EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), m_main);
        }
        ui::Unload(QStringLiteral("frmMainScreen"));
        processEvents();
    }
}

TEST_F(MileageUpdateTest, FailedRegistryWriteChangesNothing)
{
    writeVehicle();
    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QFile::remove(QStringLiteral("TVNDATA/carinfo.dat")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA/carinfo.dat")));
    // This in-memory snapshot shows that a failed write leaves the session's registry unchanged,
    // not half-applied.
    const QList<store::VehicleRecord> memoryBefore = m_main->session().Registry;
    type(d, QStringLiteral("30500"));
    testsupport::MsgBoxScript boxes;
    d->save();
    processEvents();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls.at(0).style, 16);
    // Both the in-memory mileage and the main screen caption keep the old value.
    EXPECT_EQ(m_main->session().Registry.at(1).Mileage, memoryBefore.at(1).Mileage);
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), d);
    EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), m_main);
    EXPECT_EQ(caption(m_main, "lblCurMi"), QStringLiteral("030000"));
}

// A registry that did not load leaves nothing to update: the dialog does
// not open, and the file stays as it was.
TEST_F(MileageUpdateTest, RegistryThatDidNotLoadIsNotWritten)
{
    writeVehicle();
    // The vehicle's own line: another vehicle's line that cannot be used
    // keeps none from loading.
    const QByteArray damaged = readFile(QStringLiteral("TVNDATA/carinfo.dat")).replace("\"1999\",", "\"1999");
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), damaged);
    testsupport::MsgBoxScript boxes;
    // Null here means the main screen or the dialog did not open.
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(boxes.calls.size(), 1); // the load's message alone
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), damaged);
}

// The hand-over to the fuel-up dialog lasts until the main screen loads
// again: a cancelled dialog leaves it, so that the next OK goes on to the
// fuel-up; Cancel itself changes no file.
TEST_F(MileageUpdateTest, CancelChangesNoFileAndKeepsThePendingHandOver)
{
    writeVehicle();
    const QByteArray registryBefore = readFile(QStringLiteral("TVNDATA/carinfo.dat"));
    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    testsupport::MsgBoxScript boxes;
    // 29000 is below 30000, so the lower-mileage question appears and is answered No. The
    // hand-over request is then refused, and the test cancels.
    boxes.expectWithReason(kNotHigher, ui::No);
    type(d, QStringLiteral("29000"));
    d->saveAndRecordFuelUp();
    d->cancel();
    processEvents();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), registryBefore);
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), nullptr);
    // The pending fuel-up flag stays set on the main screen after Cancel.
    EXPECT_TRUE(m_main->FuelUpdatePending());

    m_main->updateMileage();
    d = ui::FindAs<MileageDialog>();
    ASSERT_NE(d, nullptr);
    // The new dialog picks up the pending flag, so a plain save continues to the fuel-up dialog
    // and passes on the mileage.
    EXPECT_TRUE(d->FuelUpdatePending());
    type(d, QStringLiteral("30400"));
    d->save();
    processEvents();
    ASSERT_NE(ui::FindAs<FuelUpDialog>(), nullptr);
    EXPECT_EQ(m_main->NewMileage(), QStringLiteral("30400"));
}

TEST_F(MileageUpdateTest, FuelButtonNeedsAFuelLog)
{
    writeVehicle(QStringLiteral("30000"), false, true);
    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    // The fuel button is disabled for a vehicle written with these arguments.
    EXPECT_FALSE(child<QPushButton>(d, "cmdupdategas")->isEnabled());
}

TEST_F(MileageUpdateTest, FuelButtonHandsTheMileageToTheFuelUpScreen)
{
    writeVehicle();
    MileageDialog *d = open();
    ASSERT_NE(d, nullptr);
    type(d, QStringLiteral("30500"));
    d->saveAndRecordFuelUp();
    processEvents();
    EXPECT_TRUE(m_main->FuelUpdatePending());
    EXPECT_EQ(m_main->NewMileage(), QStringLiteral("30500"));
    // Stored with the fill-up, as one change, or not at all.
    EXPECT_EQ(registry().at(1).Mileage, QStringLiteral("30000"));
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), nullptr);
    auto *fuelUp = ui::FindAs<FuelUpDialog>();
    ASSERT_NE(fuelUp, nullptr);
    // The typed mileage reaches the fuel-up dialog's own mileage box.
    EXPECT_EQ(child<QLineEdit>(fuelUp, "txtnewmi")->text(), QStringLiteral("30500"));
    // The main screen still shows the old mileage until the fuel-up completes.
    EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), m_main);
    EXPECT_EQ(caption(m_main, "lblCurMi"), QStringLiteral("030000"));

    // A completed fuel-up shows the new mileage on the same main screen.
    child<QLineEdit>(fuelUp, "txtnewgas")->setText(QStringLiteral("10"));
    testsupport::MsgBoxScript boxes;
    // The save completes the fuel-up, which writes the mileage and clears the pending flag.
    fuelUp->save();
    processEvents();
    EXPECT_EQ(ui::FindAs<FuelUpDialog>(), nullptr);
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_EQ(mainScreen(), m_main);
    EXPECT_EQ(caption(mainScreen(), "lblCurMi"), QStringLiteral("030500"));
    EXPECT_EQ(registry().at(1).Mileage, QStringLiteral("30500"));
    EXPECT_FALSE(mainScreen()->FuelUpdatePending());
}

TEST_F(MileageUpdateTest, AKilometreVehiclesCaptionsShowWhole)
{
    writeVehicle();
    // The units file, named after kStem, switches this vehicle to kilometres.
    writeFile(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".uni"), "\"KM\",\"L/100KM\"\r\n");
    MileageDialog *f = open();
    ASSERT_NE(f, nullptr);
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        auto *label = f->findChild<QLabel *>(QString::fromLatin1(name));
        // "ileage" matches both "Mileage" and "mileage", so no caption may mention miles in
        // kilometre mode.
        EXPECT_FALSE(label->text().contains(QStringLiteral("ileage"))) << name;
        // A label at least as wide as its size hint shows its caption without clipping.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
}

// Seven digits show whole in the odometer box beside the captions of every
// choice of units: the text is not scrolled to keep the cursor in view.
TEST_F(MileageUpdateTest, SevenDigitsShowWholeInEveryUnitSystem)
{
    const char *const unitLines[] = {"\"MI-US\",\"MPG\"\r\n", "\"MI-IMP\",\"MPG\"\r\n", "\"KM\",\"L/100KM\"\r\n",
                                     "\"KM\",\"KM/L\"\r\n"};
    for (const char *line : unitLines) {
        SCOPED_TRACE(line);
        // The vehicle is rewritten before each units line, so every iteration starts from the same
        // registry.
        writeVehicle();
        writeFile(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".uni"), line);
        testsupport::MsgBoxScript boxes;
        MileageDialog *d = open();
        ASSERT_NE(d, nullptr);
        // Opening the dialog must raise no box for any of the units choices.
        ASSERT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
        auto *box = child<QLineEdit>(d, "txtnewmi");
        box->setText(QStringLiteral("1234567"));
        // Moves the cursor past the last digit without selecting. A box narrower than the text
        // would then scroll it left.
        box->end(false);
        d->adjustSize();
        processEvents();
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("1234567")));
        const int middle = box->height() / 2;
        // The left edge maps to position 0 and the right edge to position 7, so all seven digits
        // are visible and unscrolled.
        EXPECT_EQ(box->cursorPositionAt(QPoint(0, middle)), 0) << "scrolled; width " << box->width();
        EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 1, middle)), 7);
        ui::Unload(QStringLiteral("frmMainScreen"));
        processEvents();
    }
}
