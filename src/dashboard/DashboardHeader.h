#pragma once
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"
#include "talk/HeaderTalk.h"
#include "ui/ModalPresenter.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Chimes;
class FriendsState;
class HeaderWatches;
class HideAndSeek;
class MascotActBus;
enum class MascotAct;
namespace platform {
class Alarm;
class Alarms;
class Clock;
class Random;
}

// The mascot header of the dashboard window, without its widgets: when the mascot speaks and for
// how long, the speaking loop, the taps, the watches' cues and the hover hint. What it says comes
// from its HeaderTalk. The views show `speech` and forward taps, the window's activity and the
// cues of the moment. Main thread only.
class DashboardHeader : public QObject {
    Q_OBJECT
public:
    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        platform::Alarms& alarms;
        Chimes& chimes;  // the babble of a line, the coins of a payout
        MascotActBus& acts;
        HideAndSeek& game;
        const FriendsState* friends = nullptr;  // none without the friends client
        HeaderTalk::Services talk;         // what the lines are chosen from
        // Calls `look` on every change of the app's state that the watches follow, while `context`
        // lives; none watches nothing beyond the header's own game, trip and cards.
        std::function<void(QObject* context, std::function<void()> look)> changes = {};
    };

    // The line in the bubble. Every line takes a new id, so the same text again is a new line and
    // a hide timer only hides its own.
    struct Speech {
        qint64 id = 0;
        QString text;
        bool operator==(const Speech&) const = default;
    };

    explicit DashboardHeader(const Services& services, QObject* parent = nullptr);
    ~DashboardHeader() override;

    // The character shown and heard: the chosen one while it is owned, else razare.
    MascotCharacter mascot() const { return m_talk.character(); }
    // What the mascot says, and the state of that choice.
    HeaderTalk& lines() { return m_talk; }
    const HeaderTalk& lines() const { return m_talk; }

    // --- view state ---
    const std::optional<Speech>& speech() const { return m_speech; }
    const QDateTime& lastSpoke() const { return m_lastSpoke; }
    const QDateTime& snappedSaid() const { return m_snappedSaid; }
    bool showsHint() const { return m_showsHint; }
    void setShowsHint(bool on) { m_showsHint = on; }
    bool appearsActive() const { return m_appearsActive; }

    // The window's modal layer; a card is up while its modal is set.
    void setModals(ModalPresenter* modals) { m_modals = modals; }

    // --- speaking ---
    // Shows the line for its reading time and babbles it; a blank line changes nothing.
    void say(const QString& text);
    // Answers a tap on the mascot in the state of that moment.
    void talk(const MascotState& state);
    // The one decision point: tells the pending news that wins, if any, or chats; nothing at all
    // while the mascot is away on a friend's screen or in a game.
    void speakUp(const std::optional<QString>& about = std::nullopt, bool chatty = false);

    // The speaking loop runs while the window is active; every change restarts it. The first call
    // starts it as the header is shown.
    void setAppearsActive(bool active);

    // --- the row's controls ---
    static constexpr int hintDelayMs = 350;
    // The pointer entered (true) or left the mascot: the hint shows 0.35 s after an entry if the
    // pointer is still there and no line is shown; it hides on leaving, during a trip and a round,
    // under a card and when the window stops being the one in use.
    void pointerOver(bool over);
    // A click on the mascot: the hint goes; the mascot answers unless it is away or in a game.
    void mascotClicked(const MascotState& state, bool away);
    bool onTrip() const;
    bool greetable() const;

    // --- the watches of the header view ---
    // Starts watching what makes the mascot speak; the values found now are the first ones.
    void watch();
    // Looks at the watched values again and hands the cues of what changed.
    void look();
    // The screenshot keys were pressed.
    void screenshotTaken();
    static constexpr double snappedAfterLine = 25;  // seconds
    static constexpr double snappedEvery = 1800;    // seconds

    // How long a line stays: 0.1 s a character, at least 4 s.
    static qint64 showsMs(const QString& text);
    static QDateTime distantPast();

signals:
    void speechChanged();
    void hintChanged();

private:
    enum class Pass { none, firstWait, turns };

    // Plays the line's act, rings its coins and says it.
    void tell(const HeaderTalk::Line& line);
    void play(MascotAct act, bool now = true);
    bool modalUp() const;
    bool tripOrGame() const;
    void hide(qint64 id);
    // Runs `step` after `ms` on this header's own alarm: a header that is gone runs nothing.
    void later(int ms, std::function<void()> step);
    void setHint(bool shown);

    void startPass();
    void firstTurn();
    void turn();
    void waitForTurn();

    Services s;
    HeaderTalk m_talk;
    QPointer<ModalPresenter> m_modals;

    std::optional<Speech> m_speech;
    QDateTime m_lastSpoke = distantPast();
    QDateTime m_snappedSaid = distantPast();
    bool m_hovering = false;
    bool m_showsHint = false;

    bool m_shown = false;
    bool m_appearsActive = false;
    platform::Alarm* m_wait = nullptr;
    Pass m_pass = Pass::none;
    std::unique_ptr<HeaderWatches> m_watches;
};
