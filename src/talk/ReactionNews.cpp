// The reactions to news: a call just ended, the sound output or its volume changed, a lid moment.
// Each gathers fitting and plain candidates and lets `choose` pick one.
#include "talk/Reaction.h"

#include "activity/KeyHistory.h"
#include "mascot/MascotState.h"
#include "mascot/ReactionKeys.h"
#include "platform/Clock.h"
#include "talk/AppKind.h"
#include "talk/SenseTalk.h"
#include "talk/Talk.h"
#include "text/Icu.h"
#include "text/Rendering.h"
#include "text/Words.h"

#include <cmath>

using reaction_keys::Pair;

// The two candidate lists of one reaction, each line taken in the mascot's language: the Turkish
// text from its own deck key (its values perhaps in another order), any other language from the
// English key. A line the deck lacks is left out.
class Reaction::Gather {
public:
    Gather(Language language, Words& words) : m_language(language), m_words(words) {}

    QStringList fitting;
    QStringList plain;

    void say(const Pair& pair, const QStringList& values = {}) { add(plain, pair, values, values); }
    void fits(const Pair& pair, const QStringList& values = {}) { add(fitting, pair, values, values); }
    // A line whose Turkish text takes its values otherwise.
    void say(const Pair& pair, const QStringList& values, const QStringList& turkishValues)
    {
        add(plain, pair, values, turkishValues);
    }
    void fits(const Pair& pair, const QStringList& values, const QStringList& turkishValues)
    {
        add(fitting, pair, values, turkishValues);
    }
    void sayPhrase(const Phrase& english, const QString& turkish) { addPhrase(plain, english, turkish); }
    void fitsPhrase(const Phrase& english, const QString& turkish) { addPhrase(fitting, english, turkish); }
    // Each line of a table in order; `values` gives a line's values by its place (1-based).
    template <typename Values>
    void sayEach(std::span<const Pair> pairs, Values values)
    {
        for (int i = 0; i < int(pairs.size()); ++i)
            say(pairs[i], values(i + 1));
    }

    bool turkish() const { return m_language == Language::turkish; }
    Language language() const { return m_language; }

private:
    void add(QStringList& list, const Pair& pair, const QStringList& values, const QStringList& turkishValues)
    {
        const QString turkishText =
            turkish() ? deckLine(QString::fromLatin1(pair.tr), turkishValues, m_words) : QString();
        addPhrase(list, Phrase::keyed(QString::fromLatin1(pair.en), values), turkishText);
    }
    void addPhrase(QStringList& list, const Phrase& english, const QString& turkishText)
    {
        if (const auto line = mascotLineIn(english, turkishText, m_language, m_words); line && !line->isEmpty())
            list.append(*line);
    }

    Language m_language;
    Words& m_words;
};

namespace {

QString newsDigits(qint64 value) { return QString::number(value); }

// A share of 1.0 as a whole percent, a half going away from zero.
QString percentOf(double level) { return newsDigits(std::lround(level * 100)); }

} // namespace

// --- calls ---------------------------------------------------------------------------------

void Reaction::callLines(const SoundWatch::Call& call, const std::optional<SoundWatch::Call>& before,
                         const KeyHistory& history, const MascotState& state, Gather& gather) const
{
    using namespace reaction_keys;
    // Truncated toward zero: a call last seen before it started has negative minutes.
    const qint64 minutes = call.start.msecsTo(call.lastSeen) / 60'000;
    const QString shown = newsDigits(std::max<qint64>(minutes, 0));
    auto spoken = [&](qint64 count) { return Talk::spoken(int(std::max<qint64>(count, 0)), gather.language(), m_s.words); };

    if (call.recording) {
        gather.sayEach(recorded, [&](int) { return QStringList{shown}; });
        return;
    }

    // How long it was.
    if (minutes < 10)
        gather.sayEach(shortCall, [&](int) { return QStringList{shown}; });
    else if (minutes < 45)
        gather.sayEach(callOf10, [&](int) { return QStringList{shown}; });
    else if (minutes < 90)
        gather.sayEach(callOf45, [&](int) { return QStringList{shown}; });
    else
        gather.sayEach(longCall, [&](int) { return QStringList{spoken(minutes)}; });

    // The app that carried it, by its exact short id.
    if (call.app) {
        const QString& app = *call.app;
        const std::pair<const char*, std::span<const Pair>> apps[] = {
            {"zoom", zoom}, {"teams", teams}, {"facetime", facetime}, {"phone", phone},
            {"slack", slack}, {"discord", discord}, {"webex", webex}, {"browser", browser},
        };
        for (const auto& entry : apps)
            if (app == QLatin1String(entry.first))
                for (const Pair& pair : entry.second)
                    gather.fits(pair, {shown});
        for (const char* id : {"whatsapp", "telegram", "signal", "skype"})
            if (app == QLatin1String(id))
                gather.fits(messenger[0], {shown, app}, {app, shown});
    }

    // Straight after the one before.
    if (before) {
        const qint64 gap = before->lastSeen.msecsTo(call.start);
        if (gap < 300'000) {
            const qint64 gapMinutes = gap / 60'000;
            if (gapMinutes <= 0)
                gather.fits(rightAfter[0]);
            else
                gather.fits(minutesAfter[0], {newsDigits(gapMinutes)});
        }
    }

    // The day's calls.
    const SoundWatch::Day& today = m_s.sound.today();
    const auto calls = std::count_if(today.calls.begin(), today.calls.end(),
                                     [](const SoundWatch::Call& each) { return !each.recording; });
    if (calls == 1 && minutes >= 10)
        gather.fits(firstCall[0]);
    else if (calls >= 3)
        gather.fits(callsToday[0], {newsDigits(calls), spoken(today.callMinutes())});

    // The time of day it started.
    const qint64 s = history.secondOfDay(call.start);
    const QString clock = Talk::clockText(s);
    if (s >= 18000 && s <= 32399)
        gather.fits(earlyCall[0], {clock});
    else if (s >= 68400)
        gather.fits(eveningCall[0], {clock});
    else if (s >= 43200 && s <= 48599 && minutes >= 15)
        gather.fits(lunchCall[0]);

    // A weekend.
    const int weekday = call.start.toTimeZone(m_s.clock.timeZone()).date().dayOfWeek();
    if (weekday == Qt::Saturday)
        gather.fits(weekendCall[0], {QStringLiteral("saturday")}, {QStringLiteral("cumartesi")});
    else if (weekday == Qt::Sunday)
        gather.fits(weekendCall[0], {QStringLiteral("sunday")}, {QStringLiteral("pazar")});

    // A long break before it.
    if (const auto seconds = breakBefore(call.start, history))
        gather.fits(afterBreak[0], {spoken(*seconds / 60)});

    // Busy at the keys through it, or still.
    if (minutes >= 15) {
        const qint64 shownMinutes = std::max<qint64>(minutes, 0);
        if (shownMinutes <= 2 * qint64(call.activeMinutes)) {
            gather.fits(busyCall[0], {shown});
        } else if (call.activeMinutes < 3) {
            gather.fits(stillCall[0], {shown});
            if (minutes >= 30)
                gather.fits(veryStillCall[0]);
        }
    }

    // The lid during it.
    const QList<QDateTime> moves = m_s.lid.moves(call.start, call.lastSeen);
    if (moves.size() >= 2)
        gather.fits(lidMoves[0], {shown, newsDigits(moves.size())});
    else if (moves.size() == 1 && call.start.msecsTo(moves.first()) < 120'000)
        gather.fits(lidAtStart[0]);

    // What it came out of.
    if (call.heardOn == SoundOutput::Kind::speakers && minutes >= 5)
        gather.fits(onSpeakers[0]);
    else if (call.heardOn == SoundOutput::Kind::airpods && minutes >= 45)
        gather.fits(onAirpods[0], {shown});

    if (state.fatigue >= 1.0)
        gather.fits(tiredCall[0], {percentOf(state.fatigue)});

    if (m_s.friendsWaiting && m_s.friendsWaiting())
        gather.fits(friendsWaiting[0]);

    if (m_s.senses)
        m_s.senses->afterCall(call, state,
                              [&](const Phrase& english, const QString& turkish) { gather.fitsPhrase(english, turkish); });
}

// --- sound news ----------------------------------------------------------------------------

std::optional<QString> Reaction::heard(const SoundWatch::News& news, const KeyHistory& history, const MascotState& state,
                                       const QDateTime& now)
{
    using namespace reaction_keys;
    using What = SoundWatch::News::What;
    using Kind = SoundOutput::Kind;
    Gather gather(language(), m_s.words);
    const int hour = now.time().hour();
    const QString clock = Talk::clockText(history.secondOfDay(now));
    const bool late = hour == 23 || hour <= 4;
    const SoundOutput none;
    const SoundOutput& output = news.output ? *news.output : none;

    switch (news.what) {
    case What::fiddled: {
        const QString times = newsDigits(news.times);
        const QString minutes = newsDigits(news.minutes);
        gather.say(fiddled[0], {times, minutes}, {minutes, times});
        gather.say(fiddled[1], {times});
        gather.say(fiddled[2], {times, minutes}, {minutes, times});
        gather.say(fiddled[3], {times});
        break;
    }
    case What::maxed:
        if (output.inEars()) {
            gather.sayEach(maxedInEars, [](int) { return QStringList{}; });
        } else {
            gather.sayEach(maxed, [](int) { return QStringList{}; });
            if (late)
                gather.fits(maxedLate[0], {clock});
            if (output.kind == Kind::speakers)
                gather.fits(maxedSpeakers[0]);
        }
        if (state.mood == MascotState::Mood::typing)
            gather.fits(maxedTyping[0]);
        break;
    case What::setTo: {
        const std::pair<int, std::span<const Pair>> telling[] = {
            {1, set1}, {13, set13}, {42, set42}, {67, set67}, {69, set69}, {88, set88}, {99, set99},
        };
        for (const auto& [percent, lines] : telling)
            if (news.percent == percent)
                for (const Pair& pair : lines)
                    gather.fits(pair);
        break;
    }
    case What::hushed:
        gather.sayEach(hushed, [](int) { return QStringList{}; });
        if (hour == 23 || hour <= 6)  // two hours further into the morning than late
            gather.fits(hushedLate[0], {clock});
        break;
    case What::leftPlaying:
        gather.sayEach(leftPlaying, [&](int) { return QStringList{newsDigits(news.minutes)}; });
        break;
    case What::callEnded:
        if (news.call)
            callLines(*news.call, news.before, history, state, gather);
        break;
    case What::switched: {
        const SoundOutput& to = output;
        // Outside text: whoever named the device chose it. It only ever fills a placeholder.
        const QString name = icu_bridge::lowerName(to.name.trimmed());
        const QStringList named{name};
        switch (to.kind) {
        case Kind::headphones:
        case Kind::bluetooth:
            gather.say(toHeadphones[0], named);
            gather.say(toHeadphones[1]);
            break;
        case Kind::airpods:
            gather.sayEach(toAirpods, [&](int line) { return line == 2 ? named : QStringList{}; });
            break;
        case Kind::wired: gather.sayEach(toWired, [](int) { return QStringList{}; }); break;
        case Kind::display: gather.sayEach(toDisplay, [](int) { return QStringList{}; }); break;
        case Kind::airplay: {
            const QString turkish = gather.turkish() ? deckLine(QString::fromLatin1(toAirplayTurkish), named, m_s.words)
                                                     : QString();
            gather.sayPhrase(Phrase::of("airplay to ", name, ". going big"), turkish);
            gather.say(toAirplay[0], named);
            break;
        }
        case Kind::speaker:
            gather.say(toSpeaker[0], named);
            if (late)
                gather.fits(toSpeakerLate[0], {clock});
            break;
        case Kind::interface: gather.say(toInterface[0], named); break;
        case Kind::virtual_: gather.say(toVirtual[0], named); break;
        case Kind::other: gather.say(toOther[0], named); break;
        case Kind::speakers:
            if (!news.from || !news.from->inEars()) {
                gather.say(toSpeakers[0]);
                break;
            }
            gather.sayEach(outOfEars, [](int) { return QStringList{}; });
            {
                const bool audible = !to.muted && (!to.volume || *to.volume > 0.01);
                const bool sounding = to.playing && audible;
                if (late) {
                    gather.fits(outOfEarsLate[0], {clock});
                    const auto percent = to.percent();
                    if (percent && *percent >= 60 && !to.muted && to.volume && *to.volume > 0.01)
                        gather.fits(outOfEarsLoud[0], {clock, newsDigits(*percent)});
                } else if (sounding) {
                    gather.fits(outOfEarsSounding[0]);
                }
            }
            break;
        }
        if (to.inEars() && news.from && news.from->outLoud() && late)
            gather.fits(intoEarsLate[0], {clock});
        const auto percent = to.percent();
        if (to.inEars() && percent && *percent >= 90 && !to.muted && to.volume && *to.volume > 0.01)
            gather.fits(loudInEars[0], {newsDigits(*percent)});
        if (const auto owner = Talk::someoneElses(to, m_s.userName ? m_s.userName() : QString()))
            gather.fits(someoneElses[0], {name, *owner, *owner}, {name});
        break;
    }
    case What::callStarted:
    case What::headphonesIn:
    case What::headphonesOut:
    case What::loud: break;  // told elsewhere, not here
    }
    return choose(gather.fitting, gather.plain);
}

// --- lid moments ---------------------------------------------------------------------------

std::optional<QString> Reaction::lid(const LidWatch::News& news, MascotCharacter character, const KeyHistory& history,
                                     const MascotState& state, const QDateTime& now)
{
    using Moment = LidWatch::Moment;
    using AppKind = Talk::AppKind;
    const LidWatch::Context& context = news.context;
    Gather gather(language(), m_s.words);

    const int hour = now.time().hour();
    const QString clock = Talk::clockText(history.secondOfDay(now));
    const bool late = hour >= 23 || hour <= 4 || state.lateNight;
    const bool morning = hour >= 5 && hour <= 9;
    const std::optional<AppKind> kind = context.app ? AppKind::ofApp(*context.app, m_s.categories) : std::nullopt;
    const int kindValue = kind ? int(AppKind::Value(*kind)) : -1;
    auto is = [&](AppKind::Value wanted) { return kindValue == int(wanted); };
    const bool coding = is(AppKind::code) || is(AppKind::terminal);
    const bool watching = is(AppKind::video) || (is(AppKind::browser) && context.playing && !context.call);
    const bool onCall = context.call || is(AppKind::call);
    const std::optional<QString> tired =
        state.fatigue >= 1.0 ? std::optional(percentOf(state.fatigue)) : std::nullopt;
    const bool longAbsence = context.backAfter && *context.backAfter >= 300;
    auto spoken = [&](int minutes) { return Talk::spoken(minutes, gather.language(), m_s.words); };

    const QString angle = newsDigits(news.angle);
    const QString from = newsDigits(news.from);
    const QString to = newsDigits(news.to);
    // A plain line, or a fitting one when its condition holds, the values in English order and,
    // where they differ, in Turkish order.
    std::span<const Pair> lines;
    auto plain = [&](int line, const QStringList& values = {}) { gather.say(lines[line - 1], values); };
    auto fits = [&](bool holds, int line, const QStringList& values = {}) {
        if (holds)
            gather.fits(lines[line - 1], values);
    };
    auto fitsTurned = [&](bool holds, int line, const QStringList& values, const QStringList& turkish) {
        if (holds)
            gather.fits(lines[line - 1], values, turkish);
    };
    std::optional<Lines> persona;

    switch (news.what) {
    case Moment::squeezed: {
        lines = reaction_keys::squeezed;
        for (int line = 1; line <= 11; ++line)
            plain(line, line == 3 || line == 8 || line == 10 || line == 11 ? QStringList{angle} : QStringList{});
        fits(context.switched, 12);
        fits(late, 13, {clock});
        fits(onCall, 14);
        fits(context.inEars, 15);
        fits(!context.inEars && context.playing, 16);
        if (tired)
            fits(true, 17, {*tired});
        const int squeezes = m_s.lid.today().squeezes;
        fits(squeezes >= 3, 18, {newsDigits(squeezes)});
        persona = Talk::lidPersonas(m_s.words)[std::size_t(character)].squeezed;
        break;
    }
    case Moment::opened: {
        lines = reaction_keys::opened;
        for (int line = 1; line <= 8; ++line)
            plain(line, line == 3 ? QStringList{to} : line == 6 ? QStringList{from, to} : QStringList{});
        // The minutes down, the fraction dropped, never under one.
        const QString down = spoken(std::max(int(news.after / 60), 1));
        fits(!news.slept && news.after >= 600, 9, {down});
        fits(news.slept && news.after < 60, 10);
        fits(news.slept && news.after >= 60, 11, {down});
        fits(news.slept, 12);
        fits(morning, 13);
        fits(!morning && late, 14, {clock});
        fits(longAbsence, 15);
        fits(onCall, 16);
        persona = Talk::lidPersonas(m_s.words)[std::size_t(character)].opened;
        break;
    }
    case Moment::lowered: {
        lines = reaction_keys::lowered;
        const QString drop = newsDigits(news.from - news.to);
        plain(1, {drop});
        plain(2, {to});
        plain(3);
        plain(4, {from, to});
        plain(5);
        plain(6, {drop});
        fits(late, 7, {clock});
        fits(watching, 8);
        fits(context.switched, 9);
        fits(longAbsence, 10);
        fits(onCall, 11);
        if (tired)
            fits(true, 12, {*tired});
        break;
    }
    case Moment::raised: {
        lines = reaction_keys::raised;
        const QString rise = newsDigits(news.to - news.from);
        plain(1, {rise});
        plain(2, {from, to});
        plain(3, {rise});
        plain(4);
        plain(5, {to});
        plain(6);
        fits(onCall, 7);
        fits(coding, 8);
        fits(morning, 9);
        fits(longAbsence, 10);
        fits(watching && context.switched, 11);
        break;
    }
    case Moment::reclined: {
        lines = reaction_keys::reclined;
        for (int line = 1; line <= 6; ++line)
            plain(line, line <= 2 || line == 6 ? QStringList{angle} : QStringList{});
        fits(is(AppKind::video), 7);
        fits(is(AppKind::video), 8);
        fits(watching && !is(AppKind::video), 9);
        fits(watching || (context.playing && !context.inEars), 10);
        fits(late, 11, {clock});
        fits(context.inEars, 12);
        fits(is(AppKind::music) && context.playing, 13);
        fits(coding, 14);
        fits(watching && context.switched, 15);
        if (tired)
            fits(true, 16, {*tired});
        break;
    }
    case Moment::upright: {
        lines = reaction_keys::upright;  // 1a, 1b, then 2 to 17 one place further on
        plain(news.angle == 90 ? 1 : 2);
        plain(3, {angle});
        plain(4);
        plain(5);
        plain(6);
        const auto line = [](int numbered) { return numbered + 1; };
        fits(is(AppKind::writing), line(6));
        fits(is(AppKind::office), line(7));
        fits(is(AppKind::game), line(8));
        fits(is(AppKind::code), line(9));
        fits(is(AppKind::code), line(10));
        fits(is(AppKind::code) && context.switched, line(11));
        fits(is(AppKind::terminal), line(12));
        fits(is(AppKind::mail), line(13));
        fits(onCall, line(14));
        fits(context.inEars, line(15));
        const auto usual = m_s.lid.usual();
        fits(usual && *usual - news.angle >= 15, line(16), {usual ? newsDigits(*usual) : QString()});
        fits(morning, line(17));
        break;
    }
    case Moment::fiddled: {
        lines = reaction_keys::fiddledLid;
        const QString swings = newsDigits(news.swings);
        const QString seconds = newsDigits(news.seconds);
        plain(1);
        gather.say(lines[1], {swings, seconds}, {seconds, swings});
        plain(3);
        plain(4);
        plain(5);
        if (hour >= 7 && hour <= 18)
            plain(6);
        fits(onCall, 7);
        fits(is(AppKind::design), 8);
        fits(longAbsence, 9);
        fits(late, 10, {clock});
        break;
    }
    case Moment::held: {
        lines = reaction_keys::held;
        const QString held = spoken(news.minutes);
        plain(1, {held, angle});
        plain(2, {angle});
        gather.say(lines[2], {angle, held}, {held, angle});
        if (news.angle >= 95)
            gather.say(lines[3], {angle, held}, {held, angle});
        else
            plain(5, {held});
        fits(news.angle <= 94, 6);
        if (const auto usual = m_s.lid.usual())
            fitsTurned(true, 7, {angle, newsDigits(*usual)}, {newsDigits(*usual), angle});
        break;
    }
    case Moment::slouched: {
        lines = reaction_keys::slouched;
        const QString slouched = spoken(news.minutes);
        plain(1, {slouched});
        plain(2, {slouched, angle});
        plain(3);
        plain(4);
        plain(5, {slouched});
        fits(late, 6, {clock, slouched});
        fits(watching, 7, {slouched});
        if (tired)
            fitsTurned(true, 8, {slouched, *tired}, {*tired, slouched});
        break;
    }
    }
    if (persona)
        gather.fitting += persona->lines(gather.language(), m_s.clock, m_s.words, m_s.workdayOnly);
    return choose(gather.fitting, gather.plain);
}
