/*
 * Maps the language setting between the enum, its code and its display name, keeps it in the
 * user's settings under Interface/Language, resolves System to a spoken language from the locale's
 * UI languages, and installs translators for it. Reading goes through languageChoiceFromCode,
 * which knows only the choices in kChoices, so an unknown or absent stored value reads as System.
 */
#include "core/app/language.h"

#include "core/platform/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

const QString kApp = QStringLiteral("Torvane");
const QString kSection = QStringLiteral("Interface");
const QString kKey = QStringLiteral("Language");

// The lookup list for languageChoiceFromCode: a choice absent here could be stored but never read
// back.
constexpr LanguageChoice kChoices[] = {LanguageChoice::System, LanguageChoice::English, LanguageChoice::German,
                                       LanguageChoice::French};

} // namespace

QString languageCode(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::English: return QStringLiteral("en");
    case LanguageChoice::German: return QStringLiteral("de");
    case LanguageChoice::French: return QStringLiteral("fr");
    case LanguageChoice::System: break;
    }
    // System, and any value outside the named cases, gives "system".
    return QStringLiteral("system");
}

// The comparison is exact: "de" gives German, "system" gives System, while "DE" or "es" gives
// nullopt.
std::optional<LanguageChoice> languageChoiceFromCode(const QString &code)
{
    for (const LanguageChoice choice : kChoices)
        if (code == languageCode(choice))
            return choice;
    return std::nullopt;
}

QString languageChoiceName(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::English: return QStringLiteral("English");
    case LanguageChoice::German: return QStringLiteral("Deutsch");
    case LanguageChoice::French: return QStringLiteral("Français");
    case LanguageChoice::System: break;
    }
    return QCoreApplication::translate("Language", "System language");
}

LanguageChoice chosenLanguage()
{
    // Nothing stored, or an unknown code such as "es", gives System.
    return languageChoiceFromCode(ui::LoadSetting(kApp, kSection, kKey).toString())
        .value_or(LanguageChoice::System);
}

void storeLanguageChoice(LanguageChoice choice)
{
    ui::SaveSetting(kApp, kSection, kKey, languageCode(choice));
}

QString spokenLanguage(LanguageChoice choice, const QStringList &uiLanguages)
{
    if (choice != LanguageChoice::System)
        return languageCode(choice);
    for (const QString &tag : uiLanguages) {
        // "de-CH", "fr_CA", "en": the language before its region.
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // A tag reading "system" parses to System and is skipped, since it names no spoken
        // language.
        if (const std::optional<LanguageChoice> known = languageChoiceFromCode(language);
            known && *known != LanguageChoice::System)
            return language;
    }
    return languageCode(LanguageChoice::English);
}

QString spokenLanguage()
{
    return spokenLanguage(chosenLanguage(), QLocale().uiLanguages());
}

QString loadTranslations(QCoreApplication &app)
{
    const QString language = spokenLanguage();
    // English installs no translator, because the source texts are English.
    if (language == languageCode(LanguageChoice::English))
        return language;
    // Qt's own first, so that Torvane's, installed last, is asked first.
    auto *qt = new QTranslator(&app);
    // Qt's translation is looked up in Qt's own translations folder; the translator is parented to
    // app, and one that fails to load is deleted rather than installed.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    // The own translation comes from the Qt resources; if it is missing the language is still
    // returned, though nothing of Torvane's is installed.
    if (own->load(QStringLiteral(":/i18n/torvane_") + language))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    return language;
}

} // namespace app
