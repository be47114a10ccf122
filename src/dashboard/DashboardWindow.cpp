#include "dashboard/DashboardWindow.h"

#include "dashboard/DashboardView.h"

#include <QAction>

DashboardWindow::DashboardWindow(AppModel& model, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Vantel"));
    setObjectName(QStringLiteral("dashboard"));
    setCentralWidget(new DashboardView(model, this));
    resize(defaultSize);

    auto* settings = new QAction(QStringLiteral("Settings…"), this);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settings, &QAction::triggered, this, &DashboardWindow::settingsRequested);
    addAction(settings);

    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &DashboardWindow::quitRequested);
    addAction(quit);
}
