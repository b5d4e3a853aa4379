/*
 * Checks the iCalendar export of due service items. The tests feed the text escaping and line
 * folding fixed inputs, then build one vehicle in commuter() and check which event calendarEvents
 * gives each tracked item and on which day. Last they render those events with calendarText and
 * check the file's framing, line endings, line lengths, alarms and sequence numbers. kToday pins
 * the day of every run.
 */
#include "core/status/calendar.h"


#include <gtest/gtest.h>

using namespace status;

namespace {

// A fixed "today" (13 December 2026) keeps every due date and the mileage estimate the same from
// run to run.
const QDate kToday(2026, 12, 13);

// Comma, semicolon and backslash each get a backslash before them. CRLF and a lone LF both become
// the two characters \n, and a tab becomes a space.
TEST(Calendar, textsAreEscaped)
{
    const struct {
        QString text, escaped;
    } cases[] = {
        {QStringLiteral("Oil, filter; belt"), QStringLiteral("Oil\\, filter\\; belt")},
        {QStringLiteral("C:\\car"), QStringLiteral("C:\\\\car")},
        {QStringLiteral("one\r\ntwo\nthree"), QStringLiteral("one\\ntwo\\nthree")},
        {QStringLiteral("tab\there"), QStringLiteral("tab here")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(escapedText(c.text), c.escaped) << c.text.toStdString();
}

// Lines of more than 75 octets go on in lines that begin with a blank, each
// again at most 75 octets with the blank, and never split a character.
TEST(Calendar, linesAreFoldedAt75OctetsWholeCharacters)
{
    // The three texts use characters of one, two and three octets. A blind cut at 75 octets would
    // land inside a character for the wider ones.
    for (const QString &text : {QStringLiteral("SUMMARY:") + QString(200, u'x'),
                                QStringLiteral("SUMMARY:") + QString(100, QChar(0x00E4)),  // ä: two octets
                                QStringLiteral("SUMMARY:x") + QString(60, QChar(0x2248))}) { // ≈: three
        const QByteArray folded = foldedLine(text.toUtf8());
        ASSERT_TRUE(folded.endsWith("\r\n"));
        // chopped(2) drops the final CRLF. Splitting on LF then leaves a trailing CR on every
        // piece but the last, which the loop strips.
        const QList<QByteArray> lines = folded.chopped(2).split('\n');
        QByteArray whole;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray l = lines.at(i);
            if (i + 1 < lines.size()) {
                ASSERT_TRUE(l.endsWith('\r'));
                l.chop(1);
            }
            EXPECT_LE(l.size(), 75);
            if (i > 0) {
                ASSERT_TRUE(l.startsWith(' '));
                l.remove(0, 1);
            }
            // Each piece is whole UTF-8 on its own.
            EXPECT_EQ(QString::fromUtf8(l).toUtf8(), l);
            EXPECT_FALSE(QString::fromUtf8(l).contains(QChar::ReplacementCharacter));
            whole += l;
        }
        // Joining the unfolded pieces must give back the exact input, so folding adds only the
        // CRLF-and-blank breaks.
        EXPECT_EQ(QString::fromUtf8(whole), text);
    }
    // At the boundary, exactly 75 octets stay on one line, and the 76th octet moves to a
    // continuation line " x".
    EXPECT_EQ(foldedLine(QByteArray(75, 'x')), QByteArray(75, 'x') + "\r\n");
    EXPECT_EQ(foldedLine(QByteArray(76, 'x')), QByteArray(75, 'x') + "\r\n x\r\n");
}

// The stem holds a comma and a space to test how the UID encodes them. mileageDate is 60 days
// before kToday, 14 October 2026, the day item 2's event lands on.
CalendarVehicle commuter()
{
    CalendarVehicle v;
    v.stem = QStringLiteral("Comm, ter");
    v.name = QStringLiteral("2018 Commuter");
    v.mileage = 42400;
    v.mileageDate = kToday.addDays(-60);
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        v.schedule[n].ItemNo = qint16(n);
        v.schedule[n].setDescription(QStringLiteral("Item %1").arg(n));
    }
    const auto track = [&v](int n, qint32 last, qint32 miles, const QDate &date, qint16 months) {
        v.schedule[n].Enabled = 1;
        v.schedule[n].LastMileage = last;
        v.schedule[n].MileInterval = miles;
        v.schedule[n].LastDate = date;
        v.schedule[n].MonthInterval = months;
    };
    track(1, 38800, 5000, QDate(2026, 7, 16), 12);  // 43800: 18 Nov 2026 by the estimate, before Jul 2027
    track(2, 40000, 2000, QDate(2026, 6, 1), 24);   // 42000: reached, stands on the reading's day
    track(12, 0, 0, QDate(2026, 3, 5), 12);         // by date only: 5 Mar 2027
    track(14, 42000, 100000, QDate(2026, 10, 4), 0); // 142000: beyond the horizon, no event
    track(3, 40000, 30000, QDate(2026, 6, 1), 6);   // by date (1 Dec 2026) before the estimate
    // The readings gain 1200 miles every 30 days, 40 a day. For item 1, 43800 - 42400 = 1400
    // miles, which at 40 a day is 35 days after 14 October: 18 November.
    v.estimate = estimateOdometer({{kToday.addDays(-120), 40000}, {kToday.addDays(-90), 41200},
                                   {kToday.addDays(-60), 42400}},
                                  kToday, {});
    return v;
}

// Item 14 gets no event because its mileage lies beyond the horizon and its month interval is 0.
// The events come in item-number order, not date order.
TEST(Calendar, oneEventPerTrackedItemAtItsFirstDay)
{
    const QList<CalendarEvent> events = calendarEvents(commuter(), kToday);
    const struct {
        int item;
        QDate date;
        const char *summary;
    } expected[] = {
        {1, QDate(2026, 11, 18), "2018 Commuter: Item 1 (estimated from about 40 mi a day)"},
        {2, QDate(2026, 10, 14), "2018 Commuter: Item 2 (due at 42000 miles, reached)"},
        {3, QDate(2026, 12, 1), "2018 Commuter: Item 3"},
        {12, QDate(2027, 3, 5), "2018 Commuter: Item 12"},
    };
    ASSERT_EQ(events.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].item);
        const CalendarEvent &e = events.at(qsizetype(i));
        // The UID joins the item number with the stem percent-encoded (", " becomes %2C%20), so it
        // stays the same across exports.
        EXPECT_EQ(e.uid, QStringLiteral("item-%1-Comm%2C%20ter@torvane").arg(expected[i].item));
        EXPECT_EQ(e.date, expected[i].date);
        EXPECT_EQ(e.summary, QString::fromUtf8(expected[i].summary));
    }
}

TEST(Calendar, theFileAsTheRfcAsks)
{
    const QDateTime stamp(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC);
    const QString text = calendarText(calendarEvents(commuter(), kToday), stamp);
    const QByteArray bytes = text.toUtf8();
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(bytes.endsWith("END:VCALENDAR\r\n"));
    // The counts match only if no LF stands without a CR before it.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CRLF";
    for (const QByteArray &line : bytes.split('\n'))
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 and the CR
    // One event and one display alarm, seven days ahead, for each of the four items 1, 2, 3 and
    // 12.
    EXPECT_EQ(bytes.count("BEGIN:VEVENT\r\n"), 4);
    EXPECT_EQ(bytes.count("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P7D\r\n"), 4);
    // All-day events run from DTSTART to the next day, exclusive; here item 1 on 18 November.
    EXPECT_TRUE(bytes.contains("DTSTART;VALUE=DATE:20261118\r\nDTEND;VALUE=DATE:20261119\r\n"));
    EXPECT_EQ(bytes.count("DTSTAMP:20261213T093000Z\r\n"), 4);
    // Days from 1 Jan 2000 to the export: any later export outranks this one.
    EXPECT_EQ(bytes.count("SEQUENCE:9843\r\n"), 4);
    // Exporting a day later keeps the UID and raises SEQUENCE by one. Under iCalendar's rules a
    // calendar then takes the file as a revision of the same events.
    const QString later = calendarText(calendarEvents(commuter(), kToday), stamp.addDays(1));
    EXPECT_TRUE(later.contains(QStringLiteral("SEQUENCE:9844\r\n")));
    EXPECT_TRUE(later.contains(QStringLiteral("UID:item-1-Comm%2C%20ter@torvane\r\n")));
}

} // namespace
