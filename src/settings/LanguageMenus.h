#pragma once
#include "text/Language.h"
#include "text/Phrase.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The two language menus of the settings card as plain lists: what each item says, in which
// language's locale, whether it is checked and what choosing it stores.
namespace LanguageMenus {

struct Item {
    QString text;
    std::optional<Language> locale;  // none: the interface language's
    bool checked = false;
    std::optional<QString> stores;   // none: a separator or an item that cannot be chosen
    bool separator = false;
};

struct Menu {
    QString symbol;      // the label's leading symbol
    QString label;
    std::optional<Language> labelLocale;
    QList<Item> items;
};

// Renders an interface text in a given language.
using Say = std::function<QString(const Phrase& phrase, Language language)>;

// `interface` is the interface language as the whole app resolves it (a known stored code, else
// the system's), so the menu never shows another language than the windows speak.
Menu interfaceMenu(Language interface);
// `stored` is the stored "mascotLanguage"; `mascot` the language the mascot speaks now.
Menu mascotMenu(const QString& stored, Language interface, Language mascot, const Say& say);

// The caption of the mascot's row.
Phrase mascotCaption(Language interface);

} // namespace LanguageMenus
