#include "menubar/MenuBarItem.h"

#include "activity/DayRecord.h"
#include "activity/KeyStore.h"
#include "menubar/DashboardOpener.h"
#include "menubar/MenuBarPanel.h"
#include "menubar/MenuBarPress.h"
#include "menubar/MenuBarView.h"
#include "menubar/MenuBarViewModel.h"
#include "menubar/TrayFace.h"
#include "platform/ColorScheme.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Motion.h"
#include "text/Fmt.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

MenuBarItem::MenuBarItem(Services services, QObject* parent)
    : QObject(parent), s(std::move(services)), m_media(s.clock), m_mark(m_media), m_frames(new QTimer(this)),
      m_trayCheck(new QTimer(this))
{
    m_tray = new QSystemTrayIcon(this);
    m_frames->setInterval(1000 / framesPerSecond);
    connect(m_frames, &QTimer::timeout, this, &MenuBarItem::draw);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Context)
            contextClicked();
        else if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            clicked();
    });

    // The count follows every change of today's record, the held presses and the thousand flag.
    connect(&s.store, &KeyStore::changed, this, &MenuBarItem::draw);
    if (s.held.onChange)
        s.held.onChange(this, [this] { draw(); });
    connect(&s.scheme, &platform::ColorScheme::schemeChanged, this, &MenuBarItem::draw);
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::menuBarStyle.name || key == platform::keys::language.name)
            draw();
        else if (key == platform::keys::menuBarPress.name)
            applyPressSetting();
    });
    connect(&s.motion, &platform::Motion::changed, this, &MenuBarItem::applyPressSetting);
    connect(&s.press, &MenuBarPress::press, this, &MenuBarItem::pressed);
    applyPressSetting();
    draw();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->show();
    // The tray tells where the icon sits only once it has taken it in; panels change their look
    // rarely, so a slow look now and then follows them.
    m_trayCheck->setInterval(std::chrono::minutes(1));
    connect(m_trayCheck, &QTimer::timeout, this, &MenuBarItem::readTray);
    m_trayCheck->start();
    QTimer::singleShot(std::chrono::seconds(1), this, &MenuBarItem::readTray);
}

void MenuBarItem::readTray()
{
    if (!s.trayLook)
        return;
    const platform::TrayLook::Reading reading = s.trayLook->read(m_tray->geometry());
    if (reading == m_trayReading)
        return;
    m_trayReading = reading;
    draw();
}

MenuBarItem::~MenuBarItem()
{
    delete m_panel;
}

bool MenuBarItem::isShown() const
{
    return m_tray->isVisible();
}

QIcon MenuBarItem::icon() const
{
    return m_tray->icon();
}

QString MenuBarItem::toolTip() const
{
    return m_tray->toolTip();
}

bool MenuBarItem::isTapping() const
{
    return m_frames->isActive();
}

qint64 MenuBarItem::count() const
{
    return s.held.count ? s.held.count() : s.store.todayTotal();
}

void MenuBarItem::applyPressSetting()
{
    const bool on = s.defaults.get(platform::keys::menuBarPress) && !s.motion.reduced();
    s.press.setEnabled(on);
    if (!on && m_frames->isActive()) {
        m_mark.stop();
        m_frames->stop();
        m_drawn = false;
        draw();
    }
}

void MenuBarItem::pressed()
{
    if (!s.defaults.get(platform::keys::menuBarPress) || s.motion.reduced())
        return;
    m_mark.press();
    if (!m_frames->isActive())
        m_frames->start();
    draw();
}

void MenuBarItem::draw()
{
    const Fmt fmt(s.defaults, s.translations, s.words);
    const qint64 today = count();
    QString text = MenuBarStyles::text(MenuBarStyles::stored(s.defaults), today, s.held.thousand(), fmt);
    // A count too long to read at a tray's size is said in whole thousands.
    if (!TrayFace::fits(TrayFace::smallestCounting, text))
        text = MenuBarStyles::text(MenuBarStyle::whole, today, s.held.thousand(), fmt);
    const QColor ink = TrayFace::ink(m_trayReading, s.scheme.scheme());
    const bool tapping = m_frames->isActive() && m_mark.running();
    if (m_frames->isActive() && !tapping)
        m_frames->stop();  // the tap is over: this is its last, still frame
    const QString tip = MenuBarStyles::tooltip(today, fmt);
    if (tip != m_tray->toolTip())
        m_tray->setToolTip(tip);
    // Each new icon is a message to the tray: only when something shown changed.
    if (m_drawn && !tapping && text == m_text && ink == m_ink && !m_frames->isActive())
        return;
    m_drawn = !tapping;
    m_text = text;
    m_ink = ink;
    m_tray->setIcon(TrayFace::icon(text, ink, [this](QPainter& painter, const QRectF& square, const QColor& color) {
        m_mark.tint(color);
        m_mark.paint(painter, square);
    }));
}

void MenuBarItem::clicked()
{
    closePanel();
    s.opener.request();
}

void MenuBarItem::contextClicked()
{
    if (m_panel && !m_panel->isClosing()) {
        closePanel();
        return;
    }
    // A click on the tray takes the focus from the panel before the tray tells us of the click: the
    // panel is then already on its way out, and this click was meant to close it.
    if (m_closedAt >= 0 && s.clock.monotonicMs() - m_closedAt < 2 * MenuBarPanel::fadeMs)
        return;
    openPanel();
}

void MenuBarItem::closePanel()
{
    if (m_panel)
        m_panel->close();
    m_panel = nullptr;
}

void MenuBarItem::openPanel()
{
    if (!s.makePanel)
        return;
    auto* panel = new MenuBarPanel(s.makePanel());
    m_panel = panel;
    connect(panel, &MenuBarPanel::closing, this, [this] { m_closedAt = s.clock.monotonicMs(); });
    panel->adjustSize();
    const QRect geometry = m_tray->geometry();
    const std::optional<QRect> icon = geometry.isValid() && !geometry.isEmpty() ? std::optional(geometry) : std::nullopt;
    const QPoint pointer = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(icon ? icon->center() : pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    panel->open(PanelPlacement::topLeft(icon, pointer, available, panel->size()));
}
