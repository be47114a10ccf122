#pragma once
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

class AppModel;
class InterfaceText;
class PillButton;
class QLabel;

// The banner that asks for input access while key counting is not allowed. It checks nothing
// itself: the heartbeat finds the grant and the dashboard then stops building the banner.
class PermissionBanner final : public ThemedWidget {
public:
    PermissionBanner(const Theme& theme, AppModel& model, const InterfaceText& texts, PressSound::Player sound,
                     QWidget* parent = nullptr);

    PillButton* button() const { return m_button; }
    QString help() const;  // what the model said the user must do; empty until asked

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp(const QString& explanation);

    PillButton* m_button;
    QLabel* m_help;
};
