// The default catalogue srcfile.txt, read untyped: whatever it accepts must
// make a schedule that a vehicle's schedule file keeps unchanged.
#include "fuzzsupport.h"

#include "core/store/datafiles.h"
#include "core/store/schedule.h"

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
    FUZZ_CHECK(schedule[kScheduleSlots] == ServiceItem());

    fuzzsupport::checkScheduleFileKeeps(schedule);
    return 0;
}
