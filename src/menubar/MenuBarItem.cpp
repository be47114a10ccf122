#include "menubar/MenuBarItem.h"

#include "ui/AppIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

MenuBarItem::MenuBarItem(AppModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    m_menu = new QMenu;
    m_menu->addAction(QStringLiteral("open dashboard"), this, &MenuBarItem::openDashboard);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("quit vantel"), this, &MenuBarItem::quit);

    m_icon = new QSystemTrayIcon(AppIcon::icon(), this);
    m_icon->setToolTip(QStringLiteral("Vantel"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit openDashboard();
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon->show();
}

MenuBarItem::~MenuBarItem()
{
    delete m_menu;
}

bool MenuBarItem::isShown() const
{
    return m_icon->isVisible();
}
