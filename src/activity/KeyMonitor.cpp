#include "activity/KeyMonitor.h"

#include "activity/Shortcut.h"

#include <QMetaObject>

namespace {

// The device bit that is set while that very modifier key is down.
quint32 modifierBit(int keyCode)
{
    using namespace platform::KeyFlag;
    switch (keyCode) {
    case 54: return rightCommand;
    case 55: return leftCommand;
    case 56: return leftShift;
    case 58: return leftOption;
    case 59: return leftControl;
    case 60: return rightShift;
    case 61: return rightOption;
    case 62: return rightControl;
    case 63: return function;
    default: return 0;
    }
}

} // namespace

KeyMonitor::KeyMonitor(platform::InputTap& tap, QObject* parent)
    : QObject(parent), m_tap(tap)
{
    m_pending.reserve(256);
}

KeyMonitor::~KeyMonitor()
{
    stop();
}

void KeyMonitor::addObserver(PressObserver& observer)
{
    Q_ASSERT(!listening());
    m_observers.push_back(&observer);
}

bool KeyMonitor::start()
{
    if (!m_subscription)
        m_subscription = m_tap.subscribe(*this);
    return bool(m_subscription);
}

void KeyMonitor::stop()
{
    // Ending the subscription waits out an event in flight, and stops the capture thread when this
    // was its last listener.
    m_subscription.reset();
}

std::vector<KeyMonitor::Press> KeyMonitor::drain()
{
    std::lock_guard guard(m_lock);
    std::vector<Press> taken(m_pending.begin(), m_pending.end());
    m_pending.clear();  // keeps its storage
    return taken;
}

void KeyMonitor::keyEvent(const platform::InputTap::KeyEvent& event)
{
    using Type = platform::InputTap::KeyEvent::Type;
    int modifiers = 0;
    bool keyDown = false;
    if (event.type == Type::flagsChanged) {
        if (event.keyCode != 57) {  // Caps Lock counts whichever way it turned
            const quint32 bit = modifierBit(event.keyCode);
            if (bit == 0 || !(event.flags & bit))
                return;  // not a modifier we count, or it went up
        }
    } else {
        if (event.autorepeat)
            return;
        modifiers = Shortcut::modifiers(event.flags, event.keyCode);
        keyDown = true;
    }

    const Press press{event.time, event.keyCode, modifiers, event.madeUp};
    if (keyDown && !press.madeUp) {
        for (PressObserver* observer : m_observers)
            observer->pressed(event.keyCode);
        const bool screenshotKey = event.keyCode == 20 || event.keyCode == 21 || event.keyCode == 23;
        if (screenshotKey && (modifiers & 12) == 12)
            QMetaObject::invokeMethod(this, [this] { emit screenshotKeys(); }, Qt::QueuedConnection);
    }
    std::lock_guard guard(m_lock);
    m_pending.push_back(press);
}
