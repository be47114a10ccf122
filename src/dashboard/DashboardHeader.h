#pragma once
#include "economy/MascotCharacter.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotState.h"
#include "talk/FactsSources.h"
#include "text/Lines.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppModel;
class Chimes;
class DeviceWatch;
class HeaderWatches;
class Friends;
class HideAndSeek;
class Inventory;
class ComputerTalk;
class MascotActBus;
class MascotMemory;
class MascotNews;
class ModalPresenter;
class Reaction;
class Settings;
class SoundWatch;
class TalkEngine;
class Translations;
class WeekdayWords;
class Words;
enum class MascotAct;
namespace platform {
class Alarm;
class Alarms;
class Clock;
class Defaults;
class Random;
}

// The mascot header of the dashboard window, without its widgets: what it stores, when the mascot
// speaks and which pending news of the app it tells. The views show `speech` and forward taps,
// the window's activity and the cues of the moment. Main thread only.
class DashboardHeader : public QObject {
    Q_OBJECT
public:
    struct Services {
        AppModel& model;
        const platform::Clock& clock;
        platform::Random& random;
        platform::Defaults& defaults;
        const Settings& settings;
        Inventory& inventory;
        MascotNews& news;
        MascotMemory& memory;
        MascotFeelings& feelings;
        Words& words;
        Translations& translations;
        const Lines::WorkdayOnly& workdayOnly;
        Chimes& chimes;
        MascotActBus& acts;
        platform::Alarms& alarms;
        const SoundWatch& soundWatch;  // whether the call going on is a recording
        Reaction& reaction;
        TalkEngine& talk;
        const WeekdayWords& weekdays;
        ComputerTalk& computerTalk;
        HideAndSeek& hideAndSeek;
        const Friends* friends = nullptr;  // none without the friends client
        const DeviceWatch* deviceWatch = nullptr;  // none without the device watcher
        // Where the chat's facts of the moment come from; without it, the day store alone.
        std::function<Talk::Facts::Sources()> factsSources = {};
        // When the computer's newest news came; whoever owns the news calls look() as it changes.
        std::function<std::optional<QDateTime>()> computerNewsAt = {};
    };

    // The line in the bubble. Every line takes a new id, so the same text again is a new line and
    // a hide timer only hides its own.
    struct Speech {
        qint64 id = 0;
        QString text;
        bool operator==(const Speech&) const = default;
    };

    static constexpr double tapsKept = 12;        // seconds
    static constexpr double cueCoolDown = 900;    // seconds between chat lines on one cue or lid kind
    static constexpr int weekdaySaidKept = 12;

    explicit DashboardHeader(const Services& services, QObject* parent = nullptr);
    ~DashboardHeader() override;

    // --- settings, read anew at every call ---
    MascotCharacter chosen() const;
    int breakMinutes() const;
    QString userName() const;
    bool notificationsOff() const;
    bool typingSounds() const;
    // The character shown and heard: the chosen one while it is owned, else razare.
    MascotCharacter mascot() const;

    // --- view state ---
    const std::optional<Speech>& speech() const { return m_speech; }
    const QDateTime& lastSpoke() const { return m_lastSpoke; }
    const QDateTime& snappedSaid() const { return m_snappedSaid; }
    void setSnappedSaid(const QDateTime& at) { m_snappedSaid = at; }
    const QHash<QString, QDateTime>& spokenCues() const { return m_spokenCues; }
    const std::optional<QDateTime>& squealedAt() const { return m_squealedAt; }
    bool hovering() const { return m_hovering; }
    void setHovering(bool on) { m_hovering = on; }
    bool showsHint() const { return m_showsHint; }
    void setShowsHint(bool on) { m_showsHint = on; }
    const QList<QDateTime>& taps() const { return m_taps; }
    bool appearsActive() const { return m_appearsActive; }

    // The window's modal layer; a card is up while its modal is set.
    void setModals(ModalPresenter* modals) { m_modals = modals; }

    // The weekday lines said lately in this run, oldest first; shared by every header.
    static QStringList& weekdaySaid();

    // --- speaking ---
    // Shows the line for its reading time and babbles it; a blank line changes nothing.
    void say(const QString& text);
    // Answers a tap on the mascot in the state of that moment.
    void talk(const MascotState& state);
    // An everyday chat line.
    QString chatter(const MascotState& state, bool prefersStatus);
    static QString chatMood(const MascotState& state);
    // The mood cue of a state, if any.
    static std::optional<QString> cue(const MascotState& state);
    // The one decision point: tells the pending news that wins, if any, or chats.
    void speakUp(const std::optional<QString>& about = std::nullopt, bool chatty = false);

    // The speaking loop runs while the window is active; every change restarts it. The first call
    // starts it as the header is shown.
    void setAppearsActive(bool active);

    // --- the row's controls ---
    static constexpr int hintDelayMs = 350;
    // The pointer entered (true) or left the mascot: the hint shows 0.35 s after an entry if the
    // pointer is still there and no line is shown; it hides on leaving and during a trip.
    void pointerOver(bool over);
    // A click on the mascot: the hint goes; the mascot answers unless it is away or in a game.
    void mascotClicked(const MascotState& state, bool away);
    bool onTrip() const;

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

    QString name() const;
    void play(MascotAct act);
    QString chatLine(const QString& line);
    void offerWalk(const QDateTime& now);
    bool modalUp() const;
    bool tripOrGame() const;
    MascotState stateAt(const QDateTime& now) const;
    void hide(qint64 id);
    // Runs `step` after `ms` on this header's own alarm: a header that is gone runs nothing.
    void later(int ms, std::function<void()> step);
    void setHint(bool shown);

    void startPass();
    void firstTurn();
    void turn();
    void waitForTurn();

    Services s;
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    QPointer<ModalPresenter> m_modals;

    std::optional<Speech> m_speech;
    QDateTime m_lastSpoke = distantPast();
    QDateTime m_snappedSaid = distantPast();
    QHash<QString, QDateTime> m_spokenCues;
    std::optional<QDateTime> m_squealedAt;
    bool m_hovering = false;
    bool m_showsHint = false;
    QList<QDateTime> m_taps;

    bool m_shown = false;
    bool m_appearsActive = false;
    platform::Alarm* m_wait = nullptr;
    Pass m_pass = Pass::none;
    std::unique_ptr<HeaderWatches> m_watches;
};
