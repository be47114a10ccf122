#pragma once
#include "catalog/Collectible.h"
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "text/Lines.h"
#include "watchers/LidWatch.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SenseTalk;
class KeyHistory;
class MascotMemory;
class Phrase;
class Translations;
class Words;
struct MascotState;
namespace platform {
class AppCategories;
class Clock;
class Defaults;
class Random;
}

// The mascot's reactions to what just happened. Some lines are said at once (greetings, pokes,
// whispers), some wait in the one kept slot while a card covers the dashboard (prizes, darts,
// costumes, a new character's hello), and the lid, sound and call news gather fitting and plain
// candidates of which `choose` picks one not said lately. Every line is a phrase-deck line in the
// mascot's language; before the deck has arrived there are none. Main thread only.
class Reaction {
public:
    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        const platform::Defaults& defaults;  // the mascot's language, read anew at every line
        Words& words;
        Translations& translations;
        MascotMemory& memory;
        const SoundWatch& sound;
        const LidWatch& lid;
        platform::AppCategories& categories;  // the kind of the app in front
        const Lines::WorkdayOnly& workdayOnly;
        std::function<bool()> friendsWaiting = {};  // hellos or gifts from friends wait to be shown
        std::function<QString()> userName = {};  // a device named after the user is not someone else's
        const SenseTalk* senses = nullptr;       // the after-call lines and the camera whisper
    };

    static constexpr int milestones[] = {8, 15, 25, 40, 60};

    explicit Reaction(const Services& services);
    // Reactions without a deck of their own: every table is empty. For callers that script them.
    explicit Reaction(const platform::Clock& clock);
    virtual ~Reaction();
    Reaction(const Reaction&) = delete;
    Reaction& operator=(const Reaction&) = delete;

    // --- the kept slot ---
    // Keeps one line of the table, picked at random, with the time; a table without lines keeps
    // the older line where it is.
    virtual void keep(const Lines& table);
    void keep(const QString& line);
    // The kept line when it was kept less than `within` seconds ago (a clock set back counts as
    // fresh); the slot is empty afterwards, whatever the age.
    std::optional<QString> take(double within);

    // One of the candidates, preferring lines not said lately, fitting ones seven times in ten;
    // recorded as said. Nothing when both lists are empty.
    virtual std::optional<QString> choose(const QStringList& fitting, const QStringList& plain);

    // --- openings, pokes and greetings ---
    void noteOpened();
    int openedToday() const;
    // The count of openings when it is a milestone not yet remarked on.
    std::optional<int> openedMilestone();
    virtual QString openedAgain(int count) const;
    // The greeting for the day's first opening, once: asked at any other moment it spends nothing
    // and gives nothing; asked then it spends the day's greeting even when the deck has no line.
    virtual std::optional<QString> greeting(const QDateTime& now);
    virtual QString pokedALot(int taps) const;
    Lines hello(MascotCharacter character) const;
    virtual QString whispered(bool recording) const;
    std::optional<QString> whisperedAboutLid(bool recording) const;
    // The break that ended just before `date`, in seconds, when it was at least 45 minutes long.
    std::optional<int> breakBefore(const QDateTime& date, const KeyHistory& history) const;

    // --- prizes, darts and costumes (kept for when the card closes) ---
    void found(const Collectible& item);
    void threw(int won, int dartsLeft, bool freeWon, bool free);
    void wore(std::optional<Costume> costume, Costume::Slot slot);
    Lines quips(Costume costume) const;

    // --- news ---
    virtual std::optional<QString> heard(const SoundWatch::News& news, const KeyHistory& history, const MascotState& state,
                                         const QDateTime& now);
    virtual std::optional<QString> lid(const LidWatch::News& news, MascotCharacter character, const KeyHistory& history,
                                       const MascotState& state, const QDateTime& now);

    struct Kept {
        QString line;
        QDateTime at;
    };
    const std::optional<Kept>& pending() const { return m_pending; }

    // Every deck key of the reaction lines, English and Turkish, for whoever deals the deck.
    static QStringList deckKeys();

private:
    struct Quiet;
    class Gather;

    void callLines(const SoundWatch::Call& call, const std::optional<SoundWatch::Call>& before, const KeyHistory& history,
                   const MascotState& state, Gather& gather) const;
    QStringList candidates(const Lines& table) const;
    std::optional<QString> pick(const QStringList& lines) const;
    QString pickOrEmpty(const Lines& table) const { return pick(candidates(table)).value_or(QString()); }
    Language language() const;

    std::unique_ptr<Quiet> m_quiet;  // the empty services of a reaction without a deck
    Services m_s;
    std::optional<Kept> m_pending;
    QString m_openedDay;
    int m_opened = 0;
    int m_said = 0;  // the opening count last greeted or remarked on today
};
