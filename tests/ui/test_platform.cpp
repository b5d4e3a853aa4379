/*
 * Tests the platform layer the program rests on. This covers reading and writing dates in the
 * short date format and the locale, and a clock that can be fixed to a day. It also covers
 * fixed-width print lines, the lock that allows one program per data folder, settings storage,
 * plain file operations and the PDF printer. The fixture's working folder, m_dir, holds the
 * TVNDATA folder the tests write into, and any test that moves elsewhere sets it back as current.
 * The short date format is shared state that the date tests replace through
 * ui::setShortDateFormat. The PDF tests read the output back with pdftotext and pdffonts, and they
 * skip when pdftotext is missing.
 */
#include "mounts.h"
#include "testsupport.h"
#include "core/platform/clock.h"
#include "core/platform/dates.h"
#include "core/platform/filesystem.h"
#include "core/platform/settings.h"
#include "gui/widgets/printer.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/stat.h>

namespace {

using Platform = testsupport::WorkDirTest;

TEST_F(Platform, datesAreReadInEveryFormOwnersType)
{
    // The format is month first, and the cases below are read in this order.
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    // Two-digit years 25 and 29 fall in the 2000s, while 30 and 99 fall in the 1900s. The year 00
    // gives 2000 and so a valid 29 February. The year 2001 has no 29 February and gives an invalid
    // date.
    struct Case {
        const char *text;
        QDate date;
    } cases[] = {
        {"12/13/2026", QDate(2026, 12, 13)},
        {"12-13-26", QDate(2026, 12, 13)},
        {"1/5/25", QDate(2025, 1, 5)},
        {"1/5/29", QDate(2029, 1, 5)},
        {"1/5/30", QDate(1930, 1, 5)},
        {"06/15/99", QDate(1999, 6, 15)},
        {"2003-10-05", QDate(2003, 10, 5)},
        {"2/29/2000", QDate(2000, 2, 29)},
        {"2/29/00", QDate(2000, 2, 29)},
        {"2/29/2001", QDate()},
        {"2/31/2026", QDate()},
        {"13/45/99", QDate()},
        {"", QDate()},
        {"tomorrow", QDate()},
    };
    // Hyphens read like slashes, and a year-month-day date is read whatever the format. Empty text
    // or words give an invalid QDate.
    for (const Case &c : cases)
        EXPECT_EQ(ui::parseDate(QString::fromLatin1(c.text)), c.date) << c.text;
    // The M and d fields write no leading zero, so 5 October 2003 becomes 10/5/2003.
    EXPECT_EQ(ui::formatShortDate(QDate(2003, 10, 5)), QStringLiteral("10/5/2003"));
}

// A day-first short date (German, French) names the typed form day first,
// and a date typed either way is read only the way the caption names.
TEST_F(Platform, dayFirstSystemsReadTheirOwnOrderOnly)
{
    // The caption names the form the box shows.
    const QString caption = QStringLiteral("Enter date (mm-dd-yy):");
    // inDateOrder rewrites the mm-dd-yy wording of a caption into the order and separator of the
    // current short format, with a four-digit year. Here it stays month first, with slashes.
    EXPECT_EQ(ui::inDateOrder(caption), QStringLiteral("Enter date (mm/dd/yyyy):"));
    EXPECT_EQ(ui::parseDate(QStringLiteral("03-04-26")), QDate(2026, 3, 4));
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        // Each language's own short format is installed, and both of them are day first.
        ui::setShortDateFormat(QLocale(language).dateFormat(QLocale::ShortFormat));
        EXPECT_TRUE(ui::dayFirst()) << language;
        const QString form = language == QLocale::German ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd/mm/yyyy");
        EXPECT_EQ(ui::inDateOrder(caption), QStringLiteral("Enter date (%1):").arg(form));
        EXPECT_EQ(ui::inDateOrder(QStringLiteral("Use mm-dd-yy format.")), QStringLiteral("Use %1 format.").arg(form));
        // The same digits 03-04-26 now read as 3 April. 10-25-03 would need a month 25 and is
        // refused. The year-month-day form keeps its meaning.
        const struct {
            const char *text;
            QDate date;
        } cases[] = {
            {"03-04-26", QDate(2026, 4, 3)}, // 3 April, as the caption says; never 4 March
            {"03/04/26", QDate(2026, 4, 3)},
            {"03.04.2026", QDate(2026, 4, 3)},
            {"10-25-03", QDate()},           // month first: not a date in this order
            {"2026-03-04", QDate(2026, 3, 4)},
        };
        for (const auto &c : cases)
            EXPECT_EQ(ui::parseDate(QString::fromLatin1(c.text)), c.date) << c.text << " " << language;
        // A date written in the current format must read back as the same day.
        EXPECT_EQ(ui::parseDate(ui::formatShortDate(QDate(2026, 12, 13))), QDate(2026, 12, 13)) << language;
    }
}

// A due date by month: the day and the separator that joined it go, in
// every order a system writes its short dates.
TEST_F(Platform, monthAndYearLeaveTheDayOut)
{
    // The month keeps the width its field gives it, so M gives 3 and MM gives 03. The year is
    // written in four digits even from yy, and a named month (MMM) is written as a number.
    const struct {
        const char *format;
        const char *shown;
    } cases[] = {
        {"M/d/yyyy", "3/2026"},    {"d/M/yy", "3/2026"},      {"dd.MM.yyyy", "03.2026"},
        {"yyyy-MM-dd", "2026-03"}, {"dd/MM/yyyy", "03/2026"}, {"d MMM yyyy", "3 2026"},
        {"yyyy. MM. dd.", "2026. 03."},
    };
    for (const auto &c : cases) {
        ui::setShortDateFormat(QString::fromLatin1(c.format));
        EXPECT_EQ(ui::formatMonthYear(QDate(2026, 3, 4)), QString::fromLatin1(c.shown)) << c.format;
    }
    // Clearing the shared format keeps it from reaching later tests.
    ui::setShortDateFormat(QString());
}

// An estimated day in the locale's words; German and its neighbours put a
// dot after the day's number.
TEST_F(Platform, aDayAndMonthAreWrittenAsTheLocaleWritesThem)
{
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char *withYear, *without;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, "27 Dec 2026", "27 Dec"},
        {QLocale::German, QLocale::Germany, "27. Dez. 2026", "27. Dez."},
        {QLocale::French, QLocale::France, "27 d\u00e9c. 2026", "27 d\u00e9c."},
        {QLocale::Polish, QLocale::Poland, "27 gru 2026", "27 gru"},
    };
    for (const auto &c : cases) {
        const QLocale locale(c.language, c.territory);
        EXPECT_EQ(ui::formatDayMonth(QDate(2026, 12, 27), true, locale), QString::fromUtf8(c.withYear))
            << locale.name().toStdString();
        EXPECT_EQ(ui::formatDayMonth(QDate(2026, 12, 27), false, locale), QString::fromUtf8(c.without))
            << locale.name().toStdString();
    }
}

TEST_F(Platform, theClockCanBeFixed)
{
    // A leap day is used here. setToday fixes both today() and the date part of now().
    ui::setToday(QDate(2024, 2, 29));
    EXPECT_EQ(ui::today(), QDate(2024, 2, 29));
    EXPECT_EQ(ui::now().date(), QDate(2024, 2, 29));
    // An invalid date lets the clock follow the real day again.
    ui::setToday(QDate());
    EXPECT_EQ(ui::today(), QDate::currentDate());
}

TEST_F(Platform, printLinesUseZonesSignPlacesAndSkips)
{
    // zone() pads to the next multiple of 14 columns. DATE plus 10 spaces puts MILEAGE at column
    // 14, and MILEAGE plus 7 spaces puts GALS at 28.
    EXPECT_EQ(ui::PrintLine().text("DATE").zone().text("MILEAGE").zone().text("GALS").render(),
              QStringLiteral("DATE          MILEAGE       GALS"));
    // number() writes a sign place, which is a space for a figure that is not negative, and then
    // one trailing space. So 45000 takes seven columns from column 14.
    EXPECT_EQ(ui::PrintLine().zone().number(45000).render(), QString(14, ' ') + QStringLiteral(" 45000 "));
    EXPECT_EQ(ui::PrintLine().number(-3).text("x").render(), QStringLiteral("-3 x"));
    // Text that fills a zone exactly, 14 characters, makes zone() move a whole zone further, to
    // column 28.
    EXPECT_EQ(ui::PrintLine().text(QString(14, 'x')).zone().text("y").render(), QString(14, 'x') + QString(14, ' ') + "y");
    EXPECT_EQ(ui::PrintLine().text("a").spc(3).text("b").render(), QStringLiteral("a   b"));
    EXPECT_EQ(ui::numberWithSignPlace(27.5), QStringLiteral(" 27.5"));
}

// claimDataFolder makes TVNDATA/.torvane.lock and holds it while the returned lock lives. A second
// claim from the same process counts as held elsewhere and carries no error text.
TEST_F(Platform, oneProgramAtATimeWorksOnADataFolder)
{
    ui::fs::DataFolderClaim first = ui::fs::claimDataFolder();
    ASSERT_TRUE(first.lock) << first.error.toStdString();
    EXPECT_TRUE(QFile::exists(QStringLiteral("TVNDATA/.torvane.lock")));
    const ui::fs::DataFolderClaim second = ui::fs::claimDataFolder();
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.heldElsewhere);
    EXPECT_EQ(second.error, QString());
    EXPECT_TRUE(ui::fs::listFiles(QStringLiteral("TVNDATA")).isEmpty())
        << "the lock is never listed, so no backup or restore copies it";

    // Another working folder whose TVNDATA is a link to the same data.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("other"))));
    // Through a link the same folder is still found to be held, so the claim does not depend on
    // the path used to reach it.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA")), at(QStringLiteral("other/TVNDATA"))));
    ASSERT_TRUE(QDir::setCurrent(at(QStringLiteral("other"))));
    EXPECT_TRUE(ui::fs::claimDataFolder().heldElsewhere) << "the same data, held already";
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));

    // Dropping the first claim's lock frees the folder for the next claim.
    first.lock.reset();
    EXPECT_TRUE(ui::fs::claimDataFolder().lock) << "released at the end";

    // A program that died leaves its lock behind; it does not block the next start.
    writeFile(QStringLiteral("TVNDATA/.torvane.lock"),
              QStringLiteral("999999999\ntorvane\n%1\n").arg(QSysInfo::machineHostName()).toUtf8());
    // The lock text holds a process number, a program name and this host's name, in the form
    // QLockFile writes. With a process number that is not expected to be running, the leftover
    // lock is taken over.
    EXPECT_TRUE(ui::fs::claimDataFolder().lock);

    // A link or a folder in the lock's place is named, not taken for a
    // running program; where a link leads stays as it was.
    writeFile(QStringLiteral("elsewhere"), "mine");
    // A link to another file and a folder at the lock's path both give neither a lock nor
    // held-elsewhere. Each gives an error naming the problem instead.
    for (const bool folder : {false, true}) {
        QFile::remove(QStringLiteral("TVNDATA/.torvane.lock"));
        ASSERT_TRUE(folder ? QDir().mkdir(QStringLiteral("TVNDATA/.torvane.lock"))
                           : QFile::link(at(QStringLiteral("elsewhere")), QStringLiteral("TVNDATA/.torvane.lock")));
        const ui::fs::DataFolderClaim odd = ui::fs::claimDataFolder();
        EXPECT_FALSE(odd.lock);
        EXPECT_FALSE(odd.heldElsewhere);
        EXPECT_TRUE(odd.error.endsWith(QStringLiteral("a link or a folder stands in its place; remove it")))
            << odd.error.toStdString();
        // This removes the folder case. For the link the call does nothing, and the remove at the
        // start of the next pass deletes the link.
        QDir().rmdir(QStringLiteral("TVNDATA/.torvane.lock"));
    }
    // The link's target keeps its text, so the claim never wrote through the link.
    EXPECT_EQ(readFile(QStringLiteral("elsewhere")), "mine");
}

TEST_F(Platform, aDataFolderThatCannotBeLockedIsSaidSoAsItIs)
{
    // A working folder that cannot be written does not matter: the lock
    // lies in the data folder.
    testsupport::SmallFileSystem work(at(QStringLiteral("work")), 64 * 1024);
    // The test is skipped where the small file system cannot be mounted, with the reason it gives.
    if (!work.mounted())
        GTEST_SKIP() << work.whyNot();
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA")), at(QStringLiteral("work/TVNDATA"))));
    ASSERT_TRUE(work.makeReadOnly());
    ASSERT_TRUE(QDir::setCurrent(at(QStringLiteral("work"))));
    // The working folder is read-only, but its TVNDATA links to the writable data folder, so the
    // claim succeeds.
    EXPECT_TRUE(ui::fs::claimDataFolder().lock);

    // A data folder that cannot be written: the reason, not "already running".
    testsupport::SmallFileSystem data(at(QStringLiteral("readonly/TVNDATA")), 64 * 1024);
    ASSERT_TRUE(data.mounted());
    ASSERT_TRUE(data.makeReadOnly());
    ASSERT_TRUE(QDir::setCurrent(at(QStringLiteral("readonly"))));
    const ui::fs::DataFolderClaim claim = ui::fs::claimDataFolder();
    // The working folder is restored before the checks, so the test is back in m_dir whatever they
    // find.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    EXPECT_FALSE(claim.lock);
    EXPECT_FALSE(claim.heldElsewhere);
    // The error names the data folder, the lock file and the system's reason. The owner then sees
    // a read-only disk rather than a claim that another program is running.
    EXPECT_EQ(claim.error, at(QStringLiteral("readonly/TVNDATA"))
                               + QStringLiteral(": the lock file .torvane.lock cannot be made: Read-only file system"));
}

// Settings are written only when a value changes: each write rewrites the
// whole file (a new file renamed into place) and waits for the disk.
TEST_F(Platform, settingsAsTheyStandAreNotWrittenAgain)
{
    const QString app = QStringLiteral("Torvane"), section = QStringLiteral("Settings");
    // Returns the settings file's inode, or 0 when stat fails. A rewrite renames a new file into
    // place and so changes the inode, so an unchanged inode shows that nothing was written.
    const auto inode = [&app] {
        const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).fileName();
        struct stat st = {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const QList<QPair<QString, QString>> place{{QStringLiteral("MainLeft"), QStringLiteral("120")},
                                               {QStringLiteral("MainTop"), QStringLiteral("0")}};
    ui::SaveSettings(app, section, place);
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    ui::SaveSettings(app, section, place);
    EXPECT_EQ(inode(), written);
    // A key not there yet is written, even with an empty value.
    ui::SaveSettings(app, section, {{QStringLiteral("MainWidth"), QString()}});
    EXPECT_NE(inode(), written);
    EXPECT_TRUE(QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).contains(QStringLiteral("Settings/MainWidth")));
    // Changing one key keeps the others, and MainLeft stays 120.
    ui::SaveSettings(app, section, {{QStringLiteral("MainTop"), QStringLiteral("15")}});
    EXPECT_EQ(ui::LoadSetting(app, section, QStringLiteral("MainTop")).toString(), QStringLiteral("15"));
    EXPECT_EQ(ui::LoadSetting(app, section, QStringLiteral("MainLeft")).toString(), QStringLiteral("120"));
}

TEST_F(Platform, fileOperationsSeeOnlyRegularFiles)
{
    // A hidden file is listed, but the subfolder is not.
    writeFile(QStringLiteral("TVNDATA/a.dat"), "a");
    writeFile(QStringLiteral("TVNDATA/.hidden"), "h");
    QDir().mkdir(QStringLiteral("TVNDATA/sub"));
    EXPECT_EQ(ui::fs::listFiles(QStringLiteral("TVNDATA")),
              (QStringList{QStringLiteral(".hidden"), QStringLiteral("a.dat")}));
    // dirQuery gives the bare name of a regular file, and an empty string for a folder or a
    // missing path.
    EXPECT_EQ(ui::fs::dirQuery(QStringLiteral("TVNDATA/a.dat")), QStringLiteral("a.dat"));
    EXPECT_EQ(ui::fs::dirQuery(QStringLiteral("TVNDATA/sub")), QString());
    EXPECT_EQ(ui::fs::dirQuery(QStringLiteral("TVNDATA/none")), QString());

    writeFile(QStringLiteral("b.dat"), "old");
    // copyFile replaces an existing target. When the source is missing, the target keeps its
    // content, and a copy to a path below a regular file fails.
    EXPECT_TRUE(ui::fs::copyFile(QStringLiteral("TVNDATA/a.dat"), QStringLiteral("b.dat")));
    EXPECT_EQ(readFile(QStringLiteral("b.dat")), "a");
    EXPECT_FALSE(ui::fs::copyFile(QStringLiteral("TVNDATA/none"), QStringLiteral("b.dat")));
    EXPECT_EQ(readFile(QStringLiteral("b.dat")), "a");
    EXPECT_FALSE(ui::fs::copyFile(QStringLiteral("TVNDATA/a.dat"), QStringLiteral("TVNDATA/a.dat/x")));

    // makeDir fails on a folder that is already there, and removeFile fails once the file is gone.
    EXPECT_TRUE(ui::fs::makeDir(QStringLiteral("made")));
    EXPECT_FALSE(ui::fs::makeDir(QStringLiteral("made")));
    EXPECT_TRUE(ui::fs::removeFile(QStringLiteral("b.dat")));
    EXPECT_FALSE(ui::fs::removeFile(QStringLiteral("b.dat")));
}

} // namespace

namespace {

// Returns the tool's standard output. It returns an empty string when the tool does not finish
// within 20 seconds or exits with a nonzero code, so the pdffonts check below takes empty as not
// available.
QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Platform, aPdfHoldsTheReportsLinesInAFixedPitchFace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto printer = ui::makePdfPrinter(m_dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(printer->begin(QStringLiteral("report")));
    printer->setScaleLeft(-8);
    printer->setScaleTop(-2);
    printer->setFontSize(14);
    printer->print(ui::PrintLine().text(QStringLiteral("Torvane -- Fuel Usage Report: 12/13/2026")));
    printer->setFontSize(12);
    printer->print(ui::PrintLine().text("DATE").zone().text("MILEAGE").zone().text("GALS").zone().text("MPG"));
    // The rule is 62 dashes, but the expected text has 47. The rule stops where the widest line
    // ends, which is the data row: its 27.39 starts at column 42 and is five characters long.
    printer->print(ui::PrintLine().text(QString(62, QLatin1Char('-'))));
    printer->print(ui::PrintLine().text("10/5/2003").zone().number(45000).zone().number(11.5).zone().text("27.39"));
    ASSERT_TRUE(printer->endDoc());

    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("report.pdf"), QStringLiteral("-")});
    QStringList lines;
    // simplified() collapses runs of spaces, so this first comparison checks only the words and
    // their order. The column checks below use the raw lines.
    for (const QString &l : text.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Torvane -- Fuel Usage Report: 12/13/2026"),
                                  // The rule ends with the widest line, inside the margin.
                                  QStringLiteral("DATE MILEAGE GALS MPG"), QString(47, QLatin1Char('-')),
                                  QStringLiteral("10/5/2003 45000 11.5 27.39")}));
    // The print zones line up: 14 characters each, numbers behind their sign place.
    QString header, row;
    for (const QString &l : text.split(QLatin1Char('\n'))) {
        if (l.contains(QLatin1String("MILEAGE")))
            header = l;
        if (l.contains(QLatin1String("10/5/2003")))
            row = l;
    }
    // Offsets are counted from where DATE starts. The headings start on the zones, at 0, 14, 28
    // and 42. The numbers 45000 and 11.5 start one column later, behind their sign place. 27.39 is
    // printed as text and starts on the zone.
    const qsizetype start = header.indexOf(QLatin1String("DATE"));
    EXPECT_EQ(row.indexOf(QLatin1String("10/5/2003")), start);
    EXPECT_EQ(header.indexOf(QLatin1String("MILEAGE")) - start, 14);
    EXPECT_EQ(row.indexOf(QLatin1String("45000")) - start, 15);
    EXPECT_EQ(header.indexOf(QLatin1String("GALS")) - start, 28);
    EXPECT_EQ(row.indexOf(QLatin1String("11.5")) - start, 29);
    EXPECT_EQ(header.indexOf(QLatin1String("MPG")) - start, 42);
    EXPECT_EQ(row.indexOf(QLatin1String("27.39")) - start, 42);
    const QString fonts = runTool(QStringLiteral("pdffonts"), {QStringLiteral("report.pdf")});
    // pdffonts is optional. When it runs, the font is expected to carry Mono in its name.
    if (!fonts.isEmpty()) {
        EXPECT_TRUE(fonts.contains(QLatin1String("Mono"))) << fonts.toStdString();
    }
}

// A PDF never replaces a file of the data folder, through a link neither:
// the owner is told why, and the file stays as it was.
TEST_F(Platform, aPdfIsNeverWrittenIntoTheDataFolder)
{
    const QByteArray registry = "\"2004\",\"My Truck\",\"45000\",\"YES\",\"YES\",\"My Truck\",#2026-01-05#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), registry);
    ASSERT_TRUE(QFile::link(QStringLiteral("TVNDATA"), QStringLiteral("data link")));
    // The three targets are a data file itself, the same file through a link to the data folder,
    // and a new file inside that folder. Each must fail at endDoc with exactly one message box.
    for (const char *target : {"TVNDATA/carinfo.dat", "data link/carinfo.dat", "TVNDATA/report.pdf"}) {
        testsupport::MsgBoxScript boxes;
        auto printer = ui::makePdfPrinter(QString::fromLatin1(target));
        ASSERT_TRUE(printer->begin(QStringLiteral("report")));
        printer->print(ui::PrintLine().text(QStringLiteral("Torvane -- Maintenance Log")));
        EXPECT_FALSE(printer->endDoc()) << target;
        ASSERT_EQ(boxes.calls.size(), 1) << target;
        EXPECT_TRUE(boxes.calls.constFirst().text.contains(QLatin1String("is in Torvane's data folder")))
            << boxes.calls.constFirst().text.toStdString();
    }
    // Neither the registry file nor a new report.pdf shows any trace of the attempts.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), registry);
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/report.pdf")));
}

TEST_F(Platform, aPdfKeepsEveryLineOnThePaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The maintenance log's layout: descriptions of up to 70 characters in
    // column 32, after a margin of 8, at 12 points; two pages of entries.
    const QString description = QStringLiteral("Replace front brake pads and rotors, bleed brakes, check lines ENDMARK");
    // 31 columns of date and padding plus the 70-character description make lines of 101
    // characters at 12 points. The test expects 90 of them, with the title and rule, to fill at
    // least two pages.
    ASSERT_EQ(description.size(), 70);
    auto printer = ui::makePdfPrinter(m_dir.filePath(QStringLiteral("log.pdf")));
    ASSERT_TRUE(printer->begin(QStringLiteral("log")));
    printer->setScaleLeft(-8);
    printer->setFontSize(14);
    printer->print(ui::PrintLine().text(QStringLiteral("Torvane -- Maintenance Log: 12/13/2026")));
    printer->setFontSize(12);
    printer->print(ui::PrintLine().text(QString(123, QLatin1Char('-'))));
    for (int k = 0; k < 90; ++k)
        printer->print(ui::PrintLine().text(QStringLiteral("12/13/2026").leftJustified(31) + description));
    ASSERT_TRUE(printer->endDoc());

    const QString boxes = runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("log.pdf"), QStringLiteral("-")});
    static const QRegularExpression pageForm(QStringLiteral("<page width=\"([0-9.]+)\""));
    // wordForm captures each word's right edge and its text, and leftForm captures each word's
    // left edge. The smallest left edge stands for the left margin.
    static const QRegularExpression wordForm(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    static const QRegularExpression leftForm(QStringLiteral("<word xMin=\"([0-9.]+)\""));
    const double pageWidth = pageForm.match(boxes).captured(1).toDouble();
    ASSERT_GT(pageWidth, 0) << boxes.left(300).toStdString();
    EXPECT_GE(boxes.count(QStringLiteral("<page ")), 2);
    // The right margin is at least as wide as the left one, the rule included.
    double left = pageWidth;
    for (auto it = leftForm.globalMatch(boxes); it.hasNext();)
        left = std::min(left, it.next().captured(1).toDouble());
    int ends = 0;
    for (auto it = wordForm.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Each word's right edge, the rule's included, must lie within the page width less that
        // margin, with one point of slack.
        EXPECT_LE(m.captured(1).toDouble(), pageWidth - left + 1) << m.captured(2).toStdString();
        ends += m.captured(2) == QLatin1String("ENDMARK");
    }
    // ENDMARK ends every line, so a count of 90 shows that no line was dropped or cut short.
    EXPECT_EQ(ends, 90);
}

} // namespace
