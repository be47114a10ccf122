#include "catalog/Collectible.h"

#include "text/Icu.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/InterfaceText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace {

struct CostumeRow {
    const char* title;
    Rarity rarity;
};

const CostumeRow costumeRows[Costume::count] = {
    {"Beanie", Rarity::common},  // beanie
    {"Party hat", Rarity::common},  // partyHat
    {"Headphones", Rarity::rare},  // headphones
    {"Cowboy hat", Rarity::rare},  // cowboyHat
    {"Chef's hat", Rarity::rare},  // chefHat
    {"Wizard hat", Rarity::epic},  // wizardHat
    {"Viking helmet", Rarity::legendary},  // vikingHelmet
    {"Hard hat", Rarity::common},  // hardHat
    {"Bunny ears", Rarity::rare},  // bunnyEars
    {"Propeller cap", Rarity::rare},  // propellerCap
    {"Top hat", Rarity::epic},  // topHat
    {"Pirate hat", Rarity::epic},  // pirateHat
    {"Halo", Rarity::legendary},  // halo
    {"Nerd glasses", Rarity::common},  // nerdGlasses
    {"Sunglasses", Rarity::rare},  // sunglasses
    {"Monocle", Rarity::epic},  // monocle
    {"3D glasses", Rarity::common},  // threeDGlasses
    {"Heart glasses", Rarity::rare},  // heartGlasses
    {"Eye patch", Rarity::rare},  // eyePatch
    {"Mustache", Rarity::rare},  // mustache
    {"Clown nose", Rarity::common},  // clownNose
    {"Scarf", Rarity::common},  // scarf
    {"Bow tie", Rarity::rare},  // bowtie
    {"Cape", Rarity::epic},  // cape
    {"Tie", Rarity::common},  // tie
    {"Flower lei", Rarity::rare},  // lei
    {"Gold chain", Rarity::epic},  // goldChain
    {"Lantern", Rarity::rare},  // lantern
    {"Neon lamp", Rarity::epic},  // neonLamp
    {"Paper lantern", Rarity::common},  // paperLantern
    {"Spotlight", Rarity::rare},  // spotlight
    {"Moon", Rarity::epic},  // moonLamp
    {"Disco ball", Rarity::legendary},  // discoBall
    {"UFO", Rarity::legendary},  // ufo
    {"Aurora lamp", Rarity::legendary},  // auroraLamp
    {"Fez", Rarity::rare},  // fez
    {"Graduation cap", Rarity::common},  // mortarboard
    {"Beret", Rarity::common},  // beret
    {"Laurel wreath", Rarity::epic},  // laurel
    {"Antenna boppers", Rarity::rare},  // antennaBoppers
    {"Space helmet", Rarity::legendary},  // astronautHelmet
    {"Ski goggles", Rarity::rare},  // skiGoggles
    {"Star shades", Rarity::epic},  // starShades
    {"Sleep mask", Rarity::common},  // sleepMask
    {"Freckles", Rarity::common},  // freckles
    {"Beard", Rarity::rare},  // beard
    {"Lipstick kiss", Rarity::rare},  // kissMark
    {"Evil eye bead", Rarity::rare},  // nazarBead
    {"Gold medal", Rarity::epic},  // medal
    {"Feather boa", Rarity::epic},  // featherBoa
    {"Visitor badge", Rarity::common},  // lanyard
    {"Lava lamp", Rarity::epic},  // lavaLamp
    {"Candle", Rarity::rare},  // candle
    {"Lighthouse", Rarity::legendary},  // lighthouse
    {"Silver coin necklace", Rarity::rare},  // silverCoin
    {"Gold coin necklace", Rarity::epic},  // goldCoin
};

// The catalogue's moves and characters above common, by raw value.
const char* const rareMoves[] = {"stretchUp", "bumper", "sneakIn", "flop", "walkUp", "pace", "hopAway", "fromAfar",
                                 "sideHops", "meditate", "drumroll", "pogo", "boing", "headbang", "skate", "skidIn",
                                 "rollIn"};
const char* const epicMoves[] = {"flip", "twirl", "peekaboo", "roll", "limbo", "cartwheel", "vanish", "zoomies",
                                 "cannonball", "peekIn"};
const char* const legendaryMoves[] = {"handstand", "booty", "smooch", "moonwalk", "headspin", "backIn", "fallIn"};
const char* const rareCharacters[] = {"whorl", "capper", "polly", "gramps", "inky"};
const char* const epicCharacters[] = {"rubbie", "robo", "gummy", "purl", "boo"};
const char* const legendaryCharacters[] = {"goldie", "crumb", "pixel", "marble"};

template <std::size_t N>
bool namedIn(const char* const (&names)[N], const QString& raw)
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return raw == QLatin1String(name); });
}

template <std::size_t R, std::size_t E, std::size_t L>
Rarity byLists(const QString& raw, const char* const (&rare)[R], const char* const (&epic)[E],
               const char* const (&legendary)[L])
{
    if (namedIn(legendary, raw))
        return Rarity::legendary;
    if (namedIn(epic, raw))
        return Rarity::epic;
    if (namedIn(rare, raw))
        return Rarity::rare;
    return Rarity::common;
}

QString payloadRaw(const Collectible::Payload& payload)
{
    return std::visit(
        [](const auto& item) -> QString {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, MascotAct>)
                return Mascot::rawValue(item);
            else if constexpr (std::is_same_v<T, MascotCharacter>)
                return Mascot::rawValue(item);
            else
                return item.rawValue();
        },
        payload);
}

} // namespace

QString rarity::rawName(Rarity rarity)
{
    static const char* const names[] = {"common", "rare", "epic", "legendary"};
    return QString::fromLatin1(names[int(rarity)]);
}

std::optional<Rarity> rarity::fromRawValue(int raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return Rarity(raw);
}

QString rarity::name(Rarity rarity, const InterfaceText& text)
{
    switch (rarity) {
    case Rarity::common: return text.rendered(Phrase("Common"));
    case Rarity::rare: return text.rendered(Phrase("Rare"));
    case Rarity::epic: return text.rendered(Phrase("Epic"));
    case Rarity::legendary: return text.rendered(Phrase("Legendary"));
    }
    return {};
}

QString englishTitle(Costume costume) { return QString::fromUtf8(costumeRows[costume].title); }
Rarity rarityOf(Costume costume) { return costumeRows[costume].rarity; }

QString Collectible::kindName() const
{
    static const char* const kinds[] = {"move", "costume", "character", "note", "entrance"};
    return QString::fromLatin1(kinds[m_payload.index()]);
}

QString Collectible::id() const { return kindName() + QLatin1Char('.') + payloadRaw(m_payload); }

Rarity Collectible::rarity() const
{
    const QString raw = payloadRaw(m_payload);
    switch (kind()) {
    case Kind::move: return byLists(raw, rareMoves, epicMoves, legendaryMoves);
    case Kind::costume: return rarityOf(std::get<Costume>(m_payload));
    case Kind::character: return byLists(raw, rareCharacters, epicCharacters, legendaryCharacters);
    case Kind::note: return std::get<Note>(m_payload).rarity().value_or(Rarity::common);
    case Kind::entrance: {
        const Entrance entrance = std::get<Entrance>(m_payload);
        return entrance == Entrance::portal ? Rarity::epic : entrance == Entrance::door ? Rarity::rare : Rarity::common;
    }
    }
    return Rarity::common;
}

QString Collectible::title(Language language, Translations& translations, Words& words) const
{
    switch (kind()) {
    case Kind::move: return Mascot::title(std::get<MascotAct>(m_payload), language, translations, words);
    case Kind::costume:
        return translated(Phrase::literal(englishTitle(std::get<Costume>(m_payload))), language, translations, words);
    case Kind::character: return icu_bridge::lower(Mascot::written(std::get<MascotCharacter>(m_payload)), "en_US");
    case Kind::note: return std::get<Note>(m_payload).text(language, translations, words);
    case Kind::entrance: return std::get<Entrance>(m_payload).title(language, translations, words);
    }
    return {};
}

const QList<Collectible>& Collectible::all()
{
    static const QList<Collectible> items = [] {
        QList<Collectible> list;
        for (const MascotAct act : Mascot::allActs())
            if (Mascot::isMove(act))
                list.append(act);
        for (const Costume costume : Costume::allCases())
            list.append(costume);
        for (const MascotCharacter character : Mascot::allCharacters())
            if (character != MascotCharacter::razare)
                list.append(character);
        for (const Note note : Note::allCases())
            if (!note.isFree())
                list.append(note);
        for (const Entrance entrance : Entrance::allCases())
            if (entrance != Entrance::beam)
                list.append(entrance);
        return list;
    }();
    return items;
}

std::optional<Collectible> Collectible::find(QStringView id)
{
    // Built once: the wallet looks ids up by the hundred.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byId;
        const QList<Collectible>& items = all();
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            byId.insert(items[i].id(), i);
        return byId;
    }();
    const auto at = index.constFind(id.toString());
    if (at == index.constEnd())
        return std::nullopt;
    return all()[*at];
}

const QMap<QString, QString>& Collectible::since()
{
    static const QMap<QString, QString> versions = [] {
        QMap<QString, QString> map;
        for (const char* id :
             {"costume.goldCoin", "costume.silverCoin", "note.brighterScreen", "note.countingDays", "note.cuteInThis",
              "note.favouriteNotification", "note.favouriteStat", "note.forgiven", "note.hmph", "note.homeScreen",
              "note.keyboardFirst", "note.moreThanStreak", "note.notTalking", "note.rememberMe", "note.seenIt",
              "note.thinkOfMe", "note.wantedYouToHave", "note.wheelForYou", "note.wrappedWithLove", "entrance.puff",
              "entrance.door", "entrance.portal"})
            map.insert(QString::fromLatin1(id), QStringLiteral("1.0.20"));
        return map;
    }();
    return versions;
}

QByteArray Collectible::catalog()
{
    QJsonObject items;
    for (const Collectible& item : all())
        items.insert(item.id(), rarity::rawName(item.rarity()));
    QJsonObject versions;
    for (auto it = since().begin(); it != since().end(); ++it)
        versions.insert(it.key(), it.value());
    QJsonArray unsendable;
    for (const MascotAct act : Mascot::allActs())
        if (act == MascotAct::smooch)
            unsendable.append(Mascot::rawValue(act));
    QJsonArray freeNotes;
    QJsonArray giftNotes;
    bool gifts = false;
    for (const Note note : Note::allCases()) {
        if (note.isFree())
            freeNotes.append(note.rawValue());
        gifts = gifts || note == Note::gotYouSomething;
        if (gifts)
            giftNotes.append(note.rawValue());
    }
    QJsonArray freeCharacters;
    for (const MascotCharacter character : Mascot::allCharacters())
        if (character == MascotCharacter::razare)
            freeCharacters.append(Mascot::rawValue(character));
    const QJsonObject document{
        {QStringLiteral("items"), items},
        {QStringLiteral("helloMoves"), QJsonArray{QStringLiteral("wink"), QStringLiteral("grin"), QStringLiteral("nod")}},
        {QStringLiteral("unsendable"), unsendable},
        {QStringLiteral("freeNotes"), freeNotes},
        {QStringLiteral("giftNotes"), giftNotes},
        {QStringLiteral("freeCharacters"), freeCharacters},
        {QStringLiteral("since"), versions},
    };
    // QJsonObject keeps its members sorted by key, as the document wants them; the writer's
    // closing line break is not part of it.
    QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}
