#include "settings/SettingsCaptions.h"

namespace SettingsCaptions {

Phrase keyboard(bool allowed)
{
    return allowed ? Phrase("Input access. Counts presses, never what you type.")
                   : Phrase("Add yourself to the input group and log in again. Counting starts on its own once it's allowed.");
}

Phrase notifications(platform::Notifications::Authorization status, bool remindersOn)
{
    using Authorization = platform::Notifications::Authorization;
    if (status == Authorization::authorized)
        return Phrase("For break, bedtime and eye-break reminders.");
    if (!remindersOn)
        return Phrase("Only needed if you turn on a reminder below.");
    if (status == Authorization::notDetermined)
        return Phrase("Needed for break and bedtime reminders. Not allowed yet.");
    return Phrase("The desktop isn't showing notifications for Vantel, so reminders can't reach you.");
}

Phrase screenAccess(bool allowed)
{
    return allowed ? Phrase("Only for softening sudden bright screens: one number from a 32×20 version of the screen, nothing saved.")
                   : Phrase("Needs an X11 session, where Vantel can look at the screen; this session doesn't let it. Choose one at the login screen, then open Vantel again.");
}

Phrase fixedBrightness()
{
    return Phrase("This screen doesn't let Vantel set its brightness, as most external monitors don't.");
}

QList<Phrase> dimming(bool brightnessKnown, bool dimsScreen, const std::optional<std::pair<int, int>>& tonight,
                      const QString& forty)
{
    if (!brightnessKnown)
        return {fixedBrightness()};
    QList<Phrase> caption{Phrase::of(
        "From about 6 pm it turns the screen down a hair at a time, at odd moments, often just as you switch apps, "
        "too slowly to notice: never under ",
        forty,
        " or below what you set, and back up in the morning. Turn it up and it waits 10 minutes; three times in an "
        "evening, or right after it dims, and it leaves it be for the night.")};
    if (dimsScreen && tonight)
        caption << Phrase::of(" Tonight so far: ", tonight->first, "% to ", tonight->second, "%.");
    return caption;
}

bool dimmingShownOn(bool brightnessKnown, bool dimsScreen)
{
    return brightnessKnown && dimsScreen;
}

qint64 traySample(qint64 todayPresses)
{
    return todayPresses > 0 ? todayPresses : 12345;
}

Phrase flash(bool brightnessKnown, bool softensFlashes)
{
    if (!brightnessKnown && !softensFlashes)
        return fixedBrightness();
    return Phrase(
        "When the screen jumps from dark to bright, like a white page after a dark editor at night, it turns the "
        "brightness down and brings it only a little of the way back while the bright screen stays. Once the "
        "screen's dark again it goes back to where it was; on one that stays bright, it creeps back over a couple of "
        "minutes after five, once your eyes have long got used to it. To notice, it looks at a tiny, blurry 32×20 "
        "version of the screen up to four times a second and keeps one number in memory, how bright it is. It saves "
        "nothing and sends nothing. Needs an X11 session, where Vantel can look at the screen.");
}

QString clock(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QList<Phrase> bedtime(const std::optional<SleepWindow>& window)
{
    QList<Phrase> caption{Phrase("One nudge a night if you're still at it, tired, half an hour past your bedtime.")};
    if (!window) {
        caption << Phrase(" Still learning when you sleep, from the gaps in your days; until then it goes by midnight.");
        return caption;
    }
    const QString span = clock(window->bedtime) + u'\u2013' + clock(window->wake);
    if (window->movedFrom)
        caption << Phrase::of(" Your last two nights moved it: asleep about ", span, " now (bedtime was around ",
                              clock(*window->movedFrom), " before).");
    else
        caption << Phrase::of(" Learned from ", QString::number(window->nights), " nights: usually asleep ", span, ".");
    return caption;
}

QList<Phrase> move(const std::optional<QDateTime>& movedAt, const QDateTime& now, const QString& movedDay)
{
    QList<Phrase> caption{Phrase(
        "Saves your profile (name, code, friends, points and finds) as a file, to bring it to another computer or "
        "back after reinstalling. Whoever has the file can take your profile. Key counts stay on each computer.")};
    constexpr qint64 thirtyDays = 2'592'000;
    if (movedAt && movedAt->secsTo(now) < thirtyDays)
        caption << Phrase::of(" Your profile moved to another computer on ", movedDay,
                              "; this computer has one of its own now.");
    return caption;
}

bool showsNameTaken(const std::optional<QString>& refused, const QString& userName)
{
    return refused && *refused == userName;
}

Phrase nameTaken(const std::optional<QString>& nickname)
{
    if (!nickname)
        return Phrase("Someone among friends has that name; they still see you as before.");
    return Phrase::of("Someone among friends has that name; they still see you as ", *nickname, ".");
}

Phrase goal(const QString& grouped)
{
    return Phrase::of("The same ", grouped, " keys for everyone, so a day's points mean the same for everyone.");
}

} // namespace SettingsCaptions
