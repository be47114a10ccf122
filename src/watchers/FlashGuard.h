#pragma once
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

// Softens sudden bright flashes by dipping the backlight. Idle until the screen watchers come;
// the model already decides when it may run.
class FlashGuard : public QObject {
    Q_OBJECT
public:
    void start() { m_running = true; }
    void stop() { m_running = false; }
    bool running() const { return m_running; }

    bool dipping() const { return m_dipping; }
    std::optional<QDateTime> quietUntil() const { return m_quietUntil; }
    // The backlight is not to be read or stepped while a dip runs or before `quietUntil`.
    bool holdsBacklight(const QDateTime& now) const { return m_dipping || (m_quietUntil && now < *m_quietUntil); }

signals:
    void softened();  // main thread, after each softened flash


protected:
    bool m_running = false;
    bool m_dipping = false;
    std::optional<QDateTime> m_quietUntil;
};
