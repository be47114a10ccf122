#pragma once
#include "mascot/MascotHost.h"

#include <QTimer>
#include <QWidget>

class QWindow;

// The widget of one live mascot: it paints the host's layers at the engine's time and paces its
// frames: at the display's rate (QWindow::requestUpdate) while something finite moves, at 30 a
// second while only idle loops run, and not at all while nothing moves or nobody can see it. It
// takes no mouse events: clicks and hovers reach whatever lies under it.
class MascotLayerView : public QWidget {
    Q_OBJECT
public:
    MascotLayerView(const MascotHost::Services& services, QWidget* parent = nullptr);
    ~MascotLayerView() override;

    MascotHost& host() { return m_host; }
    // Sent away: transparent and shrunk to 0.8 about the bottom centre, over 0.45 s; it keeps
    // animating.
    void setAway(bool away);
    bool away() const { return m_away; }
    // How many frames it has painted, for the tests that watch the pump.
    quint64 framesPainted() const { return m_frames; }

signals:
    // The top-level window it now lives in (none when it has none), for the window state to follow.
    void windowChanged(QWindow* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pump();
    void followWindow();
    std::optional<QPointF> pointer() const;

    MascotHost m_host;
    QTimer m_idle;
    QTimer m_display;  // no faster than the screen refreshes, whatever the platform's update timer does
    QWindow* m_window = nullptr;
    bool m_away = false;
    bool m_updateRequested = false;
    quint64 m_frames = 0;
};
