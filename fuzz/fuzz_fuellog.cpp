// A fuel log: read with and without the record limit; a complete log that
// the viewer rewrites reads back as the same fuel-ups.
#include "fuzzsupport.h"

#include "core/fuel/fuellogfile.h"

#include <cmath>

using namespace fuel;

namespace {

// The values must be equal, or differ by at most a millionth of the written value. For example,
// 12.5 allows 0.0000125, and 0 must read back exactly.
bool closeEnough(double written, double read)
{
    // Rewritten in single precision with seven significant digits.
    return written == read || std::fabs(written - read) <= 1e-6 * std::fabs(written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(fuelLogPath(fuzzsupport::stem()), data, size);

    // A read capped at 20 records never returns more, must report an error unless complete, and is
    // never both complete and tooMany.
    const FuelLogRead limited = readFuelLog(fuzzsupport::stem(), 20);
    FUZZ_CHECK(limited.records.size() <= 20);
    FUZZ_CHECK(limited.complete || !limited.error.isEmpty());
    FUZZ_CHECK(!(limited.complete && limited.tooMany));

    const FuelLogRead log = readFuelLog(fuzzsupport::stem());
    FUZZ_CHECK(log.records.size() <= kMaxFuelRecords);
    FUZZ_CHECK(log.complete || !log.error.isEmpty());
    if (!log.complete)
        return 0;

    // Sorting only has to give non-decreasing mileages, so equal mileages are allowed.
    QList<FuelRecord> sorted = log.records;
    sortByMileage(sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(sorted.at(i - 1).Mileage <= sorted.at(i).Mileage);

    QString error;
    // The sorted log is rewritten and read back without a cap. Dates and mileages must match
    // exactly, while Gallons and Mpg only need to be closeEnough.
    FUZZ_CHECK(rewriteFuelLog(fuzzsupport::stem(), sorted, &error));
    const FuelLogRead again = readFuelLog(fuzzsupport::stem());
    FUZZ_CHECK(again.complete);
    FUZZ_CHECK(again.records.size() == sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const FuelRecord &a = sorted.at(i);
        const FuelRecord &b = again.records.at(i);
        FUZZ_CHECK(a.FuelDate == b.FuelDate);
        FUZZ_CHECK(a.Mileage == b.Mileage);
        FUZZ_CHECK(closeEnough(a.Gallons, b.Gallons));
        FUZZ_CHECK(closeEnough(a.Mpg, b.Mpg));
    }
    return 0;
}
