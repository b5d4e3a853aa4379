/*
 * Checks the first setup screen's year, description and mileage, picks a file stem for the new
 * vehicle, and writes all of its first files in one committed change. checkProfile runs its tests
 * in a fixed order and returns at the first refusal, reading the vehicle registry to refuse a full
 * registry or a stem already in use; a zero mileage is not refused but comes back as
 * AskZeroMileage for the screen to confirm. registerVehicle takes the stem from the record and
 * refuses when any file under it already exists.
 */
#include "core/setup/profile.h"

#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/estimated.h"
#include "core/store/registrychanges.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"
#include "core/store/values.h"

#include <QCoreApplication>

namespace setup {

// Marked with QT_TRANSLATE_NOOP so the text is collected for translation, while translate looks it
// up in the same "Profile" context at run time.
const char *const kFileErrorMessage =
    QT_TRANSLATE_NOOP("Profile", "Fatal File Error. Unable to open files, or file CarInfo.Dat is corrupt or missing");

QString fileErrorMessage()
{
    return QCoreApplication::translate("Profile", kFileErrorMessage);
}

namespace {

const char *const kYearMessage =
    QT_TRANSLATE_NOOP("Profile", "The vehicle year you entered is not valid. Please select a year between 1900 and 2050");
const char *const kShortDescriptionMessage =
    QT_TRANSLATE_NOOP("Profile", "The vehicle description you entered is not valid. Please enter a longer description");
const char *const kBadCharacterMessage =
    QT_TRANSLATE_NOOP("Profile", "The vehicle description you entered is not valid. It cannot contain a control character "
    "or any of the characters \" \\ / : * ? < > |. Please change vehicle description.");
const char *const kBadEndingMessage =
    QT_TRANSLATE_NOOP("Profile", "The vehicle description you entered is not valid. It cannot end with a blank or a period. "
    "Please change vehicle description.");
const char *const kStemTakenMessage = QT_TRANSLATE_NOOP("Profile", "File error. Please change vehicle description.");
const char *const kRegistryFullMessage =
    QT_TRANSLATE_NOOP("Profile", "Torvane keeps at most 50 vehicles and 50 are set up. Please delete a vehicle before "
    "setting up a new one.");

// Compared with characterCount of the description: five characters are refused.
constexpr int kMinimumDescriptionLength = 6;

// The message is the untranslated source text; translating it here in the "Profile" context
// matches how QT_TRANSLATE_NOOP marked it.
ProfileCheck refused(const char *message, ProfileBox box)
{
    ProfileCheck check;
    check.outcome = ProfileCheck::Refused;
    check.message = QCoreApplication::translate("Profile", message);
    check.box = box;
    return check;
}

// The description names files: what Windows and the common disk formats
// refuse in a file name, and the double quote the record line cannot carry.
bool unfitForFileName(QChar c)
{
    // Control characters such as a tab or a newline are caught by category rather than listed.
    static const QString refused = QStringLiteral("\"\\/:*?<>|");
    return refused.contains(c) || c.category() == QChar::Other_Control;
}

maintlog::LogEntry firstLogEntry(const QDate &today, qint32 mileage)
{
    maintlog::LogEntry first;
    first.EntryDate = today;
    first.Mileage = mileage;
    first.Description = QStringLiteral("Maintenance log started");
    return first;
}

} // namespace

QString registeredMileage(const QString &typed)
{
    // An empty mileage box is registered as 0.
    return typed.isEmpty() ? QStringLiteral("0") : typed;
}

bool holdsDoubleQuote(const QString &text)
{
    return text.contains(QLatin1Char('"'));
}

QString descriptionProblem(const QString &description)
{
    if (store::characterCount(description) < kMinimumDescriptionLength)
        return QCoreApplication::translate("Profile", kShortDescriptionMessage);
    for (const QChar c : description) {
        if (unfitForFileName(c))
            return QCoreApplication::translate("Profile", kBadCharacterMessage);
    }
    // The stem ends as the description ends; Windows drops a trailing blank
    // or period from a file name, so "ABC." and "ABC" would share files.
    const QChar last = description.back();
    if (last == QLatin1Char(' ') || last == QLatin1Char('.'))
        return QCoreApplication::translate("Profile", kBadEndingMessage);
    return {};
}

bool stemTaken(const QString &stem, const QList<store::VehicleRecord> &registered)
{
    // A stem counts as taken when it clashes with either the stem derived from a registered
    // description or the stem that vehicle stores.
    for (const store::VehicleRecord &r : registered) {
        // The stored stem too: a vehicle may keep files under another stem.
        // A stem that names one of its files ("Car.gas") is taken as well.
        if (!store::sharedFileName(store::MakeFileStem(r.Description), stem).isEmpty()
            || !store::sharedFileName(r.FileStem, stem).isEmpty())
            return true;
    }
    return false;
}

QString freeStem(const QString &stem, const QList<store::VehicleRecord> &registered)
{
    // Files left by a vehicle the registry no longer names (a restore of an
    // older backup) are never overwritten: its own stem stays theirs.
    constexpr int kAlternatives = 99;
    // The plain stem is tried first, then the first six characters followed by 01 up to 99; a
    // candidate must be a valid stem, unused by any registered vehicle, and without files on disk.
    for (int n = 0; n <= kAlternatives; ++n) {
        const QString candidate =
            n == 0 ? stem : store::firstCharacters(stem, 6) + QString::number(n).rightJustified(2, u'0');
        if (store::Stem::problem(candidate).isEmpty() && !stemTaken(candidate, registered)
            && store::existingVehicleFiles(candidate).isEmpty())
            return candidate;
    }
    // Empty when all 100 candidates fail; checkProfile then refuses with the stem-taken message.
    return {};
}

ProfileCheck checkProfile(const QString &year, const QString &description, const QString &mileage,
                          const store::VehicleUnits &units)
{
    // Val reads the year as a number, so a fractional year such as 1999.5 is inside the range and
    // passes.
    const double yearValue = store::Val(year);
    if (yearValue < 1900 || yearValue > 2050)
        return refused(kYearMessage, ProfileBox::Year);

    const QString problem = descriptionProblem(description);
    if (!problem.isEmpty()) {
        ProfileCheck check;
        check.outcome = ProfileCheck::Refused;
        check.message = problem;
        check.box = ProfileBox::Description;
        return check;
    }
    const QString stem = store::MakeFileStem(description);

    QList<store::VehicleRecord> registered;
    if (!store::readVehicles(registered)) {
        ProfileCheck check;
        check.outcome = ProfileCheck::FileError;
        check.message = fileErrorMessage();
        return check;
    }
    // The registry and every screen that reads it hold 50 vehicles.
    if (registered.size() >= store::kMaxVehicles)
        return refused(kRegistryFullMessage, ProfileBox::None);
    // Tested before the mileage, so a taken stem is reported even when the mileage is also bad.
    if (stemTaken(stem, registered))
        return refused(kStemTakenMessage, ProfileBox::Description);

    if (!store::IsAllDigits(mileage)) {
        ProfileCheck check;
        check.outcome = ProfileCheck::Refused;
        check.message = store::byUnits(
            units,
            QCoreApplication::translate("Profile", "Invalid Mileage. No commas, periods, or other characters allowed"),
            QCoreApplication::translate("Profile", "Invalid Odometer. No commas, periods, or other characters allowed"));
        check.box = ProfileBox::Mileage;
        return check;
    }

    ProfileCheck check;
    // The plain stem has already passed stemTaken here, so it is passed over only for an invalid
    // stem or files left on disk.
    check.stem = freeStem(stem, registered);
    if (check.stem.isEmpty())
        return refused(kStemTakenMessage, ProfileBox::Description);
    check.mileage = store::Val(mileage);
    if (check.mileage == 0) {
        // Not a refusal: the chosen stem and the zero mileage are returned with a question for the
        // owner.
        check.outcome = ProfileCheck::AskZeroMileage;
        check.message = store::byUnits(
            units, QCoreApplication::translate("Profile", "Are you sure that the current mileage of your car is 0?"),
            QCoreApplication::translate("Profile", "Are you sure that the current odometer reading of your car is 0?"));
        check.box = ProfileBox::Mileage;
    }
    return check;
}

store::ChangeResult registerVehicle(const NewVehicle &vehicle)
{
    store::ChangeResult result;
    const QString stem = vehicle.record.FileStem;
    // Refused before anything is written when any file of the stem already exists.
    const QStringList present = store::existingVehicleFiles(stem);
    if (!present.isEmpty()) {
        result.error = store::fileError(store::dataPath(present.first()), QCoreApplication::translate("Profile",
            "exists already"));
        return result;
    }
    const QDate today = vehicle.record.MileageDate;
    // Every file is gathered into one list and handed to commitChanges together, starting with the
    // units file.
    QList<store::FileChange> changes{store::replacement(store::unitsFilePath(stem), {store::unitsLine(vehicle.units)})};
    store::FileChange registry;
    // The registry change is built before any log; when it fails the error is in result and
    // nothing has been committed.
    if (!store::registrationChange(vehicle.record, registry, &result.error))
        return result;
    changes << registry;
    // Each log is created only when the record asks for it and starts with one entry at the
    // registration date and mileage.
    if (vehicle.record.GasLog == QLatin1String("YES")) {
        fuel::FuelRecord first;
        first.FuelDate = today;
        first.Mileage = vehicle.mileage;
        changes << store::replacement(fuel::fuelLogPath(stem), {fuel::fuelLineDouble(first)});
    }
    if (vehicle.record.MaintLog == QLatin1String("YES")) {
        changes << store::replacement(maintlog::maintLogPath(stem), {maintlog::logEntryLine(firstLogEntry(today, vehicle.mileage))});
    }
    // The estimated-items change names every catalogue item at registration.
    changes << store::replacement(store::scheduleFilePath(stem), store::scheduleLines(vehicle.schedule))
            << store::estimatedItemsChange(stem, store::allCatalogueItems());
    return store::commitChanges(
        QCoreApplication::translate("Changes", "the registration of %1").arg(vehicle.record.Description), changes);
}

} // namespace setup
