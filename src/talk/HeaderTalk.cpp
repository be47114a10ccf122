#include "talk/HeaderTalk.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "economy/Inventory.h"
#include "mascot/HeaderLooks.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "mascot/ShotWords.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/ComputerTalk.h"
#include "talk/Reaction.h"
#include "talk/SaidLately.h"
#include "talk/TalkEngine.h"
#include "talk/WeekdayWords.h"
#include "text/Language.h"

#include <cmath>

namespace {

constexpr double newsSilence = 8;
constexpr double gameWithin = 240;
constexpr double squealReplyWithin = 120;
constexpr double loopSilence = 25;
constexpr double cueSilence = 60;

QString lidKind(LidWatch::Moment moment)
{
    static const char* const kinds[] = {"squeezed", "opened", "lowered", "raised", "reclined",
                                        "upright", "fiddled", "held", "slouched"};
    return QString::fromLatin1(kinds[int(moment)]);
}

double secondsApart(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

HeaderTalk::HeaderTalk(const Services& services)
    : s(services), m_shush({s.clock, s.random, s.words, s.defaults, s.memory, s.workdayOnly}),
      m_welcome(s.clock, s.random, s.words, s.defaults, s.memory, s.workdayOnly), m_chat(s.memory, s.clock)
{
}

QString HeaderTalk::name() const
{
    return Mascot::written(character()).toLower();
}

MascotState HeaderTalk::stateAt(const QDateTime& now) const
{
    return s.model.state(now);
}

QString HeaderTalk::chatLine(const QString& line)
{
    // An event line: the newest of the running chat, which a tap may replay.
    return m_chat.fresh(QString(), [line] { return line; });
}

QString HeaderTalk::muffled() const
{
    return m_shush.muffled();
}

void HeaderTalk::newCharacter(MascotCharacter character)
{
    s.reaction.keep(s.reaction.hello(character));
}

void HeaderTalk::snapped()
{
    s.news.tell(QStringLiteral("snapped"), 60, ShotWords::snapped(s.words, s.defaults));
}

void HeaderTalk::opened()
{
    s.reaction.noteOpened();
}

bool HeaderTalk::justBack(const QDateTime& now) const
{
    const auto returned = s.model.returned();
    return returned && !returned->said && secondsApart(returned->at, now) < returnWithin;
}

HeaderTalk::Waiting HeaderTalk::waiting(const QDateTime& now) const
{
    Waiting waiting;
    waiting.muted = HeaderLooks::silenced(s.model.mutedUntil(), now);
    if (const auto back = s.model.returned())
        waiting.returned = back->at;
    waiting.dimNote = s.model.dimNoteWaits();
    waiting.flashNote = s.model.flashNoteWaits();
    if (const auto news = s.model.soundNews())
        waiting.sound = news->at;
    if (const auto news = s.model.lidNews())
        waiting.lid = news->at;
    waiting.computer = s.model.computerNewsAt();
    if (const auto& news = s.store.speedNews())
        waiting.speed = news->at;
    if (s.deviceNewsAt)
        waiting.device = s.deviceNewsAt();
    waiting.news = s.news.latest();
    return waiting;
}

// ---------------------------------------------------------------------------------------------
// Taps

HeaderTalk::Line HeaderTalk::tapped(const MascotState& state)
{
    const QDateTime now = s.clock.now();
    const auto tone = TalkEngine::tone(state);
    const bool weary = tone == Talk::Tone::tired || tone == Talk::Tone::wrecked;
    const Lines tiredSulk = Lines::pool(QStringLiteral("talk.sulk.tired"));
    // A weary sulk offers a walk: the deal is kept when the user comes back from a break.
    auto offerWalk = [&]() -> std::optional<QString> {
        const auto line = m_shush.fresh(tiredSulk, name());
        if (line)
            s.feelings.offeredWalk(now);  // through the feelings, so that their next save keeps it
        return line;
    };

    if (state.muted) {
        s.feelings.pokedWhileShushed(now);
        return {m_shush.muffled(), MascotAct::sulk};
    }
    if (state.sulking > 0) {
        if (weary) {
            if (const auto line = offerWalk())
                return {*line, MascotAct::sulk};
        }
        return {m_shush.sulky(), MascotAct::sulk};
    }
    if (state.onCall) {
        const bool recording = s.sound.call() && s.sound.call()->recording;
        return {m_chat.line(QStringLiteral("call-") + (recording ? QStringLiteral("true") : QStringLiteral("false")),
                            [&] { return s.reaction.whispered(recording); })};
    }

    const auto stage = s.feelings.tapped(now);
    if (!stage) {
        m_taps.removeIf([&](const QDateTime& at) { return at.msecsTo(now) >= qint64(tapsKept * 1000); });
        m_taps.append(now);
        const int count = int(m_taps.size());
        if (count >= 6 && count % 3 == 0)
            return {s.reaction.pokedALot(count), MascotAct::headShake};
        return {m_chat.line(ChatMood::of(state).key(), [&] { return chatter(state, false); })};
    }
    std::optional<MascotAct> act;
    if (std::holds_alternative<MascotFeelings::Forgiven>(*stage)) {
        act = s.inventory.happyMove(s.random);
    } else {
        if (std::get<MascotFeelings::Step>(*stage).counted == 0)
            act = MascotAct::headShake;
        if (weary && s.random.chance(0.5)) {
            if (const auto line = offerWalk())
                return {*line, act};
        }
    }
    return {m_chat.fresh(QStringLiteral("makingUp"), [&] { return s.talk.makingUp(*stage); }), act};
}

// ---------------------------------------------------------------------------------------------
// Chat

QString HeaderTalk::chatter(const MascotState& state, bool prefersStatus)
{
    const QDateTime now = s.clock.local(s.clock.now());
    const int weekday = WeekdayWords::weekday(now.date());
    const int hour = now.time().hour();

    if (!prefersStatus && s.random.between(0, 8) == 0) {
        const bool turkish = Language::mascot(s.defaults) == Language::turkish;
        QStringList fresh = s.weekdays.lines(weekday, hour, turkish);
        fresh.removeIf([this](const QString& line) { return s.weekdaySaid.contains(line); });
        if (!fresh.isEmpty()) {
            const QString line = fresh.at(s.random.between(0, int(fresh.size()) - 1));
            s.weekdaySaid.add(line);
            return line;
        }
    }

    const bool weekend = weekday == 7 || weekday == 1;
    TalkEngine::Accept accept;
    if (weekend)
        accept = [this](const QString& line) { return !s.workdayOnly.contains(WeekdayWords::hash(line)); };
    const QString name = this->name();
    const auto status = [this, state, name] {
        const auto window = s.model.sleepWindow();
        return s.notices.status(state, name, s.clock.now(), window ? std::optional(window->bedtime) : std::nullopt);
    };
    const auto facts = [this] {
        return Talk::Facts::gather(s.history, s.clock.local(s.clock.now()),
                                   s.factsSources ? s.factsSources() : Talk::Facts::Sources{});
    };
    return s.talk.line(state, name, character(), prefersStatus, status, facts, &s.history, accept);
}

std::optional<QString> HeaderTalk::cue(const MascotState& state)
{
    using Mood = MascotState::Mood;
    if (state.mood == Mood::sleeping)
        return std::nullopt;
    if (state.mood == Mood::celebrating)
        return QStringLiteral("party");
    if (state.resting && state.fatigue >= 0.75)
        return QStringLiteral("resting");
    if (state.fatigue >= 1.5)
        return QStringLiteral("fried");
    if (state.mood == Mood::exhausted)
        return QStringLiteral("exhausted");
    if (state.mood == Mood::tired)
        return QStringLiteral("tired");
    if (state.lateNight)
        return QStringLiteral("late");
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Which pending news wins

std::optional<HeaderTalk::Line> HeaderTalk::speakUp(const Moment& moment)
{
    const QDateTime now = s.clock.now();
    Model& model = s.model;
    KeyStore& store = s.store;
    const KeyHistory& history = s.history;
    const std::optional<QString>& about = moment.cue;
    const QString cue = about.value_or(QString());
    const bool loop = !about;
    auto is = [&](const char* name) { return about && cue == QLatin1String(name); };

    const bool bubbleUp = moment.bubbleUp;
    const bool modal = moment.modalUp;
    const auto mutedUntil = model.mutedUntil();
    const bool muted = mutedUntil && *mutedUntil > now;
    const bool onCall = model.onCall();
    const double silence = secondsApart(moment.lastSpoke, now);
    std::optional<MascotState> built;
    auto state = [&]() -> const MascotState& {
        if (!built)
            built = stateAt(now);
        return *built;
    };
    auto chat = [&](const QString& line, std::optional<MascotAct> act = std::nullopt) {
        return std::optional(Line{chatLine(line), act});
    };

    // 1. The end of a mute, once.
    if (!bubbleUp) {
        if (const auto unmuted = model.takeUnmuted())
            return chat(m_shush.unmuted(unmuted->minutes, unmuted->level));
    }
    // 2. Mascot news, after a short silence.
    if (loop || is("news")) {
        if (!bubbleUp && !modal && !muted && !onCall && silence > newsSilence) {
            if (const auto line = s.news.take())
                return chat(*line);
        }
    }
    // 3. A game's reaction, over a bubble and a call.
    if (is("game")) {
        if (modal || muted)
            return std::nullopt;
        if (const auto line = s.reaction.take(gameWithin))
            return Line{*line};
        return std::nullopt;
    }
    // 4. The reply to a squeal: the lid opened again soon after.
    if (is("lid") && m_squealedAt && secondsApart(*m_squealedAt, now) < squealReplyWithin && !modal && !muted
        && !onCall) {
        const auto waiting = model.lidNews();
        if (waiting && waiting->what == LidWatch::Moment::opened) {
            if (const auto lid = model.takeLidNews()) {
                m_squealedAt.reset();
                if (const auto line = s.reaction.lid(*lid, character(), history, state(), now))
                    return chat(*line, MascotAct::sigh);
            }
        }
    }

    // 5. The gate.
    if (bubbleUp || modal || muted || silence <= (moment.chatty ? loopSilence : cueSilence) || onCall)
        return std::nullopt;

    // 6. A call that ended; an absence that was mostly the call gets no welcome back.
    if (loop || is("sound") || is("back")) {
        if (const auto news = model.takeSoundNews(true)) {
            const auto returned = model.returned();
            if (news->what == SoundWatch::News::What::callEnded && news->call && returned && !returned->said
                && returned->seconds * 0.5 <= double(news->call->minutes()) * 60)
                model.takeReturn(returnWithin);
            if (const auto line = s.reaction.heard(*news, history, state(), now))
                return chat(*line);
        }
    }
    // 7. Back at the keys.
    if (loop || is("back")) {
        if (const auto back = model.takeReturn(returnWithin)) {
            const QDateTime breakStart = back->at.addMSecs(-qint64(std::llround(back->seconds * 1000)));
            if ((model.sulkLevel(now) > 0 || s.feelings.decayed(now).hurt >= MascotFeelings::hurtThreshold)
                && s.feelings.walkDealStands(breakStart)) {
                if (const auto line = m_shush.fresh(Lines::pool(QStringLiteral("talk.sulk.walked")), name())) {
                    model.endSulk();
                    s.feelings.keptWalk(now);
                    s.memory.note(MascotMemory::Event::madeUp(), now);
                    return chat(*line, s.inventory.happyMove(s.random));
                }
            }
            if (const auto line = m_welcome.morning(back->seconds, back->at, model.sleepWindow()))
                return chat(*line);
            if (const auto line = m_welcome.line(back->seconds, back->at, name())) {
                if (back->seconds >= 10800 && model.freshness() > 0 && s.random.chance(0.5))
                    return chat(s.notices.rested(name(), int(back->seconds / 3600)));
                return chat(*line);
            }
            // No line: the return stays marked said.
        }
    }
    // 8. A new best typing speed.
    if (loop || is("speed")) {
        if (const auto speed = store.takeSpeedNews())
            return chat(Typing::newBest(speed->wpm, speed->before, s.defaults, s.random, s.words));
    }
    // 9. Evening dimming, on its own cue only.
    if (is("dimmed")) {
        if (const auto note = model.takeDimNote())
            return chat(s.notices.dimmed(name(), *note));
        return std::nullopt;
    }
    // 10. A softened flash, on its own cue only.
    if (is("softened")) {
        if (const auto count = model.takeFlashNote())
            return chat(s.notices.softened(name(), *count));
        return std::nullopt;
    }
    // 11. A sleeping mascot says nothing more.
    if (state().mood == MascotState::Mood::sleeping)
        return std::nullopt;
    // 12. The loop's own news.
    if (loop) {
        if (const auto payout = s.inventory.takeAnnouncement()) {
            auto line = chat(s.notices.points(name(), *payout));
            line->coins = true;
            return line;
        }
        if (const auto line = s.talk.welcomeBack())
            return Line{m_chat.fresh(ChatMood::of(state()).key(), [&] { return *line; })};
        if (const auto line = s.reaction.greeting(now))
            return Line{*line};
        if (const auto count = s.reaction.openedMilestone())
            return Line{s.reaction.openedAgain(*count)};
    }
    // 13. The computer's news.
    if (loop || is("mac")) {
        if (const auto line = s.computer.news(history, state(), now))
            return chat(*line);
        if (is("mac"))
            return std::nullopt;
    }
    // 14. Other sound news.
    if (loop || is("sound")) {
        if (const auto news = model.takeSoundNews(false)) {
            if (const auto line = s.reaction.heard(*news, history, state(), now))
                return chat(*line);
        }
    }
    // 15. Devices.
    if (loop || is("device") || is("sound")) {
        if (loop || is("device")) {
            if (const auto line = s.talk.sensed(history, state(), now))
                return chat(*line);
        }
        if (!loop)
            return std::nullopt;
    }
    // 16. A lid moment, once per kind in 15 minutes.
    if (loop || is("lid")) {
        if (const auto lid = model.takeLidNews()) {
            const QString key = QStringLiteral("lid-") + lidKind(lid->what);
            const auto last = m_spokenCues.constFind(key);
            if (last == m_spokenCues.cend() || secondsApart(*last, now) >= cueCoolDown) {
                if (const auto line = s.reaction.lid(*lid, character(), history, state(), now)) {
                    m_spokenCues.insert(key, now);
                    std::optional<MascotAct> act;
                    if (lid->what == LidWatch::Moment::squeezed) {
                        m_squealedAt = now;
                        act = MascotAct::headShake;
                    }
                    return chat(*line, act);
                }
            }
        }
        if (!loop)
            return std::nullopt;
    }
    // 17. Chat: on the loop always, on a cue at most once per cool-down.
    if (!loop) {
        const auto last = m_spokenCues.constFind(cue);
        if (last != m_spokenCues.cend() && secondsApart(*last, now) < cueCoolDown)
            return std::nullopt;
        m_spokenCues.insert(cue, now);
    }
    const MascotState mood = state();
    return Line{m_chat.fresh(ChatMood::of(mood).key(), [&] { return chatter(mood, !loop); })};
}
