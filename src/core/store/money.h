#pragma once
// Amounts of money (prices, totals, costs): typed and shown in the form of
// a locale, by default the system's (its decimal separator, grouping and
// currency symbol); stored in the data files as plain decimal numbers with
// a period, like every other number there.
#include <QLocale>
#include <QString>

namespace store {

enum class MoneyText { Empty, Amount, Invalid };

// Every amount Torvane keeps is below this: more than any fill-up, repair or
// vehicle costs in any currency, and few enough digits that a column of
// them, and the sum of a full log, fit the screen and keep their cents.
// Typed, imported or read from a file, a larger one is no amount.
constexpr double kLargestAmount = 1e11;

// Money paid, in whole cents (hundredths of the currency): a pump or a
// garage charges no fraction of a cent, so a total worked out from a price
// is rounded once, and every sum adds the same cents the rows show.
double wholeCents(double amount);

// An amount as typed. The locale's currency symbol or code is ignored; the
// rest is read as store::readDecimal reads a box, digit grouping allowed
// ("1.234,50", and "1.37" typed under a German locale). A negative or
// unreadable amount, or one of kLargestAmount or more, is Invalid; a text
// with nothing in it is Empty.
MoneyText readMoney(const QString &text, double &out, const QLocale &locale = QLocale());

// The locale's currency form with its usual decimals: "$1,234.50", "1.234,50 €".
QString formatMoney(double amount, const QLocale &locale = QLocale());
// A price per unit of volume, to a tenth of the smallest coin: "$3.459".
QString formatUnitPrice(double price, const QLocale &locale = QLocale());
// An amount in a box to be typed over: the locale's digits, no symbol or grouping.
QString moneyBoxText(double amount, int decimals, const QLocale &locale = QLocale());
// What a box that takes an amount says of a text that is none.
QString notAmountMessage(const QLocale &locale = QLocale());

} // namespace store
