#pragma once
#include "friends/FriendsReplies.h"
#include "ui/DashboardTab.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <optional>

namespace platform {
class Clock;
}

// The hide-and-seek game and the mascot's strolls across the dashboard, as far as the mascot
// header needs them: whether a round or stroll is running, when the last stroll began, and the
// calls that end a round or start a stroll. The rounds themselves come with the game; until then
// the game stays idle and a stroll is only noted.
class HideAndSeek : public QObject {
    Q_OBJECT
public:
    enum class Phase { counting, hiding, found, lost, strolling, idle };
    // The nooks inside views where the mascot can hide.
    enum class Nook {
        keysYesterday, keysMonth, keysAll, timeWeek, timeQuarter, settingsSound, settingsAbout, wheel, darts,
        collectionNotes, friendDarts,
    };
    // What finding the mascot paid: points, the server still to ask, played today already, nothing.
    using Pay = friendsrecords::Pay;
    // A hiding spot: on a tab, in a nook, or both.
    struct Spot {
        std::optional<DashboardTab> tab;
        std::optional<Nook> nook;
        bool operator==(const Spot&) const = default;
    };

    explicit HideAndSeek(const platform::Clock& clock, QObject* parent = nullptr) : QObject(parent), m_clock(clock) {}

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);
    const QDateTime& lastStroll() const { return m_lastStroll; }
    // Where the mascot hid, while a round that ended unfound shows it to the user.
    const std::optional<Spot>& revealing() const { return m_revealing; }
    void setRevealing(std::optional<Spot> spot);
    // The tab the game believes the dashboard shows.
    DashboardTab tab() const { return m_tab; }
    void setTab(DashboardTab tab);

    // Ends a running round or stroll.
    void stop() { setPhase(Phase::idle); }
    // When idle, walks the mascot out for a short while.
    void stroll();

signals:
    void changed();
    void strolled();

private:
    const platform::Clock& m_clock;
    Phase m_phase = Phase::idle;
    std::optional<Spot> m_revealing;
    DashboardTab m_tab = DashboardTab::activity;
    QDateTime m_lastStroll = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
};
