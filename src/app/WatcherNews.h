#pragma once
#include "app/ModelPart.h"
#include "watchers/LidWatch.h"
#include "watchers/SoundWatch.h"

#include <optional>

class DeviceWatch;
class Settings;
class TypingSounds;
class WorkSession;
namespace platform {
class Clock;
}

// What the sound and lid watchers report, kept until the mascot header takes it, the call going
// on, and the app in front that gives the lid moments their context.
class WatcherNews : public ModelPart, public LidWatch::ContextSource {
    Q_OBJECT
public:
    WatcherNews(SoundWatch& sound, LidWatch& lid, TypingSounds& typingSounds, const platform::Clock& clock,
                const Settings& settings, const WorkSession& session, QString ownAppId,
                DeviceWatch* device = nullptr);

    bool onCall() const { return m_onCall; }
    const std::optional<SoundWatch::News>& soundNews() const { return m_soundNews; }
    const std::optional<LidWatch::News>& lidNews() const { return m_lidNews; }
    const std::optional<QString>& frontApp() const { return m_frontApp; }
    // The app in front when it is another than ours.
    std::optional<QString> otherAppInFront() const;

    // Starts the watchers: the sound watcher once per process, then the lid and device watchers.
    void start(const QDateTime& now);

    void callChanged();
    void heard(const SoundWatch::News& news);
    std::optional<SoundWatch::News> takeSoundNews(bool call);
    void lidMoved(const LidWatch::News& news);
    std::optional<LidWatch::News> takeLidNews();
    LidWatch::Context lidContext() const override;
    // Another app came to the front (nothing: none known).
    void frontAppChanged(const std::optional<QString>& app, const QDateTime& now);

    // The heartbeat's sound sample, every 60 s: `loud` hears of listening loud enough for a report,
    // before the call is looked at again.
    void sampleSound(const QDateTime& now, double idle, const std::function<void(SoundWatch::Hearing)>& loud);
    // Loud listening in the ears still goes on.
    bool loudInEars() const;

private:
    SoundWatch& m_sound;
    LidWatch& m_lid;
    TypingSounds& m_typingSounds;
    const platform::Clock& m_clock;
    const Settings& m_settings;
    const WorkSession& m_session;
    const QString m_ownAppId;
    DeviceWatch* m_device;

    bool m_onCall = false;
    std::optional<SoundWatch::News> m_soundNews;
    QDateTime m_lastSoundSample;
    std::optional<LidWatch::News> m_lidNews;
    std::optional<QString> m_frontApp;
    QDateTime m_frontSince;
    struct OtherApp {
        QString id;
        QDateTime until;
    };
    std::optional<OtherApp> m_lastOtherApp;
};
