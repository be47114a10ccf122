#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Language;
class Translations;
class Words;

// How a visiting mascot arrives on the user's screen and leaves it again. The raw value (the case
// name) travels with a hello; every way in but the light must be owned to be sent.
class Entrance {
public:
    enum Value : std::uint8_t { beam, puff, door, portal };
    static constexpr int count = 4;

    // One moment of an arrival or a departure.
    struct State {
        double shown = 0;  // 0 not there, 1 fully there
        double scale = 1;  // the visitor's size; 1 is normal
        double way = 0;    // how present the scenery is (its opacity)
        double open = 0;   // how far a door or portal is open
        double phase = 0;  // the smoke's fraction of its puff, or the portal's seconds
        bool operator==(const State&) const = default;
    };

    constexpr Entrance(Value value) : m_value(value) {}  // NOLINT: implicit, like an enum
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;
    QString englishTitle() const;  // also the translation key
    // The name of the symbol image that stands for it on the pickers and the prize's buttons.
    QString symbol() const;
    QString title(Language language, Translations& translations, Words& words) const;

    // Pure keyframes: seconds since the arrival (or the departure) began. Callers never pass a
    // negative time, but the formulas hold there too.
    State coming(double t) const;
    State going(double t) const;

    static std::optional<Entrance> fromRawValue(const QString& raw);  // exact, case-sensitive
    static const std::array<Entrance, count>& allCases();

private:
    Value m_value;
};
