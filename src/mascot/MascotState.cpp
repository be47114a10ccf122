#include "mascot/MascotState.h"

#include "text/Fmt.h"
#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <cmath>

namespace {

using Mood = MascotState::Mood;

} // namespace

std::optional<Phrase> MascotState::status(const QString& name) const
{
    const bool sleeping = mood == Mood::sleeping, celebrating = mood == Mood::celebrating;
    const bool tiredMood = mood == Mood::tired || mood == Mood::exhausted;
    if (muted && sulking > 0)
        return Phrase::of(name, " is taped up and turning its back on you");
    if (muted)
        return Phrase::of(name, " has been told to shush");
    if (sulking > 0 && !sleeping)
        return Phrase::of(name, " isn't talking to you right now");
    if (hurt > 0.3 && !sleeping && !celebrating)
        return Phrase::of(name, " is still a little hurt");
    if (forgaveLately && !sleeping)
        return Phrase::of(name, " has forgiven you");
    if (onCall && celebrating)
        return Phrase::of(name, " is celebrating — nice work!");
    if (onCall)
        return Phrase::of(name, " is keeping quiet while the mic's in use");
    if (celebrating)
        return Phrase::of(name, " is celebrating — nice work!");
    if (sleeping)
        return Phrase::of(name, " is napping until you're back");
    if (tiredMood && resting)
        return Phrase::of(name, " is catching a breather — tiredness is coming down");
    if (mood == Mood::exhausted && fatigue >= 1.5)
        return Phrase::of(name, " is running on fumes — please take a real break");
    if (mood == Mood::exhausted)
        return Phrase::of(name, " needs a break — stand up for 5 minutes");
    if (mood == Mood::tired)
        return Phrase::of(name, " is getting tired — a break soon would help");
    // Calm or typing from here on.
    if (lateNight && flagging)
        return Phrase::of(name, " sees your typing slowing down — bedtime?");
    if (lateNight && streak < 7)
        return Phrase::of(name, " thinks it's past bedtime");
    if (wakingUp && flagging)
        return Phrase::of(name, " says your fingers aren't quite awake yet");
    if (wakingUp)
        return Phrase::of(name, " is waking up with you");
    if (streak >= 7)
        return Phrase::of(streak, "-day streak — ", name, " is proud of you");  // digits, no grouping
    return std::nullopt;
}

std::optional<QString> MascotState::line(const QString& name, const platform::Defaults& defaults,
                                         Translations& translations, Words& words) const
{
    const auto sentence = status(name);
    if (!sentence)
        return std::nullopt;
    return translated(*sentence, Language::interface(defaults), translations, words);
}

QString MascotState::description(const platform::Defaults& defaults, Translations& translations, Words& words) const
{
    const Language language = Language::interface(defaults);
    const auto word = [&](const char* english) { return translated(english, language, translations, words); };
    const auto withPercent = [&](const char* english) {
        const Fmt fmt(language, translations, words);
        return word(english) + QStringLiteral(", ") + fmt.percent(std::lround(fatigue * 100));
    };
    switch (mood) {
    case Mood::calm: return word("calm");
    case Mood::typing: return word("watching you type");
    case Mood::tired: return withPercent("tired");
    case Mood::exhausted: return withPercent(fatigue >= 1.5 ? "completely worn out" : "worn out");
    case Mood::sleeping: return word("asleep");
    case Mood::celebrating: return word("celebrating");
    }
    return word("calm");
}
