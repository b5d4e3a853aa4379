/*
 * Builds the About window: the program's title, version, description and disclaimer, plus a
 * language picker that stores the owner's choice for the next start. The constructor lays out the
 * widgets and connects the picker. load() fills the version, selects the stored language and
 * clears the note, then grows the window so the wrapped text fits.
 */
#include "gui/app/aboutdialog.h"

#include "gui/widgets/controls.h"
#include "core/app/language.h"
#include "core/version.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

AboutDialog::AboutDialog() : ui::Form(QStringLiteral("frmAbout"))
{
    setWindowTitle(tr("About Torvane"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    resize(ui::twipsSize(5895, 3645));

    auto *icon = ui::makeImage(this, QStringLiteral("picIcon"));
    icon->setFixedSize(48, 48);
    icon->setAccessibleName(tr("Torvane logo"));
    // Loaded from the Qt resource path, not from disk.
    ui::LoadPicture(icon, QStringLiteral(":/torvane/torvane.png"));
    auto *title = ui::makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Torvane"));
    ui::setFont(title, 9.75, true);
    lblVersion = ui::makeLabel(this, QStringLiteral("lblVersion"), QString());
    auto *description = ui::makeLabel(
        this, QStringLiteral("lblDescription"),
        tr("A comprehensive, customizable, easy to use,  auto maintenance software system. "
           "Helps you maintain your vehicle so that you can keep it running (almost) forever."));
    auto *line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1(1)"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    auto *line0 = new QFrame(this);
    line0->setObjectName(QStringLiteral("Line1(0)"));
    // Zero height: this frame takes a grid row but draws nothing.
    line0->setFixedHeight(0);
    auto *disclaimer = ui::makeLabel(
        this, QStringLiteral("lblDisclaimer"),
        tr("Warning: Not responsible for suitability of this program for its intended application ..."));
    // The language is chosen here and kept in the owner's settings; the
    // screens already open keep theirs, so the choice counts from the next
    // start and says so.
    auto *languageCaption = ui::makeLabel(this, QStringLiteral("lblLanguage"), tr("Language:"));
    cboLanguage = ui::makeDropDown(this, QStringLiteral("cboLanguage"));
    // Named before its rows come: a screen reader says the name, not the row.
    cboLanguage->setAccessibleName(tr("Language"));
    for (const app::LanguageChoice choice : {app::LanguageChoice::System, app::LanguageChoice::English,
                                             app::LanguageChoice::German, app::LanguageChoice::French})
        cboLanguage->addItem(app::languageChoiceName(choice), app::languageCode(choice));
    languageCaption->setBuddy(cboLanguage);
    lblLanguageNote = ui::makeLabel(this, QStringLiteral("lblLanguageNote"), QString());
    lblLanguageNote->setWordWrap(true);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(languageCaption);
    languageRow->addWidget(cboLanguage, 1);

    auto *ok = ui::makeButton(this, QStringLiteral("cmdOK"), tr("OK"));
    // OK is both the default and the cancel button.
    ui::setDefaultAndCancel(this, ok, ok);

    auto *grid = new QGridLayout(this);
    // The icon spans the title and version rows, while the rule, language row and note span all
    // three columns.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(description, 2, 1);
    grid->addWidget(line1, 3, 0, 1, 3);
    grid->addWidget(line0, 4, 0, 1, 3);
    grid->addLayout(languageRow, 5, 0, 1, 3);
    grid->addWidget(lblLanguageNote, 6, 0, 1, 3);
    grid->addWidget(disclaimer, 7, 0, 1, 2);
    grid->addWidget(ok, 7, 2);
    grid->setColumnStretch(1, 1);
    connect(ok, &QPushButton::clicked, this, [this] { ui::Unload(this); });
    // activated fires only on the owner's pick, not on setCurrentIndex, so load() selecting a row
    // stores nothing.
    connect(cboLanguage, &QComboBox::activated, this, [this](int index) {
        const std::optional<app::LanguageChoice> choice =
            app::languageChoiceFromCode(cboLanguage->itemData(index).toString());
        // An unknown code, or the language already stored, changes nothing and leaves the note as
        // it is.
        if (!choice || *choice == app::chosenLanguage())
            return;
        app::storeLanguageChoice(*choice);
        lblLanguageNote->setText(tr("The language changes when Torvane starts again."));
    });
}

void AboutDialog::load()
{
    lblVersion->setText(tr("Version %1").arg(ui::versionNumber()));
    // Selected by code; findData gives -1 for a code not in the list, and then no row is chosen.
    cboLanguage->setCurrentIndex(cboLanguage->findData(app::languageCode(app::chosenLanguage())));
    // Cleared on each load, so a note from an earlier change does not greet a later opening.
    lblLanguageNote->clear();
    // The wrapped texts whole at the window's width, in any language.
    if (layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}
