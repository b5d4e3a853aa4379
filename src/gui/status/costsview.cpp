#include "gui/status/costsview.h"

#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"
#include "core/store/money.h"
#include "gui/transfer/importpreviewdialog.h"
#include "core/platform/clock.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/procedures.h"
#include "gui/widgets/printer.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The colours of the viewers' charts: purple for fuel, blue for the rest.
const QColor kFuelColour(0xC0, 0x00, 0xC0);
const QColor kMaintenanceColour(0x00, 0x00, 0xFF);

// A month as the chart's labels and its description name it.
QString monthName(const QDate &month, const char *format)
{
    return QLocale().toString(month, QString::fromLatin1(format));
}

QString chartSummary(const QList<status::CostMonth> &months)
{
    const auto highest = std::max_element(months.begin(), months.end(), [](const auto &a, const auto &b) {
        return a.fuel + a.maintenance < b.fuel + b.maintenance;
    });
    return QCoreApplication::translate("CostsView", "Money spent each month from %1 to %2; the most, %3, in %4.")
        .arg(monthName(months.first().month, "MMMM yyyy"), monthName(months.last().month, "MMMM yyyy"),
             store::formatMoney(highest->fuel + highest->maintenance), monthName(highest->month, "MMMM yyyy"));
}

// Some columns of the table as lines of text, each cell padded to its column.
void printColumns(ui::Printer &p, const status::CostTable &table, const QList<int> &columns)
{
    QList<qsizetype> widths;
    for (int c : columns) {
        qsizetype w = table.header.at(c).size();
        for (const QStringList &row : table.rows)
            w = std::max(w, row.at(c).size());
        widths << w + 2;
    }
    // A column with marked figures keeps the others' digits under theirs.
    const QString mark = status::incompleteMark();
    QList<bool> marked;
    for (int c : columns)
        marked << std::any_of(table.rows.begin(), table.rows.end(),
                              [&](const QStringList &row) { return row.at(c).endsWith(mark); });
    const auto line = [&](const QStringList &cells, bool header = false) {
        QString text;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QString cell = cells.at(columns.at(i));
            if (i > 0 && marked.at(i) && !header && !cell.isEmpty() && !cell.endsWith(mark))
                cell += QString(mark.size(), u' ');
            // Words and years to the left, figures to the right.
            text += i == 0 ? cell.leftJustified(widths.at(i)) : cell.rightJustified(widths.at(i));
        }
        return ui::PrintLine().text(text);
    };
    p.print(line(table.header, true));
    qsizetype total = 0;
    for (qsizetype w : widths)
        total += w;
    p.print(ui::PrintLine().text(QString(total, u'-')));
    for (const QStringList &row : table.rows)
        p.print(line(row));
}

} // namespace

CostsView::CostsView(std::shared_ptr<status::Vehicle> vehicle)
    : ui::Form(QStringLiteral("frmCosts")), m_vehicle(std::move(vehicle))
{
    setWindowTitle(ui::taskCaption(tr("Vehicle Costs"), m_vehicle->current().Description));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // As the log viewers: the program's name and the title above the
    // table, the chart beside it, the buttons below in the order of the
    // Tab key.
    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Torvane"));
    ui::setFont(label1, 18, true);
    ui::setTitleColour(label1, ui::TitleColour::Program);
    label1->setAlignment(Qt::AlignCenter);
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), tr("Vehicle Costs"));
    ui::setFont(label2, 12, true);
    ui::setTitleColour(label2, ui::TitleColour::Heading);
    label2->setAlignment(Qt::AlignCenter);
    auto *label3 = ui::makeLabel(this, QStringLiteral("Label3"), m_vehicle->current().Description);
    label3->setAlignment(Qt::AlignCenter);

    const status::CostTable empty = status::costTable({}, m_vehicle->current().Units);
    QStringList format;
    for (qsizetype c = 0; c < empty.header.size(); ++c)
        format << (c == 0 ? QStringLiteral("<") : QString()) + empty.header.at(c);
    grdcosts = ui::makeGrid(this, QStringLiteral("grdcosts"), format.join(u'|'));
    grdcosts->horizontalHeader()->setStretchLastSection(false);
    grdcosts->setAccessibleName(tr("Vehicle Costs"));
    label2->setBuddy(grdcosts);
    lblnote = ui::makeLabel(this, QStringLiteral("lblnote"), QString());
    lblnote->setWordWrap(true);

    chtcosts = new ui::Chart(this);
    chtcosts->setObjectName(QStringLiteral("chtcosts"));
    chtcosts->setLegendVisible(true);
    // A picture: read through its description, never a stop of the Tab key.
    chtcosts->setFocusPolicy(Qt::NoFocus);
    chtcosts->setAccessibleName(tr("Cost per month chart"));
    chtcosts->setMinimumSize(ui::twips(5400), ui::twips(3000));
    lblnochart = ui::makeLabel(this, QStringLiteral("lblnochart"),
                               tr("The chart of the money spent each month needs a fill-up with a price or a "
                                  "maintenance entry with a cost."));
    lblnochart->setAlignment(Qt::AlignCenter);
    lblnochart->setWordWrap(true);
    lblnochart->setMinimumSize(ui::twips(5400), ui::twips(3000));

    auto *print = m_printButton = ui::makeButton(this, QStringLiteral("Command1"), tr("Print Vehicle Costs"));
    auto *exportCosts = ui::makeButton(this, QStringLiteral("cmdExport"), tr("Export..."));
    auto *back = ui::makeButton(this, QStringLiteral("Command2"), tr("Return to Main Screen"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(exportCosts);
    buttons->addWidget(back);

    auto *left = new QVBoxLayout;
    left->addWidget(grdcosts, 1);
    left->addWidget(lblnote);
    // The chart under the table: ten columns and a chart beside them would
    // be wider than many screens.
    auto *body = new QVBoxLayout;
    body->addLayout(left, 0);
    body->addWidget(chtcosts, 1);
    body->addWidget(lblnochart, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(label3);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // "Return to Main Screen" is both the default and the cancel button.
    ui::setDefaultAndCancel(this, back, back);
    connect(print, &QPushButton::clicked, this, &CostsView::print);
    ui::setStandardKey(print, QKeySequence::Print);
    connect(exportCosts, &QPushButton::clicked, this, &CostsView::exportCosts);
    connect(back, &QPushButton::clicked, this, &CostsView::returnToVehicle);
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) {
        if (parts & (status::Vehicle::FuelLog | status::Vehicle::MaintenanceLog))
            showCosts();
    });
}

status::CostsRead CostsView::showCosts()
{
    const status::CostsRead read = status::readVehicleCosts(m_vehicle->current());
    m_read = read.complete;
    m_costs = read.complete ? read.costs : status::VehicleCosts();
    showTable();
    showChart();
    // Logs that were not read whole have no costs to print.
    m_printButton->setEnabled(m_read);
    return read;
}

void CostsView::load()
{
    const status::CostsRead read = showCosts();
    ui::makeResizable(this);
    if (!read.complete) {
        ui::showMessage(tr("Fatal Error: Unable to read the logs of this vehicle. You may need to restore from "
                           "backup.\n%1")
                       .arg(read.error),
                   ui::Critical);
        return;
    }
    if (m_vehicle->tellOnce(read.fuelFactsError))
        ui::showMessage(ui::withReason(fuel::unreadableFillFactsMessage(m_vehicle->current().Units), read.fuelFactsError),
                        ui::Warning);
    if (!read.maintFactsError.isEmpty())
        ui::showMessage(ui::withReason(maintlog::unreadableEntryFactsMessage(), read.maintFactsError), ui::Warning);
}

void CostsView::showTable()
{
    const status::CostTable table = status::costTable(m_costs, m_vehicle->current().Units);
    grdcosts->setRowCount(m_read ? int(table.rows.size()) : 0);
    for (int r = 0; r < grdcosts->rowCount(); ++r) {
        for (int c = 0; c < table.header.size(); ++c) {
            auto *item = new QTableWidgetItem(table.rows.at(r).at(c));
            item->setTextAlignment(Qt::Alignment(grdcosts->horizontalHeaderItem(c)->data(Qt::UserRole).toInt()));
            grdcosts->setItem(r, c, item);
        }
    }
    ui::fitGridColumns(grdcosts, grdcosts->rowCount());
    grdcosts->resizeColumnToContents(int(table.header.size()) - 1);
    // The table is as wide as its columns, but leaves the window room on a
    // small screen: it scrolls sideways there.
    const int whole = grdcosts->horizontalHeader()->length() + grdcosts->frameWidth() * 2;
    const int room = screen()->availableGeometry().width() - ui::twips(600);
    grdcosts->setMinimumWidth(std::min(whole, room));
    grdcosts->setMaximumWidth(whole);
    lblnote->setText(m_read ? status::costsNote(m_costs) : QString());
    lblnote->setVisible(!lblnote->text().isEmpty());
}

void CostsView::showChart()
{
    const QList<status::CostMonth> &months = m_costs.months;
    chtcosts->setVisible(!months.isEmpty());
    lblnochart->setVisible(months.isEmpty());
    if (months.isEmpty()) {
        chtcosts->setAccessibleDescription(QString());
        return;
    }

    ui::Chart::Series fuel{tr("Fuel"), kFuelColour, {}};
    ui::Chart::Series maintenance{tr("Maintenance"), kMaintenanceColour, {}};
    double highest = 0;
    for (qsizetype i = 0; i < months.size(); ++i) {
        const status::CostMonth &m = months.at(i);
        fuel.points << QPointF(double(i), m.fuel);
        maintenance.points << QPointF(double(i), m.maintenance);
        highest = std::max(highest, m.fuel + m.maintenance);
    }

    // A bar per month; a label per month for a year or less, the first and
    // each January with its year, so that "Dec" and "Jan" across a New Year
    // say which; else one label beneath each year's months.
    QList<ui::Chart::Category> labels;
    const bool byMonth = months.size() <= 12;
    for (int i = 0; i < int(months.size()); ++i) {
        const QDate &m = months.at(i).month;
        if (byMonth) {
            const bool withYear = i == 0 || m.month() == 1;
            labels << ui::Chart::Category{monthName(m, withYear ? "MMM yyyy" : "MMM"), i, i, withYear};
        } else if (labels.isEmpty() || labels.last().label != QString::number(m.year())) {
            labels << ui::Chart::Category{QString::number(m.year()), i, i};
        } else {
            labels.last().last = i;
        }
    }
    ui::Chart::Axis y = ui::Chart::Axis::nice(0, highest > 0 ? highest * 1.1 : 1);
    const QString currency = QLocale().currencySymbol();
    y.title = currency.isEmpty() ? tr("Cost") : tr("Cost (%1)").arg(currency);
    y.decimals = 0;

    chtcosts->setTitle(tr("Cost per Month"));
    // Amounts on the axis in the owner's number form, as in the table.
    chtcosts->setLocale(QLocale());
    chtcosts->setStackedBars({fuel, maintenance}, labels, y);
    chtcosts->setAccessibleDescription(chartSummary(months));
}

void CostsView::print()
{
    if (ui::showMessage(tr("Make sure printer is ready to print, then press OK"), ui::OkCancel) != ui::Ok)
        return;
    printReport();
}

void CostsView::printReport()
{
    const status::Vehicle &v = *m_vehicle;
    ui::Printer &p = ui::printer();
    if (!p.begin(tr("Torvane -- Vehicle Costs -- %1").arg(m_vehicle->current().Description.trimmed())))
        return;
    p.setScaleTop(-2);
    p.setScaleLeft(-8);

    p.setFontSize(14);
    p.print();
    p.print(ui::PrintLine().text(tr("Torvane -- Vehicle Costs: %1").arg(ui::formatShortDate(ui::today()))));
    p.print(ui::PrintLine().text(v.current().Description));
    p.print();

    // The money and the distance, then what it comes to per distance and
    // per volume: the table in two, each as wide as a page holds.
    p.setFontSize(12);
    const status::CostTable table = status::costTable(m_costs, v.current().Units);
    printColumns(p, table, {0, 1, 2, 3, 4});
    p.print();
    printColumns(p, table, {0, 5, 6, 7, 8, 9});
    const QString note = status::costsNote(m_costs);
    if (!note.isEmpty()) {
        p.print();
        p.print(ui::PrintLine().text(note));
    }
    if (!p.endDoc())
        ui::showMessage(tr("Fatal Error: Printer is not ready or not available."), ui::Critical);
}

void CostsView::exportCosts()
{
    transfer::exportWithDialog(transfer::Table::Costs, m_vehicle->current());
}

void CostsView::returnToVehicle()
{
    ui::Unload(this);
}
