#pragma once
#include "catalog/Rarity.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Language;
class Translations;
class Words;

// The short notes a hello or a gift can carry. The raw value (the case name) is what travels; the
// text is English and doubles as its translation key.
class Note {
public:
    enum Value : std::uint8_t {
        hi, thinkingOfYou, keepGoing, water, brb, gg, lol, thanks, sup, afk, didYouEat, stretchNow, notFound,
        watching, driveBy, posture, ngl, tfw, logOff, saveProgress, moralSupport, perMyLast, meeting, bestie,
        mainCharacter, okBoomer, veniVidi, sponsored, plotTwist, newHelloWhoDis, vibeCheck, commit,
        ofAllTheScreens, legendArrived, generations, dontAlways, missYou, hugged, smiling, brighterScreen,
        countingDays, favouriteStat, wheelForYou, favouriteNotification, moreThanStreak, homeScreen, notSulking,
        alwaysBusy, notTalking, hmph, seenIt, rememberMe, keyboardFirst, forgiven, gotYouSomething, madeMeThink,
        wearWithPride, justBecause, onSale, keepReceipt, welcomeInAdvance, suitsYou, dontAsk, foundIt, regift,
        unboxing, exquisiteTaste, costMePoints, stateOfMind, littleSomething, tagMe, madeItMyself, destined,
        iWillKnow, dressCode, compliments, legacy, songs, wrappedWithLove, cuteInThis, thinkOfMe, wantedYouToHave
    };
    static constexpr int count = 82;
    enum class Kind : std::uint8_t { hello, gift };

    constexpr Note(Value value) : m_value(value) {}  // NOLINT: implicit, like an enum
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;
    Kind kind() const;
    // Free notes are everybody's and have no rarity; every other note is a collectible.
    bool isFree() const { return !rarity(); }
    std::optional<Rarity> rarity() const;
    QString englishText() const;  // also the translation key
    QString text(Language language, Translations& translations, Words& words) const;

    static std::optional<Note> fromRawValue(const QString& raw);  // exact, case-sensitive
    static const std::array<Note, count>& allCases();

private:
    Value m_value;
};
