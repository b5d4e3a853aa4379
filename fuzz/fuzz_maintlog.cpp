// A maintenance log: read with and without the entry limit; a complete log
// that the viewer rewrites reads back as the same entries.
#include "fuzzsupport.h"

#include "core/maintlog/maintlogfile.h"

using namespace maintlog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(maintLogPath(fuzzsupport::stem()), data, size);

    // A read capped at 20 entries returns no more than that, and must carry an error unless
    // complete.
    const MaintLogRead limited = readMaintLog(fuzzsupport::stem(), 20);
    FUZZ_CHECK(limited.entries.size() <= 20);
    FUZZ_CHECK(limited.complete || !limited.error.isEmpty());

    const MaintLogRead log = readMaintLog(fuzzsupport::stem());
    FUZZ_CHECK(log.entries.size() <= kMaxLogEntries);
    FUZZ_CHECK(log.complete || !log.error.isEmpty());
    // Only a complete log is rewritten. A partial one would lose entries on the rewrite.
    if (!log.complete)
        return 0;

    QString error;
    // The entries are rewritten in their read order and must come back in that order. Dates and
    // mileages must match exactly, and each description must match its fuzzsupport::asWritten
    // form.
    FUZZ_CHECK(rewriteMaintLog(fuzzsupport::stem(), log.entries, &error));
    const MaintLogRead again = readMaintLog(fuzzsupport::stem());
    FUZZ_CHECK(again.complete);
    FUZZ_CHECK(again.entries.size() == log.entries.size());
    for (qsizetype i = 0; i < log.entries.size(); ++i) {
        const LogEntry &a = log.entries.at(i);
        const LogEntry &b = again.entries.at(i);
        FUZZ_CHECK(a.EntryDate == b.EntryDate);
        FUZZ_CHECK(fuzzsupport::asWritten(a.Description) == b.Description);
        FUZZ_CHECK(a.Mileage == b.Mileage);
    }
    return 0;
}
