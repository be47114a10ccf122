#pragma once
#include "mascot/MascotCharacter.h"
#include "watchers/LidWatch.h"
#include "watchers/SoundWatch.h"

#include <QDateTime>
#include <QString>

#include <optional>

class KeyStore;
struct MascotState;
namespace platform {
class Clock;
}

// The mascot's reactions: the line a game keeps for the header, the day's openings of the
// dashboard, and the lines for taps, calls, sounds and the lid. The phrase tables of the reactions
// come with their own work; until then the lines that may be absent are absent and the others
// come out empty, which the header never shows.
class Reaction {
public:
    static constexpr int milestones[] = {8, 15, 25, 40, 60};

    explicit Reaction(const platform::Clock& clock) : m_clock(clock) {}
    virtual ~Reaction() = default;

    // Keeps one line, in the mascot's language, for `take`.
    void keep(const QString& line);
    // The kept line when it was kept less than `within` seconds ago; the kept line goes in every case.
    std::optional<QString> take(double within);

    // One more opening of the dashboard today.
    void noteOpened();
    int openedToday() const;
    // Today's count of openings when it has just reached a milestone not yet told.
    std::optional<int> openedMilestone();

    virtual QString openedAgain(int count) const;
    virtual std::optional<QString> greeting(const QDateTime& now);
    virtual std::optional<QString> heard(const SoundWatch::News& news, const KeyStore& store, const MascotState& state,
                                         const QDateTime& now);
    virtual std::optional<QString> lid(const LidWatch::News& news, MascotCharacter character, const KeyStore& store,
                                       const MascotState& state, const QDateTime& now);
    virtual QString pokedALot(int taps) const;
    virtual QString whispered(bool recording) const;

private:
    QDate today() const;

    const platform::Clock& m_clock;
    std::optional<QString> m_kept;
    QDateTime m_keptAt;
    QDate m_openedOn;
    int m_opened = 0;
    int m_toldMilestone = 0;
};
