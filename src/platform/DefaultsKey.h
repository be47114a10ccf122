#pragma once
#include "platform/Defaults.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <limits>
#include <optional>
#include <type_traits>

namespace platform {

// The keys whose values a hand-written file may give as plain JSON (a string, a bool, a number),
// by name, with their types: every key of those types made so far, which is every key of the
// table below once the program has started.
std::optional<Defaults::Type> plainKeyType(const QString& name);
void addPlainKey(const QString& name, Defaults::Type type);

// One key of the user defaults with the type its value is stored as and what it reads as when
// absent or of another type. Every key the program reads or writes is in the table below, so a
// key's name, type and default are written once.
template <typename T>
struct DefaultsKey {
    DefaultsKey(QString keyName, T keyFallback = T{}) : name(std::move(keyName)), fallback(std::move(keyFallback))
    {
        if constexpr (std::is_same_v<T, bool>)
            addPlainKey(name, Defaults::Type::Bool);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            addPlainKey(name, Defaults::Type::Integer);
        else if constexpr (std::is_same_v<T, double>)
            addPlainKey(name, Defaults::Type::Double);
        else if constexpr (std::is_same_v<T, QString>)
            addPlainKey(name, Defaults::Type::String);
    }
    QString name;
    T fallback{};
};

namespace keys {

// The user's choices.
inline const DefaultsKey<bool> breakReminders{QStringLiteral("breakReminders"), true};
inline const DefaultsKey<bool> bedtimeReminders{QStringLiteral("bedtimeReminders"), true};
inline const DefaultsKey<bool> eyeReminders{QStringLiteral("eyeReminders"), false};
inline const DefaultsKey<bool> pointsMessages{QStringLiteral("pointsMessages"), true};
inline const DefaultsKey<bool> notificationsOff{QStringLiteral("notificationsOff"), false};
inline const DefaultsKey<bool> tracksApps{QStringLiteral("tracksApps"), true};
inline const DefaultsKey<bool> dimsScreen{QStringLiteral("dimsScreen"), true};
inline const DefaultsKey<bool> softensFlashes{QStringLiteral("softensFlashes"), false};
inline const DefaultsKey<bool> sounds{QStringLiteral("sounds"), true};
inline const DefaultsKey<bool> typingSounds{QStringLiteral("typingSounds"), true};
inline const DefaultsKey<QString> typingSoundsKind{QStringLiteral("typingSoundsKind")};  // a style's raw value
inline const DefaultsKey<double> typingSoundsVolume{QStringLiteral("typingSoundsVolume"), 0.55};
inline const DefaultsKey<bool> clickSounds{QStringLiteral("clickSounds"), false};
inline const DefaultsKey<bool> milestoneChime{QStringLiteral("milestoneChime"), true};
inline const DefaultsKey<int> breakMinutes{QStringLiteral("breakMinutes"), 50};
// The quiet hours, in minutes after local midnight; equal ends: none.
inline const DefaultsKey<int> friendsQuietStart{QStringLiteral("friendsQuietStart"), 0};
inline const DefaultsKey<int> friendsQuietEnd{QStringLiteral("friendsQuietEnd"), 0};
// The quiet hours remembered while they are off, brought back when they are switched on again.
inline const DefaultsKey<int> friendsQuietLastStart{QStringLiteral("friendsQuietLastStart"), 1320};
inline const DefaultsKey<int> friendsQuietLastEnd{QStringLiteral("friendsQuietLastEnd"), 480};
// When this computer last showed each friend's day tab: friend id to seconds since 1970.
inline const DefaultsKey<QVariantMap> friendStatsSeen{QStringLiteral("friendStatsSeen")};
// What friends may see of the user's day: the kinds chosen, and every kind the chooser knew of.
inline const DefaultsKey<QString> friendsSee{QStringLiteral("friendsSee")};
inline const DefaultsKey<QString> friendsSeeKnown{QStringLiteral("friendsSeeKnown")};
inline const DefaultsKey<QString> mascot{QStringLiteral("mascot")};  // a character's raw value
// Read for the one-time import of a local wallet; nothing writes it any more.
inline const DefaultsKey<bool> welcomeBonusGiven{QStringLiteral("welcomeBonusGiven"), false};
inline const DefaultsKey<QString> userName{QStringLiteral("userName")};
inline const DefaultsKey<QString> appearance{QStringLiteral("appearance")};  // "system", "light" or "dark"
inline const DefaultsKey<QString> palette{QStringLiteral("palette")};        // a palette's id
inline const DefaultsKey<QString> language{QStringLiteral("language")};      // the interface language's raw value
inline const DefaultsKey<QString> mascotLanguage{QStringLiteral("mascotLanguage")};
// The Vantel server's bases ("https://host" or "https://host:port"); none is built in. Without a
// primary every server call reads as offline; the fallback, serving the same interface, is asked
// only by reads the primary could not answer.
inline const DefaultsKey<QString> primaryHost{QStringLiteral("primaryHost")};
inline const DefaultsKey<QString> fallbackHost{QStringLiteral("fallbackHost")};
// The app's own release feed ("https://host/…/release.json"); none is built in, and without one the
// app never checks for its updates.
inline const DefaultsKey<QString> updateFeed{QStringLiteral("updateFeed")};
// What the tray shows beside the logo (a style's raw value), and whether the logo taps with each key.
inline const DefaultsKey<QString> menuBarStyle{QStringLiteral("menuBarStyle")};
inline const DefaultsKey<bool> menuBarPress{QStringLiteral("menuBarPress"), true};

// What the program keeps between runs. Instants stored as numbers are seconds since 2001-01-01 UTC.
inline const DefaultsKey<bool> didSetUpLaunchAtLogin{QStringLiteral("didSetUpLaunchAtLogin"), false};
inline const DefaultsKey<QString> lastRunVersion{QStringLiteral("lastRunVersion")};
inline const DefaultsKey<QString> updateAvailable{QStringLiteral("updateAvailable")};  // a newer version found
inline const DefaultsKey<QDateTime> mascotLastSeen{QStringLiteral("mascotLastSeen")};
inline const DefaultsKey<QVariantList> mascotSeenActs{QStringLiteral("mascotSeenActs")};  // acts' raw values
inline const DefaultsKey<QVariantList> mascotRecentEntrances{QStringLiteral("mascotRecentEntrances")};  // newest first
inline const DefaultsKey<qint64> celebratedStreak{QStringLiteral("celebratedStreak"), 0};
inline const DefaultsKey<QString> hideAndSeekDay{QStringLiteral("hideAndSeekDay")};  // the day key whose round is used up
inline const DefaultsKey<QString> flashesSoftenedOn{QStringLiteral("flashesSoftenedOn")};  // a day key
inline const DefaultsKey<qint64> flashesSoftened{QStringLiteral("flashesSoftened"), 0};
inline const DefaultsKey<QString> flashNoteOn{QStringLiteral("flashNoteOn")};              // a day key
inline const DefaultsKey<QString> rhythmTold{QStringLiteral("rhythmTold")};
inline const DefaultsKey<QDateTime> lastNotified{QStringLiteral("lastNotified")};
inline const DefaultsKey<QDateTime> lastBedtimeNudge{QStringLiteral("lastBedtimeNudge")};
inline const DefaultsKey<QVariantList> breakRemindersSent{QStringLiteral("breakRemindersSent")};
inline const DefaultsKey<double> lastBreakReminderLevel{QStringLiteral("lastBreakReminderLevel"), 0};
inline const DefaultsKey<double> fatigue{QStringLiteral("fatigue"), 0};
inline const DefaultsKey<double> fatigueSaved{QStringLiteral("fatigueSaved"), 0};
inline const DefaultsKey<double> fatigueBeforeRest{QStringLiteral("fatigueBeforeRest"), 0};
inline const DefaultsKey<double> freshness{QStringLiteral("freshness"), 0};
inline const DefaultsKey<double> restStart{QStringLiteral("restStart"), 0};
inline const DefaultsKey<double> creditedRest{QStringLiteral("creditedRest"), 0};
inline const DefaultsKey<double> mutedUntil{QStringLiteral("mutedUntil"), 0};
inline const DefaultsKey<double> mutedSince{QStringLiteral("mutedSince"), 0};
inline const DefaultsKey<QByteArray> deviceDays{QStringLiteral("deviceDays")};  // the device log as JSON
inline const DefaultsKey<QByteArray> screenDimmer{QStringLiteral("screenDimmer")};  // the dimmer's night as JSON
inline const DefaultsKey<QByteArray> displayDays{QStringLiteral("displayDays")};    // the display log as JSON
inline const DefaultsKey<QVariantList> displaysSeen{QStringLiteral("displaysSeen")};  // display identities
inline const DefaultsKey<bool> displayHasBuiltIn{QStringLiteral("displayHasBuiltIn"), false};
// Linux only: the flash softener's running dip (its baseline and the level it last set), so that a
// dip cut short by a crash is put back at the next start.
inline const DefaultsKey<QVariantMap> flashDip{QStringLiteral("flashDip")};
inline const DefaultsKey<QByteArray> macNights{QStringLiteral("macNights")};    // the kept nights as JSON
inline const DefaultsKey<QByteArray> systemUpdates{QStringLiteral("systemUpdates")};  // what was told of updates
// Linux only: our own record of logind's sleeps and wakes, for when the journal is closed to us, and
// when each system update was first seen offered (the package manager keeps no such date).
inline const DefaultsKey<QByteArray> sleepLog{QStringLiteral("sleepLog")};
inline const DefaultsKey<QVariantMap> updateOffers{QStringLiteral("updateOffers")};
inline const DefaultsKey<QByteArray> soundDays{QStringLiteral("soundDays")};  // the sound log as JSON
inline const DefaultsKey<QByteArray> lidDays{QStringLiteral("lidDays")};      // the lid log as JSON
// The talk about friends: what was said lately, hidden numbers, flagged days (JSON).
inline const DefaultsKey<QByteArray> socialTalk{QStringLiteral("socialTalk")};
// When the server said this computer's profile had moved to another computer, and whether the user
// has left the friends features (by leaving, or by that move).
inline const DefaultsKey<QByteArray> friends{QStringLiteral("friends")};  // the friends state as JSON
inline const DefaultsKey<QDateTime> profileMovedAt{QStringLiteral("profileMovedAt")};
inline const DefaultsKey<bool> friendsLeft{QStringLiteral("friendsLeft"), false};
// Linux only: when this computer last registered a friends profile on its own, so that a damaged
// keyring cannot make it register one after another.
inline const DefaultsKey<QVariantList> friendsJoins{QStringLiteral("friendsJoins")};
// The favourite move's raw value; empty when cleared.
inline const DefaultsKey<QString> favoriteMove{QStringLiteral("favoriteMove")};
inline const DefaultsKey<QString> friendsEntrance{QStringLiteral("friendsEntrance"), QStringLiteral("beam")};  // a way in's raw value
// A hello's move and the place on the friend's screen it shows up at, by raw value, shared by
// every friend.
inline const DefaultsKey<QString> friendsMove{QStringLiteral("friendsMove"), QStringLiteral("wink")};
inline const DefaultsKey<QString> friendsPlace{QStringLiteral("friendsPlace"), QStringLiteral("bottomRight")};
// Where the dashboard window was left: x, y, width and height of its frame when not maximised, in
// logical pixels of the virtual screen, and whether it was maximised.
inline const DefaultsKey<QVariantMap> dashboardWindow{QStringLiteral("dashboardWindow")};
// The shortcut tips: when the last was given, and the ids of every tip ever given.
inline const DefaultsKey<QDateTime> appTipLast{QStringLiteral("appTipLast")};
inline const DefaultsKey<QVariantList> appTipsSaid{QStringLiteral("appTipsSaid")};

} // namespace keys

template <typename T>
std::optional<T> Defaults::find(const DefaultsKey<T>& key) const
{
    if constexpr (std::is_same_v<T, bool>) {
        return boolValue(key.name);
    } else if constexpr (std::is_same_v<T, int>) {
        // A number beyond an int's range is no count this program wrote.
        const auto value = integer(key.name);
        if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(*value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return integer(key.name);
    } else if constexpr (std::is_same_v<T, double>) {
        return number(key.name);
    } else if constexpr (std::is_same_v<T, QString>) {
        return string(key.name);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return date(key.name);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return data(key.name);
    } else if constexpr (std::is_same_v<T, QVariantList>) {
        return array(key.name);
    } else {
        static_assert(std::is_same_v<T, QVariantMap>, "a type the user defaults keep");
        return dictionary(key.name);
    }
}

template <typename T>
T Defaults::get(const DefaultsKey<T>& key) const
{
    return find(key).value_or(key.fallback);
}

template <typename T>
bool Defaults::set(const DefaultsKey<T>& key, const std::type_identity_t<T>& value)
{
    return set(key.name, QVariant::fromValue(value));
}

template <typename T>
void Defaults::remove(const DefaultsKey<T>& key)
{
    remove(key.name);
}

} // namespace platform
