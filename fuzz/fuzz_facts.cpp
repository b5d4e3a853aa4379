// The two files of facts beside the logs: the same bytes read as a fuel
// log's facts and as a maintenance log's. The lines that read are matched to
// the fill-ups and entries they name, each taking its own line's facts, and
// are written and read back as the same facts, the lines that do not read
// kept as they were; the economy of those fill-ups is never NaN and its
// average stays between its stretches.
#include "fuzzsupport.h"

#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Amounts are stored with 15 significant digits.
bool sameAmount(const std::optional<double> &a, const std::optional<double> &b)
{
    // Both amounts must be absent, or both present and differ by at most 1e-14 of the first. For
    // example, 100 allows a difference of 1e-12, while 0 must read back as exactly 0.
    return a.has_value() == b.has_value() && (!a || std::fabs(*a - *b) <= 1e-14 * std::fabs(*a));
}

// std::equal with both ranges also fails on lists of different lengths. The flags and `more` must
// match exactly, and price and total only within sameAmount.
bool sameFacts(const QList<fuel::FillFacts> &a, const QList<fuel::FillFacts> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const fuel::FillFacts &x, const fuel::FillFacts &y) {
        return x.full == y.full && x.missedBefore == y.missedBefore && sameAmount(x.price, y.price)
            && sameAmount(x.total, y.total) && x.more == y.more;
    });
}

// For maintenance entries, only the cost (within sameAmount) and `more` are compared.
bool sameFacts(const QList<maintlog::EntryFacts> &a, const QList<maintlog::EntryFacts> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const maintlog::EntryFacts &x,
                                                                 const maintlog::EntryFacts &y) {
        return sameAmount(x.cost, y.cost) && x.more == y.more;
    });
}

// Each volume is narrowed to float below. Staying finite and under half of float's largest value
// keeps that cast finite. Requiring zero or a magnitude above 1e-30 keeps it well above float's
// denormal range, so 1e-31 is refused and 0 passes.
bool fitsAFloat(double value)
{
    return std::isfinite(value) && std::fabs(value) < std::numeric_limits<float>::max() / 2
        && (value == 0 || std::fabs(value) > 1e-30);
}

void checkEconomy(const QList<fuel::FuelRecord> &records, const QList<fuel::FillFacts> &facts)
{
    const fuel::FuelEconomy e = fuel::fuelEconomy(records, facts);
    FUZZ_CHECK(e.rowEconomy.size() == records.size());
    // `high` starts at minus infinity, and both stay infinite when no segment is known.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const fuel::Segment &s : e.segments) {
        if (!s.known())
            continue;
        FUZZ_CHECK(std::isfinite(s.economy()) && s.economy() > 0);
        low = std::min(low, s.economy());
        high = std::max(high, s.economy());
    }
    for (const std::optional<double> &row : e.rowEconomy)
        FUZZ_CHECK(!row || !std::isnan(*row));
    // An average exists exactly when at least one known segment moved `low` off infinity.
    FUZZ_CHECK(e.average.has_value() == std::isfinite(low));
    if (e.average) {
        // The average gets a relative slack of 1e-9 for rounding, so with low 30 anything from
        // 29.99999997 passes. The current economy gets no slack.
        FUZZ_CHECK(*e.average >= low * (1 - 1e-9) && *e.average <= high * (1 + 1e-9));
        FUZZ_CHECK(e.current && *e.current >= low && *e.current <= high);
    }
}

void fuelFacts()
{
    const fuel::FillFactsRead read = fuel::readFillFacts(fuzzsupport::stem());
    // The file was written just before, so it must exist even when it is empty.
    FUZZ_CHECK(read.exists);
    // An unreadable file carries an error and no lines. A readable one has an error exactly when
    // it kept lines it could not read.
    FUZZ_CHECK(read.readable || (!read.error.isEmpty() && read.lines.isEmpty()));
    FUZZ_CHECK(!read.readable || read.kept.isEmpty() == read.error.isEmpty());
    // Unreadable files and files of more than 200 lines are not checked further.
    if (!read.readable || read.lines.size() > 200)
        return;
    QList<fuel::FuelRecord> records;
    QList<fuel::FillFacts> expected;
    for (const fuel::KeyedFillFacts &line : read.lines) {
        // One out-of-range volume ends the whole check, because records and lines must stay one to
        // one.
        if (!fitsAFloat(line.volume))
            return;
        records.append({line.date, line.mileage, float(line.volume), 0});
        expected.append(line.facts);
    }
    // Each record is built from its own line's date, mileage and volume, so matching must hand
    // every record exactly that line's facts.
    FUZZ_CHECK(fuel::matchFillFacts(records, read.lines) == expected);
    checkEconomy(records, expected);

    QString error;
    FUZZ_CHECK(fuel::rewriteFillFacts(fuzzsupport::stem(), records, expected, &error));
    const fuel::LogFacts again = fuel::fillFactsOf(fuzzsupport::stem(), records);
    // After the rewrite, the lines the first read kept must still be reported and kept unchanged.
    // The facts are then compared within sameAmount, since amounts are stored with 15 digits.
    FUZZ_CHECK(again.unreadable == !read.kept.isEmpty());
    FUZZ_CHECK(fuel::readFillFacts(fuzzsupport::stem()).kept == read.kept);
    FUZZ_CHECK(sameFacts(again.facts, expected));
}

// Same checks as fuelFacts on the maintenance facts, without the exists or economy checks.
void entryFacts()
{
    const maintlog::EntryFactsRead read = maintlog::readEntryFacts(fuzzsupport::stem());
    FUZZ_CHECK(read.readable || (!read.error.isEmpty() && read.lines.isEmpty()));
    FUZZ_CHECK(!read.readable || read.kept.isEmpty() == read.error.isEmpty());
    if (!read.readable || read.lines.size() > 200)
        return;
    QList<maintlog::LogEntry> entries;
    QList<maintlog::EntryFacts> expected;
    for (const maintlog::KeyedEntryFacts &line : read.lines) {
        entries.append(line.entry);
        expected.append(line.facts);
    }
    FUZZ_CHECK(maintlog::matchEntryFacts(entries, read.lines) == expected);

    QString error;
    FUZZ_CHECK(maintlog::rewriteEntryFacts(fuzzsupport::stem(), entries, expected, &error));
    // Matching after the rewrite uses each Description as fuzzsupport::asWritten gives it, the
    // same form the maintenance log round trip compares against.
    QList<maintlog::LogEntry> written = entries;
    for (maintlog::LogEntry &e : written)
        e.Description = fuzzsupport::asWritten(e.Description);
    const maintlog::LogFacts again = maintlog::entryFactsOf(fuzzsupport::stem(), written);
    FUZZ_CHECK(again.unreadable == !read.kept.isEmpty());
    FUZZ_CHECK(maintlog::readEntryFacts(fuzzsupport::stem()).kept == read.kept);
    FUZZ_CHECK(sameFacts(again.facts, expected));
}

} // namespace

// The same bytes go to both facts files, so one input exercises both readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(fuel::fillFactsPath(fuzzsupport::stem()), data, size);
    fuzzsupport::writeFile(maintlog::entryFactsPath(fuzzsupport::stem()), data, size);
    fuelFacts();
    entryFacts();
    return 0;
}
