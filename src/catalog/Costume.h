#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

class InterfaceText;

// The wearable costumes, each worn in one of five slots. The raw value (the case name) is what is
// stored and sent, and the owned id is "costume.<raw>".
class Costume {
public:
    enum Value : std::uint8_t {
        beanie, partyHat, headphones, cowboyHat, chefHat, wizardHat, vikingHelmet, hardHat,
        bunnyEars, propellerCap, topHat, pirateHat, halo, nerdGlasses, sunglasses, monocle,
        threeDGlasses, heartGlasses, eyePatch, mustache, clownNose, scarf, bowtie, cape, tie, lei,
        goldChain, lantern, neonLamp, paperLantern, spotlight, moonLamp, discoBall, ufo, auroraLamp,
        fez, mortarboard, beret, laurel, antennaBoppers, astronautHelmet, skiGoggles, starShades,
        sleepMask, freckles, beard, kissMark, nazarBead, medal, featherBoa, lanyard, lavaLamp,
        candle, lighthouse, silverCoin, goldCoin
    };
    static constexpr int count = 56;

    enum class Slot : std::uint8_t { head, eyes, face, neck, lamp };
    static constexpr std::array<Slot, 5> allSlots{Slot::head, Slot::eyes, Slot::face, Slot::neck, Slot::lamp};

    constexpr Costume(Value value) : m_value(value) {}  // NOLINT: implicit, like an enum
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;
    Slot slot() const;
    // The name of the symbol image that stands for it: a lamp has its own, every other costume the
    // shirt.
    QString symbol() const;

    static std::optional<Costume> fromRawValue(const QString& raw);  // exact, case-sensitive
    static QString slotRawValue(Slot slot);                           // "head" ... "lamp"
    static std::optional<Slot> slotFromRawValue(const QString& raw);  // exact, case-sensitive
    static QString slotTitle(Slot slot, const InterfaceText& text);   // "Head" ... in the interface language
    static const std::array<Costume, count>& allCases();

private:
    Value m_value;
};

// The costume worn in each slot; a slot may be empty.
using Outfit = std::map<Costume::Slot, Costume>;
