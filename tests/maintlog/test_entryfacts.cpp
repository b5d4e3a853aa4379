/*
 * Checks that per-entry facts (a cost and any further fields) live in their own file beside the
 * maintenance log, never in the log itself, and are read back as a list matching the log's entries
 * one to one. The fixture writes the first entry with rewriteMaintLog and then records four more
 * with recordLogEntry, each carrying its facts. entryFactsOf pairs each facts line with an entry
 * by date, description and mileage, and returns a LogFacts holding the list, an unreadable flag
 * and an error text. The last test drives checkLogEntry on its own to show how a typed cost is
 * read under several locales.
 */
#include "datadir.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/maintlog/maintrules.h"
#include "core/store/vehiclefiles.h"
#include "core/platform/dates.h"

#include <gtest/gtest.h>

namespace {

// The stem holds an apostrophe and a space, so every path built from it carries both.
const QString kStem = QStringLiteral("Bob'r LX");

// Only the cost is set. The tests compare whole EntryFacts values, so every other field must stay
// at its default to match what is read back.
maintlog::EntryFacts costing(std::optional<double> amount)
{
    maintlog::EntryFacts f;
    f.cost = amount;
    return f;
}

class EntryFactsFile : public testsupport::DataDirTest {
protected:
    // The log's first entry, then two services of the same day and words
    // (the second one was done again), a costless entry, and a repair.
    void SetUp() override
    {
        testsupport::DataDirTest::SetUp();
        // The first entry is written without facts, which is why kFacts[0] is empty and the loop
        // below starts at index 1.
        ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, {kEntries.at(0)}));
        for (int i = 1; i < kEntries.size(); ++i)
            ASSERT_TRUE(maintlog::recordLogEntry(QStringLiteral("an entry"), kStem, kEntries.at(i), kFacts.at(i)).done());
    }

    // Rereads the log from disk on each call, so the tests match facts against what was stored and
    // not against the constants.
    static QList<maintlog::LogEntry> entries() { return maintlog::readMaintLog(kStem).entries; }

    // The padding to 70 characters makes trailing spaces part of the description, and the facts
    // file must repeat them. It is declared before kEntries because members are initialised in
    // declaration order and kEntries uses it.
    const QString kOil = QStringLiteral("Change oil and replace filter").leftJustified(70);
    const QList<maintlog::LogEntry> kEntries = {
        {QDate(2026, 1, 1), 45000, QStringLiteral("Maintenance log started")},
        {QDate(2026, 2, 1), 45300, kOil},
        {QDate(2026, 2, 1), 45300, kOil},
        {QDate(2026, 2, 9), 45400, QStringLiteral("Wipers, front and rear")},
        {QDate(2026, 3, 1), 45800, QStringLiteral("Brakes")},
    };
    // Index-aligned with kEntries. Index 3 stays empty to show that a costless entry still reads
    // back as empty facts.
    const QList<maintlog::EntryFacts> kFacts = {{}, costing(49.9), costing(52.5), {}, costing(240)};
};

} // namespace

TEST_F(EntryFactsFile, TheLogKeepsItsLinesAndTheCostsGoBesideIt)
{
    // The facts file is the sixth of the vehicle's file paths.
    EXPECT_EQ(maintlog::entryFactsPath(kStem), store::vehicleFilePaths(kStem).at(5));
    // The log holds exactly one CRLF line per entry, and none of the costs.
    EXPECT_EQ(read(maintlog::maintLogPath(kStem)).count("\r\n"), 5);
    EXPECT_FALSE(read(maintlog::maintLogPath(kStem)).contains("49.9"));
    // Each line repeats the entry's date, quoted description and mileage, then the cost. An entry
    // recorded without a cost still gets a line, with "" as its cost, while the first entry,
    // written by rewriteMaintLog alone, gets none.
    EXPECT_EQ(read(maintlog::entryFactsPath(kStem)),
              "#2026-02-01#,\"" + kOil.toUtf8() + "\",45300,49.9\r\n"
              "#2026-02-01#,\"" + kOil.toUtf8() + "\",45300,52.5\r\n"
              "#2026-02-09#,\"Wipers, front and rear\",45400,\"\"\r\n"
              "#2026-03-01#,\"Brakes\",45800,240\r\n");
    const maintlog::LogFacts f = maintlog::entryFactsOf(kStem, entries());
    EXPECT_FALSE(f.unreadable);
    EXPECT_EQ(f.facts, kFacts);
}

TEST_F(EntryFactsFile, ADeletionTakesItsEntrysCostAlong)
{
    // The first of the two same-day services goes; the second keeps its own cost.
    QList<maintlog::LogEntry> rows = entries();
    // Facts come back aligned with rows, so removing the same index from both keeps each cost with
    // its own entry.
    QList<maintlog::EntryFacts> facts = maintlog::entryFactsOf(kStem, rows).facts;
    rows.removeAt(1);
    facts.removeAt(1);
    ASSERT_TRUE(maintlog::rewriteMaintLogWithFacts(QStringLiteral("a deletion"), kStem, rows, facts).done());
    // The kept service matches the removed one in date, text and mileage, yet it reads back as
    // 52.5, not 49.9.
    EXPECT_EQ(maintlog::entryFactsOf(kStem, entries()).facts,
              (QList<maintlog::EntryFacts>{{}, costing(52.5), {}, costing(240)}));

    // A rewrite of the log alone (a unit change converting readings, say,
    // without its costs) leaves the costs unmatched, never on other entries.
    rows[3].Mileage = 73700;
    // The Brakes line in the facts file still says 45800, so it no longer matches the entry now at
    // 73700.
    ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, rows));
    EXPECT_EQ(maintlog::entryFactsOf(kStem, entries()).facts,
              (QList<maintlog::EntryFacts>{{}, costing(52.5), {}, {}}));
}

// Each line on its own: one that cannot be read is named and kept, one a
// newer build wrote keeps its extra fields, one without its cost has none.
TEST_F(EntryFactsFile, LinesAreReadOneAtATimeAndWhatIsNotKnownIsKept)
{
    // The cost field holds a date, so this line cannot be read.
    const QByteArray bad = "#2026-03-01#,\"Brakes\",45800,#2026-03-01#\r\n";
    // The first line has an extra field after its cost, and the third has no cost field at all.
    // Their order in the file differs from the log's order.
    write(maintlog::entryFactsPath(kStem), "#2026-02-09#,\"Wipers, front and rear\",45400,12,\"receipt 7.pdf\"\r\n"
                                           + bad
                                           + "#2026-01-01#,\"Maintenance log started\",45000\r\n");
    QList<maintlog::LogEntry> rows = entries();
    const maintlog::LogFacts f = maintlog::entryFactsOf(kStem, rows);
    EXPECT_TRUE(f.unreadable);
    EXPECT_TRUE(f.error.startsWith(maintlog::entryFactsPath(kStem))) << f.error.toStdString();
    // The error begins with the file's path and names the failing line by its number in the file.
    EXPECT_TRUE(f.error.contains(QStringLiteral("line 2:"))) << f.error.toStdString();
    ASSERT_EQ(f.facts.size(), 5);
    EXPECT_EQ(f.facts.at(3).cost, 12);
    // The unknown field is kept as raw text, quotes included.
    EXPECT_EQ(f.facts.at(3).more, QStringLiteral("\"receipt 7.pdf\""));
    EXPECT_EQ(f.facts.at(4), maintlog::EntryFacts()) << "its line could not be read";

    // Removes the first of the same-day services. The facts passed leave out its entry (index 1),
    // so the rest stay aligned with rows.
    rows.removeAt(1);
    ASSERT_TRUE(maintlog::rewriteMaintLogWithFacts(QStringLiteral("a deletion"), kStem, rows,
                                                   QList<maintlog::EntryFacts>{f.facts.at(0), f.facts.at(2),
                                                                               f.facts.at(3), f.facts.at(4)})
                    .done());
    EXPECT_EQ(entries().size(), 4);
    const QByteArray written = read(maintlog::entryFactsPath(kStem));
    EXPECT_TRUE(written.contains("#2026-02-09#,\"Wipers, front and rear\",45400,12,\"receipt 7.pdf\"\r\n"))
        << written.constData();
    // The line that could not be read is carried over unchanged, at the end of the rewritten file.
    EXPECT_TRUE(written.endsWith(bad)) << written.constData();
    // After the deletion the Wipers entry is at index 2, and its extra field survived the rewrite.
    EXPECT_EQ(maintlog::entryFactsOf(kStem, rows).facts.at(2).more, QStringLiteral("\"receipt 7.pdf\""));
}

TEST(EntryCost, OptionalAndInTheLocalesForm)
{
    // Sets the short date format so that "3/1/2026" below reads as month/day/year. It is cleared
    // again at the end.
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    // Each case gives a locale, the cost text typed, and the expected result and amount.
    // "$1,089.90" takes a currency sign and a group separator. "89.90" under de_DE is still read
    // as 89.9, a point taken as the decimal mark even though that locale uses a comma.
    const struct {
        const char *locale;
        const char *cost;
        maintlog::LogEntryResult::Kind kind;
        std::optional<double> amount;
    } cases[] = {
        {"en_US", "", maintlog::LogEntryResult::Accepted, std::nullopt},
        {"en_US", "$1,089.90", maintlog::LogEntryResult::Accepted, 1089.9},
        {"de_DE", "89,90 €", maintlog::LogEntryResult::Accepted, 89.9},
        {"fr_FR", "89,90", maintlog::LogEntryResult::Accepted, 89.9},
        {"de_DE", "89.90", maintlog::LogEntryResult::Accepted, 89.9},
        {"en_US", "lots", maintlog::LogEntryResult::Stopped, std::nullopt},
    };
    for (const auto &c : cases) {
        maintlog::LogEntryInput in;
        in.dateText = QStringLiteral("3/1/2026");
        in.mileageText = QStringLiteral("45800");
        in.descriptionText = QStringLiteral("Brakes");
        // Today and the current mileage equal the typed date and reading, so no old-date or
        // far-mileage question comes up and only the cost decides the result.
        in.today = QDate(2026, 3, 1);
        in.currentMileage = 45800;
        in.costText = QString::fromUtf8(c.cost);
        in.locale = QLocale(QString::fromLatin1(c.locale));
        QList<maintlog::LogEntryPrompt> prompts;
        // Records each prompt and answers it with true. A refused cost stops the check with
        // exactly one CostNotAmount prompt and the focus on the Cost field.
        const maintlog::LogEntryResult r = maintlog::checkLogEntry(in, [&](maintlog::LogEntryPrompt p) {
            prompts.append(p);
            return true;
        });
        EXPECT_EQ(r.kind, c.kind) << c.cost;
        EXPECT_EQ(r.facts.cost, c.amount) << c.cost;
        if (c.kind == maintlog::LogEntryResult::Stopped) {
            EXPECT_EQ(prompts, QList<maintlog::LogEntryPrompt>{maintlog::LogEntryPrompt::CostNotAmount});
            EXPECT_EQ(r.focus, maintlog::LogEntryField::Cost);
        }
    }
    ui::setShortDateFormat(QString());
}
