#pragma once
#include "dashboard/DashboardServices.h"

#include <QMainWindow>
#include <QPointer>


class DashboardView;

// The one main window. It opens only on request ("Vantel.openDashboard"), never by itself. It is
// kept between openings, and each opening builds its root anew, so the header's view state
// starts fresh; the first tab is the one the command line names.
class DashboardWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit DashboardWindow(const DashboardServices& services, QWidget* parent = nullptr);
    static constexpr QSize defaultSize{1180, 880};

    DashboardView* view() const;
    // Shown as the active window: the window is active and so is the application.
    bool appearsActive() const;
    // Fits the frame to the screen's free area, as the window is shown.
    void fitToScreen();

signals:
    void settingsRequested();
    void quitRequested();  // the ordinary quit: only closes the windows

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRoot();
    void activityChanged();

    DashboardServices s;
    QPointer<DashboardView> m_view;
    bool m_opened = false;
};
