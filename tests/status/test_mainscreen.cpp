#include "statustest.h"

#include "gui/app/helpviewer.h"
#include "core/fuel/fillfacts.h"
#include "gui/setup/setupscreen.h"
#include "core/status/duelists.h"
#include "core/status/odometerestimate.h"
#include "gui/status/mileagedialog.h"
#include "gui/status/servicedialog.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/filedialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>

using namespace statustest;

namespace {

class MainScreenTest : public StatusFormTest {};

QString mileRow(qint32 due, const QString &description)
{
    return QStringLiteral(" %1 ").arg(due) + description;
}

// Every file of the data folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> out;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        out.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}

} // namespace

TEST_F(MainScreenTest, LoadShowsListsInDueOrderNoticeAndFuelSummary)
{
    writeVehicle();
    testsupport::MsgBoxScript boxes;
    VehicleWindow *f = openMain();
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

    const status::VehicleSession &m = f->session();
    EXPECT_EQ(m.RegistryCount(), 3);
    EXPECT_EQ(m.CurrentVehicle.RegistryIndex, 2);
    EXPECT_EQ(m.Due.DueMiLast, 3);
    EXPECT_EQ(m.Due.DueDtLast, 4);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Mileage), -1);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Date), -1);

    EXPECT_EQ(caption(f, "lblcurgasmi"), QStringLiteral("37.50"));
    EXPECT_EQ(caption(f, "lblavggasmi"), QStringLiteral("27.97")); // 3300 miles on 118 gallons
    EXPECT_EQ(caption(f, "lblgasstat"), QStringLiteral("RISING "));
    EXPECT_EQ(child<QLabel>(f, "lblgasstat")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // White on the screen's light grey could not be read: it stands on a dark ground.
    EXPECT_TRUE(child<QLabel>(f, "lblgasstat")->autoFillBackground());
    EXPECT_LT(child<QLabel>(f, "lblgasstat")->palette().color(QPalette::Window).lightness(), 100);
    EXPECT_TRUE(child<QLabel>(f, "lblcurgasmi")->font().bold());
    EXPECT_EQ(m.FuelLog.size(), 12);
    EXPECT_DOUBLE_EQ(m.AvgMpg, 3300.0 / 118);
    for (const char *b : {"Command2", "Command3", "Command8", "Command10"})
        EXPECT_TRUE(child<QPushButton>(f, b)->isEnabled()) << b;
}

// Each row carries its class three ways: words for the screen reader and the
// tool tip, a mark that needs no colour, and a tint that reads on a light
// and on a dark palette alike.
TEST_F(MainScreenTest, DueRowsCarryTheirClassAsWordsMarkAndTint)
{
    writeVehicle();
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    for (const QPalette &palette : {original, dark}) {
        QApplication::setPalette(palette);
        VehicleWindow *f = openMain();
        ASSERT_NE(f, nullptr);
        auto *list = child<QListWidget>(f, "lstmi");
        // 29000 is 1000 past, 30000 due now, 30600 600 ahead, 50000 far off.
        const char *const words[] = {"overdue", "due", "due soon", nullptr};
        ASSERT_EQ(list->count(), 4);
        for (int r = 0; r < list->count(); ++r) {
            const QListWidgetItem *item = list->item(r);
            const QString row = item->text().simplified();
            if (!words[r]) {
                EXPECT_FALSE(item->data(Qt::AccessibleDescriptionRole).isValid()) << r;
                // A blank mark, so that the row's text stands in line with the others.
                const QImage mark = item->icon().pixmap(list->iconSize()).toImage();
                EXPECT_EQ(mark.size(), list->iconSize()) << r;
                bool blank = true;
                for (int y = 0; y < mark.height(); ++y)
                    for (int x = 0; x < mark.width(); ++x)
                        blank = blank && qAlpha(mark.pixel(x, y)) == 0;
                EXPECT_TRUE(blank) << r;
                EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), row);
                continue;
            }
            const QString word = QString::fromLatin1(words[r]);
            EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), word) << r;
            EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), word + QStringLiteral(": ") + row) << r;
            EXPECT_TRUE(item->toolTip().endsWith(QStringLiteral("(") + word + QStringLiteral(")"))) << r;
            EXPECT_FALSE(item->icon().isNull()) << r;
            // The text keeps the palette's colour and stays readable on the tint.
            const QColor tint = item->background().color();
            EXPECT_NE(tint, palette.color(QPalette::Base)) << r;
            EXPECT_GT(std::abs(tint.lightness() - palette.color(QPalette::Text).lightness()), 100) << r;
        }
        // The date rows are marked by the same rule.
        auto *dates = child<QListWidget>(f, "lstdt");
        EXPECT_EQ(dates->item(0)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("overdue"));
        EXPECT_FALSE(dates->item(4)->data(Qt::AccessibleDescriptionRole).isValid());
        // The figures say how the notice's count meets them.
        EXPECT_EQ(child<QLabel>(f, "lbldumi")->toolTip(), QStringLiteral("1 overdue, 1 due, 1 due soon"));
        ui::Unload(f);
        processEvents();
    }
    QApplication::setPalette(original);
}

// A row whose last service was estimated at setup says so beside its class,
// on both lists; a line of the list that cannot be read marks no row.
TEST_F(MainScreenTest, RowsEstimatedAtSetupSaySo)
{
    writeVehicle();
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "1\r\n14\r\n");
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    const QString estimate = QStringLiteral("last service estimated at setup");
    // Whether the mark's left column (the class) or right one (the estimate) is drawn.
    const auto drawn = [](const QListWidgetItem *item, bool right) {
        const QImage mark = item->icon().pixmap(item->listWidget()->iconSize()).toImage();
        const int half = mark.width() / 2;
        for (int y = 0; y < mark.height(); ++y) {
            for (int x = right ? half : 0; x < (right ? mark.width() : half); ++x) {
                if (qAlpha(mark.pixel(x, y)) > 0)
                    return true;
            }
        }
        return false;
    };
    auto *miles = child<QListWidget>(f, "lstmi");
    // Row 0: item 1, overdue and estimated; row 3: item 14, not due, estimated;
    // row 1: item 2, due, the owner's.
    const QListWidgetItem *both = miles->item(0);
    EXPECT_EQ(both->toolTip(), both->text().trimmed() + QStringLiteral(" (overdue; ") + estimate + u')');
    EXPECT_EQ(both->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("overdue: ") + both->text().simplified() + QStringLiteral(", ") + estimate);
    const QListWidgetItem *onlyEstimated = miles->item(3);
    EXPECT_EQ(onlyEstimated->toolTip(), onlyEstimated->text().trimmed() + QStringLiteral(" (") + estimate + u')');
    EXPECT_EQ(onlyEstimated->data(Qt::AccessibleTextRole).toString(),
              onlyEstimated->text().simplified() + QStringLiteral(", ") + estimate);
    EXPECT_FALSE(onlyEstimated->icon().isNull());
    EXPECT_EQ(onlyEstimated->background(), QBrush()) << "no tint: the row is not due";
    const QListWidgetItem *owners = miles->item(1);
    EXPECT_FALSE(owners->toolTip().contains(estimate));
    EXPECT_FALSE(owners->data(Qt::AccessibleTextRole).toString().contains(estimate));
    EXPECT_TRUE(drawn(both, false) && drawn(both, true));
    EXPECT_TRUE(!drawn(onlyEstimated, false) && drawn(onlyEstimated, true));
    EXPECT_TRUE(drawn(owners, false) && !drawn(owners, true));
    auto *dates = child<QListWidget>(f, "lstdt");
    EXPECT_TRUE(dates->item(1)->toolTip().contains(estimate)) << "item 1 on the date list";
    EXPECT_FALSE(dates->item(0)->toolTip().contains(estimate));
    ui::Unload(f);
    processEvents();

    writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "1\r\nfourteen\r\n");
    f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(child<QListWidget>(f, "lstmi")->item(0)->toolTip().contains(estimate)) << "item 1's line reads";
    EXPECT_FALSE(child<QListWidget>(f, "lstmi")->item(3)->toolTip().contains(estimate)) << "item 14's does not";
}

// A window made larger gives its lists the room, and opens at that size again.
TEST_F(MainScreenTest, AnEnlargedScreenGivesItsListsTheRoomAndKeepsItsSize)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    const QSize opened = f->size();
    EXPECT_LT(f->minimumWidth(), f->maximumWidth());
    auto *list = child<QListWidget>(f, "lstmi");
    const QSize listBefore = list->size();
    f->resize(opened + QSize(300, 200));
    processEvents();
    EXPECT_GE(list->width(), listBefore.width() + 250);
    EXPECT_GE(list->height(), listBefore.height() + 80);
    // Never smaller than what it needs.
    f->resize(opened - QSize(200, 150));
    EXPECT_EQ(f->size(), opened);
    // Within the test screen: a size larger than the screen comes back fitted to it.
    f->resize(opened + QSize(100, 60));
    ui::Unload(f);
    processEvents();
    f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), opened + QSize(100, 60));
}

// After a dialog reports a change the screen reads the vehicle afresh; the
// rows the owner picked and the control that had the focus come back.
TEST_F(MainScreenTest, AReloadKeepsThePickedRowsAndTheFocus)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    child<QListWidget>(f, "lstmi")->setCurrentRow(1);
    child<QListWidget>(f, "lstdt")->setCurrentRow(2);
    child<QPushButton>(f, "btnDueByDate")->setFocus();
    const QString mileRowText = rows(f, "lstmi").value(1), dateRowText = rows(f, "lstdt").value(2);
    f->reload();
    processEvents();
    VehicleWindow *again = mainScreen();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SelectedDueIndex(VehicleWindow::DueList::Mileage), 1);
    EXPECT_EQ(again->SelectedDueIndex(VehicleWindow::DueList::Date), 2);
    EXPECT_EQ(child<QListWidget>(again, "lstmi")->currentItem()->text(), mileRowText);
    EXPECT_EQ(child<QListWidget>(again, "lstdt")->currentItem()->text(), dateRowText);
    ASSERT_NE(again->focusWidget(), nullptr);
    EXPECT_EQ(again->focusWidget()->objectName(), QStringLiteral("btnDueByDate"));
}

TEST_F(MainScreenTest, FuelFiguresCountFullTanksAndFallBackWhenTheirFactsCannotBeRead)
{
    // Twelve records 300 miles apart at 25, 30 and 37.5 miles per gallon:
    // a top-up folds into the stretch of the full tank after it.
    writeVehicle();
    const QList<fuel::FuelRecord> log = fuel::readFuelLog(kStem).records;
    const struct {
        const char *what;
        QList<int> partial;
        const char *current, *average;
    } cases[] = {
        {"a top-up before the last full tank", {10}, "37.50", "27.97"},
        {"every fill-up a top-up", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "Not yet measured", "Not yet measured"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<fuel::FillFacts> facts(log.size());
        for (int row : c.partial)
            facts[row].full = false;
        ASSERT_TRUE(fuel::rewriteFillFacts(kStem, log, facts));
        testsupport::MsgBoxScript boxes;
        VehicleWindow *f = openMain();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(caption(f, "lblcurgasmi"), QString::fromLatin1(c.current));
        EXPECT_EQ(caption(f, "lblavggasmi"), QString::fromLatin1(c.average));
        // Words stand without a unit; a figure has its unit beside it.
        const bool figure = QString::fromLatin1(c.current) != QStringLiteral("Not yet measured");
        EXPECT_EQ(caption(f, "lblcurgasunit"), figure ? QStringLiteral("MPG") : QString());
        ui::Unload(f);
        processEvents();
    }

    // Facts that cannot be read: today's figures, and the owner told why.
    writeFile(fuel::fillFactsPath(kStem), "#2026-01-08#,27000,10,\"MAYBE\",\"NO\",\"\",\"\"\r\n");
    testsupport::MsgBoxScript boxes;
    boxes.expectWithReason(fuel::unreadableFillFactsMessage());
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(caption(f, "lblcurgasmi"), QStringLiteral("37.50"));
    EXPECT_EQ(caption(f, "lblavggasmi"), QStringLiteral("27.97"));
    // Not again each time a dialog hands the screen back.
    f->reload();
    EXPECT_EQ(boxes.calls.size(), 1);
}

TEST_F(MainScreenTest, VehicleWithoutLogsHasTheirButtonsOffAndNoGasFigures)
{
    writeVehicle(QStringLiteral("7"), false, false);
    testsupport::MsgBoxScript boxes;
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(caption(f, "lblCurMi"), QStringLiteral("000007"));
    for (const char *b : {"Command2", "Command3", "Command8", "Command10"})
        EXPECT_FALSE(child<QPushButton>(f, b)->isEnabled()) << b;
    for (const char *l : {"lblcurgasmi", "lblavggasmi", "lblgasstat"})
        EXPECT_TRUE(caption(f, l).isEmpty()) << l;
}

// Every button that acts on the vehicle (all but Return and help).
const char *const kVehicleActions[] = {"Command1", "Command10", "Command2", "Command3", "Command8", "Command11",
                                       "Command4", "cmdExport", "btnDueByMi", "btnDueByDate"};

// A vehicle whose files did not load whole shows the one message with the
// file and its reason, keeps what was filled, and offers nothing that could
// act on it: a setup or an update written from a half-read vehicle would
// replace its files with what was not read.
TEST_F(MainScreenTest, AVehicleNotReadWholeIsNeverActedOn)
{
    const QString units = QStringLiteral("TVNDATA/Bob'r LX.uni");
    const struct {
        const char *what;
        std::function<void()> spoil;
        const char *file;
        bool listsFilled;
    } cases[] = {
        {"missing fuel log", [this] { QFile::remove(QStringLiteral("TVNDATA/Bob'r LX.gas")); }, "Bob'r LX.gas",
         true},
        {"damaged fuel log", [this] { writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), "#2026-01-01#,x,0,0\r\n"); },
         "Bob'r LX.gas", true},
        {"no gallons", [this] {
             writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), "#2026-01-01#,1,0,0\r\n#2026-01-02#,9,0,0\r\n");
         }, "Bob'r LX.gas", true},
        {"missing registry", [] { QFile::remove(QStringLiteral("TVNDATA/carinfo.dat")); }, "carinfo.dat", false},
        {"unreadable mileage", [this] { writeVehicle(QStringLiteral("")); }, "carinfo.dat", false},
        {"no record of the vehicle", [] {
             // The other vehicles' files must never stand in for it.
             ASSERT_TRUE(store::WriteRegistry({{QStringLiteral("2001"), QStringLiteral("Other car one"),
                                                QStringLiteral("5000"), QStringLiteral("YES"), QStringLiteral("YES"),
                                                QStringLiteral("Othe one"), QDate(2026, 1, 1)}}));
         }, "carinfo.dat", false},
        {"empty units file", [&] { writeFile(units, ""); }, "Bob'r LX.uni", false},
        {"damaged units file", [&] { writeFile(units, "\"KM\r\n"); }, "Bob'r LX.uni", false},
        {"units in lower case", [&] { writeFile(units, "\"km\",\"l/100km\"\r\n"); }, "Bob'r LX.uni", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A kilometre vehicle open before must leave nothing of its units behind.
        writeVehicle();
        writeFile(units, "\"KM\",\"L/100KM\"\r\n");
        VehicleWindow *before = openMain();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(before->session().CurrentVehicle.Units.metric());
        ui::Unload(before);
        processEvents();
        QFile::remove(units);

        c.spoil();
        const QMap<QString, QByteArray> files = filesUnder(QStringLiteral("TVNDATA"));
        testsupport::MsgBoxScript boxes;
        boxes.expectWithReason(kFatal);
        VehicleWindow *f = openMain();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls.at(0).style, 16);
        EXPECT_TRUE(boxes.calls.at(0).text.contains(QString::fromUtf8(c.file))) << boxes.calls.at(0).text.toStdString();
        EXPECT_EQ(rows(f, "lstmi").size(), c.listsFilled ? 4 : 0);
        EXPECT_EQ(caption(f, "lblsvcnotice").isEmpty(), !c.listsFilled);
        EXPECT_TRUE(caption(f, "lblcurgasmi").isEmpty());
        EXPECT_FALSE(f->session().CurrentVehicle.Units.metric());
        EXPECT_FALSE(m_ended);
        for (const char *action : kVehicleActions)
            EXPECT_FALSE(child<QPushButton>(f, action)->isEnabled()) << action;
        for (const char *way : {"Command7", "Command9"})
            EXPECT_TRUE(child<QPushButton>(f, way)->isEnabled()) << way;

        // Nor does a way round the buttons reach the vehicle.
        f->selectMileageRow(0);
        f->openMileageRow(0);
        f->openCurrentDateRow();
        f->performMileageRowService();
        f->updateMileage();
        f->recordFuelUp();
        f->addMaintenanceEntry();
        f->viewMaintenanceLog();
        f->viewFuelLog();
        f->exportSchedule();
        f->modifySetup();
        processEvents();
        EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), f);
        for (const char *dialog : {"frmServiceUpdate", "frmmiupdate", "frmfuelupdate", "frmmaintadd", "frmviewmaint",
                                   "frmviewgas", "frmRoutMaint1"})
            EXPECT_EQ(ui::Find(QString::fromLatin1(dialog)), nullptr) << dialog;
        // An empty list's Update may still say that no row was picked.
        for (const QString &said : boxes.texts().mid(1))
            EXPECT_EQ(said, QStringLiteral("Error. No item selected. Please click on an item first."));
        EXPECT_EQ(filesUnder(QStringLiteral("TVNDATA")), files);
        ui::Unload(f);
        processEvents();
    }
}

// The status picture is the program's own file: one that is missing is
// reported, but the vehicle is read whole and can be acted on.
TEST_F(MainScreenTest, AMissingPictureLeavesTheVehicleReadable)
{
    writeVehicle();
    QFile::remove(QStringLiteral("mybomb.bmp"));
    testsupport::MsgBoxScript boxes;
    boxes.expectWithReason(kFatal);
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls.at(0).text.contains(QStringLiteral("mybomb.bmp")));
    EXPECT_EQ(rows(f, "lstmi").size(), 4);
    EXPECT_FALSE(caption(f, "lblcurgasmi").isEmpty());
    for (const char *action : kVehicleActions)
        EXPECT_TRUE(child<QPushButton>(f, action)->isEnabled()) << action;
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
        writeVehicle();
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.gas"), log(count));
        testsupport::MsgBoxScript boxes;
        VehicleWindow *f = openMain();
        ASSERT_NE(f, nullptr);
        if (count == 1500) {
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(f->session().FuelLog.size(), 1500);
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
    // The vehicle's own line damaged: a line of another vehicle that cannot
    // be used keeps none from loading.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"),
              readFile(QStringLiteral("TVNDATA/carinfo.dat")).replace("\"1999\",", "\"1999"));
    testsupport::MsgBoxScript boxes;
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes.firstLines(), QStringList{kFatal});
    EXPECT_TRUE(f->session().Registry.isEmpty());
    EXPECT_EQ(f->session().CurrentVehicle.RegistryIndex, 0);
}

// The owner is told, and taken back to where a restore or setting the
// vehicle up again begins; the program goes on.
TEST_F(MainScreenTest, MissingScheduleLeadsBackToTheSelectionScreen)
{
    writeVehicle();
    QFile::remove(QStringLiteral("TVNDATA/Bob'r LX"));
    testsupport::MsgBoxScript boxes;
    EXPECT_EQ(openMain(), nullptr);
    processEvents();
    EXPECT_FALSE(m_ended);
    EXPECT_EQ(m_selectionShown, 1);
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_NE(boxes.calls.at(0).text, kFatal);
    EXPECT_TRUE(boxes.calls.at(0).text.startsWith(QStringLiteral("Fatal file system error.")));
    EXPECT_TRUE(boxes.calls.at(0).text.contains(QStringLiteral("\nTVNDATA/Bob'r LX: ")))
        << "the file and why, on a line of their own: " << boxes.calls.at(0).text.toStdString();
}

// Each list's Update acts on the row picked in that list, never on the row at
// the same place in the other list.
TEST_F(MainScreenTest, UpdateButtonsNeedARowOfTheirOwnList)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    const QString noItem = QStringLiteral("Error. No item selected. Please click on an item first.");
    testsupport::MsgBoxScript boxes;

    f->performMileageRowService();
    f->performDateRowService();
    EXPECT_EQ(boxes.texts(), (QStringList{noItem, noItem}));
    EXPECT_EQ(boxes.calls.at(0).style, 16);

    // A row picked in the date list leaves the mileage list without one.
    f->selectDateRow(4);
    f->performMileageRowService();
    EXPECT_EQ(boxes.texts().size(), 3);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);

    // A double-click where no row is does nothing.
    f->openMileageRow(-1);
    f->openDateRow(-1);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Date), 4);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Mileage), -1);

    // A row clicked in the mileage list, then the date list's Update: the
    // date list's own row (4, item 15), not its row 1.
    f->selectMileageRow(1);
    f->performDateRowService();
    auto *dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemNo(), 15);
    EXPECT_FALSE(dialog->FromMileList());
    ui::Unload(dialog);
    processEvents();

    // And the mileage list's Update opens its row 1 (item 2).
    f->performMileageRowService();
    dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemNo(), 2);
    EXPECT_TRUE(dialog->FromMileList());
    EXPECT_EQ(boxes.texts().size(), 3);
}

// With only the other list picked, Update says so rather than opening a row
// the owner never picked.
TEST_F(MainScreenTest, UpdateUnderAListWithoutAPickedRowSaysSo)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    testsupport::MsgBoxScript boxes;
    f->selectMileageRow(0);
    f->performDateRowService();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Error. No item selected. Please click on an item first.")});
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
}

TEST_F(MainScreenTest, ClickingARowPicksItInItsOwnList)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    auto *lstmi = child<QListWidget>(f, "lstmi");
    auto *lstdt = child<QListWidget>(f, "lstdt");
    lstmi->setCurrentRow(2);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Mileage), 2);
    lstdt->setCurrentRow(0);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Date), 0);
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Mileage), 2);
    emit lstmi->itemClicked(lstmi->item(1));
    EXPECT_EQ(f->SelectedDueIndex(VehicleWindow::DueList::Mileage), 1);
    // A double-click acts on the row clicked.
    emit lstdt->itemDoubleClicked(lstdt->item(3));
    auto *dialog = ui::FindAs<ServiceDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemNo(), 2);
}

TEST_F(MainScreenTest, EveryWayOutShowsTheSelectionScreen)
{
    writeVehicle();
    testsupport::MsgBoxScript boxes;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        m_selectionShown = 0;
        VehicleWindow *f = openMain();
        ASSERT_NE(f, nullptr);
        if (way == 0)
            f->close();
        else if (way == 1)
            f->returnToSelection();
        else
            f->modifySetup();
        processEvents();
        EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), nullptr);
        EXPECT_GE(m_selectionShown, 1);
        if (way == 2) {
            // Modify Setup runs the wizard in modification mode.
            auto *setup = ui::FindAs<SetupScreen>();
            ASSERT_NE(setup, nullptr);
            EXPECT_EQ(setup->objectName(), QStringLiteral("frmRoutMaint1"));
            EXPECT_FALSE(setup->wizard().NewVehicleSetup);
            ui::Unload(setup);
        }
    }
}

TEST_F(MainScreenTest, ClosingTheScreenClosesItsDialogsAndViewers)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    testsupport::MsgBoxScript boxes;
    f->openMileageRow(0);
    f->updateMileage();
    f->viewFuelLog();
    f->viewMaintenanceLog();
    for (const char *name : {"frmServiceUpdate", "frmmiupdate", "frmviewgas", "frmviewmaint"})
        ASSERT_NE(ui::Find(QString::fromLatin1(name)), nullptr) << name;
    f->returnToSelection();
    processEvents();
    for (const char *name : {"frmServiceUpdate", "frmmiupdate", "frmviewgas", "frmviewmaint"})
        EXPECT_EQ(ui::Find(QString::fromLatin1(name)), nullptr) << name;
}

// A reload keeps the owner's pick, in the same window and without leaving
// the vehicle, but starts without a hand-over to the fuel-up dialog; help
// names its text.
TEST_F(MainScreenTest, ALoadStartsAfreshAndHelpNamesItsText)
{
    writeVehicle();
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    testsupport::MsgBoxScript boxes;
    f->selectMileageRow(3);
    f->updateMileage();
    auto *mileage = ui::FindAs<MileageDialog>();
    ASSERT_NE(mileage, nullptr);
    boxes.expect(QString(), ui::No);
    mileage->saveAndRecordFuelUp(); // refused: the hand-over stays pending
    EXPECT_TRUE(f->FuelUpdatePending());
    m_selectionShown = 0;
    f->reload();
    processEvents();
    VehicleWindow *again = mainScreen();
    ASSERT_EQ(again, f);
    EXPECT_EQ(m_selectionShown, 0);
    EXPECT_FALSE(again->FuelUpdatePending());
    EXPECT_EQ(again->SelectedDueIndex(VehicleWindow::DueList::Mileage), 3);
    again->showHelp();
    auto *help = ui::FindAs<HelpViewer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->HelpFile(), QStringLiteral("mnscreen.txt"));
}

// The help of a kilometre vehicle is said in its units, as the screen is.
TEST_F(MainScreenTest, HelpSpeaksTheVehiclesUnits)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/mnscreen.txt"), QStringLiteral("mnscreen.txt")));
    writeVehicle();
    writeFile(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".uni"), "\"KM\",\"L/100KM\"\r\n");
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    f->showHelp();
    auto *help = ui::FindAs<HelpViewer>();
    ASSERT_NE(help, nullptr);
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("lsthelp"));
    ASSERT_NE(text, nullptr);
    const QStringList shown = text->toPlainText().split(u'\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("* due soon from 1200 km before its due odometer reading")));
    EXPECT_FALSE(shown.join(u'\n').contains(QStringLiteral("Gas Usage")));
}

// Driven 40 a day (fill-ups on 3 and 18 Oct, the registry's 30000 on 2 Nov):
// the screen says where the odometer stands today, and each mileage row
// when it will likely be reached; the classes stay the readings'.
TEST_F(MainScreenTest, TheEstimateStandsBesideTheMileage)
{
    writeVehicle();
    ASSERT_TRUE(fuel::rewriteFuelLog(kStem, {{QDate(2026, 10, 3), 28800, 0, 0}, {QDate(2026, 10, 18), 29400, 15, 40}}));
    testsupport::MsgBoxScript boxes;
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    // 30000 + 40 * 41 days.
    EXPECT_EQ(caption(f, "lblEstimate"),
              QStringLiteral("≈ %1 today, about 40 mi a day").arg(QLocale::system().toString(31640)));
    const QStringList miles = rows(f, "lstmi");
    ASSERT_EQ(miles.size(), 4);
    // Item 3, due soon at 30600, is reached 600 / 40 = 15 days after 2 Nov.
    EXPECT_EQ(miles.at(2), QStringLiteral(" 30600 (") + status::likelyDueText(QDate(2026, 11, 17)) + u')'
                               + u' ' + description(3));
    // Item 14 at 50000: 500 days on.
    EXPECT_EQ(miles.at(3), QStringLiteral(" 50000 ≈ ") + status::estimatedDateText(QDate(2028, 3, 16)) + u' '
                               + description(14));
    EXPECT_EQ(caption(f, "lbldumi"), QStringLiteral("2")) << "no class claimed from an estimate";

    // The calendar goes where the owner chooses, outside the data folder.
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("due.ics"));
    const ui::FileDialogHandler before =
        ui::setFileDialogHandler([&](ui::FileDialogMode, const QString &, const QString &, const QString &) { return chosen; });
    child<QPushButton>(f, "cmdCalendar")->click();
    ui::setFileDialogHandler(before);
    QFile ics(chosen);
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    const QByteArray text = ics.readAll();
    EXPECT_TRUE(text.contains("UID:item-14-Bob%27r%20LX@torvane\r\n"));
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:20280316\r\n"));
    ASSERT_FALSE(boxes.calls.isEmpty());
    EXPECT_TRUE(boxes.calls.last().text.startsWith(QStringLiteral("The due dates were written to ")));
}

TEST_F(MainScreenTest, OneReadingGivesNoEstimateAndSaysWhy)
{
    for (int n : {1, 2, 3, 14})
        schedule[n].Enabled = 0;
    writeVehicle(QStringLiteral("30000"), false, false);
    testsupport::MsgBoxScript boxes;
    VehicleWindow *f = openMain();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(caption(f, "lblEstimate"),
              QStringLiteral("No estimate of today's reading: fewer than two readings in the last year"));
}
