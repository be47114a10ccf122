#pragma once
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <functional>

class InterfaceText;
class PillButton;
class QLabel;

// The banner that asks for input access while not every key may be counted, each of its lines true of
// this session: what is counted, what is not, and what allowing it would add. It checks nothing
// itself: the heartbeat finds the grant and the dashboard then stops building the banner.
class PermissionBanner final : public ThemedWidget {
public:
    // How much of the keyboard the session lets the app read.
    enum class Reach {
        nothing,   // no key: input access would give them all
        someApps,  // the keys typed into the X11 apps (XWayland's): input access would give the rest
        noKeyboard // no keyboard there to read
    };
    // The keyboard permission as the dashboard shows it: whether keys may be counted, asking for
    // it, and what the user must do, as the desktop's answer says. Each `on...` connects its
    // function, for the receiver's life, to that change.
    struct Permission {
        std::function<bool()> granted;
        std::function<Reach()> reach;
        // Time at the computer is counted (the session tells the idle time), keys or not.
        std::function<bool()> timeCounted;
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
        std::function<void()> ask;
        std::function<void(QObject* receiver, std::function<void(const QString&)> help)> onHelp = {};
    };

    PermissionBanner(const Theme& theme, const Permission& permission, const InterfaceText& texts,
                     PressSound::Player sound, QWidget* parent = nullptr);

    PillButton* button() const { return m_button; }
    QString help() const;  // what the user must do, as last told; empty until asked
    QStringList lines() const;  // the lines shown now, title first

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp(const QString& explanation);
    void showReach();

    const InterfaceText& m_texts;
    Permission m_permission;
    PillButton* m_button;
    QLabel* m_title;
    QLabel* m_body;
    QLabel* m_time;
    QLabel* m_help;
};
