#include "core/fuel/fuellogfile.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fuel {

namespace {

void setError(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = store::fileError(path, why);
}

} // namespace

bool operator==(const FuelRecord &a, const FuelRecord &b)
{
    return a.FuelDate == b.FuelDate && a.Mileage == b.Mileage && a.Gallons == b.Gallons
        && a.Mpg == b.Mpg;
}

void sortByMileage(QList<FuelRecord> &table)
{
    std::stable_sort(table.begin(), table.end(),
                     [](const FuelRecord &x, const FuelRecord &y) { return x.Mileage < y.Mileage; });
}

QString fuelLogPath(const store::Stem &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::FuelLog);
}

FuelLogRead readFuelLog(const QString &stem, int maxRecords)
{
    FuelLogRead result;
    QString beyond;
    static_cast<store::RecordsRead &>(result) = store::readRecords(
        fuelLogPath(stem), maxRecords, QCoreApplication::translate("FuelLog", "records"),
        [&result, &beyond](store::RecordReader &reader) {
            FuelRecord record;
            double gallons = 0, mpg = 0;
            if (!reader.readDate(record.FuelDate) || !reader.readInt32(record.Mileage)
                || !reader.readReal(gallons) || !reader.readReal(mpg))
                return false;
            record.Gallons = static_cast<float>(gallons);
            record.Mpg = static_cast<float>(mpg);
            // Held as a float, a figure past its range would be infinite on
            // every screen and in every export.
            if (!std::isfinite(record.Gallons) || !std::isfinite(record.Mpg)) {
                beyond = QCoreApplication::translate("FuelLog", "the fuel-up of %1 at %2 holds a figure too large "
                                                                "for any fuel-up: %3")
                             .arg(record.FuelDate.toString(Qt::ISODate))
                             .arg(record.Mileage)
                             .arg(std::isfinite(record.Gallons) ? mpg : gallons, 0, 'g', 6);
                return false;
            }
            result.records.append(record);
            result.volumes.append(gallons);
            return true;
        });
    if (!beyond.isEmpty())
        result.error = store::fileError(fuelLogPath(stem), beyond);
    return result;
}

QString fuelLineDouble(const FuelUpRecord &record)
{
    return store::RecordWriter()
        .date(record.FuelDate)
        .integer(record.Mileage)
        .real(record.Gallons)
        .real(record.Mpg)
        .line();
}

QString fuelLineSingle(const FuelRecord &record)
{
    return store::RecordWriter()
        .date(record.FuelDate)
        .integer(record.Mileage)
        .single(record.Gallons)
        .single(record.Mpg)
        .line();
}

QString fuelNumberText(double value)
{
    return store::RecordWriter().single(static_cast<float>(value)).line().chopped(2);
}

double fuelNumberValue(double value)
{
    // The text holds the float's 7 significant digits, a tie rounded away
    // from zero (as Qt writes them). A float is m * 2^e exactly with m below
    // 2^24, so those digits come from integer arithmetic: |f| * 10^s as
    // num / den lies in [10^6, 10^7) for the right s, and digits / 10^s is one
    // correctly rounded operation, as reading the text is. The text is made
    // only where the figures leave that range.
    const float f = static_cast<float>(value);
    if (!std::isfinite(f) || f == 0)
        return 0;
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    using Wide = unsigned __int128;
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(f), &exponent);
    const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    const int e = exponent - 24;
    // |f| lies in [2^(exponent-1), 2^exponent): a first guess at the power
    // of ten, at most one too low, that the loop corrects.
    int s = 6 - static_cast<int>(std::floor((exponent - 1) * 0.30102999566398120));
    for (int tries = 0; tries < 3 && s >= -22 && s <= 22 && e >= -90 && e <= 30; ++tries) {
        Wide num = mantissa, den = 1, power = 1;
        for (int i = 0; i < std::abs(s); ++i)
            power *= 10;
        if (e >= 0)
            num <<= e;
        else
            den <<= -e;
        if (s >= 0)
            num *= power;
        else
            den *= power;
        if (num < den * 1000000u) {
            ++s;
        } else if (num >= den * 10000000u) {
            --s;
        } else {
            const Wide digits = num / den + (2 * (num % den) >= den ? 1 : 0);
            const double d = double(std::uint64_t(digits));
            const double v = s >= 0 ? d / kPow10[s] : d * kPow10[-s];
            return f < 0 ? -v : v;
        }
    }
    return fuelNumberText(value).toDouble();
}

bool appendFuelRecord(const QString &stem, const FuelUpRecord &record, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::appendLine(path, fuelLineDouble(record), &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool createFuelLog(const QString &stem, const FuelRecord &first, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::rewriteFile(path, {fuelLineDouble(first)}, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool rewriteFuelLog(const QString &stem, const QList<FuelRecord> &records, QString *error)
{
    QStringList lines;
    for (const FuelRecord &record : records)
        lines << fuelLineSingle(record);
    return rewriteFuelLogLines(stem, lines, error);
}

bool rewriteFuelLogLines(const QString &stem, const QStringList &lines, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::rewriteFile(path, lines, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

} // namespace fuel
