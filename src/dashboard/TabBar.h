#pragma once
#include "dashboard/DashboardTab.h"
#include "ui/PressSound.h"

#include <QWidget>

class InterfaceText;
class PillButton;
class Theme;

// The row of the four tabs; its own issue draws the real bar. Selecting one tells `selected`.
class TabBar final : public QWidget {
    Q_OBJECT
public:
    TabBar(const Theme& theme, DashboardTab current, const InterfaceText& texts, PressSound::Player sound,
           QWidget* parent = nullptr);
    DashboardTab current() const { return m_current; }
    PillButton* button(DashboardTab tab) const;

signals:
    void selected(DashboardTab tab);

private:
    DashboardTab m_current;
    QList<PillButton*> m_buttons;
};
