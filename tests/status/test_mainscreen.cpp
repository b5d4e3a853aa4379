#include "statustest.h"

#include "status/duelists.h"
#include "status/frmserviceupdate.h"
#include "ui/controls.h"

#include <QFile>

using namespace statustest;

namespace {

class MainScreenTest : public StatusFormTest {};

QString mileRow(qint32 due, const QString &description)
{
    return QStringLiteral(" %1 ").arg(due) + description;
}

} // namespace

TEST_F(MainScreenTest, LoadShowsListsInDueOrderNoticeAndFuelSummary)
{
    writeVehicle();
    testsupport::MsgBoxScript boxes;
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();

    EXPECT_EQ(f->windowTitle(), QStringLiteral("Torvane 1.1"));
    EXPECT_EQ(caption(f, "lblCarName"), kCar);
    EXPECT_EQ(caption(f, "lblCurMi"), QStringLiteral("030000"));
    EXPECT_EQ(caption(f, "lbllastdate"), QStringLiteral("11/2/2026"));
    EXPECT_EQ(rows(f, "lstmi"), (QStringList{mileRow(29000, description(1)), mileRow(30000, description(2)),
                                             mileRow(30600, description(3)), mileRow(50000, description(14))}));
    EXPECT_EQ(rows(f, "lstdt"),
              (QStringList{QStringLiteral(" 10/2026 ") + description(12), QStringLiteral(" 12/2026 ") + description(1),
                           QStringLiteral(" 1/2027 ") + description(3), QStringLiteral(" 6/2027 ") + description(2),
                           QStringLiteral(" 1/2029 ") + description(15)}));
    EXPECT_EQ(caption(f, "lblsvcnotice"), QStringLiteral(" 2 service item(s) are OVERDUE!"));
    EXPECT_EQ(caption(f, "lbldumi"), QStringLiteral("2"));
    EXPECT_EQ(caption(f, "lbldudt"), QStringLiteral("2"));
    auto *img = child<QLabel>(f, "imgstatus");
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->pixmap().isNull());

    const Module1 &m = module1();
    EXPECT_EQ(m.RegistryCount, 3);
    EXPECT_EQ(m.CurrentVehicle.RegistryIndex, 2);
    EXPECT_EQ(m.Due.DueMiLast, 3);
    EXPECT_EQ(m.Due.DueDtLast, 4);
    EXPECT_EQ(m.SelectedDueIndex, 999);

    EXPECT_EQ(caption(f, "lblcurgasmi"), QStringLiteral("33"));
    EXPECT_EQ(caption(f, "lblavggasmi"), QStringLiteral("30"));
    EXPECT_EQ(caption(f, "lblgasstat"), QStringLiteral("RISING "));
    EXPECT_EQ(child<QLabel>(f, "lblgasstat")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // White on the screen's light grey could not be read: it stands on a dark ground.
    EXPECT_TRUE(child<QLabel>(f, "lblgasstat")->autoFillBackground());
    EXPECT_LT(child<QLabel>(f, "lblgasstat")->palette().color(QPalette::Window).lightness(), 100);
    EXPECT_TRUE(child<QLabel>(f, "lblcurgasmi")->font().bold());
    EXPECT_EQ(m.FuelCount, 12);
    EXPECT_DOUBLE_EQ(m.AvgMpg, 30.0);
    for (const char *b : {"Command2", "Command3", "Command8", "Command10"})
        EXPECT_TRUE(child<QPushButton>(f, b)->isEnabled()) << b;
}

TEST_F(MainScreenTest, VehicleWithoutLogsHasTheirButtonsOffAndNoGasFigures)
{
    writeVehicle(QStringLiteral("7"), false, false);
    testsupport::MsgBoxScript boxes;
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(caption(f, "lblCurMi"), QStringLiteral("000007"));
    for (const char *b : {"Command2", "Command3", "Command8", "Command10"})
        EXPECT_FALSE(child<QPushButton>(f, b)->isEnabled()) << b;
    for (const char *l : {"lblcurgasmi", "lblavggasmi", "lblgasstat"})
        EXPECT_TRUE(caption(f, l).isEmpty()) << l;
}

TEST_F(MainScreenTest, LoadFailuresShowTheOneMessageAndKeepWhatWasFilled)
{
    const struct {
        const char *what;
        std::function<void()> spoil;
        bool listsFilled, noticeSet;
    } cases[] = {
        {"missing picture", [this] { QFile::remove(QStringLiteral("mybomb.bmp")); }, true, true},
        {"missing fuel log", [this] { QFile::remove(QStringLiteral("TVNDATA/Bob'r LX.gas")); }, true, true},
        {"damaged fuel log",
         [this] { writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), "#2026-01-01#,x,0,0\r\n"); },
         true, true},
        {"no gallons", [this] {
             writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), "#2026-01-01#,1,0,0\r\n#2026-01-02#,9,0,0\r\n");
         }, true, true},
        {"missing registry", [this] { QFile::remove(QStringLiteral("TVNDATA/carinfo.dat")); }, false, false},
        {"unreadable mileage", [this] { writeVehicle(QStringLiteral("")); }, false, false},
        {"no record of the vehicle", [] {
             // The other vehicles' files must never stand in for it.
             ASSERT_TRUE(store::WriteRegistry({{QStringLiteral("2001"), QStringLiteral("Other car one"),
                                                QStringLiteral("5000"), QStringLiteral("YES"), QStringLiteral("YES"),
                                                QStringLiteral("Othe one"), QDate(2026, 1, 1)}}));
         }, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetModule1();
        writeVehicle();
        c.spoil();
        testsupport::MsgBoxScript boxes;
        boxes.expect(kFatal);
        frmMainScreen *f = openMain();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(boxes.calls.size(), 1);
        if (!boxes.calls.isEmpty()) {
            EXPECT_EQ(boxes.calls.at(0).style, 16);
        }
        EXPECT_EQ(rows(f, "lstmi").size(), c.listsFilled ? 4 : 0);
        EXPECT_EQ(caption(f, "lblsvcnotice").isEmpty(), !c.noticeSet);
        EXPECT_TRUE(caption(f, "lblcurgasmi").isEmpty());
        EXPECT_FALSE(m_ended);
        ui::Unload(f);
        processEvents();
    }
}

// A gas log at its limit loads like any other; one past it (from elsewhere)
// says so and points to the gas log viewer, whose button stays on, instead
// of calling the files missing.
TEST_F(MainScreenTest, GasLogsAtAndPastTheLimit)
{
    auto log = [](int count) {
        QByteArray out = "#2026-01-01#,20000,0,0\r\n";
        for (int i = 1; i < count; ++i)
            out += "#2026-01-01#," + QByteArray::number(20000 + 10 * i) + ",0.4,25\r\n";
        return out;
    };
    const QString overfull = QStringLiteral(
        "The gas log holds 1501 fuel-ups, more than the 1500 Torvane keeps. Delete old entries in the gas log "
        "(View/Print Gas Log, then Delete Entry) until 1500 are left.");
    for (int count : {1500, 1501}) {
        SCOPED_TRACE(count);
        resetModule1();
        writeVehicle();
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), log(count));
        testsupport::MsgBoxScript boxes;
        frmMainScreen *f = openMain();
        ASSERT_NE(f, nullptr);
        if (count == 1500) {
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(module1().FuelCount, 1500);
            EXPECT_FALSE(caption(f, "lblcurgasmi").isEmpty());
        } else {
            EXPECT_EQ(boxes.texts(), QStringList{overfull});
            EXPECT_EQ(boxes.calls.value(0).style, 48);
            EXPECT_TRUE(caption(f, "lblcurgasmi").isEmpty());
        }
        EXPECT_EQ(rows(f, "lstmi").size(), 4);
        EXPECT_TRUE(child<QPushButton>(f, "Command8")->isEnabled());
        ui::Unload(f);
        processEvents();
    }
}

TEST_F(MainScreenTest, RegistryThatDidNotLoadIsNeverWrittenBack)
{
    writeVehicle();
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), readFile(QStringLiteral("TVNDATA/carinfo.dat")) + "\"broken");
    testsupport::MsgBoxScript boxes;
    ASSERT_NE(openMain(), nullptr);
    EXPECT_EQ(boxes.texts(), QStringList{kFatal});
    EXPECT_TRUE(module1().Registry.isEmpty());
    EXPECT_EQ(module1().CurrentVehicle.RegistryIndex, 0);
}

TEST_F(MainScreenTest, MissingScheduleEndsTheProgram)
{
    writeVehicle();
    QFile::remove(QStringLiteral("TVNDATA/Bob'r LX"));
    testsupport::MsgBoxScript boxes;
    EXPECT_EQ(openMain(), nullptr);
    EXPECT_TRUE(m_ended);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_NE(boxes.calls.at(0).text, kFatal);
}

TEST_F(MainScreenTest, UpdateButtonsNeedARowOfTheirOwnList)
{
    writeVehicle();
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    const QString noItem = QStringLiteral("Error. No item selected. Please click on an item first.");
    testsupport::MsgBoxScript boxes;

    f->btnDueByMi_Click();
    f->btnDueByDate_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{noItem, noItem}));
    EXPECT_EQ(boxes.calls.at(0).style, 16);

    // Row 4 exists only in the date list; the index is shared.
    f->lstdt_Click(4);
    f->btnDueByMi_Click();
    EXPECT_EQ(boxes.texts().size(), 3);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);

    // A double-click where no row is does nothing.
    f->lstmi_DblClick(-1);
    f->lstdt_DblClick(-1);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    EXPECT_EQ(module1().SelectedDueIndex, 4);

    // A row clicked in the mileage list opens the date list's row there.
    f->lstmi_Click(1);
    f->btnDueByDate_Click();
    auto *dialog = ui::FindAs<frmServiceUpdate>(QStringLiteral("frmServiceUpdate"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemNo(), 1);
    EXPECT_TRUE(module1().FromDateList);
    EXPECT_FALSE(module1().FromMileList);
    EXPECT_EQ(boxes.texts().size(), 3);
}

TEST_F(MainScreenTest, ClickingARowSetsTheSharedIndex)
{
    writeVehicle();
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    auto *lstmi = child<QListWidget>(f, "lstmi");
    auto *lstdt = child<QListWidget>(f, "lstdt");
    lstmi->setCurrentRow(2);
    EXPECT_EQ(module1().SelectedDueIndex, 2);
    lstdt->setCurrentRow(0);
    EXPECT_EQ(module1().SelectedDueIndex, 0);
    emit lstmi->itemClicked(lstmi->item(2));
    EXPECT_EQ(module1().SelectedDueIndex, 2);
    emit lstdt->itemDoubleClicked(lstdt->item(3));
    auto *dialog = ui::FindAs<frmServiceUpdate>(QStringLiteral("frmServiceUpdate"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemNo(), 2);
}

TEST_F(MainScreenTest, EveryWayOutShowsTheSelectionScreen)
{
    writeVehicle();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        frmMainScreen *f = openMain();
        ASSERT_NE(f, nullptr);
        ui::Unload(QStringLiteral("frmSelectCar"));
        module1().NewVehicleSetup = true;
        if (way == 0)
            f->close();
        else if (way == 1)
            f->Command7_Click();
        else
            f->Command4_Click();
        processEvents();
        EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), nullptr);
        EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
        if (way == 2) {
            EXPECT_FALSE(module1().NewVehicleSetup);
            EXPECT_NE(ui::Find(QStringLiteral("frmRoutMaint1")), nullptr);
        }
    }
}

TEST_F(MainScreenTest, ClosingTheScreenClosesItsUpdateDialogs)
{
    // The log viewer stands in for every log screen of the vehicle.
    ui::registerForm(QStringLiteral("frmviewgas"), [] { return new ui::Form(QStringLiteral("frmviewgas")); });
    writeVehicle();
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    f->lstmi_DblClick(0);
    ui::Show(QStringLiteral("frmmiupdate"));
    ui::Show(QStringLiteral("frmviewgas"));
    ASSERT_NE(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    f->Command7_Click();
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    EXPECT_EQ(ui::Find(QStringLiteral("frmmiupdate")), nullptr);
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), nullptr);
}

TEST_F(MainScreenTest, LoadClearsThePendingFuelUpdateAndHelpNamesItsText)
{
    writeVehicle();
    module1().FuelUpdatePending = true;
    module1().SelectedDueIndex = 3;
    frmMainScreen *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(module1().FuelUpdatePending);
    EXPECT_EQ(module1().SelectedDueIndex, 999);
    f->Command9_Click();
    EXPECT_EQ(module1().HelpFile, QStringLiteral("mnscreen.txt"));
    EXPECT_NE(ui::Find(QStringLiteral("frmhelp")), nullptr);
}
