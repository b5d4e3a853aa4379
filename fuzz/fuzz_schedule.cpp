// A vehicle's schedule file: whatever reads without error is written back
// and reads as the same 35 items.
#include "fuzzsupport.h"

#include "core/store/schedule.h"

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
    FUZZ_CHECK(schedule[kScheduleSlots] == ServiceItem());
    for (int n = 1; n <= kCatalogueItems; ++n)
        FUZZ_CHECK(schedule[n].Description.size() >= kDescriptionLength);

    fuzzsupport::checkScheduleFileKeeps(schedule);
    return 0;
}
