/*
 * Recognises the catalogue's fixed English descriptions and the program's own log texts in stored
 * text, and shows them in the loaded language. The arrays are marked with QT_TRANSLATE_NOOP, so
 * translation tools extract them while the code keeps the English as both the stored form and the
 * translation key. Stored text is compared with its trailing blanks removed. A match returns the
 * translation when one is loaded; in every other case the stored text comes back unchanged.
 */
#include "core/store/catalogue.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace store {

namespace {

// Each entry is the exact text a schedule file stores and the key for its translation. Rewording
// an entry leaves schedules that hold the old wording unmatched, so they show untranslated. The
// two "Add your own..." items differ in wording and both count as separate descriptions.
constexpr const char *kDescriptions[] = {
    QT_TRANSLATE_NOOP("Catalogue", "Change oil and replace filter"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace timing belt"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace air cleaner element and/or breather filter"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace spark plugs / check timing (tune-up)"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace fuel filter/inspect fuel system"),
    QT_TRANSLATE_NOOP("Catalogue", "Add your own maintenance item"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect or replace front and rear brakes; inspect all brake components"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect steering system and suspension components for wear"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect entire exhaust system for leaks"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect and test air conditioning system"),
    QT_TRANSLATE_NOOP("Catalogue", "Add your own maintenance item here"),
    QT_TRANSLATE_NOOP("Catalogue", "Check operation of all lights and horn"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace windshield wiper blades"),
    QT_TRANSLATE_NOOP("Catalogue", "Rotate tires and check air pressure"),
    QT_TRANSLATE_NOOP("Catalogue", "Wax/polish exterior, clean interior"),
    QT_TRANSLATE_NOOP("Catalogue", "Check wiper/washer fluid level"),
    QT_TRANSLATE_NOOP("Catalogue", "Check power steering fluid level"),
    QT_TRANSLATE_NOOP("Catalogue", "Check oil level"),
    QT_TRANSLATE_NOOP("Catalogue", "Check antifreeze/coolant level"),
    QT_TRANSLATE_NOOP("Catalogue", "Check transmission/differential fluid level"),
    QT_TRANSLATE_NOOP("Catalogue", "Check brake/clutch fluid level"),
    QT_TRANSLATE_NOOP("Catalogue", "Add your own check here"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect or replace spark plug wires"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect or replace distributor cap and rotor"),
    QT_TRANSLATE_NOOP("Catalogue", "Inspect emission system; replace PCV valve if necessary"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace oxygen sensor"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace transmission fluid and filter"),
    QT_TRANSLATE_NOOP("Catalogue", "Replace thermostat"),
    QT_TRANSLATE_NOOP("Catalogue", "Clean and repack front and/or rear wheel bearings"),
    QT_TRANSLATE_NOOP("Catalogue", "Check/replace drivebelts and hoses"),
    QT_TRANSLATE_NOOP("Catalogue", "Flush engine cooling system"),
    QT_TRANSLATE_NOOP("Catalogue", "Check C/V boots, steering boots, and all rubber suspension seals"),
    QT_TRANSLATE_NOOP("Catalogue", "Flush brake fluid"),
};

// What the program itself writes into a maintenance log.
constexpr const char *kLogTexts[] = {
    QT_TRANSLATE_NOOP("MaintenanceLog", "Maintenance log started"),
};

// translate() hands back the source text when no translation exists, so equality means nothing was
// translated. Example: stored "Replace thermostat   " with no translation yields the stored
// string, blanks included.
QString translated(const char *context, const char *text, const QString &stored)
{
    const QString said = QCoreApplication::translate(context, text);
    // Untranslated, the stored text stands as it is, blanks and all.
    return said == QLatin1String(text) ? stored : said;
}

// The schedule pads each description with blanks to its field's width.
QStringView withoutTrailingBlanks(const QString &text)
{
    // Only spaces are removed, and only at the end; tabs and leading blanks stay. For "Flush brake
    // fluid  ", end goes from 19 down to 17.
    qsizetype end = text.size();
    // The end > 0 test makes an all-blank or empty string give an empty view.
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return QStringView(text).first(end);
}

} // namespace

bool isCatalogueDescription(const QString &text)
{
    const QStringView trimmed = withoutTrailingBlanks(text);
    // The comparison is case-sensitive against the English texts: a translated or differently
    // capitalised description is not recognised.
    return std::any_of(std::begin(kDescriptions), std::end(kDescriptions),
                       [&](const char *description) { return trimmed == QLatin1String(description); });
}

QString shownDescription(const QString &stored)
{
    const QStringView text = withoutTrailingBlanks(stored);
    // Descriptions are tried before the log texts, so a text in both lists would be translated in
    // the "Catalogue" context.
    for (const char *description : kDescriptions) {
        if (text == QLatin1String(description))
            return translated("Catalogue", description, stored);
    }
    for (const char *logText : kLogTexts) {
        if (text == QLatin1String(logText))
            return translated("MaintenanceLog", logText, stored);
    }
    // Owner-typed text is returned exactly as stored, padding included.
    return stored;
}

} // namespace store
