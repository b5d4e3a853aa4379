#include "gui/app/helpviewer.h"

#include "core/app/selection.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QString helpFile, const store::VehicleUnits &units)
    : ui::Form(QStringLiteral("frmhelp")), m_helpFile(std::move(helpFile)), m_units(units)
{
    setWindowTitle(ui::programCaption() + QStringLiteral(" Help"));
    resize(ui::twipsSize(8475, 6180));
    auto *frame = ui::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Torvane -- HELP"));
    lsthelp = ui::makeListBox(frame, QStringLiteral("lsthelp"));
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(lsthelp);
    auto *close = ui::makeButton(this, QStringLiteral("btnclosehelp"), QStringLiteral("Exit Help"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addWidget(close, 0, Qt::AlignHCenter);
    lsthelp->setAccessibleName(frame->title());
    connect(close, &QPushButton::clicked, this, [this] { ui::Unload(this); });
    // No default button; Escape leaves as "Exit Help" does.
    ui::setDefaultAndCancel(this, nullptr, close);
}

void HelpViewer::load()
{
    QStringList rows;
    const bool ok = app::readHelpRows(m_helpFile, rows);
    // The files are written in miles and US gallons, as the screens are.
    for (QString &row : rows)
        row = store::inUnitsOrAsWritten(row, m_units);
    lsthelp->addItems(rows);
    if (!ok)
        ui::showMessage(QStringLiteral("Error: could not find or open help file."), ui::Critical);
}
