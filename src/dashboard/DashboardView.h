#pragma once
#include "dashboard/DashboardServices.h"
#include "ui/DashboardTab.h"
#include "ui/ModalPresenter.h"

#include <QWidget>

class DashboardContent;
class FocusRing;
class ModalHost;
class QScrollArea;

// The dashboard window's root: the 28 px strip, the content under it, and the modal layer over
// everything. The content keeps the room its layout needs; a window smaller than that (a laptop
// screen of 1366 × 768) scrolls it, so every part stays reachable. It carries the window's modal presenter, rebuilds the content in the new colours or
// language when either changes (the tab stays), and turns a request for the settings into the
// settings card.
class DashboardView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int stripHeight = 28;
    // Below this the content scrolls; the default width leaves room for an upright scroll bar.
    static constexpr QSize contentSize{1160, 840};
    static constexpr QSize minimumSize{800, 520};

    DashboardView(const DashboardServices& services, DashboardTab tab, QWidget* parent = nullptr);
    ~DashboardView() override;

    ModalPresenter& modals() { return m_modals; }
    DashboardContent* content() const { return m_content; }
    QScrollArea* scroller() const { return m_scroller; }
    FocusRing* focusRing() const { return m_ring; }
    ModalHost* host() const { return m_host; }

    // The window can be seen (exposed): while it cannot, nothing inside animates.
    void setOnScreen(bool onScreen);
    bool onScreen() const { return m_onScreen; }
    // The window is shown as the active one.
    void setAppearsActive(bool active);
    // The screenshot keys were pressed.
    void screenshotTaken();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeSettingsRequest();
    void presentSettings();

    DashboardServices s;
    ModalPresenter m_modals;
    DashboardContent* m_content = nullptr;
    QScrollArea* m_scroller = nullptr;
    FocusRing* m_ring = nullptr;
    ModalHost* m_host = nullptr;
    bool m_onScreen = true;
    bool m_active = false;
};
