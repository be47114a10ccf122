#pragma once
#include <QObject>

// The one app-wide request to bring up the dashboard window. Anything may ask (the tray, a click on
// a notification, a later launch of the program, the settings command); the app opens the window.
class DashboardOpener final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void request() { emit openDashboard(); }

signals:
    void openDashboard();
};
