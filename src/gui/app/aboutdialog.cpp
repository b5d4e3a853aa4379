#include "gui/app/aboutdialog.h"

#include "gui/widgets/controls.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

AboutDialog::AboutDialog() : ui::Form(QStringLiteral("frmAbout"))
{
    setWindowTitle(QStringLiteral("About Torvane"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    resize(ui::twipsSize(5895, 3645));

    auto *icon = ui::makeImage(this, QStringLiteral("picIcon"));
    icon->setFixedSize(48, 48);
    icon->setAccessibleName(QStringLiteral("Torvane logo"));
    ui::LoadPicture(icon, QStringLiteral(":/torvane/torvane.png"));
    auto *title = ui::makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Torvane"));
    ui::setFont(title, 9.75, true);
    lblVersion = ui::makeLabel(this, QStringLiteral("lblVersion"), QString());
    auto *description = ui::makeLabel(
        this, QStringLiteral("lblDescription"),
        QStringLiteral("A comprehensive, customizable, easy to use,  auto maintenance software system. "
                       "Helps you maintain your vehicle so that you can keep it running (almost) forever."));
    auto *line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1(1)"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    auto *line0 = new QFrame(this);
    line0->setObjectName(QStringLiteral("Line1(0)"));
    line0->setFixedHeight(0);
    auto *disclaimer = ui::makeLabel(
        this, QStringLiteral("lblDisclaimer"),
        QStringLiteral("Warning: Not responsible for suitability of this program for its intended application ..."));
    auto *ok = ui::makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // OK is both the default and the cancel button.
    ui::setDefaultAndCancel(this, ok, ok);

    auto *grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(description, 2, 1);
    grid->addWidget(line1, 3, 0, 1, 3);
    grid->addWidget(line0, 4, 0, 1, 3);
    grid->addWidget(disclaimer, 5, 0, 1, 2);
    grid->addWidget(ok, 5, 2);
    grid->setColumnStretch(1, 1);
    connect(ok, &QPushButton::clicked, this, [this] { ui::Unload(this); });
}

void AboutDialog::load()
{
    lblVersion->setText(ui::versionText());
}
