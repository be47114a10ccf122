#include "settings/LanguageMenus.h"

#include <QLocale>

namespace LanguageMenus {

Menu interfaceMenu(Language interface)
{
    Menu menu{QStringLiteral("globe"), interface.name(), interface, {}};
    for (const Language language : Language::allCases())
        menu.items << Item{language.name(), language, language == interface, language.rawValue(), false};
    return menu;
}

Menu mascotMenu(const QString& stored, Language interface, Language mascot, const Say& say)
{
    std::optional<Language> chosen = Language::fromRawValue(stored);
    if (chosen && !chosen->mascotSpeaks())
        chosen.reset();
    const bool same = interface.mascotSpeaks();

    Menu menu{QStringLiteral("bubble.left"), {}, {}, {}};
    if (chosen) {
        menu.label = chosen->name();
        menu.labelLocale = *chosen;
    } else if (same) {
        menu.label = say(Phrase("same"), interface);
        menu.labelLocale = interface;
    } else {
        menu.label = mascot.name();
        menu.labelLocale = mascot;
    }

    if (same) {
        menu.items << Item{say(Phrase("Same as the interface"), interface), std::nullopt, !chosen, QString(), false};
        menu.items << Item{QString(), std::nullopt, false, std::nullopt, true};
    }
    QList<Language> later;
    for (const Language language : Language::allCases()) {
        if (!language.mascotSpeaks()) {
            later << language;
            continue;
        }
        const bool checked = chosen ? language == *chosen : !same && language == mascot;
        menu.items << Item{language.name(), language, checked, language.rawValue(), false};
    }
    menu.items << Item{QString(), std::nullopt, false, std::nullopt, true};
    for (const Language language : later) {
        const QString soon = QLocale(language.localeIdentifier()).toLower(say(Phrase("Coming soon"), language));
        menu.items << Item{language.name() + QStringLiteral(" · ") + soon, language, false, std::nullopt, false};
    }
    return menu;
}

Phrase mascotCaption(Language interface)
{
    return interface.mascotSpeaks()
               ? Phrase("Its speech bubble and its notifications, in the same language or another, with what only makes sense there.")
               : Phrase("Its speech bubble and its notifications, with what only makes sense in that language.");
}

} // namespace LanguageMenus
