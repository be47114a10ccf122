#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace Collectible {

// The whole catalogue of collectibles as one JSON document (pretty-printed, keys sorted).
QByteArray catalog();

enum class Kind { move, costume, character, note, entrance };
enum class Rarity { common, rare, epic, legendary };

// One ownable thing of the catalogue.
struct Item {
    Kind kind = Kind::note;
    QString name;  // the raw value of the act, costume, character, note or entrance
    Rarity rarity = Rarity::common;
    QString title;  // its display title in English

    // Its kind, a dot and its name: "costume.partyHat".
    QString id() const;
    bool operator==(const Item&) const = default;
};

// Every collectible of the catalogue, in order; the catalogue fills it as it is written.
const QList<Item>& all();
void setAll(QList<Item> items);

} // namespace Collectible
