#pragma once
// The language Torvane speaks: the owner's choice, kept in the user's
// settings (not in the data folder, which travels between computers), or
// the system's when the owner leaves it to the system. Torvane speaks
// English, German and French; any other language is English.
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace app {

enum class LanguageChoice { System, English, German, French };

// "system", "en", "de", "fr": the values of --language and of the setting.
QString languageCode(LanguageChoice choice);
std::optional<LanguageChoice> languageChoiceFromCode(const QString &code);
// "System language", "English", "Deutsch", "Français": each language named in
// its own words, so that an owner who cannot read the others finds it.
QString languageChoiceName(LanguageChoice choice);

// The stored choice (System when none is stored or it is unknown).
LanguageChoice chosenLanguage();
void storeLanguageChoice(LanguageChoice choice);

// The language spoken for a choice: "en", "de" or "fr"; for System the first
// of the owner's languages (QLocale::uiLanguages(): LANGUAGE, then LANG) that
// Torvane speaks, English when none is.
QString spokenLanguage(LanguageChoice choice, const QStringList &uiLanguages);
// The language this start speaks, from the stored choice and the system.
QString spokenLanguage();

// Installs Torvane's translation and Qt's own (its buttons and dialogs) for
// the language this start speaks, and returns it. English installs nothing:
// the texts are written in English.
QString loadTranslations(QCoreApplication &app);

} // namespace app
