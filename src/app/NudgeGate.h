#pragma once
#include "app/NotificationQueue.h"

class Inventory;
class KeyHistory;
class ModelMascot;
class Muting;
class Permissions;
class Settings;
class SleepRhythm;
class WatcherNews;
class WorkSession;
namespace platform {
class Clock;
class ColorScheme;
}

// What the notification queue asks of the model's state: whether the user can take a
// notification now, and whether a held one still matters.
class NudgeGate final : public NotificationQueue::Host {
public:
    NudgeGate(const Muting& muting, const WorkSession& session, const WatcherNews& news,
              const Permissions& permissions, const SleepRhythm& rhythm, const Inventory& inventory,
              const ModelMascot& mascot, const KeyHistory& history, const platform::Clock& clock,
              const Settings& settings, const platform::ColorScheme* scheme);

    bool muted() const override;
    bool onCall() const override;
    bool resting() const override;
    bool stillMatters(const Nudge& nudge, const QDateTime& since, const QDateTime& now) const override;
    bool notificationsDenied() const override;
    MascotState mascotNow() const override;
    const Palette& palette() const override;
    Shade shade() const override;
    QList<Costume> costumes() const override;

private:
    const Muting& m_muting;
    const WorkSession& m_session;
    const WatcherNews& m_news;
    const Permissions& m_permissions;
    const SleepRhythm& m_rhythm;
    const Inventory& m_inventory;
    const ModelMascot& m_mascot;
    const KeyHistory& m_history;
    const platform::Clock& m_clock;
    const Settings& m_settings;
    const platform::ColorScheme* m_scheme;  // none: the desktop gives no hint
};
