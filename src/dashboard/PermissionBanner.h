#pragma once
#include "dashboard/KeyAccessModel.h"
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
    using Reach = KeyAccessModel::Reach;

    // Shows `access`, which outlives the banner, and asks through it.
    PermissionBanner(const Theme& theme, KeyAccessModel& access, const InterfaceText& texts, PressSound::Player sound,
                     QWidget* parent = nullptr);

    PillButton* button() const { return m_button; }
    QString help() const;  // what the user must do, as last told; empty until asked
    QStringList lines() const;  // the lines shown now, title first

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp(const QString& explanation);
    void showReach();

    const InterfaceText& m_texts;
    KeyAccessModel& m_access;
    PillButton* m_button;
    QLabel* m_title;
    QLabel* m_body;
    QLabel* m_time;
    QLabel* m_help;
};
