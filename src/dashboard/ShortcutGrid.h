#pragma once
#include "ui/ThemedWidget.h"

#include <QHash>

#include <functional>

class Fmt;
class KeyNames;
class Phrase;

// What the shortcut and key views read: key names under the layout, numbers and phrases in the
// interface language.
struct KeyViewTexts {
    const KeyNames& names;
    const Fmt& fmt;
    std::function<QString(const Phrase&)> render;
    // The window's lower-casing of what it shows (key names, compact figures); none: as they are.
    std::function<QString(const QString&)> lower = {};
    QString say(const Phrase& phrase) const;
    QString shown(const QString& text) const;
    QString compact(qint64 count) const;  // "1.2k" as shown
    QString keyLabel(qint64 code) const;  // a key's chip label as shown
};

// The busiest shortcuts as cards, `columns` to a row: the keys as chips, the count, the meaning or
// its share of all shortcut presses, and a bar against the busiest. A short last row is filled up
// with invisible cards, so every card has the same width.
class ShortcutGrid final : public ThemedWidget {
public:
    ShortcutGrid(const Theme& theme, const QHash<qint64, qint64>& counts, int limit, int columns,
                 const KeyViewTexts& texts, QWidget* parent = nullptr);
};

// The same order as ranked rows: rank, the keys as chips, the meaning, the count; hovering a row
// tells its presses and share.
class ShortcutList final : public ThemedWidget {
public:
    ShortcutList(const Theme& theme, const QHash<qint64, qint64>& counts, int limit, const KeyViewTexts& texts,
                 QWidget* parent = nullptr);
};
