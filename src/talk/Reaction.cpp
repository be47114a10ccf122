#include "talk/Reaction.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "mascot/ReactionKeys.h"
#include "platform/AppCategories.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/Random.h"
#include "talk/SenseTalk.h"
#include "talk/Talk.h"
#include "text/Icu.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

using reaction_keys::Pair;

namespace {

// The services of a reaction without a deck: nothing to say, so chance never matters.
class NoChance final : public platform::Random {
public:
    double unit() override { return 0; }
};

class NoApps final : public platform::AppCategories {
public:
    QStringList categories(const QString&) override { return {}; }
};

} // namespace

struct Reaction::Quiet {
    explicit Quiet(const platform::Clock& clock) : memory(clock, defaults) {}

    Services services(const platform::Clock& clock)
    {
        return Services{clock, random, defaults, words, translations, memory, sound, lid, apps, workdayOnly};
    }

    NoChance random;
    platform::Defaults defaults;
    Words words;
    Translations translations;
    MascotMemory memory;
    SoundWatch sound;
    LidWatch lid;
    NoApps apps;
    Lines::WorkdayOnly workdayOnly;
};

Reaction::Reaction(const Services& services) : m_s(services) {}

Reaction::Reaction(const platform::Clock& clock)
    : m_quiet(std::make_unique<Quiet>(clock)), m_s(m_quiet->services(clock))
{
}

Reaction::~Reaction() = default;

Language Reaction::language() const { return Language::mascot(m_s.defaults); }

QStringList Reaction::candidates(const Lines& table) const
{
    return table.lines(language(), m_s.clock, m_s.words, m_s.workdayOnly);
}

std::optional<QString> Reaction::pick(const QStringList& lines) const
{
    if (lines.isEmpty())
        return std::nullopt;
    return lines.at(m_s.random.between(0, int(lines.size()) - 1));
}

// --- the kept slot and the choice -------------------------------------------------------------

void Reaction::keep(const Lines& table)
{
    if (const auto line = pick(candidates(table)))
        keep(*line);
}

void Reaction::keep(const QString& line) { m_pending = Kept{line, m_s.clock.now()}; }

std::optional<QString> Reaction::take(double within)
{
    const auto kept = std::exchange(m_pending, std::nullopt);
    if (!kept || kept->at.msecsTo(m_s.clock.now()) >= qint64(within * 1000))
        return std::nullopt;
    return kept->line;
}

std::optional<QString> Reaction::choose(const QStringList& fitting, const QStringList& plain)
{
    const QStringList& said = m_s.memory.said();
    auto fresh = [&](const QStringList& lines) {
        QStringList kept;
        for (const QString& line : lines)
            if (!said.contains(line))
                kept.append(line);
        return kept;
    };
    const QStringList freshFitting = fresh(fitting);
    const QStringList freshPlain = fresh(plain);
    QStringList pool;
    if (!freshFitting.isEmpty() && !freshPlain.isEmpty())
        pool = m_s.random.unit() < 0.7 ? freshFitting : freshPlain;
    else if (!freshFitting.isEmpty() || !freshPlain.isEmpty())
        pool = freshFitting.isEmpty() ? freshPlain : freshFitting;
    else
        pool = fitting + plain;  // everything was said lately: say one again rather than nothing
    const auto line = pick(pool);
    if (line)
        m_s.memory.said(*line);
    return line;
}

// --- tables --------------------------------------------------------------------------------

namespace {

// A table of deck lines: the English phrases and, made only when Turkish is asked for, the deck's
// Turkish texts, the value put into the lines (1-based) that `takes` names on both sides.
Lines deckTable(std::span<const Pair> pairs, Words& words, const QString& value = {},
            const std::function<bool(int)>& takes = {})
{
    QList<Phrase> english;
    QList<std::pair<const char*, QStringList>> turkish;
    for (int i = 0; i < int(pairs.size()); ++i) {
        const QStringList values = takes && takes(i + 1) ? QStringList{value} : QStringList{};
        english.append(Phrase::keyed(QString::fromLatin1(pairs[i].en), values));
        turkish.append({pairs[i].tr, values});
    }
    return Lines::written(english, [turkish, &words] {
        QStringList lines;
        for (const auto& [key, values] : turkish)
            lines.append(deckLine(QString::fromLatin1(key), values, words));
        return lines;
    });
}

bool everyLine(int) { return true; }
bool secondAndThird(int line) { return line == 2 || line == 3; }

} // namespace

// --- openings, pokes and greetings ------------------------------------------------------------

void Reaction::noteOpened()
{
    const QString day = DayKey::format(m_s.clock.now().date());
    if (day != m_openedDay) {
        m_openedDay = day;
        m_opened = 0;
        m_said = 0;
    }
    ++m_opened;
}

int Reaction::openedToday() const { return m_openedDay == DayKey::format(m_s.clock.now().date()) ? m_opened : 0; }

std::optional<int> Reaction::openedMilestone()
{
    // The count as it stands: a run past midnight keeps the old day's count until the next opening.
    const int count = m_opened;
    if (std::find(std::begin(milestones), std::end(milestones), count) == std::end(milestones) || m_said == count)
        return std::nullopt;
    m_said = count;
    return count;
}

std::optional<QString> Reaction::greeting(const QDateTime& now)
{
    if (m_opened != 1 || m_said != 0)
        return std::nullopt;
    m_said = 1;
    const int hour = now.time().hour();
    std::span<const Pair> greetings = reaction_keys::greetNight;
    if (hour >= 5 && hour <= 8)
        greetings = reaction_keys::greetEarly;
    else if (hour >= 9 && hour <= 11)
        greetings = reaction_keys::greetMorning;
    else if (hour >= 12 && hour <= 16)
        greetings = reaction_keys::greetAfternoon;
    else if (hour >= 17 && hour <= 20)
        greetings = reaction_keys::greetEvening;
    return pick(candidates(deckTable(greetings, m_s.words)));
}

QString Reaction::openedAgain(int count) const
{
    return pickOrEmpty(deckTable(reaction_keys::openedAgain, m_s.words, QString::number(count), everyLine));
}

QString Reaction::pokedALot(int taps) const
{
    return pickOrEmpty(
        deckTable(reaction_keys::pokedALot, m_s.words, QString::number(taps), [](int line) { return line == 6; }));
}

Lines Reaction::hello(MascotCharacter character) const
{
    return deckTable(std::span(reaction_keys::hello).subspan(std::size_t(character), 1), m_s.words);
}

QString Reaction::whispered(bool recording) const
{
    if (m_s.random.unit() < 0.5)
        if (auto line = whisperedAboutLid(recording))
            return *line;
    if (recording)
        return pickOrEmpty(deckTable(reaction_keys::recordingWhisper, m_s.words));
    if (auto line = m_s.senses ? m_s.senses->cameraWhisper() : std::nullopt)
        return *line;
    return pickOrEmpty(deckTable(reaction_keys::callWhisper, m_s.words));
}

std::optional<QString> Reaction::whisperedAboutLid(bool recording) const
{
    const auto& call = m_s.sound.call();
    if (!call)
        return std::nullopt;
    const QDateTime now = m_s.clock.now();
    const QList<QDateTime> moves = m_s.lid.moves(call->start, now);
    if (moves.isEmpty() || moves.last().msecsTo(now) >= 180'000)
        return std::nullopt;
    // Not weighed against the lines said lately, and not recorded: a whisper is not a remark.
    return pick(candidates(deckTable(recording ? std::span<const Pair>(reaction_keys::lidWhisperRecording)
                                               : std::span<const Pair>(reaction_keys::lidWhisper),
                                     m_s.words)));
}

std::optional<int> Reaction::breakBefore(const QDateTime& date, const KeyHistory& history) const
{
    const QDate today = DayKey::parse(history.store().todayKey()).value_or(m_s.clock.now().date());
    if (date.toTimeZone(m_s.clock.timeZone()).date() != today)
        return std::nullopt;
    const qint64 s = history.secondOfDay(date);
    const QList<UsageSpan> usage = history.store().today().usage;
    for (qsizetype i = 1; i < usage.size(); ++i) {
        const qint64 gap = usage[i].start - usage[i - 1].end;
        if (usage[i].start >= s - 600 && usage[i].start <= s + 120 && gap >= 2700)
            return int(gap);
    }
    return std::nullopt;
}

// --- prizes, darts and costumes ---------------------------------------------------------------

namespace {

// The notes whose find takes the special table. Today they are exactly the legendary notes.
constexpr Note specialNotes[] = {Note::ofAllTheScreens, Note::legendArrived, Note::generations,
                                 Note::dontAlways,      Note::homeScreen,    Note::forgiven,
                                 Note::legacy,          Note::songs,         Note::wantedYouToHave};

} // namespace

void Reaction::found(const Collectible& item)
{
    using namespace reaction_keys;
    const Language speaks = language();
    const QString name = item.kind() == Collectible::Kind::character
                             ? icu_bridge::lower(Mascot::written(std::get<MascotCharacter>(item.payload())), "en_US")
                             : icu_bridge::lower(item.title(speaks, m_s.translations, m_s.words),
                                                 speaks.localeIdentifier().toLatin1().constData());
    const Rarity rarity = item.rarity();
    Words& words = m_s.words;
    switch (item.kind()) {
    case Collectible::Kind::move:
        if (rarity == Rarity::common)
            return keep(deckTable(commonMove, words, name, secondAndThird));
        return keep(deckTable(rarity == Rarity::rare ? std::span<const Pair>(rareMove)
                                                     : std::span<const Pair>(grandMove),
                              words, name, everyLine));
    case Collectible::Kind::costume:
        if (std::get<Costume>(item.payload()).slot() == Costume::Slot::lamp)
            return keep(deckTable(lamp, words, name, secondAndThird));
        return keep(deckTable(rarity == Rarity::legendary ? std::span<const Pair>(legendaryCostume)
                                                          : std::span<const Pair>(costume),
                              words, name, everyLine));
    case Collectible::Kind::character: return keep(deckTable(character, words, name, everyLine));
    case Collectible::Kind::note: {
        const Note won = std::get<Note>(item.payload());
        if (std::find(std::begin(specialNotes), std::end(specialNotes), won) != std::end(specialNotes))
            return keep(deckTable(specialNote, words, name, everyLine));
        return keep(deckTable(note, words, name, [](int line) { return line <= 2; }));
    }
    case Collectible::Kind::entrance: {
        const Entrance way = std::get<Entrance>(item.payload());
        if (way == Entrance::portal)
            return keep(deckTable(portal, words));
        if (way == Entrance::door)
            return keep(deckTable(door, words));
        return keep(deckTable(entrance, words, name, [](int line) { return line == 1; }));
    }
    }
}

void Reaction::threw(int won, int dartsLeft, bool freeWon, bool free)
{
    using namespace reaction_keys;
    Words& words = m_s.words;
    const QString points = QString::number(won);
    auto inLine = [](int wanted) { return [wanted](int line) { return line == wanted; }; };
    if (freeWon)
        return keep(deckTable(freeWin, words, points, inLine(3)));
    Lines lines = won >= 150 ? deckTable(bigWin, words, points, inLine(3))
                  : won >= 60 ? deckTable(goodWin, words, points, everyLine)
                  : won >= 25 ? deckTable(fairWin, words, points, inLine(1))
                  : won < 1   ? deckTable(miss, words)
                              : deckTable(smallWin, words, points, inLine(1));
    if (free && won == 0)
        lines = Lines::joined(lines, deckTable(freeMiss, words));
    if (dartsLeft == 0)
        lines = Lines::joined(lines, deckTable(outOfDarts, words));
    keep(lines);
}

Lines Reaction::quips(Costume costume) const
{
    return deckTable(std::span(reaction_keys::quip).subspan(std::size_t(Costume::Value(costume)), 1), m_s.words);
}

void Reaction::wore(std::optional<Costume> costume, Costume::Slot slot)
{
    if (costume)
        return keep(quips(*costume));
    keep(deckTable(slot == Costume::Slot::lamp ? std::span<const Pair>(reaction_keys::lampOff)
                                               : std::span<const Pair>(reaction_keys::costumeOff),
                   m_s.words));
}

QStringList Reaction::deckKeys()
{
    QStringList keys{QString::fromLatin1(reaction_keys::toAirplayTurkish)};
    for (const std::span<const Pair> table : reaction_keys::allTables)
        for (const Pair& pair : table)
            keys << QString::fromLatin1(pair.en) << QString::fromLatin1(pair.tr);
    return keys;
}
