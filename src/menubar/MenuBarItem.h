#pragma once
#include "menubar/MarkLayers.h"
#include "menubar/MenuBarPanel.h"
#include "motion/MediaClock.h"
#include "platform/TrayLook.h"
#include "ui/MenuBarStyle.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <functional>

class DashboardOpener;
class KeyStore;
class MenuBarPanel;
class MenuBarPress;
class MenuBarView;
class QSystemTrayIcon;
class QTimer;
class Translations;
class Words;
namespace platform {
class Clock;
class ColorScheme;
class Defaults;
class Motion;
class TrayLook;
}

// The tray item, the app's one permanent presence: the logo over today's count in the chosen style,
// tapping along with every key press; a click opens the dashboard, the context click (right click)
// drops the panel with the day and its switches.
class MenuBarItem final : public QObject {
    Q_OBJECT
public:
    // Today's count, the presses in the store and those captured but not yet in it (nothing: the
    // store's alone), and whether the thousand mark shows. `onChange` connects `changed`, for the
    // receiver's life, to their changes.
    struct Held {
        std::function<qint64()> count = {};
        std::function<bool()> thousand;
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
    };

    struct Services {
        const KeyStore& store;
        Held held;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        const platform::ColorScheme& scheme;
        const platform::Motion& motion;
        MenuBarPress& press;
        DashboardOpener& opener;
        Translations& translations;
        Words& words;
        std::function<MenuBarView*()> makePanel;  // a new panel's content, at each opening
        const platform::TrayLook* trayLook = nullptr;  // what the tray shows icons on; none: the scheme decides
    };

    static constexpr int framesPerSecond = 15;

    explicit MenuBarItem(Services services, QObject* parent = nullptr);
    ~MenuBarItem() override;

    bool isShown() const;
    // What the tray shows now.
    QString text() const { return m_text; }
    QString toolTip() const;
    QIcon icon() const;
    bool isTapping() const;

    // The click (trigger) and the context click.
    void clicked();
    void contextClicked();
    MenuBarPanel* panel() const { return m_panel; }
    void closePanel();
    void quit() { emit quitRequested(); }

    // Draws the icon anew when what it shows changed (or while a tap runs).
    void draw();
    const MarkLayers& mark() const { return m_mark; }
    // Reads the tray's look again (its background may have changed with the panel's theme).
    void readTray();
    QColor ink() const { return m_ink; }

signals:
    void quitRequested();

private:
    void openPanel();
    void pressed();
    void applyPressSetting();
    qint64 count() const;

    Services s;
    QSystemTrayIcon* m_tray = nullptr;
    motion::MediaClock m_media;
    MarkLayers m_mark;
    QTimer* m_frames;
    QPointer<MenuBarPanel> m_panel;
    QString m_text;
    QColor m_ink;
    platform::TrayLook::Reading m_trayReading;
    QTimer* m_trayCheck;
    bool m_drawn = false;
    qint64 m_closedAt = -1;  // monotonic ms when the panel last began to close
};
