// A vehicle's schedule file: whatever reads without error is written back
// and reads as the same 35 items.
#include "fuzzsupport.h"

#include "store/schedule.h"

using namespace store;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(scheduleFilePath(fuzzsupport::stem()), data, size);

    Schedule schedule;
    QString error;
    if (!readScheduleFile(fuzzsupport::stem(), schedule, &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(schedule[kScheduleSlots] == emptySlot());
    for (int n = 1; n <= kCatalogueItems; ++n)
        FUZZ_CHECK(schedule[n].Description.size() >= kDescriptionLength);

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
