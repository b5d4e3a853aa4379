// The default catalogue srcfile.txt, read untyped: whatever it accepts must
// make a schedule that a vehicle's schedule file keeps unchanged.
#include "fuzzsupport.h"

#include "store/datafiles.h"
#include "store/schedule.h"

using namespace store;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(dataPath(QStringLiteral("srcfile.txt")), data, size);

    Schedule schedule;
    QString error;
    if (!readDefaultCatalogue(schedule, &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(schedule[kScheduleSlots] == emptySlot());

    FUZZ_CHECK(writeScheduleFile(fuzzsupport::stem(), schedule, &error));
    Schedule again;
    FUZZ_CHECK(readScheduleFile(fuzzsupport::stem(), again, &error));
    for (int n = 1; n <= kCatalogueItems; ++n) {
        ServiceItem expected = schedule[n];
        expected.Description = fuzzsupport::asWritten(expected.Description);
        if (again[n] != expected)
            fuzzsupport::printItems(n, expected, again[n]);
        FUZZ_CHECK(again[n] == expected);
    }
    return 0;
}
