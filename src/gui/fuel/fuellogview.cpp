#include "gui/fuel/fuellogview.h"

#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "core/fuel/fuelchart.h"
#include "core/fuel/fuelsummary.h"
#include "core/store/money.h"
#include "core/store/changes.h"
#include "core/store/units.h"
#include "gui/transfer/importpreviewdialog.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/printer.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/procedures.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kFormat = "<DATE        |<MILEAGE  |<GALLONS|<MPG   |<FILL                 |PRICE     |TOTAL     ";
constexpr int kColumns = 7;

bool usGallons(const store::VehicleUnits &units)
{
    return units.system == store::UnitSystem::MilesUsGallons;
}

QString loadError(const store::VehicleUnits &units)
{
    return usGallons(units)
        ? QCoreApplication::translate("FuelLogView",
                                      "Fatal Error: Unable to open gas file. You may need to restore from backup.")
        : QCoreApplication::translate("FuelLogView",
                                      "Fatal Error: Unable to open fuel log file. You may need to restore from backup.");
}

QString notReadWholeError(const store::VehicleUnits &units)
{
    return usGallons(units)
        ? QCoreApplication::translate("FuelLogView", "Error: The gas log was not read completely, so no entry can be "
                                                     "deleted. You may need to restore from backup.")
        : QCoreApplication::translate("FuelLogView", "Error: The fuel log was not read completely, so no entry can be "
                                                     "deleted. You may need to restore from backup.");
}

QStringList gridHeadings(const store::VehicleUnits &units)
{
    return {QCoreApplication::translate("FuelLogView", "DATE"),
            store::byUnits(units, QCoreApplication::translate("FuelLogView", "MILEAGE"),
                           QCoreApplication::translate("FuelLogView", "ODOMETER")),
            store::byUnits(units, QCoreApplication::translate("FuelLogView", "GALLONS"),
                           QCoreApplication::translate("FuelLogView", "IMP GAL"),
                           QCoreApplication::translate("FuelLogView", "LITRES"),
                           QCoreApplication::translate("FuelLogView", "LITRES")),
            store::economyUnit(units),
            QCoreApplication::translate("FuelLogView", "FILL"),
            QCoreApplication::translate("FuelLogView", "PRICE"),
            QCoreApplication::translate("FuelLogView", "TOTAL")};
}

QString tooFewFuelUpsText(const store::VehicleUnits &units)
{
    return store::byUnits(
        units,
        QCoreApplication::translate("FuelLogView", "The chart of miles per gallon needs at least two fuel-ups."),
        QCoreApplication::translate("FuelLogView",
                                    "The chart of miles per imperial gallon needs at least two fuel-ups."),
        QCoreApplication::translate("FuelLogView", "The chart of litres per 100 km needs at least two fuel-ups."),
        QCoreApplication::translate("FuelLogView", "The chart of kilometres per litre needs at least two fuel-ups."));
}

QString tooFewStretchesText(const store::VehicleUnits &units)
{
    return store::byUnits(
        units,
        QCoreApplication::translate("FuelLogView", "The chart of miles per gallon needs two stretches measured from a "
                                                   "full tank to the next full tank, with no fill-up missed."),
        QCoreApplication::translate("FuelLogView", "The chart of miles per imperial gallon needs two stretches "
                                                   "measured from a full tank to the next full tank, with no fill-up "
                                                   "missed."),
        QCoreApplication::translate("FuelLogView", "The chart of litres per 100 km needs two stretches measured from "
                                                   "a full tank to the next full tank, with no fill-up missed."),
        QCoreApplication::translate("FuelLogView", "The chart of kilometres per litre needs two stretches measured "
                                                   "from a full tank to the next full tank, with no fill-up missed."));
}

// Colours of the main screen's gas mileage figures: purple for a fuel-up's
// mileage, blue for the average.
const QColor kPointColour(0xC0, 0x00, 0xC0);
const QColor kAverageColour(0x00, 0x00, 0xFF);
const QColor kEarlierColour(0xE0, 0x80, 0x00);
const QColor kLaterColour(0x00, 0x80, 0x40);

ui::Chart::Series levelLine(const QString &name, const status::ChartLevel &level, const QColor &colour,
                            Qt::PenStyle style)
{
    return {name, colour, {{level.fromMileage, level.mpg}, {level.toMileage, level.mpg}}, 2, style};
}

QString chartSummary(const status::FuelChartSeries &s, const store::VehicleUnits &units)
{
    const int n = int(s.points.size());
    QString text =
        store::byUnits(units,
                       QCoreApplication::translate("FuelLogView", "Miles per gallon of %n fuel-ups from %1 to %2 miles",
                                                   nullptr, n),
                       QCoreApplication::translate("FuelLogView",
                                                   "Miles per imperial gallon of %n fuel-ups from %1 to %2 miles",
                                                   nullptr, n),
                       QCoreApplication::translate("FuelLogView",
                                                   "Litres per 100 km of %n fuel-ups from %1 to %2 kilometres",
                                                   nullptr, n),
                       QCoreApplication::translate("FuelLogView",
                                                   "Kilometres per litre of %n fuel-ups from %1 to %2 kilometres",
                                                   nullptr, n))
            .arg(qint64(s.points.first().x()))
            .arg(qint64(s.points.last().x()));
    if (s.hasAverage)
        text += QCoreApplication::translate("FuelLogView", "; average %1").arg(fuel::economyFigureText(s.average.mpg));
    if (s.hasHalves)
        text += QCoreApplication::translate("FuelLogView", "; earlier half %1, later half %2")
                    .arg(fuel::economyFigureText(s.earlierHalf.mpg), fuel::economyFigureText(s.laterHalf.mpg));
    return QCoreApplication::translate("FuelLogView", "%1.", "the chart's description, ended").arg(text);
}

// A fill-up's facts as the grid and the report show them; the baseline
// holds no fuel and has none.
struct FactCells {
    QString fill, price, total;
};
FactCells factCells(const fuel::FuelRecord &r, const fuel::FillFacts &f)
{
    if (r.Gallons == 0)
        return {};
    QString fill = f.full ? QCoreApplication::translate("FuelLogView", "Full")
                          : QCoreApplication::translate("FuelLogView", "Partial");
    if (f.missedBefore)
        fill = QCoreApplication::translate("FuelLogView", "%1 (missed before)", "a fill-up's kind").arg(fill);
    return {fill, f.price ? store::formatUnitPrice(*f.price) : QString(),
            f.total ? store::formatMoney(*f.total) : QString()};
}

// The unit after the report's average, where the caption does not say it.
QString averageUnit(const store::VehicleUnits &units)
{
    return units.system == store::UnitSystem::MilesUsGallons ? QString()
                                                               : u' ' + store::economyUnit(units);
}


} // namespace

FuelLogView::FuelLogView(std::shared_ptr<status::Vehicle> vehicle)
    : ui::LogViewer(QStringLiteral("frmviewgas"),
                    {tr("Fuel Usage Log"), tr("Print Fuel Usage Log"), QStringLiteral("grdfuel"),
                     QString::fromLatin1(kFormat), gridHeadings(vehicle->current().Units),
                     loadError(vehicle->current().Units), notReadWholeError(vehicle->current().Units),
                     fuel::fuelLogWords(vehicle->current().Units)}),
      m_vehicle(std::move(vehicle))
{
    setWindowTitle(ui::taskCaption(tr("Fuel Usage Log"), m_vehicle->current().Description));
    // Room for the chart beside the grid.
    resize(ui::twipsSize(12600, 6300));

    chtfuel = new ui::Chart(this);
    chtfuel->setObjectName(QStringLiteral("chtfuel"));
    // A picture: read through its description, never a stop of the Tab key.
    chtfuel->setFocusPolicy(Qt::NoFocus);
    chtfuel->setAccessibleName(tr("Fuel economy chart"));
    chtfuel->setMinimumSize(ui::twips(5400), ui::twips(3600));
    // The key's colours are the chart's, which follow the palette.
    connect(chtfuel, &ui::Chart::coloursChanged, this, &FuelLogView::showChartKey);
    lblnochart = ui::makeLabel(this, QStringLiteral("lblnochart"), tooFewFuelUpsText(m_vehicle->current().Units));
    lblnochart->setAlignment(Qt::AlignCenter);
    lblnochart->setMinimumWidth(ui::twips(5400));
    // The chart's key below it, as a text that wraps: the chart's own
    // legend cuts its entries short in a narrow window or a longer language.
    lblchartkey = ui::makeLabel(this, QStringLiteral("lblchartkey"), QString());
    lblchartkey->setTextFormat(Qt::RichText);
    auto *chartColumn = new QVBoxLayout;
    chartColumn->addWidget(chtfuel, 1);
    chartColumn->addWidget(lblchartkey);
    body()->addLayout(chartColumn, 1);
    body()->addWidget(lblnochart, 1);
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) {
        if ((parts & status::Vehicle::FuelLog) && !m_deleting)
            showWholeLog();
    });
}

void FuelLogView::showWholeLog()
{
    showLog(fuel::readFuelLog(m_vehicle->current().FileStem, -1));
}

void FuelLogView::showLog(const fuel::FuelLogRead &log)
{
    QTableView *grdfuel = grid();
    m_fuelRows = log.records;
    m_fuelFacts.clear();
    m_rowEconomy.clear();
    setRows(int(log.records.size()), log.complete);
    if (log.complete) {
        fuel::sortByMileage(m_fuelRows);
        // Unreadable facts leave every fill-up a full tank, as logs always were.
        m_fuelFacts = fuel::fillFactsOf(m_vehicle->current().FileStem, m_fuelRows).facts;
        fillRows();
    }
    rowsFilled();
    // The grid is as wide as its columns; the chart takes the rest.
    grdfuel->setFixedWidth(columnsWidth() + grdfuel->frameWidth() * 2
                           + grdfuel->verticalScrollBar()->sizeHint().width());
    showChart(log.complete ? m_fuelRows : QList<fuel::FuelRecord>(), m_fuelFacts);
    // A log grown while the window is open (an import, a fuel-up) may need
    // more room than the window was opened with.
    if (isVisible())
        ui::growToContents(this);
}

QList<std::optional<double>> FuelLogView::rowEconomy() const
{
    // The rows are in odometer order already; the economy says which row is which.
    const fuel::FuelEconomy economy = fuel::fuelEconomy(m_fuelRows, m_fuelFacts);
    QList<std::optional<double>> figures(m_fuelRows.size());
    for (qsizetype i = 0; i < economy.order.size(); ++i)
        figures[economy.order.at(i)] = economy.rowEconomy.at(i);
    return figures;
}

void FuelLogView::fillRows()
{
    m_rowEconomy = rowEconomy();
}

QString FuelLogView::cellText(int row, int column) const
{
    // A log not read whole shows its rows empty.
    if (!logComplete() || row < 0 || row >= m_fuelRows.size())
        return {};
    const fuel::FuelRecord &r = m_fuelRows.at(row);
    switch (column) {
    case 0:
        return ui::formatShortDate(r.FuelDate);
    case 1:
        return QString::number(r.Mileage);
    case 2:
        return fuel::volumeText(r.Gallons);
    case 3: {
        // A fill-up without a figure of its own shows none, never 0.
        const std::optional<double> figure = m_rowEconomy.value(row);
        return fuel::economyText(figure, m_vehicle->current().Units);
    }
    case 4:
        return factCells(r, m_fuelFacts.value(row)).fill;
    case 5:
        return factCells(r, m_fuelFacts.value(row)).price;
    case 6:
        return factCells(r, m_fuelFacts.value(row)).total;
    default:
        return {};
    }
}

void FuelLogView::showChart(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts)
{
    const store::VehicleUnits units = m_vehicle->current().Units;
    const status::FuelChartSeries s = status::fuelChartSeries(fileOrder, facts, units);
    chtfuel->setVisible(s.enough);
    lblchartkey->setVisible(s.enough);
    lblnochart->setVisible(!s.enough);
    if (!s.enough) {
        // Fill-ups enough, yet fewer than two stretches measured from a full
        // tank to the next: say so, not that fill-ups are missing.
        const auto fillUps = std::count_if(fileOrder.begin(), fileOrder.end(),
                                           [](const fuel::FuelRecord &r) { return r.Gallons > 0; });
        lblnochart->setText(fillUps < 2 ? tooFewFuelUpsText(units) : tooFewStretchesText(units));
        chtfuel->setAccessibleDescription(QString());
        return;
    }

    chtfuel->setTitle(store::byUnits(units, tr("Gas Mileage"), tr("Economy"), tr("Fuel Use"), tr("Economy")));
    // The axes' figures in the owner's number form, as every other figure;
    // odometer readings without group separators, as the program shows them
    // everywhere (with them, fewer labels fit).
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    chtfuel->setLocale(locale);

    QList<ui::Chart::Series> lines{{tr("Each fuel-up"), kPointColour, s.points, 1.5, Qt::SolidLine, true}};
    // The key gives each level's figure, written as the main screen writes it.
    if (s.hasAverage)
        lines << levelLine(tr("Average: %1").arg(fuel::economyFigureText(s.average.mpg)), s.average, kAverageColour,
                           Qt::DashLine);
    if (s.hasHalves) {
        lines << levelLine(tr("Earlier half: %1").arg(fuel::economyFigureText(s.earlierHalf.mpg)), s.earlierHalf,
                           kEarlierColour, Qt::SolidLine);
        lines << levelLine(tr("Later half: %1").arg(fuel::economyFigureText(s.laterHalf.mpg)), s.laterHalf,
                           kLaterColour, Qt::SolidLine);
    }

    const auto [low, high] = std::minmax_element(s.points.begin(), s.points.end(),
                                                 [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    // Fuel-ups at one reading still need a stretch of axis to stand on.
    const double from = s.points.first().x(), to = s.points.last().x();
    ui::Chart::Axis x = ui::Chart::Axis::nice(from, to > from ? to : from + 100);
    x.title = store::byUnits(units, tr("Odometer (miles)"), tr("Odometer (kilometres)"));
    x.decimals = 0;
    ui::Chart::Axis y = ui::Chart::Axis::nice(std::max(0.0, low->y() - 2), high->y() + 2);
    y.title = store::byUnits(units, tr("Miles per gallon"), tr("Miles per imperial gallon"), tr("Litres per 100 km"),
                             tr("Kilometres per litre"));
    chtfuel->setLines(lines, x, y);
    showChartKey();
    chtfuel->setAccessibleDescription(chartSummary(s, units));
}

void FuelLogView::showChartKey()
{
    QStringList key;
    for (const ui::Chart::Series &line : chtfuel->series())
        key << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                   .arg(chtfuel->drawnColour(line.colour).name(),
                        line.name.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
    lblchartkey->setText(key.join(QStringLiteral(" &nbsp; ")));
}

bool FuelLogView::mayDelete(int row)
{
    // The baseline the first fill-up counts from stays; a row that sorts
    // before it by mistake (an odometer of 0) may go.
    if (row - 1 != fuel::baselineRow(m_fuelRows))
        return true;
    ui::showMessage(tr("Error: You cannot delete the first record"), ui::Warning);
    return false;
}

bool FuelLogView::logUnchanged()
{
    const fuel::FuelLogRead now = fuel::readFuelLog(m_vehicle->current().FileStem, -1);
    QList<fuel::FuelRecord> rows = now.records;
    fuel::sortByMileage(rows);
    if (now.complete && rows == m_fuelRows)
        return true;
    showLog(now);
    return false;
}

bool FuelLogView::deleteEntry(int row, QString &failure)
{
    const QString stem = m_vehicle->current().FileStem;
    QList<fuel::FuelRecord> rows = m_fuelRows;
    QList<fuel::FillFacts> facts = m_fuelFacts;
    rows.removeAt(row - 1);
    if (row - 1 < facts.size())
        facts.removeAt(row - 1);
    // The log and each fill-up's facts go together, or neither changes;
    // every screen of the vehicle shows the figures without it.
    m_deleting = true;
    const store::ChangeResult written = m_vehicle->rewriteFuelLog(rows, facts);
    m_deleting = false;
    if (!written.done()) {
        failure = store::changeFailureMessage(tr("The deletion"), written);
        return false;
    }
    // The rewrite keeps 7 digits of each figure: what the file reads as now
    // is what the next deletion compares with.
    const fuel::FuelLogRead read = fuel::readFuelLog(stem, -1);
    if (read.complete && read.records.size() == rows.size())
        rows = read.records;
    m_fuelRows = rows;
    m_fuelFacts = facts;
    // The file now holds the rows in odometer order.
    showChart(m_fuelRows, m_fuelFacts);
    return true;
}

void FuelLogView::entryDeleted()
{
    // The figures of the fill-ups beside the one removed change with it.
    fillRows();
    rowsFilled();
}

void FuelLogView::printReport()
{
    const status::Vehicle &v = *m_vehicle;
    ui::Printer &p = ui::printer();
    if (!p.begin(tr("Torvane -- Fuel Usage Report -- %1").arg(m_vehicle->current().Description.trimmed())))
        return;
    p.setScaleTop(-2);
    p.setScaleLeft(-8);

    p.setFontSize(14);
    p.print();
    p.print(ui::PrintLine().text(tr("Torvane -- Fuel Usage Report: %1").arg(ui::formatShortDate(ui::today()))));
    // Whose log it is, on the page itself.
    p.print(ui::PrintLine().text(m_vehicle->current().Description));
    p.print();

    // A log with facts prints them beside its figures; one without prints
    // as it always did.
    const bool withFacts = std::any_of(m_fuelFacts.begin(), m_fuelFacts.end(),
                                       [](const fuel::FillFacts &f) { return !f.isDefault(); });
    p.setFontSize(12);
    ui::PrintLine header;
    const store::VehicleUnits &units = v.current().Units;
    header.text(tr("DATE")).zone()
        .text(store::byUnits(units, tr("MILEAGE"), tr("ODOMETER"))).zone()
        .text(store::byUnits(units, tr("GALS"), tr("IMP GAL"), tr("LITRES"), tr("LITRES"))).zone()
        .text(store::economyUnit(units));
    if (withFacts)
        header.zone().text(tr("FILL").leftJustified(2 * ui::kPrintZoneWidth - 1)).zone()
            .text(tr("PRICE")).zone()
            .text(tr("TOTAL"));
    p.print(header);
    p.print(ui::PrintLine().text(QString(withFacts ? 112 : 62, u'-')));
    const QList<std::optional<double>> economy = rowEconomy();
    for (int i = 1; i <= GridRow() && i <= m_fuelRows.size(); ++i) {
        const fuel::FuelRecord &r = m_fuelRows.at(i - 1);
        const std::optional<double> figure = economy.at(i - 1);
        ui::PrintLine line;
        line.text(ui::formatShortDate(r.FuelDate)).zone()
            .number(r.Mileage).zone()
            // The volume as typed, in a number's places.
            .text(QStringLiteral(" %1 ").arg(fuel::volumeText(r.Gallons))).zone()
            .text(fuel::economyText(figure, v.current().Units));
        if (withFacts) {
            const FactCells facts = factCells(r, m_fuelFacts.value(i - 1));
            line.zone().text(facts.fill.leftJustified(2 * ui::kPrintZoneWidth - 1)).zone()
                .text(facts.price).zone().text(facts.total);
        }
        p.print(line);
    }
    p.print();
    const std::optional<double> average = fuel::fuelEconomy(m_fuelRows, m_fuelFacts).average;
    p.print(ui::PrintLine().text(
        store::byUnits(units, tr("Average Gas Mileage: %1"), tr("Average Economy: %1"), tr("Average Fuel Use: %1"),
                       tr("Average Economy: %1"))
            .arg(average ? fuel::economyText(average, units) + averageUnit(units)
                         : status::notMeasuredText())));
    if (!p.endDoc())
        ui::showMessage(tr("Fatal Error: Unable to open fuel file, or printer is not ready or not available."),
                   ui::Critical);
}

void FuelLogView::exportLog()
{
    transfer::exportWithDialog(transfer::Table::Fuel, m_vehicle->current());
}

void FuelLogView::importLog()
{
    transfer::importWithDialog(this, transfer::LogKind::Fuel, m_vehicle->current().FileStem,
                               m_vehicle->current().Description, refresher());
}

void FuelLogView::undoImport()
{
    transfer::undoImportWithQuestion(transfer::LogKind::Fuel, m_vehicle->current().FileStem, refresher());
}

std::function<void()> FuelLogView::refresher() const
{
    // An import may raise the odometer too; every screen shows what it added
    // or what its undoing took back.
    return [vehicle = m_vehicle] { vehicle->refresh(status::Vehicle::FuelLog | status::Vehicle::Mileage, ui::today()); };
}
