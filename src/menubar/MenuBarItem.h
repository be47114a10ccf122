#pragma once
#include <QObject>

class AppModel;
class QMenu;
class QSystemTrayIcon;

// The tray item: a click opens the dashboard, its menu opens it or quits for real.
class MenuBarItem final : public QObject {
    Q_OBJECT
public:
    explicit MenuBarItem(AppModel& model, QObject* parent = nullptr);
    ~MenuBarItem() override;
    bool isShown() const;

signals:
    void openDashboard();
    void quit();

private:
    AppModel& m_model;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
};
