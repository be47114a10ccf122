#include "dashboard/DashboardWindow.h"

#include "dashboard/DashboardView.h"
#include "dashboard/WindowFit.h"
#include "ui/DashboardTab.h"

#include <QAction>
#include <QShowEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

DashboardWindow::DashboardWindow(const DashboardServices& services, QWidget* parent)
    : QMainWindow(parent), s(services)
{
    setWindowTitle(QStringLiteral("Vantel"));
    setObjectName(QStringLiteral("dashboard"));
    setMinimumSize(DashboardView::minimumSize);
    resize(defaultSize);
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
    // A new opening: the root starts afresh, and the height is fitted on the next turn, once the
    // window knows its screen.
    if (!event->spontaneous()) {
        if (m_opened)
            buildRoot();
        m_opened = true;
        QTimer::singleShot(0, this, &DashboardWindow::fitToScreen);
        if (windowHandle())
            windowHandle()->installEventFilter(this);
    }
    QMainWindow::showEvent(event);
    activityChanged();
}

void DashboardWindow::fitToScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Without a window manager that places us (no X display) only the size can be set.
    const auto fitted = WindowFit::fitted(frameGeometry(), screen->availableGeometry());
    if (!fitted)
        return;
    const int frameExtra = frameGeometry().height() - geometry().height();
    const int height = std::max(fitted->height() - frameExtra, minimumHeight());
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        setGeometry(geometry().x(), fitted->top() + (geometry().top() - frameGeometry().top()), width(), height);
    else
        resize(width(), height);
}

void DashboardWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        activityChanged();
    QMainWindow::changeEvent(event);
}

bool DashboardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Exposure stands for the window being seen at all: hidden or covered, nothing animates.
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_view)
        m_view->setOnScreen(windowHandle()->isExposed());
    return QMainWindow::eventFilter(watched, event);
}
