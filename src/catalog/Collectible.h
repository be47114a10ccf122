#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "catalog/Note.h"
#include "catalog/Rarity.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <type_traits>
#include <variant>

class Language;
class Translations;
class Words;

// One ownable thing: a move, a costume, a character, a note or a way in. It is known by its id,
// the kind, a dot and the payload's raw value ("costume.beanie").
class Collectible {
public:
    enum class Kind { move, costume, character, note, entrance };
    using Payload = std::variant<MascotAct, Costume, MascotCharacter, Note, Entrance>;

    // Any payload is a collectible: a costume, a note, an act... (or their enumerators) converts.
    template <typename Item>
        requires std::is_constructible_v<Payload, Item>
    Collectible(Item item) : m_payload(item) {}  // NOLINT: implicit on purpose

    const Payload& payload() const { return m_payload; }
    Kind kind() const { return Kind(m_payload.index()); }
    QString kindName() const;  // "move", "costume", ...
    QString id() const;
    // Fixed per item; whatever the catalogue leaves out is common.
    Rarity rarity() const;
    // The display title in a language: a character is its written name lower-cased, in every language.
    QString title(Language language, Translations& translations, Words& words) const;

    bool operator==(const Collectible&) const = default;

    // The catalogue: every collectible the wheel deals and the market sells, 192 of them, moves
    // first, then costumes, characters, notes and ways in, each in its own declaration order.
    // What is everybody's without owning (the mascot's own acts, razare, the free notes, the
    // light) is not in it.
    static const QList<Collectible>& all();
    // The first item of the catalogue with this id; nothing for an id it does not hold.
    static std::optional<Collectible> find(QStringView id);
    // The items added after the first release, by id, with the version that brought them.
    static const QMap<QString, QString>& since();

    // The whole catalogue of collectibles as one JSON document (pretty-printed, keys sorted, no
    // line break at the end).
    static QByteArray catalog();

private:
    Payload m_payload;
};

// A costume's English title, also its translation key, and its rarity.
QString englishTitle(Costume costume);
Rarity rarityOf(Costume costume);
