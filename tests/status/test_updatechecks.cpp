/*
 * Exercises serviceChecks and mileageUpdateChecks. Each takes the typed text, the current mileage
 * and the vehicle's units, and serviceChecks also takes today's date. Each returns a list of
 * UpdateCheck entries, and every entry is either a question (Ask) or a refusal (Refuse) that names
 * a box, a style and a text. The tests pin every threshold at its exact edge. They show that a
 * refusal always comes alone, while questions can come together with the mileage question first.
 * They also show that a kilometre vehicle gets a scaled threshold and its own wording.
 */
#include "core/status/updatechecks.h"

#include "core/platform/dates.h"

#include <gtest/gtest.h>

using namespace status;

namespace {

const QString kHigher = QStringLiteral("You entered a mileage greater than your current mileage. Is this correct?");
const QString kLower =
    QStringLiteral("You entered a mileage significantly less than the current mileage. Is this correct?");
const QString kFuture = QStringLiteral("You entered a date ahead of the current date. Is this correct?");
const QString kOld = QStringLiteral("You are entering a date that is over two months old. Is this correct?");

// Reduces the checks to their texts in order, so one comparison covers both which questions came
// and their order.
QStringList texts(const QList<UpdateCheck> &checks)
{
    QStringList out;
    for (const UpdateCheck &c : checks)
        out << c.text;
    return out;
}

} // namespace

TEST(ServiceChecks, QuestionsAtTheEdges)
{
    // Fixes the short date format so that typed dates such as 12/13/2026 read as month, day, year,
    // against a fixed today.
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    const QDate today(2026, 12, 13);
    // Against 30000, a reading of 29000 (exactly 1000 below) passes and 28999 asks. A date of
    // 10/13/2026 (two months back) passes and 10/12/2026 asks. The last row lists the mileage
    // question before the date question.
    const struct {
        const char *mileage, *date;
        QStringList expected;
    } cases[] = {
        {"30000", "12/13/2026", {}},
        {"29000", "12/13/2026", {}},
        {"30001", "12/13/2026", {kHigher}},
        {"28999", "12/13/2026", {kLower}},
        {"30000", "10/13/2026", {}},
        {"30000", "10/12/2026", {kOld}},
        {"30000", "12/14/2026", {kFuture}},
        {"30001", "12/14/2026", {kHigher, kFuture}},
    };
    for (const auto &c : cases) {
        const QList<UpdateCheck> checks =
            serviceChecks(QString::fromLatin1(c.mileage), QString::fromLatin1(c.date), 30000, today, {});
        EXPECT_EQ(texts(checks), c.expected) << c.mileage << " " << c.date;
        for (const UpdateCheck &check : checks) {
            EXPECT_EQ(check.kind, UpdateCheck::Ask);
            EXPECT_EQ(check.style, 4);
            // Each question points at the box holding the value it asks about: the two mileage
            // texts at the mileage box, the rest at the date box.
            EXPECT_EQ(check.box, check.text == kHigher || check.text == kLower ? UpdateCheck::MileageBox
                                                                                 : UpdateCheck::DateBox);
        }
    }
}

// Every bad input gives exactly one Refuse. The "-5" row with a nonsense date yields only the
// mileage refusal, so the date is not reached. 2147483648 is one past the largest 32-bit int.
// Style 16 goes with malformed text and 48 with the other refusals.
TEST(ServiceChecks, RefusalsStoreNothing)
{
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    const QDate today(2026, 12, 13);
    const struct {
        const char *mileage, *date;
        int style;
        UpdateCheck::Box box;
        const char *text;
    } cases[] = {
        {"30,000", "12/13/2026", 16, UpdateCheck::MileageBox,
         "Invalid Input -- No commas, periods, or non-numeric data permitted."},
        {"-5", "nonsense", 16, UpdateCheck::MileageBox,
         "Invalid Input -- No commas, periods, or non-numeric data permitted."},
        {"", "12/13/2026", 48, UpdateCheck::MileageBox, "Invalid Input -- Please enter the service mileage."},
        {"2147483648", "12/13/2026", 48, UpdateCheck::MileageBox,
         "Invalid Input -- The service mileage is too large."},
        {"30000", "13/45/2026", 48, UpdateCheck::DateBox,
         "Invalid Input -- The service date is not a valid date. Use mm/dd/yyyy format."},
        {"30000", "", 48, UpdateCheck::DateBox,
         "Invalid Input -- The service date is not a valid date. Use mm/dd/yyyy format."},
    };
    for (const auto &c : cases) {
        const QList<UpdateCheck> checks =
            serviceChecks(QString::fromLatin1(c.mileage), QString::fromLatin1(c.date), 30000, today, {});
        ASSERT_EQ(checks.size(), 1) << c.mileage << " " << c.date;
        EXPECT_EQ(checks.at(0).kind, UpdateCheck::Refuse);
        EXPECT_EQ(checks.at(0).style, c.style);
        EXPECT_EQ(checks.at(0).box, c.box);
        EXPECT_EQ(checks.at(0).text, QString::fromLatin1(c.text));
    }
    // The largest 32-bit int itself raises nothing, so the too-large refusal starts just above it.
    EXPECT_TRUE(serviceChecks(QStringLiteral("2147483647"), QStringLiteral("12/13/2026"), 2147483647, today, {}).isEmpty());
}

// Against 30000, an equal or lower reading asks whether to continue, 31000 passes, 31001 asks
// about the jump, and "0031000" reads as 31000.
TEST(MileageChecks, QuestionsAndRefusals)
{
    const QString notHigher = QStringLiteral(
        "You entered an update mileage less than your current mileage. This could confuse your maintenance "
        "settings.  Do you still want to continue?");
    const QString muchHigher = QStringLiteral("You entered a substantially higher mileage. Is this correct?");
    const struct {
        const char *typed;
        QStringList expected;
    } asks[] = {
        {"30000", {notHigher}}, {"29999", {notHigher}}, {"31000", {}}, {"31001", {muchHigher}}, {"0031000", {}},
    };
    for (const auto &c : asks)
        EXPECT_EQ(texts(mileageUpdateChecks(QString::fromLatin1(c.typed), 30000, {})), c.expected) << c.typed;

    // A comma is refused here with style 48 and its own text, where serviceChecks uses style 16.
    const QList<UpdateCheck> comma = mileageUpdateChecks(QStringLiteral("31,000"), 30000, {});
    ASSERT_EQ(comma.size(), 1);
    EXPECT_EQ(comma.at(0).kind, UpdateCheck::Refuse);
    EXPECT_EQ(comma.at(0).style, 48);
    EXPECT_EQ(comma.at(0).text, QStringLiteral("Error. No periods, commas, or other non-numeric input allowed"));

    const QList<UpdateCheck> empty = mileageUpdateChecks(QString(), 30000, {});
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.at(0).kind, UpdateCheck::Refuse);
}

// For kilometres the 1000-mile edge becomes 1500 km both ways: 28499 and 31501 ask, 28500 and
// 31500 pass, each in odometer-reading words.
TEST(UpdateChecks, AKilometreVehicleAsksAtFifteenHundredKilometresInItsOwnWords)
{
    const store::VehicleUnits km{store::UnitSystem::KilometresLitres, true};
    const QDate today(2026, 12, 13);
    // 1000 miles are 1500 km.
    EXPECT_TRUE(serviceChecks(QStringLiteral("28500"), QStringLiteral("12/13/2026"), 30000, today, km).isEmpty());
    const QList<UpdateCheck> below =
        serviceChecks(QStringLiteral("28499"), QStringLiteral("12/13/2026"), 30000, today, km);
    ASSERT_EQ(below.size(), 1);
    EXPECT_EQ(below.first().text,
              QStringLiteral("You entered an odometer reading significantly less than the current odometer reading. "
                             "Is this correct?"));
    EXPECT_EQ(mileageUpdateChecks(QStringLiteral("31500"), 30000, km).size(), 0);
    const QList<UpdateCheck> above = mileageUpdateChecks(QStringLiteral("31501"), 30000, km);
    ASSERT_EQ(above.size(), 1);
    EXPECT_EQ(above.first().text,
              QStringLiteral("You entered a substantially higher odometer reading. Is this correct?"));
    EXPECT_EQ(mileageUpdateChecks(QString(), 30000, km).first().text,
              QStringLiteral("Error. Please enter the new odometer reading."));
}
