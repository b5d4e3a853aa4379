#pragma once
// A working folder holding one registered vehicle with a schedule of
// overdue, due, due-soon and not-due items, a fuel log and a maintenance log.
#include "testsupport.h"

#include "core/fuel/fuellogfile.h"
#include "gui/status/vehiclewindow.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace statustest {

class StatusFormTest : public testsupport::WorkDirTest {
protected:
    const QString kCar = QStringLiteral("Bob's Bomber LX");
    const QString kStem = QStringLiteral("Bob'r LX");
    const QString kFatal =
        QStringLiteral("Fatal Error: Needed files are probably missing. You may need to restore from a backup.");

    void SetUp() override
    {
        testsupport::WorkDirTest::SetUp();
        for (const char *picture : {"go!.bmp", "slow.bmp", "stop.bmp", "mybomb.bmp"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromLatin1(picture),
                                    QString::fromLatin1(picture)));

        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            store::ServiceItem &item = schedule[n];
            item.ItemNo = qint16(n);
            item.setDescription(QStringLiteral("Service item %1").arg(n));
            item.MileInterval = 5000;
            item.MonthInterval = 6;
            item.LastMileage = 1000;
            item.LastDate = QDate(2020, 1, 1);
        }
        // Today is 13 December 2026 and the car has run 30000 miles.
        setItem(1, 26000, 3000, QDate(2026, 9, 13), 3);  // overdue by mileage, due by date
        setItem(2, 27000, 3000, QDate(2026, 6, 1), 12);  // due by mileage, not due by date
        setItem(3, 20000, 10600, QDate(2026, 7, 10), 6); // due soon both ways
        setItem(14, 0, 50000, QDate(2026, 1, 1), 0);     // mileage only, not due
        setItem(12, 0, 0, QDate(2024, 10, 1), 24);       // date only, overdue
        setItem(15, 0, 0, QDate(2026, 1, 1), 36);        // date only, not due
    }

    void setItem(int n, qint32 lastMileage, qint32 mileInterval, const QDate &lastDate, qint16 months)
    {
        store::ServiceItem &item = schedule[n];
        item.Enabled = 1;
        item.LastMileage = lastMileage;
        item.MileInterval = mileInterval;
        item.LastDate = lastDate;
        item.MonthInterval = months;
    }

    void writeVehicle(const QString &mileage = QStringLiteral("30000"), bool gas = true, bool maint = true)
    {
        QList<store::VehicleRecord> registry = {
            {QStringLiteral("2001"), QStringLiteral("Other car one"), QStringLiteral("5000"), QStringLiteral("NO"),
             QStringLiteral("NO"), QStringLiteral("Othe one"), QDate(2026, 1, 1)},
            {QStringLiteral("1999"), kCar, mileage, gas ? QStringLiteral("YES") : QStringLiteral("NO"),
             maint ? QStringLiteral("YES") : QStringLiteral("NO"), kStem, QDate(2026, 11, 2)},
            {QStringLiteral("2010"), QStringLiteral("Other car two"), QStringLiteral("7000"), QStringLiteral("NO"),
             QStringLiteral("NO"), QStringLiteral("Othe two"), QDate(2026, 2, 2)},
        };
        ASSERT_TRUE(store::WriteRegistry(registry));
        ASSERT_TRUE(store::writeScheduleFile(kStem, schedule));
        if (gas) {
            // Twelve records 300 miles apart; the later fill-ups run further
            // on a gallon (12, then 10, then 8 gallons).
            const double mpg[] = {0, 25, 25, 25, 25, 25, 25, 30, 30, 30, 37.5, 37.5};
            QList<fuel::FuelRecord> log;
            for (int i = 0; i < 12; ++i)
                log.append({QDate(2026, 1, 1).addDays(7 * i), 26700 + 300 * i, i == 0 ? 0.0f : float(300 / mpg[i]),
                            float(mpg[i])});
            ASSERT_TRUE(fuel::rewriteFuelLog(kStem, log));
        }
        if (maint)
            writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2026-01-01#,\"Maintenance log started\",26700\r\n");
    }

    // The vehicle's main screen as the selection screen opens it. The
    // selection screen it brings back is counted, and a plain form stands in
    // for it, so that the program goes on as it would.
    VehicleWindow *openMain()
    {
        return VehicleWindow::open(1999, kCar, [this] {
            ++m_selectionShown;
            if (!ui::Find(QStringLiteral("frmSelectCar")))
                ui::Show(new ui::Form(QStringLiteral("frmSelectCar")));
        });
    }
    static VehicleWindow *mainScreen() { return ui::FindAs<VehicleWindow>(); }

    template <class T> static T *child(QWidget *form, const char *name)
    {
        return form ? form->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    static QString caption(QWidget *form, const char *name)
    {
        auto *l = child<QLabel>(form, name);
        return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    static QStringList rows(QWidget *form, const char *list)
    {
        QStringList out;
        if (auto *l = child<QListWidget>(form, list))
            for (int i = 0; i < l->count(); ++i)
                out << l->item(i)->text();
        return out;
    }
    QString description(int n) const { return schedule[n].Description; }

    store::Schedule schedule;
    int m_selectionShown = 0;
};

} // namespace statustest
