#include "talk/Talk.h"

#include "activity/SleepWindow.h"
#include "mascot/MascotState.h"

#include "platform/Random.h"
#include "talk/SenseTalk.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <cmath>

QString Talk::spoken(int minutes, Language language, Words& words)
{
    Phrase phrase("an hour");
    QString turkish;
    if (minutes < 60) {
        phrase = Phrase::of(minutes, " minutes");
        turkish = QString::number(minutes) + QStringLiteral(" dakika");
    } else {
        const int hours = int(std::lround(minutes / 60.0));
        if (hours != 1)
            phrase = Phrase::of(hours, " hours");
        turkish = QString::number(hours) + QStringLiteral(" saat");
    }
    if (auto said = mascotLineIn(phrase, turkish, language, words))
        return *std::move(said);
    return phrase.text(words);
}

QString Talk::clockText(qint64 secondOfDay)
{
    const qint64 y = secondOfDay % 86400;
    return QString::asprintf("%02d:%02d", int(y / 3600), int((y % 3600) / 60));
}

const Talk::Personas& Talk::personas()
{
    static const Personas table = [] {
        Personas made;
        for (MascotCharacter character : Mascot::allCharacters()) {
            const QString stem = QStringLiteral("persona.") + Mascot::rawValue(character) + u'.';
            const auto mood = [&stem](const char* word) { return Lines::pool(stem + QLatin1String(word)); };
            made[size_t(character)] = Persona{mood("any"), mood("tired"), mood("late"), mood("party")};
        }
        return made;
    }();
    return table;
}

std::optional<Lines> Talk::persona(MascotCharacter character, Tone tone, platform::Random& random,
                                   const Personas& table)
{
    const auto index = size_t(character);
    if (index >= table.size() || !table[index])
        return std::nullopt;
    const Persona& voice = *table[index];
    const std::optional<Lines>* mood = nullptr;
    switch (tone) {
    case Tone::fresh:
    case Tone::busy:
        return voice.any;
    case Tone::tired:
    case Tone::wrecked:
        mood = &voice.tired;
        break;
    case Tone::party:
        mood = &voice.party;
        break;
    case Tone::late:
        mood = &voice.late;
        break;
    }
    if (!mood || !*mood)
        return voice.any;
    return random.unit() < 0.7 ? **mood : voice.any;
}

Talk::Tone Talk::tone(const MascotState& state)
{
    using Mood = MascotState::Mood;
    if (state.mood == Mood::celebrating)
        return Tone::party;
    if (state.fatigue >= 1.5 && state.mood != Mood::sleeping)
        return Tone::wrecked;
    if (state.mood == Mood::tired)
        return Tone::tired;
    if (state.mood == Mood::exhausted)
        return Tone::wrecked;
    if (state.lateNight)
        return Tone::late;
    if (state.mood == Mood::typing)
        return Tone::busy;
    return Tone::fresh;
}

namespace {

std::optional<QString> pickAmong(const QStringList& lines, platform::Random& random)
{
    if (lines.isEmpty())
        return std::nullopt;
    return lines.at(random.between(0, int(lines.size()) - 1));
}

QStringList notSaid(const QStringList& candidates, const QStringList& said)
{
    QStringList kept;
    for (const QString& line : candidates)
        if (!said.contains(line))
            kept.append(line);
    return kept;
}

} // namespace

std::optional<QString> Talk::fresh(const QStringList& candidates, const QStringList& said, platform::Random& random)
{
    const QStringList kept = notSaid(candidates, said);
    return pickAmong(kept.isEmpty() ? candidates : kept, random);
}

std::optional<QString> Talk::unsaid(const QStringList& candidates, const QStringList& said, platform::Random& random)
{
    return pickAmong(notSaid(candidates, said), random);
}

bool Talk::pastYourBedtime(int minute, const std::optional<SleepWindow>& window)
{
    if (!window || window->nights < 4)
        return true;
    int d = ((minute - window->bedtime) % 1440 + 1440) % 1440;
    if (d > 720)
        d -= 1440;
    return d >= 60 && d < 480;
}

Lines Talk::hurtLines(double hurt)
{
    Q_UNUSED(hurt);
    return {};
}

Lines Talk::fondLines()
{
    return {};
}

QStringList Talk::sensesNoticed(const Facts& facts, const SenseTalk* senses)
{
    if (!facts.senses || !senses)
        return {};
    return senses->noticed(*facts.senses);
}
