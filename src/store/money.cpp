/*
 * Converts between money amounts and text in a given locale. readMoney accepts typed text with or
 * without the locale's currency symbol or ISO code and grouping blanks; the format helpers produce
 * display strings, or the plain number for an edit box.
 */
#include "store/money.h"

#include <cmath>

namespace store {

MoneyText readMoney(const QString &text, double &out, const QLocale &locale)
{
    QString t = text;
    for (const QString &symbol : {locale.currencySymbol(QLocale::CurrencyIsoCode),
                                  locale.currencySymbol(QLocale::CurrencySymbol)}) {
        // Both the ISO code (such as "USD") and the symbol are removed wherever they occur in the
        // text.
        if (!symbol.isEmpty())
            t.remove(symbol);
    }
    // Blanks, and the no-break spaces some locales group digits with.
    t.removeIf([](QChar c) { return c.isSpace(); });
    if (t.isEmpty())
        return MoneyText::Empty;
    bool ok = false;
    double value = locale.toDouble(t, &ok);
    // When the locale refuses the text, the C locale with group separators refused still takes
    // "12.50" in a comma-decimal locale, while "1,250" is refused here rather than read as 1250.
    if (!ok) {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        value = plain.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(value) || value < 0)
        return MoneyText::Invalid;
    out = value;
    return MoneyText::Amount;
}

QString formatMoney(double amount, const QLocale &locale)
{
    return locale.toCurrencyString(amount);
}

QString formatUnitPrice(double price, const QLocale &locale)
{
    // Unit prices keep three decimals (3.459 per unit), where formatMoney uses the locale's
    // default.
    return locale.toCurrencyString(price, locale.currencySymbol(), 3);
}

QString moneyBoxText(double amount, int decimals, const QLocale &locale)
{
    QLocale bare = locale;
    // Without group separators the box text reads back as one number: 1234.5 with 2 decimals gives
    // "1234.50" in an English locale.
    bare.setNumberOptions(QLocale::OmitGroupSeparator);
    return bare.toString(amount, 'f', decimals);
}

} // namespace store
