// Every text box of every form, fed what a person can type: blanks, signs,
// commas, periods, letters, double quotes, slashes, non-ASCII letters, the
// longest text the box allows and one more, digits past 32 bits and dates
// that do not exist. Each input is pressed through the form's action; a
// refused input must show its message and leave every data file as it was,
// an accepted one must store what was typed, consistently.
//
// What each input means for a box comes from a small table per kind of box
// (mileage, miles, months, ...): refused (with the reason), accepted (with
// the value it stores), or decided by the box's own limits.
#include "gui/app/selectionwindow.h"
#include "core/backup/backupdir.h"
#include "core/platform/filesystem.h"
#include "gui/backup/backupdialog.h"
#include "core/backup/profile.h"
#include "core/fuel/fillfacts.h"
#include "gui/fuel/fuelupdialog.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "gui/maintlog/maintenanceentrydialog.h"
#include "core/maintlog/maintlogfile.h"
#include "core/setup/estimates.h"
#include "gui/setup/newvehicledialog.h"
#include "gui/setup/setupscreen.h"
#include "gui/status/vehiclewindow.h"
#include "gui/status/servicedialog.h"
#include "core/store/money.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/values.h"
#include "testsupport.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QVariant>

#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <ostream>

namespace {

using testsupport::MsgBoxScript;

// Description of the one vehicle that SetUp writes to the registry, and of the vehicle that
// openMainScreen opens with year 1999. The setup harness gives its wizard the same description.
const QString kCar = QStringLiteral("Bob's Bomber LX");
// File stem under which the vehicle's data files are named: the stem alone is the schedule that
// readScheduleFile reads, and the stem plus ".gas", ".log", ".lfc", ".gfc" or ".est" names the
// other data files.
const QString kStem = QStringLiteral("Bob'r LX");
const qint32 kMileage = 30000;        // the vehicle's current mileage
// FuelHarness takes the miles driven since this reading as the stored MPG. For example, 30000
// typed with 10 gallons gives (30000 - 29700) / 10 = 30.
const qint32 kLastFuelMileage = 29700; // odometer of its last fuel-up
const QDate kToday(2026, 12, 13);      // WorkDirTest's today
// A box with this limit is handed Longest and Longer texts of 32767 and 32768 characters. typeInto
// sets them with setText, which still cuts them to the box's maxLength.
const int kNoLimit = 32767;            // a QLineEdit without a limit of its own

// ---------------------------------------------------------------------------
// What a person types.

enum class In {
    // inputText gives each input's raw text and label gives its name for failure messages. The
    // last four only reach date boxes, because walk adds kDateInputs for Kind::Date alone.
    Empty, Blanks, Plus, Minus, Thousands, Point, Letters, Quote, QuoteInText, Slash, Umlaut, Cjk,
    Longest, Longer, Past32Bits, Feb31, Month13, Valid,
    // date boxes only
    ShortYear, Tomorrow, OldDate, Feb29,
};

// Gives the readable name of an input, used in the case's location text and in the failure report
// of byBox.
const char *label(In in)
{
    switch (in) {
    case In::Empty: return "empty";
    case In::Blanks: return "blanks";
    case In::Plus: return "plus sign";
    case In::Minus: return "minus sign";
    case In::Thousands: return "thousands comma";
    case In::Point: return "decimal point";
    case In::Letters: return "letters";
    case In::Quote: return "double quote";
    case In::QuoteInText: return "double quote in a text";
    case In::Slash: return "slash";
    case In::Umlaut: return "non-ASCII letters";
    case In::Cjk: return "CJK letters";
    case In::Longest: return "longest text the box allows";
    case In::Longer: return "one character longer";
    case In::Past32Bits: return "digits past 32 bits";
    case In::Feb31: return "31 February";
    case In::Month13: return "month 13, day 45";
    case In::Valid: return "a valid value";
    case In::ShortYear: return "mm-dd-yy";
    case In::Tomorrow: return "tomorrow";
    case In::OldDate: return "an old date";
    case In::Feb29: return "29 February of a common year";
    }
    // Reached only for a value outside the named enumerators, since every case above returns.
    return "?";
}

// Every box is fed these eighteen inputs in this order. Because tableOf(...).at(in) throws for a
// key a table lacks, each table must hold all of them.
const QList<In> kCommonInputs = {In::Empty,  In::Blanks,  In::Plus,    In::Minus,   In::Thousands,  In::Point,
                                 In::Letters, In::Quote,  In::QuoteInText, In::Slash, In::Umlaut,  In::Cjk,
                                 In::Longest, In::Longer, In::Past32Bits, In::Feb31, In::Month13, In::Valid};
// Added only for date boxes, so kDateTable alone carries these four keys.
const QList<In> kDateInputs = {In::ShortYear, In::Tomorrow, In::OldDate, In::Feb29};

// ---------------------------------------------------------------------------
// Kinds of boxes and what each input means for them.

enum class Kind { Mileage, Miles, Months, Month, Year, Days, Description, Date, Gallons, Money, Directory };

// Keys into Rules::messages. For a refused case, runCase expects the last message box shown to
// equal the message stored under that case's reason.
enum class Reason {
    NotDigits, Empty, TooLarge, AboveCurrent, TooSmall, Zero, OutOfRange, TooShort, BadCharacter,
    BadEnding, Quote, InvalidDate, NoSuchDay, FutureDate, NoGallons, NotANumber, Incomplete, BackupFailed, NotAmount,
};

// One table entry: a fixed refusal, a fixed acceptance, or a hand-off to byBox, which applies the
// box's own Rules.
struct Verdict {
    enum Outcome { Refused, Accepted, ByBox };
    Outcome outcome = ByBox;
    // Read only when the outcome is Refused. The default is just a filler for the other outcomes.
    Reason reason = Reason::NotDigits; // why, when refused
    QVariant value; // what an accepted input stores; null: the text itself
};

// Builds a refusal verdict for a table; the value stays null because nothing is stored.
Verdict R(Reason reason) { return {Verdict::Refused, reason, {}}; }
// Builds an acceptance verdict. A null value here makes expectationFor store the box's typed text
// instead of a fixed value.
Verdict A(QVariant value = {}) { return {Verdict::Accepted, Reason::NotDigits, std::move(value)}; }
// A default Verdict, whose outcome is ByBox, so byBox decides the case from the box's limits.
const Verdict BOX{};

using Table = std::map<In, Verdict>;

// Digits-only boxes (an odometer reading, a mileage interval): anything but
// a digit is refused; the rest is judged by the box's limits.
const Table kDigitsTable = {
    {In::Empty, BOX},        {In::Blanks, R(Reason::NotDigits)},      {In::Plus, R(Reason::NotDigits)},
    {In::Minus, R(Reason::NotDigits)}, {In::Thousands, R(Reason::NotDigits)}, {In::Point, R(Reason::NotDigits)},
    {In::Letters, R(Reason::NotDigits)}, {In::Quote, R(Reason::NotDigits)}, {In::QuoteInText, R(Reason::NotDigits)},
    {In::Slash, R(Reason::NotDigits)},  {In::Umlaut, R(Reason::NotDigits)}, {In::Cjk, R(Reason::NotDigits)},
    {In::Longest, BOX},      {In::Longer, BOX},                       {In::Past32Bits, BOX},
    {In::Feb31, R(Reason::NotDigits)},  {In::Month13, R(Reason::NotDigits)}, {In::Valid, BOX},
};

// A month interval (two characters, no digits test): the number in the text,
// refused only when it reads 0.
const Table kMonthsTable = {
    {In::Empty, R(Reason::Zero)},  {In::Blanks, R(Reason::Zero)},  {In::Plus, A(5)},        {In::Minus, A(-5)},
    {In::Thousands, A(1)},         {In::Point, A(1)},              {In::Letters, R(Reason::Zero)},
    {In::Quote, R(Reason::Zero)},  {In::QuoteInText, A(6)},        {In::Slash, R(Reason::Zero)},
    {In::Umlaut, R(Reason::Zero)}, {In::Cjk, R(Reason::Zero)},     {In::Longest, A(99)},    {In::Longer, A(99)},
    {In::Past32Bits, A(99)},       {In::Feb31, A(2)},              {In::Month13, A(13)},    {In::Valid, A(6)},
};

// The month of a last service (two characters, with a valid year beside
// it): the number in the text must be 1 to 12.
const Table kMonthTable = {
    {In::Empty, R(Reason::OutOfRange)},   {In::Blanks, R(Reason::OutOfRange)}, {In::Plus, A(5)},
    {In::Minus, R(Reason::OutOfRange)},   {In::Thousands, A(1)},               {In::Point, A(1)},
    {In::Letters, R(Reason::OutOfRange)}, {In::Quote, R(Reason::OutOfRange)},  {In::QuoteInText, A(6)},
    {In::Slash, R(Reason::OutOfRange)},   {In::Umlaut, R(Reason::OutOfRange)}, {In::Cjk, R(Reason::OutOfRange)},
    {In::Longest, R(Reason::OutOfRange)}, {In::Longer, R(Reason::OutOfRange)}, {In::Past32Bits, R(Reason::OutOfRange)},
    {In::Feb31, A(2)},                    {In::Month13, R(Reason::OutOfRange)}, {In::Valid, A(6)},
};

// A year (four characters): nothing typed here but a real year reads as one.
const Table kYearTable = {
    {In::Empty, R(Reason::OutOfRange)},      {In::Blanks, R(Reason::OutOfRange)},  {In::Plus, R(Reason::OutOfRange)},
    {In::Minus, R(Reason::OutOfRange)},      {In::Thousands, R(Reason::OutOfRange)}, {In::Point, R(Reason::OutOfRange)},
    {In::Letters, R(Reason::OutOfRange)},    {In::Quote, R(Reason::OutOfRange)},   {In::QuoteInText, R(Reason::OutOfRange)},
    {In::Slash, R(Reason::OutOfRange)},      {In::Umlaut, R(Reason::OutOfRange)},  {In::Cjk, R(Reason::OutOfRange)},
    {In::Longest, R(Reason::OutOfRange)},    {In::Longer, R(Reason::OutOfRange)},  {In::Past32Bits, R(Reason::OutOfRange)},
    {In::Feb31, R(Reason::OutOfRange)},      {In::Month13, R(Reason::OutOfRange)}, {In::Valid, BOX},
};

// Days between backup reminders (three characters): the number in the text
// must be at least 1; the text is stored as typed.
const Table kDaysTable = {
    {In::Empty, R(Reason::OutOfRange)},   {In::Blanks, R(Reason::OutOfRange)}, {In::Plus, A(5)},
    {In::Minus, R(Reason::OutOfRange)},   {In::Thousands, A(1)},               {In::Point, A(1.5)},
    {In::Letters, R(Reason::OutOfRange)}, {In::Quote, R(Reason::OutOfRange)},  {In::QuoteInText, A(6)},
    {In::Slash, R(Reason::OutOfRange)},   {In::Umlaut, R(Reason::OutOfRange)}, {In::Cjk, R(Reason::OutOfRange)},
    {In::Longest, A(999)},                {In::Longer, A(999)},                {In::Past32Bits, A(999)},
    {In::Feb31, A(2)},                    {In::Month13, A(13)},                {In::Valid, A(30)},
};

// Gallons (five characters): the leading number must be above 0, the whole
// text must be a number, and no tank holds more than a few hundred.
const Table kGallonsTable = {
    {In::Empty, R(Reason::NoGallons)},   {In::Blanks, R(Reason::NoGallons)},  {In::Plus, A(5)},
    {In::Minus, R(Reason::NoGallons)},   {In::Thousands, R(Reason::NotANumber)}, {In::Point, A(1.5)},
    {In::Letters, R(Reason::NoGallons)}, {In::Quote, R(Reason::NoGallons)},   {In::QuoteInText, R(Reason::NotANumber)},
    {In::Slash, R(Reason::NoGallons)},   {In::Umlaut, R(Reason::NoGallons)},  {In::Cjk, R(Reason::NoGallons)},
    {In::Longest, R(Reason::TooLarge)},  {In::Longer, R(Reason::TooLarge)},   {In::Past32Bits, R(Reason::TooLarge)},
    {In::Feb31, R(Reason::NotANumber)},  {In::Month13, R(Reason::NotANumber)}, {In::Valid, A(10)},
};

// An optional amount of money: nothing is no amount; a number that is not
// negative and below the largest amount kept is one (here in the C locale,
// with its grouping comma).
const QVariant kNoAmount = QStringLiteral("no amount");
const Table kMoneyTable = {
    {In::Empty, A(kNoAmount)},           {In::Blanks, A(kNoAmount)},          {In::Plus, A(5.0)},
    {In::Minus, R(Reason::NotAmount)},   {In::Thousands, A(1000.0)},          {In::Point, A(1.5)},
    {In::Letters, R(Reason::NotAmount)}, {In::Quote, R(Reason::NotAmount)},   {In::QuoteInText, R(Reason::NotAmount)},
    {In::Slash, R(Reason::NotAmount)},   {In::Umlaut, R(Reason::NotAmount)},  {In::Cjk, R(Reason::NotAmount)},
    {In::Longest, R(Reason::NotAmount)},  {In::Longer, R(Reason::NotAmount)},     {In::Past32Bits, A(99999999999.0)},
    {In::Feb31, R(Reason::NotAmount)},   {In::Month13, R(Reason::NotAmount)}, {In::Valid, BOX},
};

// A date: only real dates read.
const Table kDateTable = {
    {In::Empty, R(Reason::InvalidDate)},    {In::Blanks, R(Reason::InvalidDate)},   {In::Plus, R(Reason::InvalidDate)},
    {In::Minus, R(Reason::InvalidDate)},    {In::Thousands, R(Reason::InvalidDate)}, {In::Point, R(Reason::InvalidDate)},
    {In::Letters, R(Reason::InvalidDate)},  {In::Quote, R(Reason::InvalidDate)},    {In::QuoteInText, R(Reason::InvalidDate)},
    {In::Slash, R(Reason::InvalidDate)},    {In::Umlaut, R(Reason::InvalidDate)},   {In::Cjk, R(Reason::InvalidDate)},
    {In::Longest, R(Reason::InvalidDate)},  {In::Longer, R(Reason::InvalidDate)},   {In::Past32Bits, R(Reason::InvalidDate)},
    {In::Feb31, R(Reason::NoSuchDay)},      {In::Month13, R(Reason::NoSuchDay)},  {In::Valid, A(kToday)},
    {In::ShortYear, A(kToday)},             {In::Tomorrow, BOX},                    {In::OldDate, A(QDate(2026, 1, 1))},
    {In::Feb29, R(Reason::NoSuchDay)},
};

// Descriptions and directories: each input decided by the box's own rules.
const Table kByBoxTable = {
    {In::Empty, BOX},  {In::Blanks, BOX}, {In::Plus, BOX},    {In::Minus, BOX},      {In::Thousands, BOX},
    {In::Point, BOX},  {In::Letters, BOX}, {In::Quote, BOX},  {In::QuoteInText, BOX}, {In::Slash, BOX},
    {In::Umlaut, BOX}, {In::Cjk, BOX},    {In::Longest, BOX}, {In::Longer, BOX},     {In::Past32Bits, BOX},
    {In::Feb31, BOX},  {In::Month13, BOX}, {In::Valid, BOX},
};

// Picks the verdict table for a kind of box. Mileage and Miles share the digits table; Description
// and Directory defer every input to the box.
const Table &tableOf(Kind kind)
{
    switch (kind) {
    case Kind::Mileage:
    case Kind::Miles: return kDigitsTable;
    case Kind::Months: return kMonthsTable;
    case Kind::Month: return kMonthTable;
    case Kind::Year: return kYearTable;
    case Kind::Days: return kDaysTable;
    case Kind::Gallons: return kGallonsTable;
    case Kind::Money: return kMoneyTable;
    case Kind::Date: return kDateTable;
    case Kind::Description:
    case Kind::Directory: return kByBoxTable;
    }
    // Fallback for a kind outside the enumerators, because every named kind returns above.
    return kByBoxTable;
}

// The character repeated to build Longest and Longer texts. Numeric boxes get '9' so the long text
// stays all digits and is judged by the limits; descriptions get 'A' so no forbidden character and
// no trailing blank or period appear. For example, txtcurmi (limit 6) is typed "999999".
QChar fillCharacter(Kind kind)
{
    switch (kind) {
    case Kind::Description: return u'A';
    case Kind::Date: return u'1';
    case Kind::Directory: return u'd';
    default: return u'9';
    }
}

// ---------------------------------------------------------------------------
// Boxes.

// A box's own limits and messages.
struct Rules {
    QMap<Reason, QString> messages; // the refusal shown for each reason
    // Digits-only boxes.
    bool emptyRefused = false;
    // Only the service update's mileage sets this. Its eleven 9s (99999999999) exceed 2147483647
    // and are refused as TooLarge, while other mileage boxes let such text through to min and max.
    bool int32Checked = false; // a number past 32 bits is refused
    // The infinite defaults make an unset bound never refuse, so a box only needs to set the side
    // it limits.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // Descriptions.
    int minChars = 0;
    // Only the first forbidden character found matters, and it is refused with forbiddenReason. An
    // empty string forbids nothing.
    QString forbidden;                  // characters refused
    // Quote by default. The new vehicle description sets BadCharacter because it forbids more
    // characters than the double quote.
    Reason forbiddenReason = Reason::Quote;
    // Of the boxes defined here, only the new vehicle description sets this.
    bool noTrailingBlankOrPeriod = false;
    // Dates.
    bool futureAsked = false;           // a later date is a question, else refused
    QString leaveMessage;               // shown when the box is left holding no date
};

// One text box of a form. name is the objectName by which runCase finds its QLineEdit. maxLength
// must equal the box's own limit, valid fills the box while another box is under test, and rules
// decide the ByBox cases.
struct BoxDef {
    QString name;
    Kind kind;
    int maxLength;
    QString valid; // a text the box accepts
    Rules rules;
    // The item number whose check box prefill ticks, and the n in ui::arrayName(family, n). It is
    // zero outside setup screens.
    int item = 0;  // a setup screen's catalogue item
};

// What a case must do. When accepted, checkStored compares value with the data files; when
// refused, reason picks the message from the box's Rules.
struct Expectation {
    bool accepted = false;
    Reason reason = Reason::NotDigits;
    // A number as a double for numeric boxes, a QDate for dates, the text for descriptions, or
    // kNoAmount for a blank amount.
    QVariant value;
};

// The number of an all-digits text (an empty one reads 0; far too many
// digits read as infinity).
double digitsValue(const QString &digits)
{
    return digits.isEmpty() ? 0 : digits.toDouble();
}

// Builds a refusal; the value is left null because nothing is stored.
Expectation refused(Reason r) { return {false, r, {}}; }
// Builds an acceptance. Reason is a filler here and is never read.
Expectation accepted(QVariant v) { return {true, Reason::NotDigits, std::move(v)}; }

// Decides the inputs whose table entry is BOX, from the box's Rules and in a fixed order of
// checks. Any kind or input with no rule here is reported as a test failure.
Expectation byBox(const BoxDef &box, In in, const QString &text)
{
    const Rules &r = box.rules;
    switch (box.kind) {
    case Kind::Mileage:
    case Kind::Miles:
    // A year uses the same number checks as mileage, but refuses on either bound with OutOfRange,
    // which is the one message its box defines.
    case Kind::Year: {
        // When empty text is not refused it reads 0 and goes on to the bounds. txtmi_inc with
        // minimum 1000 then gives TooSmall, while txtcurmi, which has no bounds, accepts 0.
        if (text.isEmpty() && r.emptyRefused)
            return refused(Reason::Empty);
        const double v = digitsValue(text);
        // The 32-bit test comes before the bounds, so on the service mileage box eleven 9s give
        // TooLarge, not a bound refusal.
        if (r.int32Checked && v > std::numeric_limits<qint32>::max())
            return refused(Reason::TooLarge);
        if (v < r.min)
            return refused(box.kind == Kind::Year ? Reason::OutOfRange : Reason::TooSmall);
        // For example, txtlast_mi has max 30000, so its Longest text of seven 9s (9999999) is
        // refused as AboveCurrent.
        if (v > r.max)
            return refused(box.kind == Kind::Year ? Reason::OutOfRange : Reason::AboveCurrent);
        // The number is kept as a double; checkStored rounds it with toInt before comparing it
        // with integer fields.
        return accepted(v);
    }
    case Kind::Description:
        // Length is tested first, so a text that is both too short and holds a forbidden character
        // expects TooShort.
        if (store::characterCount(text) < r.minChars)
            return refused(Reason::TooShort);
        // The first character found in the forbidden set decides the refusal, before the ending is
        // looked at.
        for (const QChar c : text) {
            if (r.forbidden.contains(c))
                return refused(r.forbiddenReason);
        }
        // On the new vehicle description, "Test Wagon." would be refused here even though it is
        // long enough and holds no forbidden character.
        if (r.noTrailingBlankOrPeriod && (text.endsWith(u' ') || text.endsWith(u'.')))
            return refused(Reason::BadEnding);
        // A description stores the text as the box holds it after cutting.
        return accepted(text);
    // Only Valid reaches this branch, because the money table fixes every other input.
    case Kind::Money:
        return accepted(text.toDouble());
    // Of the date inputs, only Tomorrow defers to the box. The service date asks and then accepts
    // the day after today, while the fuel and maintenance dates refuse it.
    case Kind::Date:
        if (in == In::Tomorrow)
            return r.futureAsked ? accepted(kToday.addDays(1)) : refused(Reason::FutureDate);
        break;
    default:
        break;
    }
    // A box and input pair covered neither by a table nor by a rule fails the test and returns the
    // default Expectation, which is a refusal for NotDigits.
    ADD_FAILURE() << "no rule for " << box.name.toStdString() << " / " << label(in);
    return {};
}

// Looks the input up in the table for the box's kind, and only for a BOX verdict applies the box's
// Rules. The text passed in must be the text after the box has cut it.
Expectation expectationFor(const BoxDef &box, In in, const QString &text)
{
    // std::map::at throws for an input missing from the table, which is why the date inputs are
    // sent to date boxes alone.
    const Verdict v = tableOf(box.kind).at(in);
    switch (v.outcome) {
    case Verdict::Refused: return refused(v.reason);
    // A null fixed value stands for the typed text itself.
    case Verdict::Accepted: return accepted(v.value.isNull() ? QVariant(text) : v.value);
    case Verdict::ByBox: break;
    }
    return byBox(box, in, text);
}

// Returns the text before the box cuts it. Only Longest and Longer depend on the box, through its
// maxLength and fill character, and Valid returns the box's own valid text.
QString inputText(const BoxDef &box, In in)
{
    switch (in) {
    case In::Empty: return {};
    case In::Blanks: return QStringLiteral("   ");
    case In::Plus: return QStringLiteral("+5");
    case In::Minus: return QStringLiteral("-5");
    case In::Thousands: return QStringLiteral("1,000");
    case In::Point: return QStringLiteral("1.5");
    case In::Letters: return QStringLiteral("abc");
    case In::Quote: return QStringLiteral("\"");
    case In::QuoteInText: return QStringLiteral("6\" lift kit");
    case In::Slash: return QStringLiteral("a/b");
    case In::Umlaut: return QStringLiteral("Müller");
    case In::Cjk: return QStringLiteral("日本");
    case In::Longest: return QString(box.maxLength, fillCharacter(box.kind));
    case In::Longer: return QString(box.maxLength + 1, fillCharacter(box.kind));
    case In::Past32Bits: return QStringLiteral("99999999999");
    case In::Feb31: return QStringLiteral("2/31/2026");
    case In::Month13: return QStringLiteral("13/45/99");
    case In::Valid: return box.valid;
    case In::ShortYear: return QStringLiteral("12-13-26");
    case In::Tomorrow: return QStringLiteral("12/14/2026");
    case In::OldDate: return QStringLiteral("1/1/2026");
    case In::Feb29: return QStringLiteral("2/29/2026");
    }
    // Fallback for a value outside the enumerators; every named input returns above.
    return {};
}

// Types as a person does: short texts key by key (so that the box itself
// cuts what is too long), the very long ones at once. keyClicks sends
// Latin-1 only; other letters go as key events carrying their text.
void typeInto(QLineEdit *box, const QString &text)
{
    // Focus first, so the key events below reach this box as a person's typing would.
    box->setFocus();
    // Whatever the form or prefill left in the box is removed, so the box holds only the case's
    // text.
    box->clear();
    // Texts over 64 characters come only from Longest and Longer on unlimited or directory boxes.
    // setText also cuts to maxLength, so the cut check in runCase still holds.
    if (text.size() > 64) {
        box->setText(text);
        return;
    }
    for (const QChar ch : text) {
        // ASCII goes through keyClicks. "ü" and the CJK letters go as key events with Key_unknown
        // that carry the character as their text.
        if (ch.unicode() < 128)
            QTest::keyClicks(box, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The files that changed, in any order.
::testing::AssertionResult changedAre(const QStringList &changed, QStringList expected)
{
    // Both lists are sorted so order does not matter, while a duplicate name still counts twice.
    QStringList got = changed;
    got.sort();
    expected.sort();
    if (got == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "changed: [" << got.join(u',').toStdString() << "], expected: ["
                                         << expected.join(u',').toStdString() << "]";
}

// ---------------------------------------------------------------------------
// The data folder, byte for byte.

using Snapshot = QMap<QString, QByteArray>;

// Reads every file directly in TVNDATA, hidden and system files included, into name and content
// pairs. Subfolders are not read.
Snapshot snapshot()
{
    Snapshot out;
    const QDir dir(QStringLiteral("TVNDATA"));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(name));
        // A file that cannot be opened is still listed, with a marker in place of its content, so
        // it still takes part in comparisons.
        out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}

// A name is listed when it is new or its bytes differ. A file that disappeared is listed with "
// (removed)" added, so it can never match an expected list of plain names.
QStringList changedFiles(const Snapshot &before, const Snapshot &after)
{
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            out << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            out << it.key() + QStringLiteral(" (removed)");
    }
    return out;
}

// Puts the data folder back to the baseline: first it deletes files the baseline lacks, then it
// rewrites every baseline file. WriteOnly truncates, so a file longer than its baseline is cut
// back.
void restore(const Snapshot &baseline)
{
    const QDir dir(QStringLiteral("TVNDATA"));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!baseline.contains(name))
            QFile::remove(dir.filePath(name));
    }
    for (auto it = baseline.cbegin(); it != baseline.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        if (f.open(QIODevice::WriteOnly))
            f.write(it.value());
    }
}

// ---------------------------------------------------------------------------
// One case and the forms.

struct Case {
    // Points into the list of boxes held by walk, which outlives the case.
    const BoxDef *box;
    In in;
    QString typed;   // the box's text once typed (cut to its limit)
    Expectation expect;
    std::string where; // for failure messages
};

// What the form does with its boxes; one per form and action.
class Harness {
public:
    // Each form subclass supplies these pieces, and runCase calls them in this order: open,
    // prefill, script, leave, the action click, and checkStored for an accepted case.
    virtual ~Harness() = default;
    virtual const char *formName() const = 0;
    virtual const char *actionButton() const = 0;
    // Must name every QLineEdit on the form, since walk compares this list with the form's
    // children.
    virtual QList<BoxDef> boxes() const = 0;
    // Loads the form as the program reaches it; boxes shown on the way are
    // answered by the caller's script.
    virtual ui::Form *open() = 0;
    // Valid texts in every box but the one under test.
    virtual void prefill(ui::Form *form, const BoxDef &tested) = 0;
    // After typing, before the action: what a person's next step does.
    virtual void leave(ui::Form *, const BoxDef &) {}
    // Answers to script for the action (an empty list: first button always).
    virtual void script(MsgBoxScript &, const Case &) {}
    // Accepted: the data files and the state hold what was typed.
    virtual void checkStored(const Case &c, const Snapshot &before, const Snapshot &after,
                             const QStringList &boxesShown) = 0;
    // Whether the form is still open after a refused action.
    virtual bool staysOpenWhenRefused() const { return true; }

    // The text of a box as the action will read it.
    QString textOf(const Case &c, const BoxDef &box) const
    {
        // The tested box holds the typed text; every other box holds its valid text, because
        // prefill put it there.
        return c.box->name == box.name ? c.typed : box.valid;
    }
    // Looks the box up by name among boxes(). A name no box has fails the test and yields an empty
    // text.
    QString textOf(const Case &c, const QString &name) const
    {
        for (const BoxDef &b : boxes()) {
            if (b.name == name)
                return textOf(c, b);
        }
        ADD_FAILURE() << "no box " << name.toStdString();
        return {};
    }
    // The value the form should store for a box. For the tested box it is the case's expectation;
    // for the others it is what their valid text means, as judged through the Valid row of their
    // table.
    QVariant valueOf(const Case &c, const QString &name) const
    {
        if (c.box->name == name)
            return c.expect.value;
        for (const BoxDef &b : boxes()) {
            if (b.name == name)
                return expectationFor(b, In::Valid, b.valid).value;
        }
        ADD_FAILURE() << "no box " << name.toStdString();
        return {};
    }
};

// Finds a form's child by objectName. A missing child or form is a non-fatal failure and yields
// nullptr, which callers skip.
template <typename T>
T *child(ui::Form *form, const QString &name)
{
    T *w = form ? form->findChild<T *>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Fills a box with its valid text directly, without key events, since only the tested box needs
// typing.
void setBox(ui::Form *form, const BoxDef &box)
{
    if (QLineEdit *w = child<QLineEdit>(form, box.name))
        w->setText(box.valid);
}

// Whether ui::Find finds an open form by this name.
bool loaded(const char *form)
{
    return ui::Find(QString::fromLatin1(form)) != nullptr;
}

// The selection screen, as every screen that closes brings it back.
void showSelection()
{
    // A new ProgramState is made on each call.
    SelectionWindow::showScreen(std::make_shared<app::ProgramState>());
}

// The vehicle's main screen as the selection screen opens it.
VehicleWindow *openMainScreen()
{
    // Year 1999 and kCar match the registry record that SetUp writes.
    VehicleWindow *main = VehicleWindow::open(1999, kCar, showSelection);
    EXPECT_NE(main, nullptr);
    return main;
}

// The open VehicleWindow, or nullptr when none is open.
VehicleWindow *mainScreen()
{
    return ui::FindAs<VehicleWindow>();
}

// Opens a dialog of the main screen by its button.
ui::Form *openFromMainScreen(const char *button, const char *form)
{
    // Opens the main screen, clicks the named button, and looks the dialog up by its form name. If
    // the button is not found, no click happens and the result is whatever form of that name is
    // already open.
    VehicleWindow *main = openMainScreen();
    if (!main)
        return nullptr;
    if (auto *b = main->findChild<QPushButton *>(QString::fromLatin1(button)))
        b->click();
    return ui::Find(QString::fromLatin1(form));
}

int toInt(const QVariant &v)
{
    // Rounds to the nearest integer, so 30000.0 gives 30000 and 1.5 gives 2. Integer record fields
    // are compared with this.
    return int(std::lround(v.toDouble()));
}

// --- The new vehicle profile ----------------------------------------------

class GetInfoHarness : public Harness {
public:
    // The new vehicle profile dialog, which this harness opens on its own through a fresh wizard
    // rather than from another screen.
    const char *formName() const override { return "frmGetInfo"; }
    const char *actionButton() const override { return "cmdgetinfo"; }
    // Three boxes: year (limit 4), description (limit 20) and current mileage (limit 6). Each
    // valid text passes every rule.
    QList<BoxDef> boxes() const override
    {
        // Only Valid reaches byBox for a year, so these bounds judge "1999"; the table refuses
        // every other input.
        Rules year;
        year.min = 1900;
        year.max = 2050;
        year.messages[Reason::OutOfRange] =
            QStringLiteral("The vehicle year you entered is not valid. Please select a year between 1900 and 2050");
        // For example, "6\" lift kit" is long enough but holds a quote, so it is refused as
        // BadCharacter. "   " is too short. Twenty 'A's are accepted.
        Rules desc;
        desc.minChars = 6;
        desc.forbidden = QStringLiteral("\"\\/:*?<>|");
        desc.forbiddenReason = Reason::BadCharacter;
        desc.noTrailingBlankOrPeriod = true;
        desc.messages[Reason::TooShort] =
            QStringLiteral("The vehicle description you entered is not valid. Please enter a longer description");
        desc.messages[Reason::BadCharacter] = QStringLiteral(
            "The vehicle description you entered is not valid. It cannot contain a control character or any of "
            "the characters \" \\ / : * ? < > |. Please change vehicle description.");
        desc.messages[Reason::BadEnding] = QStringLiteral(
            "The vehicle description you entered is not valid. It cannot end with a blank or a period. Please "
            "change vehicle description.");
        // No bounds and no empty refusal: an empty box is accepted as 0, and six 9s are accepted
        // as 999999.
        Rules mileage;
        mileage.messages[Reason::NotDigits] =
            QStringLiteral("Invalid Mileage. No commas, periods, or other characters allowed");
        return {{"txtyear", Kind::Year, 4, "1999", year},
                {"txtdesc", Kind::Description, 20, "Test Wagon", desc},
                {"txtcurmi", Kind::Mileage, 6, "30000", mileage}};
    }
    // A new wizard per opening, holding the default catalogue as the schedule, so no case sees an
    // earlier case's changes.
    ui::Form *open() override
    {
        auto wizard = std::make_shared<setup::Wizard>();
        wizard->NewVehicleSetup = true;
        EXPECT_TRUE(store::readDefaultCatalogue(wizard->vehicle->Schedule));
        wizard->showSelection = showSelection;
        return ui::Show(new NewVehicleDialog(wizard));
    }
    // Every box other than the tested one gets its valid text.
    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        for (const BoxDef &b : boxes()) {
            if (b.name != tested.name)
                setBox(form, b);
        }
    }
    // An accepted profile creates the vehicle's files under the stem made from the description,
    // rewrites the registry, and opens the first setup screen.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after, const QStringList &) override
    {
        const QString desc = textOf(c, QStringLiteral("txtdesc"));
        const QString stem = store::MakeFileStem(desc);
        const double miles = valueOf(c, QStringLiteral("txtcurmi")).toDouble();
        // Five new data files named by the stem, the bare stem as the schedule, and the registry
        // file carinfo.dat.
        EXPECT_TRUE(changedAre(changedFiles(before, after),
                               {stem + QStringLiteral(".gas"), stem + QStringLiteral(".log"),
                                stem + QStringLiteral(".uni"), stem + QStringLiteral(".est"),
                                QStringLiteral("carinfo.dat"), stem}))
            << c.where;
        QList<store::VehicleRecord> vehicles;
        ASSERT_TRUE(store::readVehicles(vehicles)) << c.where;
        // The vehicle from SetUp comes first and the new one is appended after it.
        ASSERT_EQ(vehicles.size(), 2) << c.where;
        const store::VehicleRecord &r = vehicles.last();
        EXPECT_EQ(r.Year, textOf(c, QStringLiteral("txtyear"))) << c.where;
        EXPECT_EQ(r.Description, desc) << c.where;
        // As typed; an empty box, confirmed as 0, is kept as "0" so that it reads back.
        const QString typedMiles = textOf(c, QStringLiteral("txtcurmi"));
        EXPECT_EQ(r.Mileage, typedMiles.isEmpty() ? QStringLiteral("0") : typedMiles) << c.where;
        EXPECT_EQ(r.FileStem, stem) << c.where;
        // The mileage date is set to the test's today.
        EXPECT_EQ(r.MileageDate, kToday) << c.where;
        // The main screen reads the mileage back as the number typed.
        QList<store::VehicleRecord> registry;
        store::CurrentVehicleState current;
        current.Description = desc;
        ASSERT_TRUE(store::completeVehicleFromRegistry(registry, current)) << c.where;
        EXPECT_EQ(current.Mileage, miles) << c.where;
        // Both new logs start with one record at the typed mileage; an empty box gives 0 for both.
        const fuel::FuelLogRead gas = fuel::readFuelLog(stem);
        ASSERT_EQ(gas.records.size(), 1) << c.where;
        EXPECT_EQ(gas.records[0].Mileage, miles) << c.where;
        const maintlog::MaintLogRead log = maintlog::readMaintLog(stem);
        ASSERT_EQ(log.entries.size(), 1) << c.where;
        EXPECT_EQ(log.entries[0].Mileage, miles) << c.where;
        // Accepting the profile leads to the first setup screen.
        EXPECT_TRUE(loaded("frmRoutMaint1")) << c.where;
    }
};

// --- The five setup screens --------------------------------------------------

struct SetupScreenDef {
    // One of the five setup screens, named by the form's objectName, together with the items it
    // shows and their boxes.
    const char *name;
    const char *next; // the screen shown when Continue passes
    QList<int> items;
    // The item that also carries a description box, txtadd_own, for an item of the person's own.
    int own;
    QStringList families;          // boxes of every item but those below
    QList<int> mileItems;          // Phase II: items with mileage boxes instead
    // Smallest mileage interval accepted on this screen, and the number that its TooSmall message
    // quotes.
    int mileMinimum;
};

// Ordered as the FormId values from RoutMaint1 to NonRoutMaint, because harness() indexes it by
// their difference. Item 14 on frmOtherMaint gets mileage boxes instead of that screen's month and
// year boxes.
const SetupScreenDef kSetupScreens[] = {
    {"frmRoutMaint1", "frmRoutMaint2", {1, 2, 3, 4, 5, 6}, 6, {"txtdate_inc", "txtmi_inc", "txtlast_mi"}, {}, 1000},
    {"frmRoutMaint2", "frmOtherMaint", {7, 8, 9, 10, 11}, 11, {"txtdate_inc", "txtmi_inc", "txtlast_mi"}, {}, 1000},
    {"frmOtherMaint", "frmFluidCheck", {12, 13, 14, 15, 16}, 16, {"txtdate_inc", "txtlast_date", "txtlast_year"},
     {14}, 1000},
    {"frmFluidCheck", "frmNonRoutMaint", {17, 18, 19, 20, 21, 22, 23}, 23, {"txtdate_inc", "txtmi_inc"}, {}, 100},
    {"frmNonRoutMaint", "frmMainScreen", {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}, 35,
     {"txtmi_inc", "txtlast_mi"}, {}, 1000},
};

class SetupHarness : public Harness {
public:
    // The screen is copied, so the harness does not depend on the array's lifetime.
    explicit SetupHarness(const SetupScreenDef &screen) : m_screen(screen) {}
    const char *formName() const override { return m_screen.name; }
    const char *actionButton() const override { return "Command1"; }

    // Lists the boxes item by item, putting the own description first for its item. For example,
    // frmRoutMaint1 has six items with three families each plus txtadd_own, which makes 19 boxes.
    // frmOtherMaint has four items with three families, item 14 with two, and txtadd_own, which
    // makes 15.
    QList<BoxDef> boxes() const override
    {
        QList<BoxDef> out;
        for (int n : m_screen.items) {
            if (n == m_screen.own)
                out << box(QStringLiteral("txtadd_own"), n);
            const QStringList families = m_screen.mileItems.contains(n)
                                             ? QStringList{QStringLiteral("txtmi_inc"), QStringLiteral("txtlast_mi")}
                                             : m_screen.families;
            for (const QString &family : families)
                out << box(family, n);
        }
        return out;
    }

    // Each opening builds a new wizard whose vehicle matches the registry record and whose
    // schedule is a copy of m_schedule. A finished wizard leads to the main screen.
    ui::Form *open() override
    {
        m_wizard = std::make_shared<setup::Wizard>();
        m_wizard->NewVehicleSetup = true;
        status::VehicleSession &m = *m_wizard->vehicle;
        m.CurrentVehicle.Description = kCar;
        m.CurrentVehicle.FileStem = kStem;
        m.CurrentVehicle.Year = 1999;
        m.CurrentVehicle.Mileage = kMileage;
        m.Schedule = m_schedule;
        m_wizard->finished = [](const status::VehicleSession &) { openMainScreen(); };
        const QStringList screens{QStringLiteral("frmRoutMaint1"), QStringLiteral("frmRoutMaint2"),
                                  QStringLiteral("frmOtherMaint"), QStringLiteral("frmFluidCheck"),
                                  QStringLiteral("frmNonRoutMaint")};
        // The screen's place in the setup order becomes its SetupPhase; a name outside the list
        // gives -1 and fails the check.
        const int phase = int(screens.indexOf(QString::fromLatin1(m_screen.name)));
        EXPECT_GE(phase, 0) << m_screen.name;
        return ui::Show(new SetupScreen(setup::SetupPhase(phase), m_wizard));
    }

    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        // The item of the box is tracked, so that its checks apply.
        if (QCheckBox *check = child<QCheckBox>(form, ui::arrayName(QStringLiteral("chk1"), tested.item)))
            check->setChecked(true);
        // Only boxes of the tested box's own item are filled; the other items stay as the screen
        // shows them.
        for (const BoxDef &b : boxes()) {
            if (b.item == tested.item && b.name != tested.name)
                setBox(form, b);
        }
    }

    // An accepted entry moves on to the next screen without showing a message. Only the last
    // screen writes files.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after,
                     const QStringList &shown) override
    {
        EXPECT_EQ(shown, QStringList()) << c.where;
        const int n = c.box->item;
        store::ServiceItem item;
        const bool last = QLatin1String(m_screen.next) == QLatin1String("frmMainScreen");
        // On the last screen the written schedule is read back; earlier screens are checked
        // through the wizard's schedule in memory.
        if (last) {
            // The last screen writes the whole schedule with the items left
            // estimated, and nothing else.
            EXPECT_TRUE(changedAre(changedFiles(before, after), {kStem, kStem + QStringLiteral(".est")})) << c.where;
            store::Schedule written;
            ASSERT_TRUE(store::readScheduleFile(kStem, written)) << c.where;
            item = written[n];
        } else {
            // Earlier screens write nothing: their values live only in the wizard until the last
            // screen.
            EXPECT_TRUE(changedAre(changedFiles(before, after), {})) << c.where;
            item = m_wizard->vehicle->Schedule[n];
        }
        EXPECT_TRUE(loaded(m_screen.next)) << c.where;
        // The check box that prefill ticked makes the item enabled.
        EXPECT_EQ(item.Enabled, 1) << c.where;
        // The family is the part of the box name before any '('.
        const QString family = c.box->name.section(u'(', 0, 0);
        const QVariant value = c.expect.value;
        if (family == QLatin1String("txtdate_inc")) {
            EXPECT_EQ(item.MonthInterval, toInt(value)) << c.where;
        } else if (family == QLatin1String("txtmi_inc")) {
            EXPECT_EQ(item.MileInterval, toInt(value)) << c.where;
        } else if (family == QLatin1String("txtlast_mi")) {
            EXPECT_EQ(item.LastMileage, toInt(value)) << c.where;
        } else if (family == QLatin1String("txtlast_date")) {
            EXPECT_EQ(item.LastDate, QDate(2020, toInt(value), 1)) << c.where;
        } else if (family == QLatin1String("txtlast_year")) {
            EXPECT_EQ(item.LastDate, QDate(toInt(value), 6, 1)) << c.where;
        } else {
            // The description is stored blank-padded, or cut, to store::kDescriptionLength
            // characters.
            EXPECT_EQ(item.Description, c.typed.leftJustified(store::kDescriptionLength, u' ', true)) << c.where;
        }
        // An earlier screen's schedule is written as the last screen would write it, the next
        // screen is closed, and the main screen is opened, so the values the screen accepted must
        // also load there.
        if (!last) {
            // What a screen let through must stand on the main screen too,
            // as it will once the last screen writes it.
            ASSERT_TRUE(store::writeScheduleFile(kStem, m_wizard->vehicle->Schedule)) << c.where;
            ui::Unload(QString::fromLatin1(m_screen.next));
            openMainScreen();
            EXPECT_TRUE(loaded("frmMainScreen")) << c.where;
        }
    }

private:
    // Builds one box of a family for item n, with its limit, valid text, bounds and messages.
    BoxDef box(const QString &family, int n) const
    {
        BoxDef b;
        b.name = ui::arrayName(family, n);
        b.item = n;
        Rules &r = b.rules;
        const QString notDigits = QStringLiteral("Invalid Input. No commas, periods, or non-numeric data allowed.");
        if (family == QLatin1String("txtdate_inc")) {
            // A two-character month interval: Thousands "1,000" is cut to "1," and kept as 1, and
            // QuoteInText is cut to "6\"" and kept as 6.
            b.kind = Kind::Months;
            b.maxLength = 2;
            b.valid = QStringLiteral("6");
            r.messages[Reason::Zero] = QStringLiteral("Invalid month increment. Cannot be zero.");
        } else if (family == QLatin1String("txtmi_inc")) {
            b.kind = Kind::Miles;
            // Item 1's box takes 4 characters, item 3's takes 5 and the rest take 6. On item 1,
            // Past32Bits is cut to "9999", which is above 1000 and accepted.
            b.maxLength = n == 1 ? 4 : n == 3 ? 5 : 6;
            b.valid = QStringLiteral("5000");
            r.min = m_screen.mileMinimum;
            r.messages[Reason::NotDigits] = notDigits;
            r.messages[Reason::TooSmall] =
                QStringLiteral("Invalid mileage increment. Too Small. The smallest interval is %1 miles.")
                    .arg(m_screen.mileMinimum);
        } else if (family == QLatin1String("txtlast_mi")) {
            b.kind = Kind::Mileage;
            // The valid 20000 stays below the current 30000. Longest is seven 9s, which is above
            // the current mileage and refused.
            b.maxLength = 7; // as many digits as the update dialogs take
            b.valid = QStringLiteral("20000");
            r.max = kMileage;
            r.messages[Reason::NotDigits] = notDigits;
            r.messages[Reason::AboveCurrent] =
                QStringLiteral("Invalid mileage. Cannot be greater than current mileage.");
        } else if (family == QLatin1String("txtlast_date") || family == QLatin1String("txtlast_year")) {
            const bool month = family == QLatin1String("txtlast_date");
            b.kind = month ? Kind::Month : Kind::Year;
            b.maxLength = month ? 2 : 4;
            b.valid = month ? QStringLiteral("6") : QStringLiteral("2020");
            // The month box is decided wholly by its table, so these bounds only judge the year
            // box's valid "2020".
            r.min = 1900;
            r.max = kToday.year();
            r.messages[Reason::OutOfRange] = QStringLiteral(
                "Invalid Month/Year combination. Can't be greater than current date or less than 1900");
        } else if (family == QLatin1String("txtadd_own")) {
            b.kind = Kind::Description;
            b.maxLength = 50;
            b.valid = QStringLiteral("Own item");
            r.minChars = 3;
            r.forbidden = QStringLiteral("\"");
            r.messages[Reason::TooShort] = QStringLiteral("Invalid entry. Service item description is too short.");
            r.messages[Reason::Quote] =
                QStringLiteral("Invalid entry. Service item description cannot contain a double quote (\").");
        }
        return b;
    }

    SetupScreenDef m_screen;

public:
    // The schedule as the profile screen leaves it for a vehicle at 30000 miles.
    store::Schedule m_schedule;
    // Wizard of the latest opening; checkStored reads the schedule held in its vehicle.
    std::shared_ptr<setup::Wizard> m_wizard;
};

// An optional amount's box: what it says of a text that is no amount.
Rules amount()
{
    Rules r;
    // The message comes from store::notAmountMessage, so this expectation follows that function's
    // text.
    r.messages[Reason::NotAmount] = store::notAmountMessage();
    return r;
}

// --- Service update ------------------------------------------------------------

class ServiceHarness : public Harness {
public:
    // The service update dialog, reached from the main screen's first mileage row.
    const char *formName() const override { return "frmServiceUpdate"; }
    const char *actionButton() const override { return "Command1"; }
    QList<BoxDef> boxes() const override
    {
        // A later date is asked about rather than refused. A day that does not exist shows the
        // same message as an invalid date. No leaveMessage is set, so runCase skips the leave
        // check for this box.
        Rules date;
        date.futureAsked = true;
        date.messages[Reason::InvalidDate] =
            QStringLiteral("Invalid Input -- The service date is not a valid date. Use mm/dd/yyyy format.");
        date.messages[Reason::NoSuchDay] = date.messages[Reason::InvalidDate];
        // Empty text is refused, and so are numbers past 32 bits; no bounds are set, so any other
        // digit string is accepted.
        Rules mileage;
        mileage.emptyRefused = true;
        mileage.int32Checked = true;
        mileage.messages[Reason::NotDigits] =
            QStringLiteral("Invalid Input -- No commas, periods, or non-numeric data permitted.");
        mileage.messages[Reason::Empty] = QStringLiteral("Invalid Input -- Please enter the service mileage.");
        mileage.messages[Reason::TooLarge] = QStringLiteral("Invalid Input -- The service mileage is too large.");
        // The date and mileage boxes keep QLineEdit's default limit; the cost box takes 12
        // characters.
        return {{"txtdt", Kind::Date, kNoLimit, "12/13/2026", date},
                {"txtmi", Kind::Mileage, kNoLimit, "30000", mileage},
                {"txtcost", Kind::Money, 12, "120", amount()}};
    }
    // Opens the main screen and its row 0. The item number and its description are kept for
    // checkStored.
    ui::Form *open() override
    {
        VehicleWindow *main = openMainScreen();
        if (!main)
            return nullptr;
        main->openMileageRow(0);
        auto *form = ui::FindAs<ServiceDialog>();
        if (form) {
            m_item = form->itemNo();
            m_description = main->session().Schedule[m_item].Description;
        }
        return form;
    }
    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        for (const BoxDef &b : boxes()) {
            if (b.name != tested.name)
                setBox(form, b);
        }
    }
    // An accepted update changes the schedule and the maintenance log, and the cost file too when
    // a cost was typed. It then closes the dialog and shows the main screen again.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after, const QStringList &) override
    {
        const QDate date = valueOf(c, QStringLiteral("txtdt")).toDate();
        const int miles = toInt(valueOf(c, QStringLiteral("txtmi")));
        QStringList files{kStem, kStem + QStringLiteral(".log")};
        const QVariant cost = valueOf(c, QStringLiteral("txtcost"));
        if (cost != kNoAmount)
            files << kStem + QStringLiteral(".lfc");
        EXPECT_TRUE(changedAre(changedFiles(before, after), files)) << c.where;
        // Facts of entry 1, the entry just added after the one that SetUp wrote.
        const maintlog::LogFacts facts = maintlog::entryFactsOf(kStem, maintlog::readMaintLog(kStem).entries);
        EXPECT_EQ(facts.facts.value(1).cost,
                  cost == kNoAmount ? std::nullopt : std::optional<double>(cost.toDouble())) << c.where;
        store::Schedule written;
        ASSERT_TRUE(store::readScheduleFile(kStem, written)) << c.where;
        // The updated item's last mileage and date take the typed values.
        EXPECT_EQ(written[m_item].LastMileage, miles) << c.where;
        EXPECT_EQ(written[m_item].LastDate, date) << c.where;
        const maintlog::MaintLogRead log = maintlog::readMaintLog(kStem);
        ASSERT_EQ(log.entries.size(), 2) << c.where;
        EXPECT_EQ(log.entries.last().EntryDate, date) << c.where;
        EXPECT_EQ(log.entries.last().Mileage, miles) << c.where;
        EXPECT_EQ(log.entries.last().Description, m_description) << c.where;
        EXPECT_FALSE(loaded("frmServiceUpdate")) << c.where;
        EXPECT_TRUE(loaded("frmMainScreen")) << c.where;
    }

private:
    int m_item = 0;
    QString m_description;
};

// --- Mileage update ------------------------------------------------------------

class MiUpdateHarness : public Harness {
public:
    // The mileage update dialog, opened by the main screen's Command1.
    const char *formName() const override { return "frmmiupdate"; }
    const char *actionButton() const override { return "cmdok"; }
    QList<BoxDef> boxes() const override
    {
        // Empty text is refused, and there are no bounds, so a reading below the current one is
        // also accepted.
        Rules mileage;
        mileage.emptyRefused = true;
        mileage.messages[Reason::NotDigits] =
            QStringLiteral("Error. No periods, commas, or other non-numeric input allowed");
        mileage.messages[Reason::Empty] = QStringLiteral("Error. Please enter the new mileage.");
        return {{"txtnewmi", Kind::Mileage, 7, "30100", mileage}};
    }
    // The dialog has a single box, so prefill has nothing to fill.
    ui::Form *open() override { return openFromMainScreen("Command1", "frmmiupdate"); }
    void prefill(ui::Form *, const BoxDef &) override {}
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after, const QStringList &) override
    {
        // Only the registry changes: the vehicle's mileage, stored as the text typed, and its
        // mileage date.
        EXPECT_TRUE(changedAre(changedFiles(before, after), {QStringLiteral("carinfo.dat")})) << c.where;
        QList<store::VehicleRecord> vehicles;
        ASSERT_TRUE(store::readVehicles(vehicles)) << c.where;
        ASSERT_EQ(vehicles.size(), 1) << c.where;
        EXPECT_EQ(vehicles[0].Mileage, c.typed) << c.where;
        EXPECT_EQ(vehicles[0].MileageDate, kToday) << c.where;
        EXPECT_FALSE(loaded("frmmiupdate")) << c.where;
        EXPECT_TRUE(loaded("frmMainScreen")) << c.where;
        ASSERT_NE(mainScreen(), nullptr) << c.where;
        // The main screen's state carries the typed number, for example 30100 for the valid text.
        EXPECT_EQ(mainScreen()->session().CurrentVehicle.Mileage, toInt(c.expect.value)) << c.where;
    }
};

// --- Fuel-up -------------------------------------------------------------------

class FuelHarness : public Harness {
public:
    // The fuel-up dialog, opened by the main screen's Command10, with five boxes.
    const char *formName() const override { return "frmfuelupdate"; }
    const char *actionButton() const override { return "Command1"; }
    QList<BoxDef> boxes() const override
    {
        const QString critical =
            QStringLiteral("Critical error. You entered an invalid data type. Please check the format of your input.");
        // Leaving the date box with no date shows leaveMessage first; runCase checks that message
        // for InvalidDate cases.
        Rules date;
        date.messages[Reason::InvalidDate] =
            QStringLiteral("Error. You entered the date in an invalid format. Use mm/dd/yyyy format.");
        date.messages[Reason::NoSuchDay] =
            QStringLiteral("Error. That day is not in the calendar. Type the date as mm/dd/yyyy.");
        date.messages[Reason::FutureDate] = QStringLiteral("Error. Date can't be greater than current date");
        date.leaveMessage = QStringLiteral("Error. You entered the date in an invalid format. Use mm/dd/yyyy format.");
        Rules mileage;
        mileage.messages[Reason::NotDigits] = QStringLiteral("Error. No periods, commas, or non-numeric input allowed");
        mileage.emptyRefused = true;
        mileage.messages[Reason::Empty] = QStringLiteral("Error. Please enter the mileage.");
        // "1,000" and "2/31/2026" start with a number but are not numbers as a whole, so they show
        // the critical message.
        Rules gallons;
        gallons.messages[Reason::NoGallons] = QStringLiteral("Error. Gallons used must be greater than zero");
        gallons.messages[Reason::NotANumber] = critical;
        gallons.messages[Reason::TooLarge] =
            QStringLiteral("Error. No tank holds that much fuel. Please check the amount you entered.");
        return {{"txtnewdate", Kind::Date, kNoLimit, "12/13/2026", date},
                {"txtnewmi", Kind::Mileage, 7, "30000", mileage},
                {"txtnewgas", Kind::Gallons, 7, "10", gallons},
                {"txtprice", Kind::Money, 12, "1.5", amount()},
                {"txttotal", Kind::Money, 12, "15", amount()}};
    }
    // The other boxes get their valid texts through prefill.
    ui::Form *open() override { return openFromMainScreen("Command10", "frmfuelupdate"); }
    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        for (const BoxDef &b : boxes()) {
            if (b.name != tested.name)
                setBox(form, b);
        }
    }
    // Only the date box has a leave step: the dialog's focus-loss handler is called as a person
    // moving on would trigger it.
    void leave(ui::Form *form, const BoxDef &box) override
    {
        if (box.name == QLatin1String("txtnewdate"))
            static_cast<FuelUpDialog *>(form)->dateBoxLeftFocus();
    }
    // Checks the new fill-up record, the price and total beside it, and the registry mileage.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after, const QStringList &) override
    {
        const int miles = toInt(valueOf(c, QStringLiteral("txtnewmi")));
        const double gallons = valueOf(c, QStringLiteral("txtnewgas")).toDouble();
        // The price and the total stand beside the fill-up.
        QStringList files{kStem + QStringLiteral(".gas"), kStem + QStringLiteral(".gfc")};
        // The registry changes only when the fill-up mileage passes the current 30000. The valid
        // 30000 does not, so only .gas and .gfc change.
        if (miles > kMileage)
            files.prepend(QStringLiteral("carinfo.dat"));
        EXPECT_TRUE(changedAre(changedFiles(before, after), files)) << c.where;
        const fuel::FuelLogRead gas = fuel::readFuelLog(kStem);
        // The twelve records from SetUp plus this one.
        ASSERT_EQ(gas.records.size(), 13) << c.where;
        const fuel::FuelRecord &r = gas.records.last();
        EXPECT_EQ(r.FuelDate, valueOf(c, QStringLiteral("txtnewdate")).toDate()) << c.where;
        EXPECT_EQ(r.Mileage, miles) << c.where;
        EXPECT_FLOAT_EQ(float(r.Gallons), float(gallons)) << c.where;
        // The MPG counts from the last fill-up at 29700. "+5" gallons at 30000 miles gives 300 / 5
        // = 60.
        EXPECT_FLOAT_EQ(float(r.Mpg), float((miles - kLastFuelMileage) / gallons)) << c.where;
        QList<store::VehicleRecord> vehicles;
        ASSERT_TRUE(store::readVehicles(vehicles)) << c.where;
        // The registry keeps the typed text when the mileage is higher, and the old 30000
        // otherwise.
        EXPECT_EQ(vehicles[0].Mileage,
                  miles > kMileage ? textOf(c, QStringLiteral("txtnewmi")) : QString::number(kMileage))
            << c.where;
        // Facts of record 12, the new one counted from 0.
        const fuel::FillFacts facts = fuel::fillFactsOf(kStem, gas.records).facts.value(12);
        for (const auto &[name, stored] : {std::pair{"txtprice", facts.price}, std::pair{"txttotal", facts.total}}) {
            const QVariant typed = valueOf(c, QString::fromLatin1(name));
            // Only amounts that were typed are compared; a blank amount box leaves its fact
            // unchecked.
            if (typed != kNoAmount) {
                EXPECT_EQ(stored, std::optional<double>(typed.toDouble())) << c.where << " " << name;
            }
        }
        EXPECT_FALSE(loaded("frmfuelupdate")) << c.where;
    }
};

// --- Maintenance log entry ----------------------------------------------------------

class MaintHarness : public Harness {
public:
    // The maintenance entry dialog, opened by the main screen's Command2.
    const char *formName() const override { return "frmmaintadd"; }
    const char *actionButton() const override { return "cmdok"; }
    QList<BoxDef> boxes() const override
    {
        Rules date;
        date.messages[Reason::InvalidDate] =
            QStringLiteral("Error. You entered the date in an invalid format. Use mm/dd/yyyy.");
        date.messages[Reason::NoSuchDay] =
            QStringLiteral("Error. That day is not in the calendar. Type the date as mm/dd/yyyy.");
        date.messages[Reason::FutureDate] = QStringLiteral("Error. Date can't be greater than current date");
        date.leaveMessage = QStringLiteral("Error. You entered the date in an invalid format. Use mm/dd/yyyy.");
        Rules mileage;
        mileage.messages[Reason::NotDigits] = QStringLiteral("Error. No periods, commas, or non-numeric input allowed");
        mileage.emptyRefused = true;
        mileage.messages[Reason::Empty] = QStringLiteral("Error. Please enter the mileage.");
        // Only the double quote is refused: the box has no minimum length, so an empty description
        // is accepted and stored as empty.
        Rules desc;
        desc.forbidden = QStringLiteral("\"");
        desc.messages[Reason::Quote] = QStringLiteral("Error. The description cannot contain a double quote (\").");
        // The date box holds a whole short date (M/d/yyyy: 10 characters).
        return {{"txtmaintdt", Kind::Date, 10, "12/13/2026", date},
                {"txtmaintmi", Kind::Mileage, 7, "30000", mileage},
                {"txtmaintdesc", Kind::Description, 60, "Oil change", desc},
                {"txtmaintcost", Kind::Money, 12, "49.9", amount()}};
    }
    ui::Form *open() override { return openFromMainScreen("Command2", "frmmaintadd"); }
    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        for (const BoxDef &b : boxes()) {
            if (b.name != tested.name)
                setBox(form, b);
        }
    }
    // As on the fuel form, only the date box has a leave step.
    void leave(ui::Form *form, const BoxDef &box) override
    {
        if (box.name == QLatin1String("txtmaintdt"))
            static_cast<MaintenanceEntryDialog *>(form)->dateBoxLeftFocus();
    }
    // The log always gains the entry; the cost file changes only when a cost was typed.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after, const QStringList &) override
    {
        QStringList files{kStem + QStringLiteral(".log")};
        const QVariant cost = valueOf(c, QStringLiteral("txtmaintcost"));
        if (cost != kNoAmount)
            files << kStem + QStringLiteral(".lfc");
        EXPECT_TRUE(changedAre(changedFiles(before, after), files)) << c.where;
        const maintlog::MaintLogRead log = maintlog::readMaintLog(kStem);
        // Facts of entry 1, the entry added after the one that SetUp wrote.
        EXPECT_EQ(maintlog::entryFactsOf(kStem, log.entries).facts.value(1).cost,
                  cost == kNoAmount ? std::nullopt : std::optional<double>(cost.toDouble())) << c.where;
        ASSERT_EQ(log.entries.size(), 2) << c.where;
        const maintlog::LogEntry &e = log.entries.last();
        EXPECT_EQ(e.EntryDate, valueOf(c, QStringLiteral("txtmaintdt")).toDate()) << c.where;
        EXPECT_EQ(e.Mileage, toInt(valueOf(c, QStringLiteral("txtmaintmi")))) << c.where;
        EXPECT_EQ(e.Description, textOf(c, QStringLiteral("txtmaintdesc"))) << c.where;
        EXPECT_FALSE(loaded("frmmaintadd")) << c.where;
    }
};

// --- Backup ------------------------------------------------------------------------

const QString kSavedQuestion = QStringLiteral("Backup Settings Saved. Would you like to backup now?");

// The backup form, tested once per action: backing up now (Command2) or saving settings
// (Command3).
class BackupHarness : public Harness {
public:
    enum Action { BackupNow, SaveSettings };
    BackupHarness(Action action, const QString &workDir) : m_action(action), m_workDir(workDir) {}

    const char *formName() const override { return "frmBackup"; }
    const char *actionButton() const override { return m_action == BackupNow ? "Command2" : "Command3"; }
    // The directory's valid text is the target of the latest opening. prefill and textOf call
    // boxes() after open, so they see the folder made for the current case.
    QList<BoxDef> boxes() const override
    {
        Rules days;
        days.messages[Reason::OutOfRange] = QStringLiteral("Error: Invalid number of days between backup.");
        Rules dir;
        dir.messages[Reason::Incomplete] =
            QStringLiteral("Error: Backup directory must be a complete path (for example: /media/usb/TVNBACKUP)");
        dir.messages[Reason::BackupFailed] =
            QStringLiteral("The backup FAILED. Make sure your drive and directory settings are correct.");
        dir.messages[Reason::Quote] = QStringLiteral("Error: Backup directory cannot contain a double quote (\").");
        return {{"txtbkdays", Kind::Days, 3, "30", days},
                {"txtdir", Kind::Directory, kNoLimit, m_target, dir}};
    }
    // Each opening gets a fresh, empty folder to back up into.
    QString nextBase() const { return QDir(m_workDir).filePath(QStringLiteral("backup%1").arg(m_opened + 1)); }
    // Makes the case's backup folder and sets the target one level inside it, where the directory
    // name goes. Leaving the form brings back the selection screen.
    ui::Form *open() override
    {
        const QString base = nextBase();
        ++m_opened;
        EXPECT_TRUE(QDir().mkpath(base));
        m_target = base + QStringLiteral("/target");
        auto *backup = new BackupDialog(false);
        QObject::connect(backup, &BackupDialog::exited, showSelection);
        return ui::Show(backup);
    }
    void prefill(ui::Form *form, const BoxDef &tested) override
    {
        for (const BoxDef &b : boxes()) {
            if (b.name != tested.name)
                setBox(form, b);
        }
    }
    void script(MsgBoxScript &boxes, const Case &c) override
    {
        // Saving stays a save: no backup on top of it.
        if (m_action == SaveSettings && c.expect.accepted)
            boxes.expect(kSavedQuestion, ui::No);
    }
    // An accepted case rewrites at most bkinfo.dat, and the stored profile then holds the typed
    // directory, the data folder, today as the last reminder, and the typed days.
    void checkStored(const Case &c, const Snapshot &before, const Snapshot &after,
                     const QStringList &shown) override
    {
        const QString dir = textOf(c, QStringLiteral("txtdir"));
        const QStringList changed = changedFiles(before, after);
        EXPECT_TRUE(changed.isEmpty() || changed == QStringList{QStringLiteral("bkinfo.dat")})
            << c.where << " changed " << changed.join(u',').toStdString();
        backup::BackupProfile profile;
        ASSERT_TRUE(backup::readProfile(profile)) << c.where;
        EXPECT_EQ(profile.BackupDir, dir) << c.where;
        EXPECT_EQ(profile.DataDir, ui::fs::dataDirFullPath()) << c.where;
        EXPECT_EQ(profile.LastRemindDate, kToday) << c.where;
        EXPECT_EQ(backup::remindDaysValue(profile.RemindDays), valueOf(c, QStringLiteral("txtbkdays")).toDouble())
            << c.where;
        // Saving ends with the saved question, answered No by the script, and the form closes.
        if (m_action == SaveSettings) {
            EXPECT_EQ(shown.value(0), kSavedQuestion) << c.where;
            EXPECT_FALSE(loaded("frmBackup")) << c.where;
            return;
        }
        // Backing up ends with a success message. The data files as they were before typing must
        // then be found byte for byte in the typed directory.
        EXPECT_EQ(shown.value(shown.size() - 1), QStringLiteral("Backup completed successfully")) << c.where;
        // Every data file arrived in the backup folder as it was.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QFile copy(QDir(dir).filePath(it.key()));
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << c.where << " " << it.key().toStdString();
            EXPECT_EQ(copy.readAll(), it.value()) << c.where << " " << it.key().toStdString();
        }
    }

    // A directory is typed both as it stands (a relative path) and as a
    // name inside the fresh backup folder `base` (a full path).
    Expectation directoryExpectation(const QString &typed, const QString &base, bool fullPath) const
    {
        // Saving only refuses a quote. Backing up now also needs a full path and a name that can
        // be made in one step.
        const bool quote = typed.contains(u'"');
        if (m_action == SaveSettings)
            return quote ? refused(Reason::Quote) : accepted(typed);
        if (!fullPath)
            return refused(Reason::Incomplete);
        if (quote)
            return refused(Reason::Quote);
        // Only the last name is made; a deeper path or a name the file
        // system cannot hold makes the copy fail.
        const QString name = typed.mid(base.size() + 1);
        if (name.contains(u'/') || name.toUtf8().size() > 255)
            return refused(Reason::BackupFailed);
        return accepted(typed);
    }

private:
    Action m_action;
    QString m_workDir;
    // Count of openings; nextBase numbers the backup folders by it.
    int m_opened = 0;
    QString m_target;
};

// ---------------------------------------------------------------------------
// The walk.

enum class FormId { GetInfo, RoutMaint1, RoutMaint2, OtherMaint, FluidCheck, NonRoutMaint, Service, MiUpdate,
                    // One value per test instance. Backup appears twice, once per action.
                    Fuel, Maint, BackupNow, BackupSave };

// Names each instance for printing and for the instantiated test names; the two backup actions get
// distinct names.
std::string formIdName(FormId id)
{
    switch (id) {
    case FormId::GetInfo: return "frmGetInfo";
    case FormId::RoutMaint1: return "frmRoutMaint1";
    case FormId::RoutMaint2: return "frmRoutMaint2";
    case FormId::OtherMaint: return "frmOtherMaint";
    case FormId::FluidCheck: return "frmFluidCheck";
    case FormId::NonRoutMaint: return "frmNonRoutMaint";
    case FormId::Service: return "frmServiceUpdate";
    case FormId::MiUpdate: return "frmmiupdate";
    case FormId::Fuel: return "frmfuelupdate";
    case FormId::Maint: return "frmmaintadd";
    case FormId::BackupNow: return "frmBackup_BackupNow";
    case FormId::BackupSave: return "frmBackup_SaveSettings";
    }
    return "?";
}

// Lets googletest print a FormId by its name in failure messages.
void PrintTo(FormId id, std::ostream *os)
{
    *os << formIdName(id);
}

// The data folder is built in SetUp, each case restores it to the baseline, and each case ends
// with every form closed.
class BadInputTest : public testsupport::WorkDirTest, public ::testing::WithParamInterface<FormId> {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        // Stops early when the working directory could not be set up.
        ASSERT_FALSE(HasFatalFailure());
        // Copies these files from the test data directory into the working directory; srcfile.txt
        // goes into TVNDATA.
        for (const char *file : {"go!.bmp", "slow.bmp", "stop.bmp", "mybomb.bmp", "select.txt", "mnscreen.txt",
                                 "TVNDATA/srcfile.txt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromLatin1(file),
                                    QString::fromLatin1(file)));

        // One vehicle at 30000 miles with both logs, and a backup profile.
        ASSERT_TRUE(store::WriteRegistry({{QStringLiteral("1999"), kCar, QString::number(kMileage),
                                           QStringLiteral("YES"), QStringLiteral("YES"), kStem,
                                           QDate(2026, 11, 2)}}));
        store::Schedule catalogue;
        ASSERT_TRUE(store::readDefaultCatalogue(catalogue));
        ASSERT_TRUE(store::writeScheduleFile(kStem, catalogue));
        // Twelve weekly fill-ups 300 miles apart, from 26400 up to 29700. The first holds no
        // gallons and the rest hold 10 gallons at 30 MPG, which is 300 / 10.
        QList<fuel::FuelRecord> log;
        for (int i = 0; i < 12; ++i)
            log.append({QDate(2026, 1, 1).addDays(7 * i), kLastFuelMileage - 300 * (11 - i), i == 0 ? 0.0f : 10.0f,
                        i == 0 ? 0.0f : 30.0f});
        ASSERT_TRUE(fuel::rewriteFuelLog(kStem, log));
        // One maintenance entry at 26400 miles, so a new entry becomes entry 1.
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2026-01-01#,\"Maintenance log started\",26400\r\n");
        // A backup profile with a 30-day reminder, so each backup case starts from known settings.
        ASSERT_TRUE(backup::writeProfile(
            {at(QStringLiteral("first-backup")), ui::fs::dataDirFullPath(), QDate(2026, 12, 1), QStringLiteral("30")}));
        // Taken after every file is written; runCase restores the data folder to this before each
        // case.
        m_baseline = snapshot();
    }

    void TearDown() override
    {
        closeAll();
        WorkDirTest::TearDown();
    }

    // Closes every form and runs the pending events between cases and at teardown, so the next
    // opening starts with no form open.
    static void closeAll()
    {
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }

    std::unique_ptr<Harness> harness()
    {
        switch (GetParam()) {
        case FormId::GetInfo: return std::make_unique<GetInfoHarness>();
        case FormId::RoutMaint1:
        case FormId::RoutMaint2:
        case FormId::OtherMaint:
        case FormId::FluidCheck:
        case FormId::NonRoutMaint: {
            // RoutMaint1 to NonRoutMaint are consecutive, so FluidCheck gives 4 - 1 = 3, which is
            // frmFluidCheck. The schedule is the catalogue with a service history estimated for
            // 30000 miles and year 1999.
            auto h = std::make_unique<SetupHarness>(
                kSetupScreens[int(GetParam()) - int(FormId::RoutMaint1)]);
            EXPECT_TRUE(store::readDefaultCatalogue(h->m_schedule));
            setup::EstimateServiceHistory(h->m_schedule, kMileage, 1999, kToday);
            return h;
        }
        case FormId::Service: return std::make_unique<ServiceHarness>();
        case FormId::MiUpdate: return std::make_unique<MiUpdateHarness>();
        case FormId::Fuel: return std::make_unique<FuelHarness>();
        case FormId::Maint: return std::make_unique<MaintHarness>();
        case FormId::BackupNow: return std::make_unique<BackupHarness>(BackupHarness::BackupNow, m_dir.path());
        case FormId::BackupSave: return std::make_unique<BackupHarness>(BackupHarness::SaveSettings, m_dir.path());
        }
        return nullptr;
    }

    // Opens the form with its boxes ready; nullptr on failure.
    ui::Form *openForm(Harness &h)
    {
        // The script is in place during opening, so any message box shown there is recorded and
        // fails the case.
        MsgBoxScript opening;
        ui::Form *form = h.open();
        EXPECT_NE(form, nullptr) << h.formName();
        EXPECT_TRUE(opening.calls.isEmpty()) << h.formName() << ": " << opening.texts().join(u'|').toStdString();
        return form;
    }

    // One input into one box, through the form's action.
    void runCase(Harness &h, const BoxDef &box, In in, const QString &text, const Expectation *forced = nullptr)
    {
        // Restores the data folder only when an earlier case changed it.
        if (snapshot() != m_baseline)
            restore(m_baseline);
        ui::Form *form = openForm(h);
        if (!form)
            return;
        h.prefill(form, box);
        QLineEdit *edit = child<QLineEdit>(form, box.name);
        if (!edit)
            return;
        // A disabled box could not be typed into, and the case would then test nothing.
        EXPECT_TRUE(edit->isEnabled()) << box.name.toStdString();

        // Each box cuts what is longer than its limit.
        EXPECT_EQ(edit->maxLength(), box.maxLength) << box.name.toStdString();
        // The snapshot is taken after prefill, so only typing and the action count as changes.
        const Snapshot before = snapshot();
        typeInto(edit, text);
        // The box's cut text is what the expectation judges. For example, txtcurmi holds "999999"
        // after seven 9s are typed.
        const QString typed = edit->text();
        EXPECT_EQ(typed, text.left(box.maxLength)) << box.name.toStdString() << " " << label(in);

        // A forced expectation replaces the tables; runDirectory uses it.
        Case c{&box, in, typed, forced ? *forced : expectationFor(box, in, typed), {}};
        c.where = QStringLiteral("%1 %2 <- %3 \"%4\"")
                          .arg(QString::fromLatin1(h.formName()), box.name, QString::fromLatin1(label(in)),
                           typed.size() > 40 ? typed.left(40) + QStringLiteral("...") : typed)
                      .toStdString();

        // Captures every message box from here on. The action's answers are scripted first, then
        // the leave step runs, then the action button is clicked.
        MsgBoxScript boxes;
        h.script(boxes, c);
        h.leave(form, box);
        QPushButton *action = child<QPushButton>(form, QString::fromLatin1(h.actionButton()));
        if (action)
            action->click();
        // Runs the pending events, so work queued by the action finishes before the data folder is
        // read.
        processEvents();
        const Snapshot after = snapshot();
        const QStringList shown = boxes.firstLines(); // a failure's reason follows its message
        // A handler that keeps asking is as stuck as one that hangs.
        EXPECT_LT(shown.size(), 8) << c.where << ": " << shown.join(u'|').toStdString();
        ++m_cases;

        // An accepted case is checked by the form's own harness; a refused case must show the
        // message, change no file, and leave the form open or closed as the harness says.
        if (c.expect.accepted) {
            ++m_accepted;
            h.checkStored(c, before, after, shown);
        } else {
            const QString message = box.rules.messages.value(c.expect.reason);
            EXPECT_FALSE(message.isEmpty()) << c.where << ": no message for the reason";
            EXPECT_EQ(shown.value(shown.size() - 1), message)
                << c.where << "\n  boxes shown: " << shown.join(u'|').toStdString();
            EXPECT_TRUE(changedAre(changedFiles(before, after), {})) << c.where;
            EXPECT_EQ(loaded(h.formName()), h.staysOpenWhenRefused()) << c.where;
            // On forms with a leave message, an invalid date shows that message first, from the
            // leave step, and the action's message last.
            if (box.kind == Kind::Date && c.expect.reason == Reason::InvalidDate && !box.rules.leaveMessage.isEmpty()) {
                EXPECT_EQ(shown.value(0), box.rules.leaveMessage) << c.where;
            }
        }
        closeAll();
    }

    void walk()
    {
        // Runs every input through every box of one form, and stops at the first fatal failure.
        std::unique_ptr<Harness> h = harness();
        ASSERT_NE(h, nullptr);
        const QList<BoxDef> boxes = h->boxes();

        // Every text box of the form is in the walk, and nothing else.
        {
            // The boxes on the form and the listed boxes must match. A line edit inside a spin
            // box, such as a date editor's, is left out.
            ui::Form *form = openForm(*h);
            ASSERT_NE(form, nullptr);
            QStringList onForm, walked;
            for (const QLineEdit *e : form->findChildren<QLineEdit *>()) {
                // A calendar's own field is no box of the form's.
                if (!qobject_cast<const QAbstractSpinBox *>(e->parentWidget()))
                    onForm << e->objectName();
            }
            for (const BoxDef &b : boxes)
                walked << b.name;
            onForm.sort();
            walked.sort();
            EXPECT_EQ(onForm, walked);
            closeAll();
        }

        for (const BoxDef &box : boxes) {
            QList<In> inputs = kCommonInputs;
            if (box.kind == Kind::Date)
                inputs += kDateInputs;
            for (In in : inputs) {
                const QString text = inputText(box, in);
                // Each directory input runs twice: as typed, a relative path, and as a name inside
                // the case's backup folder, a full path.
                if (box.kind == Kind::Directory) {
                    auto *backupHarness = static_cast<BackupHarness *>(h.get());
                    // A name that a backup folder would have.
                    const QString name = in == In::Valid ? QStringLiteral("TVNBACKUP") : text;
                    runDirectory(*backupHarness, box, in, name, false);
                    runDirectory(*backupHarness, box, in, name, true);
                } else {
                    runCase(*h, box, in, text);
                }
                if (HasFatalFailure())
                    return;
            }
        }
        // Reports how many boxes and inputs were walked, and how many were accepted.
        std::cout << "[ walked   ] " << formIdName(GetParam()) << ": " << boxes.size() << " boxes, " << m_cases
                  << " inputs (" << m_accepted << " accepted)" << std::endl;
    }

    // Builds one directory case and computes its expectation from the text the box will hold.
    void runDirectory(BackupHarness &h, const BoxDef &box, In in, const QString &name, bool fullPath)
    {
        const QString base = h.nextBase(); // the folder the case's opening makes
        QString text = fullPath ? base + u'/' + name : name;
        // Longest and Longer fill to 32767 or 32768 characters with 'd', after the full path's
        // folder prefix when there is one, so the length does not depend on the base.
        if (in == In::Longest || in == In::Longer) {
            // The longest text the box holds, and one more, whatever its start.
            const int length = kNoLimit + (in == In::Longer ? 1 : 0);
            text = (fullPath ? base + u'/' : QString()).leftJustified(length, u'd');
        }
        // The box's cut text, so Longer gives the same text as Longest.
        const QString typed = text.left(box.maxLength);
        const Expectation e = h.directoryExpectation(typed, base, fullPath);
        runCase(h, box, in, text, &e);
    }

    Snapshot m_baseline;
    // Counts cases across the whole walk of one form, for the closing report.
    int m_cases = 0;
    int m_accepted = 0;
};

TEST_P(BadInputTest, everyBoxRefusesWithItsMessageOrStoresWhatWasTyped)
{
    walk();
}

// One test per form and action, named by formIdName.
INSTANTIATE_TEST_SUITE_P(AllForms, BadInputTest,
                         ::testing::Values(FormId::GetInfo, FormId::RoutMaint1, FormId::RoutMaint2,
                                           FormId::OtherMaint, FormId::FluidCheck, FormId::NonRoutMaint,
                                           FormId::Service, FormId::MiUpdate, FormId::Fuel, FormId::Maint,
                                           FormId::BackupNow, FormId::BackupSave),
                         [](const ::testing::TestParamInfo<FormId> &info) { return formIdName(info.param); });

} // namespace
