// The vehicle registry carinfo.dat through both of its readers; whatever
// reads is written back by WriteRegistry and reads the same.
#include "fuzzsupport.h"

#include "core/store/registry.h"

using namespace store;

namespace {

void checkSame(const VehicleRecord &written, const VehicleRecord &read)
{
    using fuzzsupport::asWritten;
    FUZZ_CHECK(read.Year == asWritten(written.Year));
    FUZZ_CHECK(read.Description == asWritten(written.Description));
    FUZZ_CHECK(read.Mileage == asWritten(written.Mileage));
    FUZZ_CHECK(read.GasLog == asWritten(written.GasLog));
    FUZZ_CHECK(read.MaintLog == asWritten(written.MaintLog));
    FUZZ_CHECK(read.FileStem == asWritten(written.FileStem));
    FUZZ_CHECK(read.MileageDate == written.MileageDate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(registryPath(), data, size);

    QList<VehicleRecord> records;
    QString error;
    const bool allRead = readVehicles(records, &error);
    FUZZ_CHECK(allRead || !error.isEmpty());

    // completeVehicleFromRegistry looks up the first vehicle read (or one
    // that is not there).
    QList<VehicleRecord> registry;
    CurrentVehicleState current;
    current.Description = records.isEmpty() ? QStringLiteral("Bob's Bomber LX") : records.first().Description;
    const bool registryRead = completeVehicleFromRegistry(registry, current, &error);
    if (registryRead) {
        FUZZ_CHECK(!registry.isEmpty() && registry.size() <= kMaxVehicles);
        FUZZ_CHECK(current.RegistryIndex >= 0 && current.RegistryIndex <= registry.size());
        // A line that cannot be used is passed by; with none, every vehicle
        // read is there.
        if (allRead)
            FUZZ_CHECK(registry.size() == records.size());
    }
    if (!allRead)
        return 0;

    FUZZ_CHECK(WriteRegistry(records, &error));
    QList<VehicleRecord> again;
    FUZZ_CHECK(readVehicles(again, &error));
    FUZZ_CHECK(again.size() == records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        checkSame(records.at(i), again.at(i));
    return 0;
}
