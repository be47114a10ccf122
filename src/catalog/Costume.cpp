#include "catalog/Costume.h"

#include "text/Phrase.h"
#include "text/InterfaceText.h"

#include <utility>

namespace {

constexpr std::array<const char*, Costume::count> raws{
    "beanie", "partyHat", "headphones", "cowboyHat", "chefHat", "wizardHat", "vikingHelmet",
    "hardHat", "bunnyEars", "propellerCap", "topHat", "pirateHat", "halo", "nerdGlasses",
    "sunglasses", "monocle", "threeDGlasses", "heartGlasses", "eyePatch", "mustache", "clownNose",
    "scarf", "bowtie", "cape", "tie", "lei", "goldChain", "lantern", "neonLamp", "paperLantern",
    "spotlight", "moonLamp", "discoBall", "ufo", "auroraLamp", "fez", "mortarboard", "beret",
    "laurel", "antennaBoppers", "astronautHelmet", "skiGoggles", "starShades", "sleepMask",
    "freckles", "beard", "kissMark", "nazarBead", "medal", "featherBoa", "lanyard", "lavaLamp",
    "candle", "lighthouse", "silverCoin", "goldCoin"
};

using Slot = Costume::Slot;
constexpr std::array<Slot, Costume::count> slotOf{
    Slot::head, Slot::head, Slot::head, Slot::head, Slot::head, Slot::head, Slot::head, Slot::head,
    Slot::head, Slot::head, Slot::head, Slot::head, Slot::head, Slot::eyes, Slot::eyes, Slot::eyes,
    Slot::eyes, Slot::eyes, Slot::eyes, Slot::face, Slot::face, Slot::neck, Slot::neck, Slot::neck,
    Slot::neck, Slot::neck, Slot::neck, Slot::lamp, Slot::lamp, Slot::lamp, Slot::lamp, Slot::lamp,
    Slot::lamp, Slot::lamp, Slot::lamp, Slot::head, Slot::head, Slot::head, Slot::head, Slot::head,
    Slot::head, Slot::eyes, Slot::eyes, Slot::eyes, Slot::face, Slot::face, Slot::face, Slot::neck,
    Slot::neck, Slot::neck, Slot::neck, Slot::lamp, Slot::lamp, Slot::lamp, Slot::neck, Slot::neck
};

} // namespace

QString Costume::rawValue() const
{
    return QString::fromLatin1(raws[m_value]);
}

Costume::Slot Costume::slot() const
{
    return slotOf[m_value];
}

QString Costume::symbol() const
{
    switch (m_value) {
    case lantern: return QStringLiteral("lamp.floor.fill");
    case neonLamp: return QStringLiteral("lightbulb.led.fill");
    case paperLantern: return QStringLiteral("lamp.ceiling.fill");
    case spotlight: return QStringLiteral("light.cylindrical.ceiling.fill");
    case moonLamp: return QStringLiteral("moon.fill");
    case discoBall: return QStringLiteral("circle.hexagongrid.fill");
    case ufo: return QStringLiteral("light.beacon.max.fill");
    case auroraLamp: return QStringLiteral("rainbow");
    case lavaLamp: return QStringLiteral("lamp.table.fill");
    case candle: return QStringLiteral("flame.fill");
    case lighthouse: return QStringLiteral("light.beacon.min.fill");
    default: return QStringLiteral("tshirt.fill");
    }
}

std::optional<Costume> Costume::fromRawValue(const QString& raw)
{
    for (int i = 0; i < count; ++i)
        if (raw == QLatin1String(raws[size_t(i)]))
            return Costume(Value(i));
    return std::nullopt;
}

QString Costume::slotRawValue(Slot slot)
{
    static constexpr std::array<const char*, 5> names{"head", "eyes", "face", "neck", "lamp"};
    return QString::fromLatin1(names[size_t(slot)]);
}

std::optional<Costume::Slot> Costume::slotFromRawValue(const QString& raw)
{
    for (const Slot slot : allSlots)
        if (raw == slotRawValue(slot))
            return slot;
    return std::nullopt;
}

QString Costume::slotTitle(Slot slot, const InterfaceText& text)
{
    switch (slot) {
    case Slot::head: return text.rendered(Phrase("Head"));
    case Slot::eyes: return text.rendered(Phrase("Eyes"));
    case Slot::face: return text.rendered(Phrase("Face"));
    case Slot::neck: return text.rendered(Phrase("Neck"));
    case Slot::lamp: return text.rendered(Phrase("Lamp"));
    }
    return {};
}

const std::array<Costume, Costume::count>& Costume::allCases()
{
    static constexpr auto all = []<size_t... i>(std::index_sequence<i...>) {
        return std::array<Costume, count>{Costume(Value(i))...};
    }(std::make_index_sequence<count>());
    return all;
}
