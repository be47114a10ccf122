#pragma once
#include "friends/FindPay.h"
#include "games/HidingFrames.h"
#include "text/Lines.h"
#include "ui/DashboardTab.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace platform {
class Alarm;
class Alarms;
class Clock;
class Defaults;
class Random;
}
class FriendFinds;
class FriendsState;
class MascotNews;
class Words;
enum class Chime;

// The once-a-day hide-and-seek round in the dashboard and the mascot's short strolls across it.
// A round counts down from 5, hides the mascot at a spot drawn fairly from every place it can
// hide, and waits 120 seconds: a click on it finds it and asks the server what the find pays;
// else the spot is shown and the mascot gloats. Every wait runs on the injected clock's alarms,
// one at a time; a new step or a stop drops the one under way.
class HideAndSeek : public QObject {
    Q_OBJECT
public:
    enum class Phase { counting, hiding, found, lost, strolling, idle };
    using Nook = HidingNook;
    // What finding the mascot paid: points, the server still to ask, played today already, nothing.
    using Pay = friendsrecords::Pay;

    // A hiding spot: a side of a frame of the dashboard (a tab's area, a card) or of a nook, and
    // how far along that side (0 to 1) the mascot peeks out.
    struct Spot {
        enum class Side { top, trailing, leading, bottom };
        Spot(std::optional<DashboardTab> tab = {}, std::optional<Nook> nook = {}, std::optional<HidingPlace> place = {},
             Side side = Side::leading, double along = 0.5)
            : tab(tab), nook(nook), place(place), side(side), along(along) {}
        std::optional<DashboardTab> tab;
        std::optional<Nook> nook;
        std::optional<HidingPlace> place;
        Side side = Side::leading;
        double along = 0.5;
        bool operator==(const Spot&) const = default;

        // The place's name for the user, as the hint shows it: its nook's name, its tab's title,
        // or the cards at the top.
        QList<Phrase> name() const;
    };

    // What the game shows now: the phase and what goes with it.
    struct Round {
        Phase phase = Phase::idle;
        int count = 0;               // counting: 5 down to 1
        std::optional<Spot> spot;    // hiding, found, lost, strolling
        int left = 0;                // hiding: whole seconds still to go, 120 down to 1
        std::optional<QString> line; // found, lost (after the reveal), strolling (never set)
        Pay pay;                     // found
        bool operator==(const Round&) const = default;
    };

    static constexpr int countFrom = 5;
    static constexpr int length = 120;  // seconds the mascot stays hidden

    struct Services {
        const platform::Clock& clock;
        platform::Alarms& alarms;
        platform::Random& random;
        platform::Defaults& defaults;
        Words& words;
        const FriendsState* circle = nullptr;  // whom to ask; none: nobody
        FriendFinds* finds = nullptr;          // none: a find pays nothing
        MascotNews* news = nullptr;     // where the stroll's lines go
        std::function<void(Chime)> play;  // the interface sounds; none: silent
    };

    // A game that only follows what it is told (as views under test need it): it never starts.
    explicit HideAndSeek(const platform::Clock& clock, QObject* parent = nullptr);
    explicit HideAndSeek(Services services, QObject* parent = nullptr);
    ~HideAndSeek() override;

    Phase phase() const { return m_round.phase; }
    const Round& round() const { return m_round; }
    // Sets the phase alone, keeping the rest of the round: for views that only follow it.
    void setPhase(Phase phase);
    const QDateTime& lastStroll() const { return m_lastStroll; }
    // Where the mascot hid, while a round that ended unfound shows it to the user.
    const std::optional<Spot>& revealing() const { return m_revealing; }
    void setRevealing(std::optional<Spot> spot);
    // The tab the game believes the dashboard shows.
    DashboardTab tab() const { return m_tab; }
    void setTab(DashboardTab tab);
    // The frames the views lend as hiding places.
    HidingFrames& frames() const { return m_frames; }

    // The local day whose round is used up, as stored; and whether that is today.
    const std::optional<QString>& playedDay() const { return m_playedDay; }
    bool playedToday() const;
    // A line to say before a round starts; empty when the pool has none.
    QString startLine();

    // Starts a round unless today's is used up; a round or stroll under way is dropped.
    void start();
    // Ends a running round or stroll; the day stays playable.
    void stop();
    // The click on the mascot: finds it while it hides, sends it home while it strolls.
    void tapped();
    // When idle, walks the mascot out for a short while.
    void stroll();

    // The spot a round hides at, drawn from every candidate with the same chance.
    static Spot choose(platform::Random& random, bool withFriends);
    // The three spots a stroll goes to.
    static const std::array<Spot, 3>& strollSpots();

    // The lines of the game, in every language the mascot speaks.
    struct Pools {
        Lines start, found, lost, stroll, home;
    };
    static Pools pools(Words& words);
    // The line that tells the points a find paid; empty when the deck has none.
    static QString paidLine(qint64 points, Language language, Words& words);

signals:
    void changed();
    void strolled();
    // Local midnight passed: a used-up day may be playable again.
    void dayChanged();

private:
    void setRound(Round round);
    void cancel();
    void wait(int ms, std::function<void()> then);
    void count(int n);
    void hide(const Spot& spot, int left);
    void lose(const Spot& spot);
    void answered(quint64 generation, const Round& asked, Pay pay, qint64 askedAt);
    void played();
    void planMidnight();
    QString pick(const Lines& pool);
    QStringList all(const Lines& pool);
    void chime(Chime chime);

    std::optional<Services> s;
    const platform::Clock& m_clock;
    platform::Alarm* m_wait = nullptr;
    platform::Alarm* m_midnight = nullptr;
    std::function<void()> m_then;
    quint64 m_generation = 0;  // grows whenever the task under way is dropped
    Round m_round;
    std::optional<Spot> m_revealing;
    DashboardTab m_tab = DashboardTab::activity;
    std::optional<QString> m_playedDay;
    QDateTime m_lastStroll;
    mutable HidingFrames m_frames;
};
