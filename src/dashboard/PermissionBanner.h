#pragma once
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <functional>

class InterfaceText;
class PillButton;
class QLabel;

// The banner that asks for input access while key counting is not allowed. It checks nothing
// itself: the heartbeat finds the grant and the dashboard then stops building the banner.
class PermissionBanner final : public ThemedWidget {
public:
    // The keyboard permission as the dashboard shows it: whether keys may be counted, asking for
    // it, and what the user must do, as the desktop's answer says. Each `on...` connects its
    // function, for the receiver's life, to that change.
    struct Permission {
        std::function<bool()> granted = [] { return true; };
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
        std::function<void()> ask = [] {};
        std::function<void(QObject* receiver, std::function<void(const QString&)> help)> onHelp = {};
    };

    PermissionBanner(const Theme& theme, const Permission& permission, const InterfaceText& texts,
                     PressSound::Player sound, QWidget* parent = nullptr);

    PillButton* button() const { return m_button; }
    QString help() const;  // what the user must do, as last told; empty until asked

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp(const QString& explanation);

    PillButton* m_button;
    QLabel* m_help;
};
