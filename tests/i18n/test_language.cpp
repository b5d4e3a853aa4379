// The language Torvane speaks: the owner's choice, else the desktop's when
// Torvane speaks it, else English; and the translators it installs.
#include "core/app/language.h"
#include "core/platform/dates.h"
#include "gui/app/aboutdialog.h"
#include "gui/widgets/forms.h"
#include "testsupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

using app::LanguageChoice;

TEST(Language, spokenIsTheChoiceOrTheFirstOfTheDesktopsThatTorvaneSpeaks)
{
    const struct {
        LanguageChoice choice;
        QStringList desktop;
        const char *spoken;
    } cases[] = {
        {LanguageChoice::System, {QStringLiteral("de-DE"), QStringLiteral("en-US")}, "de"},
        {LanguageChoice::System, {QStringLiteral("fr_CA")}, "fr"},
        {LanguageChoice::System, {QStringLiteral("pt-BR"), QStringLiteral("fr-FR"), QStringLiteral("de")}, "fr"},
        {LanguageChoice::System, {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, "en"},
        {LanguageChoice::System, {QStringLiteral("C")}, "en"},
        {LanguageChoice::System, {}, "en"},
        // An owner who chose keeps the choice whatever the desktop says.
        {LanguageChoice::English, {QStringLiteral("de-DE")}, "en"},
        {LanguageChoice::French, {QStringLiteral("de-DE")}, "fr"},
        {LanguageChoice::German, {}, "de"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::spokenLanguage(c.choice, c.desktop), QLatin1String(c.spoken)) << c.desktop.join(u',').toStdString();
}

class LanguageSetting : public testsupport::WorkDirTest {
protected:
    void TearDown() override
    {
        // Translators installed by a test go with it.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            delete t;
        WorkDirTest::TearDown();
    }
};

// The choice lives in the user's settings, never in the data folder that
// travels to other computers; what is not a known choice reads as none.
TEST_F(LanguageSetting, theChoiceIsKeptInTheUsersSettings)
{
    EXPECT_EQ(app::chosenLanguage(), LanguageChoice::System);
    app::storeLanguageChoice(LanguageChoice::French);
    EXPECT_EQ(app::chosenLanguage(), LanguageChoice::French);
    EXPECT_TRUE(QDir(QStringLiteral("TVNDATA")).isEmpty());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvane"), QStringLiteral("Torvane"));
    EXPECT_EQ(settings.value(QStringLiteral("Interface/Language")).toString(), QStringLiteral("fr"));
    settings.setValue(QStringLiteral("Interface/Language"), QStringLiteral("klingon"));
    settings.sync();
    EXPECT_EQ(app::chosenLanguage(), LanguageChoice::System);

    for (const LanguageChoice c : {LanguageChoice::System, LanguageChoice::English, LanguageChoice::German,
                                   LanguageChoice::French})
        EXPECT_EQ(app::languageChoiceFromCode(app::languageCode(c)), c);
    EXPECT_FALSE(app::languageChoiceFromCode(QStringLiteral("DE")));
}

// English installs nothing; German installs Torvane's translation and Qt's,
// so that message boxes' own buttons speak it too.
TEST_F(LanguageSetting, translatorsFollowTheChoice)
{
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    app::storeLanguageChoice(LanguageChoice::English);
    EXPECT_EQ(app::loadTranslations(*QCoreApplication::instance()), QStringLiteral("en"));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));

    app::storeLanguageChoice(LanguageChoice::German);
    EXPECT_EQ(app::loadTranslations(*QCoreApplication::instance()), QStringLiteral("de"));
    QStringList loaded;
    for (const QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        loaded << t->filePath();
    EXPECT_TRUE(loaded.contains(QStringLiteral(":/i18n/torvane_de.qm"))) << loaded.join(u' ').toStdString();
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (QFile::exists(qtbase)) {
        EXPECT_EQ(qtCancel(), QStringLiteral("Abbrechen"));
    }
}

// Where the day comes first, every text that names the typed date form
// names the form the date boxes show and read, in the translation's letters.
TEST_F(LanguageSetting, theTypedDateFormIsNamedInTheOrderItIsRead)
{
    const struct {
        const char *context;
        const char *text;
    } texts[] = {
        {"FuelUpDialog", "Enter date (mm-dd-yy):"},
        {"FuelUpDialog", "Error. You entered the date in an invalid format. Use mm-dd-yy format."},
        {"MaintenanceEntryDialog", "Error. You entered the date in an invalid format. Use mm-dd-yy."},
        {"UpdateChecks", "Invalid Input -- The service date is not a valid date. Use mm-dd-yy format."},
    };
    const struct {
        LanguageChoice choice;
        const char *dayFirst;
    } languages[] = {{LanguageChoice::German, "TT.MM.JJJJ"}, {LanguageChoice::French, "jj/mm/aaaa"}};
    for (const auto &l : languages) {
        app::storeLanguageChoice(l.choice);
        const QString language = app::loadTranslations(*QCoreApplication::instance());
        ui::setShortDateFormat(QLocale(language).dateFormat(QLocale::ShortFormat));
        ASSERT_TRUE(ui::dayFirst()) << language.toStdString();
        for (const auto &t : texts) {
            const QString shown = ui::inDateOrder(QCoreApplication::translate(t.context, t.text));
            EXPECT_TRUE(shown.contains(QLatin1String(l.dayFirst))) << shown.toStdString();
        }
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            delete t;
    }
}

// The About box shows the stored choice, stores a new one and says that it
// counts from the next start.
TEST_F(LanguageSetting, theAboutBoxChoosesForTheNextStart)
{
    app::storeLanguageChoice(LanguageChoice::French);
    ui::Form *about = ui::Show(new AboutDialog);
    ASSERT_NE(about, nullptr);
    auto *box = about->findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    auto *note = about->findChild<QLabel *>(QStringLiteral("lblLanguageNote"));
    ASSERT_TRUE(box && note);
    EXPECT_EQ(box->currentData().toString(), QStringLiteral("fr"));
    EXPECT_EQ(note->text(), QString());

    const int english = box->findData(QStringLiteral("en"));
    box->setCurrentIndex(english);
    emit box->activated(english);
    EXPECT_EQ(app::chosenLanguage(), LanguageChoice::English);
    EXPECT_EQ(note->text(), QStringLiteral("The language changes when Torvane starts again."));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).isEmpty())
        << "nothing is loaded before the next start";
    ui::End();
    processEvents();
    ui::resetProgramEnded();
}

} // namespace
