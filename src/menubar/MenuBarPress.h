#pragma once
#include "activity/PressObserver.h"

#include <QObject>

#include <atomic>

// Drives the key-press mark on the tray icon. `pressed()` is called from the key-capture thread
// for every real key press: it only sets a flag and, when the flag was clear, asks the main thread
// once to play the mark. Further presses before that hop add nothing.
class MenuBarPress : public QObject, public PressObserver {
    Q_OBJECT
public:
    using QObject::QObject;

    void setEnabled(bool enabled) { m_enabled.store(enabled, std::memory_order_relaxed); }
    void pressed();   // any thread
    void pressed(int) override { pressed(); }
    void refresh();   // main thread, every tick

signals:
    void press();     // main thread: play the press mark once

private:
    std::atomic<bool> m_enabled{true};
    std::atomic<bool> m_waiting{false};
};
