#include "dashboard/DashboardWindow.h"

#include "dashboard/DashboardView.h"
#include "dashboard/WindowFit.h"
#include "dashboard/WindowPlace.h"
#include "platform/DefaultsKey.h"
#include "ui/DashboardTab.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

DashboardView* DashboardWindow::view() const
{
    return m_view;
}

DashboardWindow::DashboardWindow(const DashboardServices& services, QWidget* parent)
    : QMainWindow(parent), s(services)
{
    setWindowTitle(QStringLiteral("Vantel"));
    setObjectName(QStringLiteral("dashboard"));
    setMinimumSize(DashboardView::minimumSize);
    resize(defaultSize);
    m_saving = new QTimer(this);
    m_saving->setSingleShot(true);
    m_saving->setInterval(400);
    connect(m_saving, &QTimer::timeout, this, [this] {
        if (isVisible())
            savePlace();
    });
    m_restored = restorePlace();
    buildRoot();

    auto* settings = new QAction(QStringLiteral("Settings…"), this);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settings, &QAction::triggered, this, &DashboardWindow::settingsRequested);
    addAction(settings);

    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &DashboardWindow::quitRequested);
    addAction(quit);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &DashboardWindow::activityChanged);
}

void DashboardWindow::buildRoot()
{
    delete m_view;
    m_view = new DashboardView(s, Dashboard::tabFromArguments(QCoreApplication::arguments()), this);
    setCentralWidget(m_view);
    m_view->setFocus();  // no control is focused when the window opens
}

bool DashboardWindow::restorePlace()
{
    const auto saved = WindowPlace::read(s.defaults.get(platform::keys::dashboardWindow));
    if (!saved)
        return false;
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    const auto frame = WindowPlace::onScreens(saved->frame, screens, minimumSize());
    if (!frame)
        return false;
    setGeometry(*frame);
    if (saved->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

void DashboardWindow::savePlace()
{
    // A minimised window keeps the place it had; one never shown has none of its own yet.
    if (!m_opened || isMinimized())
        return;
    const bool maximized = isMaximized() || isFullScreen();
    const WindowPlace::Saved place{maximized ? normalGeometry() : geometry(), maximized};
    if (WindowPlace::read(s.defaults.get(platform::keys::dashboardWindow)) != place)
        s.defaults.set(platform::keys::dashboardWindow, WindowPlace::written(place));
}

void DashboardWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    m_saving->start();
}

void DashboardWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_saving->start();
}

void DashboardWindow::hideEvent(QHideEvent* event)
{
    // Kept before it goes: a quit does not wait for the settling move.
    if (m_saving->isActive()) {
        m_saving->stop();
        savePlace();
    }
    QMainWindow::hideEvent(event);
}

bool DashboardWindow::appearsActive() const
{
    return isActiveWindow() && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void DashboardWindow::activityChanged()
{
    if (m_view)
        m_view->setAppearsActive(isVisible() && appearsActive());
}

void DashboardWindow::showEvent(QShowEvent* event)
{
    // A new opening: the root starts afresh, and the frame is fitted to the screen's free area.
    // The window manager places the window; the fit moves it only once its frame is known, so
    // the title bar can never be asked above the screen.
    if (!event->spontaneous()) {
        if (m_opened)
            buildRoot();
        m_opened = true;
        m_fitted.reset();
        if (!windowHandle() || !windowHandle()->isVisible())
            fitToScreen();  // before it is mapped: the size alone
        QTimer::singleShot(0, this, &DashboardWindow::fitToScreen);
        QTimer::singleShot(500, this, &DashboardWindow::fitToScreen);  // the frame's extents come late on some
        if (windowHandle())
            windowHandle()->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
    activityChanged();
}

void DashboardWindow::fitToScreen()
{
    if (isMaximized() || isFullScreen())
        return;  // the window manager holds it to the screen
    // Resized since the last fit (the user, through the window manager), it keeps that size.
    if (m_fitted && size() != *m_fitted)
        return;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = frameGeometry(), inner = geometry();
    // Brought back from the last run, it keeps its own height within the free area.
    const auto fitted = WindowFit::fitted(frame, screen->availableGeometry(),
                                          m_restored ? frame.height() : WindowFit::wantedHeight);
    if (!fitted)
        return;
    resize(std::max(fitted->width() - (frame.width() - inner.width()), minimumWidth()),
           std::max(fitted->height() - (frame.height() - inner.height()), minimumHeight()));
    m_fitted = size();
    // Moved only by its frame, once the window manager has put one around it.
    const bool framed = frame != inner;
    if (framed && isVisible() && fitted->topLeft() != frame.topLeft())
        move(fitted->topLeft());
}

void DashboardWindow::closeEvent(QCloseEvent* event)
{
    if (s.keptOpen && s.keptOpen()) {
        event->ignore();
        showMinimized();
        return;
    }
    QMainWindow::closeEvent(event);
}

void DashboardWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        activityChanged();
    if (event->type() == QEvent::WindowStateChange)
        m_saving->start();
    QMainWindow::changeEvent(event);
}

bool DashboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Exposure stands for the window being seen at all: hidden or covered, nothing animates.
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_view)
        m_view->setOnScreen(windowHandle()->isExposed());
    return QMainWindow::eventFilter(watched, event);
}
