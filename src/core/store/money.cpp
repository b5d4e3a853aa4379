#include "core/store/money.h"

#include "core/store/values.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace store {

MoneyText readMoney(const QString &text, double &out, const QLocale &locale)
{
    QString t = text;
    for (const QString &symbol : {locale.currencySymbol(QLocale::CurrencyIsoCode),
                                  locale.currencySymbol(QLocale::CurrencySymbol)}) {
        if (!symbol.isEmpty())
            t.remove(symbol);
    }
    double value = 0;
    if (!readDecimal(t, value, locale, Grouping::Allowed)) {
        const bool blank = std::all_of(t.begin(), t.end(), [](QChar c) { return c.isSpace(); });
        return blank ? MoneyText::Empty : MoneyText::Invalid;
    }
    if (value < 0 || value >= kLargestAmount)
        return MoneyText::Invalid;
    out = value;
    return MoneyText::Amount;
}

namespace {

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

// The amount's 15 significant digits as an integer and the places of them
// after the point: amount ~ digits / 10^places, rounded as the text of
// QString::number(amount, 'e', 14) rounds it. For 1e-5 <= amount < 1e12.
std::uint64_t fifteenDigits(double amount, int &places)
{
    int exponent = 0;
    const double fraction = std::frexp(amount, &exponent); // amount = fraction * 2^exponent
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // amount = mantissa / 2^shift, exactly
    places = 14 - int(std::floor(std::log10(amount)));
    for (;;) {
        // mantissa * 10^places < 2^53 * 2^64: exact in 128 bits.
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPow10[places];
        auto digits = std::uint64_t(scaled >> shift);
        const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(digits) << shift);
        if (rest >= static_cast<unsigned __int128>(1) << (shift - 1))
            ++digits;
        // log10 may miss by one next to a power of ten, and rounding may
        // carry into a sixteenth digit.
        if (digits >= kPow10[15])
            --places;
        else if (digits < kPow10[14])
            ++places;
        else
            return digits;
    }
}

} // namespace

double wholeCents(double amount)
{
    // The digits rounding through text took, by exact integer arithmetic:
    // the costs call this for every fill-up and entry. Amounts no log holds
    // go the long way.
    const double size = std::fabs(amount);
    if (!std::isfinite(amount) || size >= 1e12)
        return roundDecimal(amount, 2);
    if (size < 1e-5)
        return 0;
    int places = 0;
    const std::uint64_t digits = fifteenDigits(size, places);
    if (places <= 2)
        return roundDecimal(amount, 2);
    // A half goes to the even cent.
    const std::uint64_t unit = kPow10[places - 2];
    std::uint64_t cents = digits / unit;
    const std::uint64_t rest = digits % unit;
    if (rest > unit / 2 || (rest == unit / 2 && cents % 2 == 1))
        ++cents;
    if (cents == 0)
        return 0;
    // Below 10^13, the cents and 100 are exact doubles: one division rounds
    // to the double nearest the decimal amount.
    const double rounded = double(cents) / 100;
    return amount < 0 ? -rounded : rounded;
}

QString formatMoney(double amount, const QLocale &locale)
{
    // Rounded here, so that a half goes the way it goes everywhere else.
    return locale.toCurrencyString(roundDecimal(amount, 2));
}

QString formatUnitPrice(double price, const QLocale &locale)
{
    return locale.toCurrencyString(roundDecimal(price, 3), locale.currencySymbol(), 3);
}

QString moneyBoxText(double amount, int decimals, const QLocale &locale)
{
    return decimalText(amount, decimals, Places::Exactly, locale);
}

QString notAmountMessage(const QLocale &locale)
{
    return QCoreApplication::translate("Money",
                                       "Error. Please enter an amount of money, such as %1, or leave the box empty.")
        .arg(moneyBoxText(12.5, 2, locale));
}

} // namespace store
