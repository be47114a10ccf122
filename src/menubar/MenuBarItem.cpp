#include "menubar/MenuBarItem.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

namespace {

// A keycap with a V: drawn, so the tray icon is crisp at any size.
QIcon trayIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF cap = QRectF(0, 0, size, size).adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
        QPainterPath path;
        path.addRoundedRect(cap, size * 0.22, size * 0.22);
        p.fillPath(path, QColor(0x2b, 0x2d, 0x42));
        QFont font(QStringLiteral("IBM Plex Sans"));
        font.setPixelSize(int(size * 0.6));
        font.setWeight(QFont::Bold);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(cap, Qt::AlignCenter, QStringLiteral("V"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

MenuBarItem::MenuBarItem(AppModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    m_menu = new QMenu;
    m_menu->addAction(QStringLiteral("open dashboard"), this, &MenuBarItem::openDashboard);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("quit vantel"), this, &MenuBarItem::quit);

    m_icon = new QSystemTrayIcon(trayIcon(), this);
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
