#pragma once
#include "sound/Chime.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class KeyStore;
class Settings;
class Updates;
namespace platform {
class Clock;
class Defaults;
}

// What the tray's drop-down panel shows and what its rows ask: the day at a glance (presses, pace,
// the hours, active time, the daily goal) and the rows from opening the dashboard to quitting for
// real. Everything is read anew at each call, so the panel redraws from it on any change. What a
// row asks of the app is a signal, answered where the panel is wired (app/TrayPanelWires).
class MenuBarViewModel final : public QObject {
    Q_OBJECT
public:
    static constexpr int goal = 10000;  // the same for every user
    static constexpr std::chrono::milliseconds copiedFor{1800};

    // What the panel reads of the app's state, from the model's parts.
    struct App {
        std::function<bool()> hasPermission;  // keys may be counted
        std::function<std::optional<QDateTime>()> mutedUntil;
        std::function<bool()> launchesAtLogin;
        std::function<bool()> chimes;  // at every 10,000 presses of a day
    };

    struct Services {
        const KeyStore& store;
        platform::Defaults& defaults;
        const Settings& settings;
        const platform::Clock& clock;
        const Updates* updates = nullptr;  // none: no update row detail but "dev"
        App app;
        // Runs work later on the main thread (a timer in the app, the fake clock in tests).
        std::function<void(std::chrono::milliseconds, std::function<void()>)> later;
        // The compact notation of the interface language (10K).
        std::function<QString(qint64)> compact;
    };

    enum class Action { openDashboard, launchAtLogin, chime, breakReminder, silence, copyCard, settings, update, quit };

    struct Row {
        Row(Action action, Phrase title, QString icon, bool checked = false, std::optional<QString> detail = {},
            bool accent = false, Chime sound = Chime::click)
            : action(action), title(std::move(title)), icon(std::move(icon)), checked(checked), detail(std::move(detail)),
              accent(accent), sound(sound)
        {
        }
        Action action;
        Phrase title;
        QString icon;
        bool checked;
        std::optional<QString> detail;  // shown as it comes
        bool accent;                    // icon and title in the accent colour
        Chime sound;
    };

    struct Day {
        qint64 presses = 0;
        int perMinute = 0;
        double progress = 0;          // presses / goal, not clamped
        Phrase goalText{""};          // "{0}% of {1}"
        qint64 activeMinutes = 0;
        std::array<qint64, 24> hours{};
        int currentHour = 0;
    };

    explicit MenuBarViewModel(Services services, QObject* parent = nullptr);

    const Services& services() const { return s; }
    Day day() const;
    QList<Row> rows(const std::function<QString(const QDateTime&)>& endTime) const;
    // The keyboard permission is missing: the panel offers "Allow input access…".
    bool asksPermission() const;
    bool silenced() const;
    QString mascotName() const;  // lower-cased, for the status line and the silence menu
    bool copied() const { return m_copied; }

    // What a click on a row does; the silence row opens its menu in the view and does nothing here.
    void perform(Action action);
    // The "Allow input access…" button.
    void askInputAccess() { emit inputAccessRequested(); }
    // The panel opened: the desktop's answers are read again.
    void refresh() { emit refreshRequested(); }
    // The answer to copyCardRequested: whether the clipboard holds today's card now.
    void cardCopied(bool held);

    static Phrase goalPhrase(qint64 presses, int goal, const QString& compactGoal);

signals:
    // Something only the panel holds (the copy confirmation) changed.
    void changed();

    void openDashboardRequested();
    void launchAtLoginChosen(bool on);
    void chimesChosen(bool on);
    void notificationsRequested();  // a reminder was switched on
    // Key capture asked for again; where the user must act, the desktop's answer says how.
    void inputAccessRequested();
    void refreshRequested();
    void settingsRequested();  // the dashboard opens on its settings card
    void copyCardRequested();
    void updateCheckRequested();
    void quitRequested();

private:
    Services s;
    bool m_copied = false;
};

// Where the panel goes: under a tray at the top, over one at the bottom, 8 px inside the screen's
// available area; from the pointer when the tray tells no geometry.
namespace PanelPlacement {
inline constexpr int margin = 8;
inline constexpr int gap = 5;
QPoint topLeft(const std::optional<QRect>& icon, QPoint pointer, const QRect& available, QSize panel);
}
