#pragma once
#include <QObject>
#include <QString>

// What the dashboard shows of key capture: whether keys may be counted, how much of the keyboard
// the session lets the app read, and whether time at the computer is counted all the same. The
// composition root keeps the state current and answers the request for access, whose help comes
// back as the desktop said it (app/ViewSources).
class KeyAccessModel final : public QObject {
    Q_OBJECT
public:
    // How much of the keyboard the session lets the app read.
    enum class Reach {
        nothing,   // no key: input access would give them all
        someApps,  // the keys typed into the X11 apps (XWayland's): input access would give the rest
        noKeyboard // no keyboard there to read
    };
    struct State {
        bool granted = true;
        Reach reach = Reach::nothing;
        bool timeCounted = false;  // the session tells the idle time, keys or not
        bool operator==(const State&) const = default;
    };

    using QObject::QObject;

    const State& state() const { return m_state; }

    // The composition root's side: `changed` only when the state differs.
    void setState(const State& state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit changed();
    }
    void tellHelp(const QString& help) { emit helpTold(help); }

    // The banner's side.
    void ask() { emit accessRequested(); }

signals:
    void changed();
    void helpTold(const QString& help);  // what the user must do, as the desktop answered an ask
    void accessRequested();

private:
    State m_state;
};
