#include "settings/MissingPermissions.h"

#include "platform/DefaultsKey.h"

MissingPermissions MissingPermissions::of(const platform::Defaults& defaults, const Facts& facts)
{
    using platform::Notifications;
    const bool allowed = facts.notifications == Notifications::Authorization::authorized;
    return {
        .keyboard = !facts.hasPermission,
        .notifications = remindersOn(defaults) && !allowed,
        .launchAtLogin = !facts.launchesAtLogin,
        .perApp = !defaults.get(platform::keys::tracksApps),
        .dimming = !defaults.get(platform::keys::dimsScreen) && facts.brightnessKnown,
        .screenRecording = defaults.get(platform::keys::softensFlashes) && !facts.screenRecordingAllowed,
    };
}

bool MissingPermissions::remindersOn(const platform::Defaults& defaults)
{
    using namespace platform::keys;
    return defaults.get(breakReminders) || defaults.get(eyeReminders) || defaults.get(bedtimeReminders)
           || defaults.get(pointsMessages);
}

Phrase MissingPermissions::title() const
{
    if (count() >= 2)
        return Phrase::of(qint64(count()), " permissions are off");
    if (keyboard)
        return Phrase("Keyboard access is off");
    if (notifications)
        return Phrase("Notifications are off");
    if (launchAtLogin)
        return Phrase("Launch at login is off");
    if (perApp)
        return Phrase("Per-app stats are off");
    if (screenRecording)
        return Phrase("Screen access is off");
    return Phrase("Evening dimming is off");
}

QList<Phrase> MissingPermissions::detail() const
{
    QList<Phrase> sentences;
    if (keyboard)
        sentences << Phrase("Vantel can't count your keys.");
    if (notifications)
        sentences << Phrase("Break and bedtime reminders can't reach you.");
    if (launchAtLogin)
        sentences << Phrase("Vantel won't start on its own after a restart, so days can go uncounted.");
    if (perApp)
        sentences << Phrase("You won't see which apps you typed in.");
    if (dimming)
        sentences << Phrase("The screen stays as bright at midnight as at noon.");
    if (screenRecording)
        sentences << Phrase("Sudden bright screens can't be softened.");
    sentences << (count() < 2 ? Phrase("Turn it on below.") : Phrase("Turn them on below."));
    return sentences;
}
