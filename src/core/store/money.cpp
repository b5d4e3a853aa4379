#include "core/store/money.h"

#include "core/store/values.h"

#include <QCoreApplication>

#include <algorithm>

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

double wholeCents(double amount)
{
    return roundDecimal(amount, 2);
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
