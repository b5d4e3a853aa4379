/*
 * Tests the help viewer and the about and splash screens. The help tests cover how help files
 * split into rows, a missing file, an open viewer that keeps its text, and the search box. They
 * also cover unit words and figures rewritten for the vehicle, translated files chosen by locale,
 * and the version each screen shows. Tests write the help files they read with writeFile, or copy
 * the program's own ones.
 */
#include "gui/app/aboutdialog.h"
#include "gui/app/helpviewer.h"
#include "gui/app/splashscreen.h"
#include "core/app/selection.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>

using testsupport::MsgBoxScript;

namespace {

class HelpTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
    }
    QStringList shownRows()
    {
        // Needs a loaded viewer.
        auto *text = ui::Find(QStringLiteral("frmhelp"))->findChild<QPlainTextEdit *>(QStringLiteral("lsthelp"));
        const QString shown = text->toPlainText();
        // Empty text gives no rows, rather than the one empty row that split would return.
        return shown.isEmpty() ? QStringList() : shown.split(QLatin1Char('\n'));
    }
    // As a help button opens it: the viewer that is open already stays as it is.
    void openHelp(const char *file, const store::VehicleUnits &units = {})
    {
        ui::Open<HelpViewer>([file, units] { return new HelpViewer(QString::fromLatin1(file), units); });
    }
};

const store::VehicleUnits kPer100{store::UnitSystem::KilometresLitres, true};
const store::VehicleUnits kKmPerLitre{store::UnitSystem::KilometresLitres, false};
const store::VehicleUnits kImperial{store::UnitSystem::MilesImperialGallons, true};

TEST_F(HelpTest, rowsFollowTheFieldRules)
{
    // Each case pairs a file's bytes with the rows read from it. An unquoted comma splits a line
    // into two rows, while quotes keep it whole. A blank line stays an empty row and "007" becomes
    // "7". Quoted leading spaces stay, and an empty file still reads, with no rows.
    struct Case {
        QByteArray file;
        QStringList rows;
    } cases[] = {
        {"Check the oil, then the coolant\r\n", {"Check the oil", "then the coolant"}},
        {"\"Check the oil, then the coolant\"\r\n", {"Check the oil, then the coolant"}},
        {"First\r\n\r\nThird\r\n", {"First", "", "Third"}},
        {"007\r\n", {"7"}},
        {"\"  indented\"\n", {"  indented"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("h.txt"), c.file);
        QStringList rows;
        EXPECT_TRUE(app::readHelpRows(QStringLiteral("h.txt"), rows)) << c.file.constData();
        EXPECT_EQ(rows, c.rows) << c.file.constData();
    }
}

TEST_F(HelpTest, missingFileShowsTheMessageAndAnEmptyViewer)
{
    MsgBoxScript boxes;
    // A missing file gives one box with this text and style 16, vbCritical, and the viewer still
    // opens, empty.
    boxes.expect(QStringLiteral("Error: could not find or open help file."));
    openHelp("select.txt");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, 16);
    ASSERT_NE(ui::Find(QStringLiteral("frmhelp")), nullptr);
    EXPECT_TRUE(shownRows().isEmpty());
}

TEST_F(HelpTest, anOpenViewerKeepsItsTextUntilItIsClosed)
{
    writeFile(QStringLiteral("rout1.txt"), "Oil\r\n");
    writeFile(QStringLiteral("rout2.txt"), "Brakes\r\n");
    openHelp("rout1.txt");
    // The second open finds the viewer loaded and leaves it showing rout1's text.
    openHelp("rout2.txt");
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("Oil")});
    ui::Unload(QStringLiteral("frmhelp"));
    // Lets the unload finish, so the next open builds a new viewer that shows rout2.
    processEvents();
    openHelp("rout2.txt");
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("Brakes")});
}

// A help file's own lines are not broken again when the viewer opens, and a
// word that is not there is said to be missing, beside the box and to a
// screen reader.
TEST_F(HelpTest, linesStayWholeAndAWordNotThereIsSaid)
{
    const QByteArray line(90, 'x');
    writeFile(QStringLiteral("rout1.txt"), "\"" + line + "\"\r\n\"Oil change\"\r\n");
    openHelp("rout1.txt");
    auto *viewer = qobject_cast<HelpViewer *>(ui::Find(QStringLiteral("frmhelp")));
    ASSERT_NE(viewer, nullptr);
    auto *text = viewer->findChild<QPlainTextEdit *>(QStringLiteral("lsthelp"));
    // The window opens wide enough that the 90-character line fits without wrapping.
    EXPECT_GE(text->viewport()->width(), text->fontMetrics().horizontalAdvance(QString::fromLatin1(line)))
        << "the longest line fits the opened window";

    auto *find = viewer->findChild<QLineEdit *>(QStringLiteral("txtfind"));
    auto *notFound = viewer->findChild<QLabel *>(QStringLiteral("lblnotfound"));
    ASSERT_TRUE(find && notFound);
    find->setText(QStringLiteral("brakes"));
    // A failed search sets both the label and the find box's accessible description.
    EXPECT_FALSE(viewer->findNext());
    EXPECT_EQ(notFound->text(), QStringLiteral("Not found"));
    EXPECT_EQ(find->accessibleDescription(), QStringLiteral("“brakes” is not in this help."));
    // The lower-case "oil" matches "Oil change", and a match clears both messages.
    find->setText(QStringLiteral("oil"));
    EXPECT_TRUE(viewer->findNext());
    EXPECT_TRUE(notFound->text().isEmpty());
    EXPECT_TRUE(find->accessibleDescription().isEmpty());
}

// The program's own help texts speak the vehicle's units as its screens do,
// with the figures its rules use (the due bands, the smallest intervals).
TEST_F(HelpTest, theProgramsHelpTextsSayTheVehiclesUnits)
{
    // The program's shipped help files, copied from the data folder into the test's folder.
    const char *const files[] = {"mnscreen.txt", "rout1.txt", "rout2.txt", "rout3.txt", "rout4.txt", "rout5.txt"};
    for (const char *file : files)
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromLatin1(file),
                                QString::fromLatin1(file)));
    const QRegularExpression usWords(QStringLiteral("\\bmiles?\\b|mileage|gallon|\\bgas\\b|MPG"),
                                     QRegularExpression::CaseInsensitiveOption);
    // For imperial units only US gallon words are banned: "imperial gallon" passes the lookbehind,
    // but a plain "gallon" or "gas" does not.
    const QRegularExpression usGallon(QStringLiteral("(?<!imperial )gallon|\\bgas\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
    const struct {
        store::VehicleUnits units;
        const QRegularExpression &notSaid;
    } systems[] = {{kPer100, usWords}, {kKmPerLitre, usWords}, {kImperial, usGallon}};
    // Each file, under each of the three settings, must show no row with the words that setting
    // forbids.
    for (const auto &s : systems) {
        for (const char *file : files) {
            openHelp(file, s.units);
            for (const QString &row : shownRows())
                EXPECT_FALSE(row.contains(s.notSaid)) << file << ": " << row.toStdString();
            ui::Unload(QStringLiteral("frmhelp"));
            processEvents();
        }
    }
    const struct {
        const char *file;
        store::VehicleUnits units;
        const char *row;
    } rows[] = {
        {"mnscreen.txt", kPer100, "* due soon from 1200 km before its due odometer reading"},
        {"mnscreen.txt", kPer100, "* overdue once you have driven more than 800 km past it"},
        {"mnscreen.txt", kKmPerLitre, "* Update Fuel Usage records a fill-up: enter the date and the odometer reading"},
        {"mnscreen.txt", kImperial, "  and the imperial gallons it took to fill the tank."},
        {"mnscreen.txt", kImperial, "* due soon from 750 miles before its due mileage"},
        {"rout1.txt", kPer100, "* Enter whole numbers only: no commas or periods. At least 1500 km."},
        {"rout4.txt", kKmPerLitre, "  whichever comes first. Months are required. At least 150 km."},
    };
    // These rows must appear word for word, with the figures the rewriting gives for each setting.
    for (const auto &r : rows) {
        openHelp(r.file, r.units);
        EXPECT_TRUE(shownRows().contains(QString::fromUtf8(r.row))) << r.file << ": " << r.row;
        ui::Unload(QStringLiteral("frmhelp"));
        processEvents();
    }
}

// An owner's own help text stays readable: a figure the rewriting does not
// know keeps its row as written, never under a renamed unit.
TEST_F(HelpTest, anOwnersHelpTextKeepsWhatItCannotSayInTheUnits)
{
    writeFile(QStringLiteral("mnscreen.txt"), "Oil every 5000 miles\r\nTyres every 10k miles\r\n"
                                              "\"Tank: 12.5 gallons, about 30 MPG\"\r\n");
    openHelp("mnscreen.txt", kPer100);
    // "5000 miles" is rewritten. "10k" is not a figure the rewriting reads, so that row keeps
    // miles, and the quoted tank row keeps its gallons and MPG unchanged.
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("Oil every 8000 km"), QStringLiteral("Tyres every 10k miles"),
                                        QStringLiteral("Tank: 12.5 gallons, about 30 MPG")}));
}

// A translated help text names its units by tokens, said for the vehicle.
TEST_F(HelpTest, aTranslatedTextsTokensSayTheVehiclesUnits)
{
    const store::VehicleUnits usGallons;
    const struct {
        const char *text;
        store::VehicleUnits units;
        const char *said;
    } cases[] = {
        {"Alle {distance:3000} oder 6 Monate", usGallons, "Alle 3000 miles oder 6 Monate"},
        {"Alle {distance:3000} oder 6 Monate", kPer100, "Alle 5000 km oder 6 Monate"},
        {"{distance:1000} bis {distance:750}", kImperial, "1000 miles bis 750 miles"},
        {"in {distance}, {volume} und {economy}", usGallons, "in miles, gallons und MPG"},
        {"in {distance}, {volume} und {economy}", kImperial, "in miles, imperial gallons und MPG (imp.)"},
        {"in {distance}, {volume} und {economy}", kPer100, "in kilometres, litres und L/100 km"},
        {"in {distance}, {volume} und {economy}", kKmPerLitre, "in kilometres, litres und km/L"},
        // What is no unit token stays as written.
        {"{Wert} {volume:5} {distance:} {distance:12a}", kPer100, "{Wert} {volume:5} {distance:} {distance:12a}"},
    };
    // A token with a number gives the converted figure and the unit, and a bare token gives the
    // unit's name. {volume:5}, an empty figure, a non-numeric figure and unknown names stay as
    // written. A default VehicleUnits speaks miles, gallons and MPG.
    for (const auto &c : cases)
        EXPECT_EQ(HelpViewer::withUnits(QString::fromUtf8(c.text), c.units), QString::fromUtf8(c.said)) << c.text;
}

// The owner's language's file is read where it exists, line by line as
// sentences are written (commas and all), else the English one, which keeps
// its own conversion.
TEST_F(HelpTest, theOwnersLanguageHasItsOwnFileWhereThereIsOne)
{
    const QLocale before;
    // Puts the default locale back when the test ends, even when an assertion returns early.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    writeFile(QStringLiteral("rout1.txt"), "Oil every 3000 miles\r\n");
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("de")));
    // The German file has an unquoted line with commas and no line break at its end; both lines
    // come back whole.
    writeFile(QStringLiteral("de/rout1.txt"),
              "\"\xC3\x96l alle {distance:3000}, {volume}\"\r\nDann, wenn n\xC3\xB6tig, mehr.");
    const struct {
        QLocale locale;
        QString language;
        QStringList rows;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Austria), QStringLiteral("de"),
         {QStringLiteral("\u00D6l alle 5000 km, litres"), QStringLiteral("Dann, wenn n\u00F6tig, mehr.")}},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("fr"), {QStringLiteral("Oil every 5000 km")}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QString(), {QStringLiteral("Oil every 5000 km")}},
    };
    for (const auto &c : cases) {
        QLocale::setDefault(c.locale);
        // Austrian German picks "de". French picks "fr", but with no fr folder the English file is
        // read. British English gives an empty language, so the English file is read as well.
        EXPECT_EQ(HelpViewer::helpLanguage(), c.language);
        // The viewer opens with metric units, so the English "3000 miles" is shown as 5000 km.
        openHelp("rout1.txt", kPer100);
        EXPECT_EQ(shownRows(), c.rows) << c.language.toStdString();
        ui::Unload(QStringLiteral("frmhelp"));
        processEvents();
    }
}

TEST_F(HelpTest, aboutShowsTheVersion)
{
    ui::Form *about = ui::Show(new AboutDialog);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.1.0"));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Torvane"));
}

// The splash names the version of the build, and no platform of the past.
TEST_F(HelpTest, splashShowsTheVersionOfTheBuild)
{
    // Load runs the splash's load handler without showing it.
    ui::Form *splash = ui::Load(new SplashScreen);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.1.0"));
    for (const QLabel *label : splash->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Win"))) << label->text().toStdString();
}

} // namespace
