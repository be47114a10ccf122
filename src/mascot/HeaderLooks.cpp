#include "mascot/HeaderLooks.h"

#include "text/Icu.h"

#include <QLocale>

#include <algorithm>

namespace HeaderLooks {

bool silenced(const std::optional<QDateTime>& mutedUntil, const QDateTime& now)
{
    return mutedUntil && *mutedUntil > now;
}

QString mascotName(MascotCharacter character)
{
    // English rules first, then the locale-free pass that catches what they leave.
    return icu_bridge::lower(Mascot::written(character), "en_US").toLower();
}

QString shortTime(const QDateTime& at, Language language)
{
    const QLocale locale(language.localeIdentifier());
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Hour and minute only: some locales' short forms carry seconds or a zone.
    format.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss")).remove(u't');
    return locale.toString(at.time(), format.trimmed());
}

Hint hint(const MascotState& state)
{
    if (state.muted)
        return {Phrase("shushed · the speaker button lets it talk"), QStringLiteral("speaker.slash.fill")};
    if (state.sulking >= 1)
        return {Phrase("sulking · try saying hi"), QStringLiteral("cloud.rain.fill")};
    return {Phrase("say hi"), QStringLiteral("hand.wave.fill")};
}

SilenceButton silenceButton(bool silenced, bool notificationsOff, bool typingSounds, const QString& name)
{
    if (silenced)
        return {QStringLiteral("speaker.slash.fill"), true, false,
                Phrase("silent: no sounds or notifications. Tap to turn them back on or change for how long")};
    if (notificationsOff)
        return {QStringLiteral("speaker.wave.1"), false, true, Phrase("notifications are off: tap to turn them back on")};
    if (!typingSounds)
        return {QStringLiteral("speaker.wave.1"), false, true, Phrase("typing sounds are off: tap to turn them back on")};
    return {QStringLiteral("speaker.wave.2"), false, false,
            Phrase::of("silence Vantel for a while: ", name, ", notifications, typing sounds and every other sound")};
}

QList<Phrase> capsule(const QString& until, int waiting)
{
    QList<Phrase> texts{Phrase::of("silent till ", until)};
    if (waiting > 0)
        texts << Phrase::of("visitors waiting outside: ", qint64(waiting));
    return texts;
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString headingName(const QString& userName, const QString& defaultName)
{
    const QStringView name = trimmedBlanks(userName);
    return name.isEmpty() ? defaultName : icu_bridge::lowerName(name);
}

Phrase privacyLine()
{
    return Phrase("Counts presses per key — never what you type or in what order.");
}

std::optional<Phrase> strip(const Round& round)
{
    using Phase = Round::Phase;
    switch (round.phase) {
    case Phase::counting:
        return Phrase::of("eyes shut, counting… ", qint64(round.count));
    case Phase::hiding: {
        const int elapsed = std::max(0, Round::length - round.left);
        const int points = 50 - elapsed / 3;
        if (elapsed < 60)
            return Phrase::of("hiding somewhere in Vantel · find it: ", qint64(points), " points · ",
                              qint64(round.left), " s");
        return Phrase::of("hint: ", round.spotName, " · ", qint64(std::max(10, points)), " points · ",
                          qint64(round.left), " s");
    }
    case Phase::found:
        if (round.pay == Round::Pay::paid)
            return Phrase::of("found it: +", qint64(round.paid), " points");
        if (round.pay == Round::Pay::already)
            return std::optional<Phrase>(std::in_place, "found it · today's points are already won");
        return std::nullopt;
    case Phase::lost:
        return Phrase::of("it was hiding here: ", round.spotName);
    case Phase::strolling:
        return std::optional<Phrase>(std::in_place, "out for a little walk · click it to call it back");
    case Phase::idle:
        return std::nullopt;
    }
    return std::nullopt;
}

bool away(bool onTrip, Round::Phase phase)
{
    return onTrip || (phase != Round::Phase::idle && phase != Round::Phase::counting);
}

bool eyesShut(bool onTrip, Round::Phase phase)
{
    return !onTrip && phase == Round::Phase::counting;
}

std::optional<QString> status(const std::optional<QString>& tripLine, const std::optional<QString>& strip,
                              const std::optional<QString>& stateLine)
{
    if (tripLine)
        return tripLine;
    if (strip)
        return strip;
    return stateLine;
}

GameItem gameItem(bool playedToday, bool onTrip, Round::Phase phase)
{
    if (playedToday)
        return {Phrase("Hide and seek: again tomorrow"), false};
    return {Phrase("Play hide and seek"), !onTrip && phase == Round::Phase::idle};
}

} // namespace HeaderLooks
