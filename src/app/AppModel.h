#pragma once
#include <QDateTime>
#include <QObject>

#include <optional>

// The central observable state of the app and its one-second heartbeat.
class AppModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void start();
    bool hasPermission() const { return m_hasPermission; }
    bool wantsSettings() const { return m_wantsSettings; }
    void setWantsSettings(bool wants);

    double fatigue() const { return 0; }
    bool isResting() const { return false; }
    std::optional<QDateTime> celebrateUntil() const { return {}; }
    int sulkLevel(const QDateTime&) const { return 0; }

    void commit(const QDateTime& now);          // captured presses reach the day records
    void persistFatigue(const QDateTime& now);  // the tiredness state survives a restart

signals:
    void changed();

private:
    bool m_hasPermission = false;
    bool m_wantsSettings = false;
};
