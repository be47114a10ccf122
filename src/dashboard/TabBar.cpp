#include "dashboard/TabBar.h"

#include "ui/Buttons.h"
#include "ui/InterfaceText.h"

#include <QHBoxLayout>

TabBar::TabBar(const Theme& theme, DashboardTab current, const InterfaceText& texts, PressSound::Player sound,
               QWidget* parent)
    : QWidget(parent), m_current(current)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (DashboardTab tab : Dashboard::allTabs) {
        auto* button = new PillButton(theme, texts(Dashboard::title(tab)), tab == current, Chime::tap, sound, this);
        button->setObjectName(Dashboard::rawValue(tab));
        connect(button, &QAbstractButton::clicked, this, [this, tab] { emit selected(tab); });
        m_buttons << button;
        row->addWidget(button);
    }
    row->addStretch(1);
}

PillButton* TabBar::button(DashboardTab tab) const
{
    return m_buttons.value(int(tab));
}
