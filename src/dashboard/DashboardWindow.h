#pragma once
#include <QMainWindow>

class AppModel;

// The one main window. It opens only on request ("Vantel.openDashboard"), never by itself.
class DashboardWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit DashboardWindow(AppModel& model, QWidget* parent = nullptr);
    static constexpr QSize defaultSize{1180, 880};

signals:
    void settingsRequested();
    void quitRequested();  // the ordinary quit: only closes the windows
};
