/*
 * Builds the frameless splash window (program name, version, a built-in picture and the motto,
 * laid out in a grid inside one frame) and hands over to the program's first selection screen when
 * the splash is unloaded. StartProgram shows it, refreshes it so it is painted, and unloads it
 * straight away, so the unload hook below is what moves the program on.
 */
#include "gui/app/splashscreen.h"

#include "gui/app/selectionwindow.h"
#include "gui/widgets/controls.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

SplashScreen::SplashScreen() : ui::Form(QStringLiteral("frmTorvaneSplash"))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Sized in twips and converted by the ui helpers, as are the picture's bounds below.
    resize(ui::twipsSize(7485, 4740));

    auto *frame = ui::makeFrame(this, QStringLiteral("fraMainFrame"), QString());
    auto *name = ui::makeLabel(frame, QStringLiteral("lblswname"), QStringLiteral("Torvane"));
    ui::setFont(name, 24, true);
    ui::setForeColor(name, 0xC00000);
    auto *version = ui::makeLabel(frame, QStringLiteral("lblVersion"), tr("Version %1").arg(ui::versionNumber()));
    ui::setFont(version, 12, true);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *image = ui::makeImage(frame, QStringLiteral("Image1"));
    image->setFixedSize(ui::twips(2400), ui::twips(1800));
    // Built into the program; without it the splash still shows its texts.
    ui::LoadPicture(image, QStringLiteral(":/torvane/splash.bmp"));
    auto *motto = ui::makeLabel(frame, QStringLiteral("Label2"),
                                tr("Keep your car running forever! (almost)"));
    ui::setFont(motto, 8.25, true);

    // The name spans both columns on top, the picture sits at the left over rows one and two and
    // keeps to their bottom, the version fills the right of row two, and the motto runs across row
    // three.
    auto *grid = new QGridLayout(frame);
    grid->addWidget(name, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(image, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(version, 2, 1);
    grid->addWidget(motto, 3, 0, 1, 2);
    auto *outer = new QGridLayout(this);
    outer->addWidget(frame);
}

// Runs as StartProgram unloads the splash, so the selection screen follows the splash at once.
void SplashScreen::unloading()
{
    // The program's state starts with its first selection screen.
    SelectionWindow::showScreen(std::make_shared<app::ProgramState>());
}
