#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class KeyStore;
class MascotNews;
class ModelParts;
class Settings;
class TypingSounds;
namespace platform {
class Clock;
class Defaults;
}

// The coordinator of the model's parts (see ModelParts): it starts them in their fixed order,
// drives the heartbeat, and does what takes several parts at once. A view reads the part it shows
// and follows that part's own signal.
class AppModel : public QObject {
    Q_OBJECT
public:
    AppModel(ModelParts& parts, const platform::Clock& clock, platform::Defaults& defaults, const Settings& settings,
             KeyStore& store, MascotNews& news, TypingSounds& typingSounds);
    ~AppModel() override;

    // Start-up, in its fixed order, ending with the heartbeat and one immediate tick.
    void start();
    // One beat of the heartbeat; public so that tests drive it.
    void tick();
    // Held presses into the day records, now; the milestone chime keeps quiet through a mute or a call.
    void commit(const QDateTime& now);
    // Another app came to the front (nothing: none known).
    void frontAppChanged(const std::optional<QString>& app, double idle);
    // The grants as the desktop has them now, and whether the flash guard may sample the screen.
    void refreshPermissions();
    void requestNotifications();

    // A request for the settings card, from the tray's panel or the window's menu: the dashboard
    // takes it when it shows.
    bool wantsSettings() const { return m_wantsSettings; }
    void setWantsSettings(bool wants);
    bool takeSettingsRequest();  // true once per request

signals:
    void wantsSettingsChanged();

private:
    ModelParts& m_parts;
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    const Settings& m_settings;
    KeyStore& m_store;
    MascotNews& m_news;
    TypingSounds& m_typingSounds;
    bool m_wantsSettings = false;
};
