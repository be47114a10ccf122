#pragma once
#include "dashboard/DashboardServices.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QTimer;


class DashboardView;

// The one main window. It opens only on request ("Vantel.openDashboard"), never by itself. It is
// kept between openings, and each opening builds its root anew, so the header's view state
// starts fresh; the first tab is the one the command line names. Its size, place and maximised state
// are kept in the settings as they change and brought back, onto today's screens, at the next start.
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
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRoot();
    void activityChanged();
    // Takes the place kept from the last run, if any; whether there was one.
    bool restorePlace();
    void savePlace();

    DashboardServices s;
    QPointer<DashboardView> m_view;
    bool m_opened = false;
    std::optional<QSize> m_fitted;  // the size the last fit of this opening gave
    bool m_restored = false;  // placed where the last run left it: the fit to the screen only clamps
    QTimer* m_saving;         // a move or a resize settles before it is kept
};
