#include "menubar/MenuBarViewModel.h"

#include "activity/DayRecord.h"
#include "activity/KeyStore.h"
#include "catalog/MascotCharacter.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "ui/Settings.h"
#include "watchers/Updates.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>

MenuBarViewModel::MenuBarViewModel(Services services, QObject* parent) : QObject(parent), s(std::move(services)) {}

Phrase MenuBarViewModel::goalPhrase(qint64 presses, int goal, const QString& compactGoal)
{
    const qint64 percent = goal > 0 ? qint64(std::trunc(double(presses) / goal * 100)) : 0;
    return Phrase::of(percent, "% of ", compactGoal);
}

MenuBarViewModel::Day MenuBarViewModel::day() const
{
    const DayRecord today = s.store.today();
    Day day;
    for (int hour = 0; hour < 24; ++hour)
        day.hours[size_t(hour)] = today.hours[hour];
    day.presses = today.total();
    day.perMinute = s.store.keysPerMinute();
    day.progress = double(day.presses) / goal;
    day.goalText = goalPhrase(day.presses, goal, s.compact(goal));
    day.activeMinutes = today.usageSeconds() / 60;
    day.currentHour = s.clock.local(s.clock.now()).time().hour();
    return day;
}

bool MenuBarViewModel::asksPermission() const
{
    return !s.app.hasPermission();
}

bool MenuBarViewModel::silenced() const
{
    const auto until = s.app.mutedUntil();
    return until && *until > s.clock.now();
}

QString MenuBarViewModel::mascotName() const
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toLower(Mascot::written(s.settings.mascot()));
}

// g++ 12 at -O1 (the sanitizer build) takes the moved phrases' empty optionals for uninitialized here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
QList<MenuBarViewModel::Row> MenuBarViewModel::rows(const std::function<QString(const QDateTime&)>& endTime) const
{
    const bool sounds = s.defaults.get(platform::keys::sounds);
    const bool silent = silenced();
    const std::optional<QString> update = s.updates ? s.updates->available() : std::nullopt;
    QList<Row> rows;
    rows << Row{Action::openDashboard, Phrase("Open dashboard"), QStringLiteral("chart.bar.xaxis")};
    rows << Row{Action::launchAtLogin, Phrase("Launch at login"), QStringLiteral("sunrise"), s.app.launchesAtLogin()};
    rows << Row{Action::chime, Phrase::of("Chime every ", s.compact(goal)), QStringLiteral("bell"),
                s.app.chimes() && sounds};
    rows << Row{Action::breakReminder,
                Phrase::of("Break reminder every ", qint64(s.defaults.get(platform::keys::breakMinutes)), "m"),
                QStringLiteral("figure.walk"), s.defaults.get(platform::keys::breakReminders)};
    rows << (silent ? Row{Action::silence, Phrase::of("Silent till ", endTime(s.clock.local(*s.app.mutedUntil()))),
                          QStringLiteral("speaker.slash.fill")}
                    : Row{Action::silence, Phrase("stfu for…"), QStringLiteral("speaker.slash")});
    rows << (copied() ? Row{Action::copyCard, Phrase("Copied — paste it anywhere"), QStringLiteral("square.and.arrow.up"), true}
                      : Row{Action::copyCard, Phrase("Copy today's card"), QStringLiteral("square.and.arrow.up")});
    rows << Row{Action::settings, Phrase("Settings…"), QStringLiteral("gearshape")};
    if (update)
        rows << Row{Action::update, Phrase::of("Update to ", *update, "…"), QStringLiteral("arrow.down.circle.fill"),
                    false, std::nullopt, true};
    else
        rows << Row{Action::update, Phrase("Check for updates…"), QStringLiteral("arrow.down.circle"), false,
                    s.updates ? s.updates->current() : Updates::running()};
    rows << Row{Action::quit, Phrase("Quit Vantel"), QStringLiteral("power"), false, std::nullopt, false, Chime::back};
    return rows;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void MenuBarViewModel::perform(Action action)
{
    switch (action) {
    case Action::openDashboard: emit openDashboardRequested(); return;
    case Action::launchAtLogin: emit launchAtLoginChosen(!s.app.launchesAtLogin()); return;
    case Action::chime: {
        const bool sounds = s.defaults.get(platform::keys::sounds);
        const bool on = s.app.chimes() && sounds;
        // Sounds first, so that switching the chime on is heard.
        if (!sounds)
            s.defaults.set(platform::keys::sounds, true);
        emit chimesChosen(!on);
        return;
    }
    case Action::breakReminder: {
        const bool was = s.defaults.get(platform::keys::breakReminders);
        s.defaults.set(platform::keys::breakReminders, !was);
        if (!was)
            emit notificationsRequested();
        return;
    }
    case Action::silence: return;
    case Action::copyCard: emit copyCardRequested(); return;
    case Action::settings: emit settingsRequested(); return;
    case Action::update: emit updateCheckRequested(); return;
    case Action::quit: emit quitRequested(); return;
    }
}

void MenuBarViewModel::cardCopied(bool held)
{
    m_copied = held;
    emit changed();
    // Every copy starts its own reset: a second copy within the time ends with the first one's.
    if (s.later)
        s.later(copiedFor, [model = QPointer(this)] {
            if (model) {
                model->m_copied = false;
                emit model->changed();
            }
        });
}

namespace PanelPlacement {

QPoint topLeft(const std::optional<QRect>& icon, QPoint pointer, const QRect& available, QSize panel)
{
    const QRect anchor = icon && icon->isValid() ? *icon : QRect(pointer, QSize(1, 1));
    const int left = available.left() + margin;
    const int right = available.left() + available.width() - margin - panel.width();
    const int x = std::min(std::max(anchor.left(), left), right);
    const int top = available.top() + margin;
    const int bottom = available.top() + available.height() - margin - panel.height();
    // A tray in the lower half of the screen opens the panel upward.
    const bool fromBottom = anchor.center().y() > available.center().y();
    int y = fromBottom ? std::min(anchor.top(), available.top() + available.height()) - gap - panel.height()
                       : std::max(anchor.top() + anchor.height(), available.top()) + gap;
    y = std::max(std::min(y, bottom), top);
    return {x, y};
}

} // namespace PanelPlacement
