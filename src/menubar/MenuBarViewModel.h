#pragma once
#include "sound/Chime.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class KeyStore;
class Settings;
class Updates;
namespace platform {
class Clock;
class Defaults;
}

// What the tray's drop-down panel shows and what its rows do: the day at a glance (presses, pace,
// the hours, active time, the daily goal) and the rows from opening the dashboard to quitting for
// real. Everything is read anew at each call, so the panel redraws from it on any change.
class MenuBarViewModel {
public:
    static constexpr int goal = 10000;  // the same for every user
    static constexpr std::chrono::milliseconds copiedFor{1800};

    // A switch of the app's that a row shows checked and flips.
    struct Switch {
        std::function<bool()> on = [] { return false; };
        std::function<void(bool)> set = [](bool) {};
    };
    // What the panel reads of the app's state and asks of it, read from the model's parts by
    // whoever builds the panel.
    struct App {
        std::function<bool()> hasPermission = [] { return true; };  // keys may be counted
        std::function<std::optional<QDateTime>()> mutedUntil = [] { return std::optional<QDateTime>(); };
        Switch launchAtLogin;
        Switch chime;  // at every 10,000 presses of a day
        std::function<void()> requestNotifications = [] {};
        // Asks for key capture again; where the user must act, the desktop's answer says how.
        std::function<void()> openPermissionSettings = [] {};
        std::function<void()> refreshPermissions = [] {};
        std::function<void()> wantSettings = [] {};  // the dashboard opens on its settings card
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
        // The compact notation of the interface language (10K); plain digits when not given.
        std::function<QString(qint64)> compact = [](qint64 n) { return QString::number(n); };
        std::function<bool()> copyCard = [] { return false; };  // true when the clipboard holds it
        std::function<void()> openDashboard = [] {};
        std::function<void()> checkUpdates = [] {};
        std::function<void()> quit = [] {};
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

    explicit MenuBarViewModel(Services services);

    Day day() const;
    QList<Row> rows(const std::function<QString(const QDateTime&)>& endTime) const;
    // The keyboard permission is missing: the panel offers "Allow input access…".
    bool asksPermission() const;
    bool silenced() const;
    QString mascotName() const;  // lower-cased, for the status line and the silence menu
    bool copied() const { return m_state->copied; }

    // What a click on a row does; the silence row opens its menu in the view and does nothing here.
    void perform(Action action);
    // Told when something only the panel holds (the copy confirmation) changed.
    void onChanged(std::function<void()> changed) { m_state->changed = std::move(changed); }

    static Phrase goalPhrase(qint64 presses, int goal, const QString& compactGoal);

private:
    struct State {
        bool copied = false;
        std::function<void()> changed;
    };
    void copyCard();

    Services s;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Where the panel goes: under a tray at the top, over one at the bottom, 8 px inside the screen's
// available area; from the pointer when the tray tells no geometry.
namespace PanelPlacement {
inline constexpr int margin = 8;
inline constexpr int gap = 5;
QPoint topLeft(const std::optional<QRect>& icon, QPoint pointer, const QRect& available, QSize panel);
}
