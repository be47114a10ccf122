#pragma once
#include "activity/Shortcut.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Defaults;
class KeyLayout;
}
class Translations;
class Words;

// The names of keys, by the system's key code, in three forms: `cap` for a drawn key cap, `name` for
// tooltips, rankings and the day card, `shortLabel` for tight spaces. Character keys are labelled
// with what the current layout types on them, so labels follow the layout while counts stay by key
// position; the English names are interface phrases rendered in the interface language. Keys are
// named as a PC keyboard labels them (Ctrl for the command role, Alt for option, Super for control).
// Main thread.
class KeyNames : public QObject, public KeyNaming {
    Q_OBJECT
public:
    // The interface language's code, read anew at every call.
    using Language = std::function<QString()>;
    // An interface phrase in a language: its English template (placeholders {0}, {1}...) and the
    // values put in. Gives the English text filled in when the language has no translation. Without
    // one, names are the English templates filled by Translations::fill.
    using Render = std::function<QString(const QString& language, const QString& phrase, const QStringList& values)>;

    explicit KeyNames(const platform::KeyLayout& layout, Language language = {}, Render render = {},
                      QObject* parent = nullptr);
    // The app's own text layer: the interface language from the user defaults, phrases through the
    // translation tables.
    KeyNames(const platform::KeyLayout& layout, const platform::Defaults& defaults, Translations& translations,
             Words& words, QObject* parent = nullptr);

    QString cap(int code) const override;   // empty when nothing names the key
    QString name(int code) const override;  // never empty
    QString shortLabel(int code) const;  // never empty
    QString printScreen() const override;

private:
    struct Special {
        QString cap;
        QString name;
    };
    const QHash<int, Special>& special() const;
    const QHash<int, QString>& shortLabels() const;
    const QHash<int, QString>& characters() const;
    const QHash<int, QString>& layoutNames() const;
    QString render(const QString& phrase, const QStringList& values = {}) const;

    const platform::KeyLayout& m_layout;
    Language m_language;
    Render m_render;
    mutable std::optional<QHash<int, QString>> m_characters;  // dropped when the layout changes
    mutable std::optional<QHash<int, QString>> m_layoutNames;  // the same
    mutable QString m_specialLanguage, m_shortLanguage;
    mutable std::optional<QHash<int, Special>> m_special;
    mutable std::optional<QHash<int, QString>> m_short;
};
