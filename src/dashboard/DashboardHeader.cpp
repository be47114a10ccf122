#include "dashboard/DashboardHeader.h"

#include "activity/KeyStore.h"
#include "dashboard/HeaderParts.h"
#include "dashboard/HeaderWatches.h"
#include "mascot/HeaderLooks.h"
#include "talk/Reaction.h"

#include "app/AppModel.h"
#include "economy/Inventory.h"
#include "economy/MascotAct.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotChat.h"
#include "mascot/MascotMemory.h"
#include "mascot/Shush.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "sound/Chimes.h"
#include "sound/Nudge.h"
#include "talk/TalkEngine.h"
#include "talk/WeekdayWords.h"
#include "talk/WelcomeBack.h"
#include "text/Language.h"
#include "ui/ModalPresenter.h"
#include "ui/Settings.h"

#include <QTextBoundaryFinder>

#include <algorithm>

DashboardHeader::DashboardHeader(const Services& services, QObject* parent)
    : QObject(parent), s(services),
      m_parts(new Parts{Shush({s.clock, s.random, s.words, s.defaults, s.memory, s.workdayOnly}),
                        WelcomeBack(s.clock, s.random, s.words, s.defaults, s.memory, s.workdayOnly),
                        MascotChat(s.memory, s.clock)})
{
}

DashboardHeader::~DashboardHeader() = default;

QDateTime DashboardHeader::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

// ---------------------------------------------------------------------------------------------
// Settings and the shown character

MascotCharacter DashboardHeader::chosen() const
{
    const auto raw = s.defaults.find(platform::keys::mascot);
    return raw ? Mascot::characterFromRaw(*raw).value_or(MascotCharacter::razare) : MascotCharacter::razare;
}

int DashboardHeader::breakMinutes() const { return s.defaults.get(platform::keys::breakMinutes); }
QString DashboardHeader::userName() const { return s.defaults.get(platform::keys::userName); }
bool DashboardHeader::notificationsOff() const { return s.defaults.get(platform::keys::notificationsOff); }
bool DashboardHeader::typingSounds() const { return s.defaults.get(platform::keys::typingSounds); }

MascotCharacter DashboardHeader::mascot() const
{
    return s.settings.mascot();  // the chosen one while owned, else razare; the setting stays
}

QString DashboardHeader::name() const
{
    return Mascot::written(mascot()).toLower();
}

QStringList& DashboardHeader::weekdaySaid()
{
    static QStringList said;
    return said;
}

// ---------------------------------------------------------------------------------------------
// Saying a line

qint64 DashboardHeader::showsMs(const QString& text)
{
    // Characters as the reader sees them: a flag or an accented letter is one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 characters = 0;
    while (finder.toNextBoundary() != -1)
        ++characters;
    return std::max<qint64>(4000, characters * 100);
}

void DashboardHeader::say(const QString& text)
{
    if (HeaderLooks::trimmedBlanks(text).isEmpty())
        return;

    m_lastSpoke = s.clock.now();
    const qint64 id = m_speech ? m_speech->id + 1 : 1;
    m_speech = Speech{id, text};
    emit speechChanged();
    s.chimes.bubble(text, mascot(), 0.05);

    // Each line has its own timer, which hides only its own line.
    platform::Alarm* hideTimer = s.alarms.make(this);
    connect(hideTimer, &platform::Alarm::fired, this, [this, hideTimer, id] {
        hideTimer->deleteLater();
        hide(id);
    });
    hideTimer->start(std::chrono::milliseconds(showsMs(text)));
}

void DashboardHeader::hide(qint64 id)
{
    if (!m_speech || m_speech->id != id)
        return;
    m_speech.reset();
    emit speechChanged();
}

void DashboardHeader::play(MascotAct act)
{
    Mascot::play(act, s.acts, std::nullopt, true);
}

QString DashboardHeader::chatLine(const QString& line)
{
    return m_parts->chat.fresh(QString(), [line] { return line; });
}

void DashboardHeader::offerWalk(const QDateTime& now)
{
    // Through the feelings model, so the live record holds the deal and its next save keeps it.
    s.feelings.offeredWalk(now);
}

MascotState DashboardHeader::stateAt(const QDateTime& now) const
{
    return s.model.mascotNow(now, s.model.store().streak());
}

// ---------------------------------------------------------------------------------------------
// Taps

void DashboardHeader::talk(const MascotState& state)
{
    const QDateTime now = s.clock.now();
    Shush& shush = m_parts->shush;
    MascotChat& chat = m_parts->chat;
    const auto tone = TalkEngine::tone(state);
    const bool weary = tone == Talk::Tone::tired || tone == Talk::Tone::wrecked;
    const Lines tiredSulk = Lines::pool(QStringLiteral("talk.sulk.tired"));

    if (state.muted) {
        play(MascotAct::sulk);
        s.feelings.pokedWhileShushed(now);
        say(shush.muffled());
        return;
    }
    if (state.sulking > 0) {
        play(MascotAct::sulk);
        if (weary) {
            if (const auto line = shush.fresh(tiredSulk, name())) {
                offerWalk(now);
                say(*line);
                return;
            }
        }
        say(shush.sulky());
        return;
    }
    if (state.onCall) {
        const bool recording = s.soundWatch.call() && s.soundWatch.call()->recording;
        say(chat.line(QStringLiteral("call-") + (recording ? QStringLiteral("true") : QStringLiteral("false")),
                      [&] { return s.reaction.whispered(recording); }));
        return;
    }

    const auto stage = s.feelings.tapped(now);
    if (!stage) {
        m_taps.removeIf([&](const QDateTime& at) { return at.msecsTo(now) >= qint64(tapsKept * 1000); });
        m_taps.append(now);
        const int count = int(m_taps.size());
        if (count >= 6 && count % 3 == 0) {
            play(MascotAct::headShake);
            say(s.reaction.pokedALot(count));
        } else {
            say(chat.line(chatMood(state), [&] { return chatter(state, false); }));
        }
        return;
    }
    if (std::holds_alternative<MascotFeelings::Forgiven>(*stage)) {
        if (const auto move = s.inventory.happyMove(s.random))
            play(*move);
    } else {
        const auto& step = std::get<MascotFeelings::Step>(*stage);
        if (step.counted == 0)
            play(MascotAct::headShake);
        if (weary && s.random.chance(0.5)) {
            if (const auto line = shush.fresh(tiredSulk, name())) {
                offerWalk(now);
                say(*line);
                return;
            }
        }
    }
    say(chat.fresh(QStringLiteral("makingUp"), [&] { return s.talk.makingUp(*stage); }));
}

// ---------------------------------------------------------------------------------------------
// Chat

QString DashboardHeader::chatMood(const MascotState& state)
{
    static const char* const moods[] = {"calm", "typing", "tired", "exhausted", "sleeping", "celebrating"};
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QString::fromLatin1(moods[int(state.mood)]) + u'-' + flag(state.lateNight) + u'-' + flag(state.resting)
           + u'-' + flag(state.hurt >= MascotFeelings::hurtThreshold);
}

QString DashboardHeader::chatter(const MascotState& state, bool prefersStatus)
{
    const QDateTime now = s.clock.local(s.clock.now());
    const int weekday = WeekdayWords::weekday(now.date());
    const int hour = now.time().hour();

    if (!prefersStatus && s.random.between(0, 8) == 0) {
        const bool turkish = Language::mascot(s.defaults) == Language::turkish;
        QStringList fresh = s.weekdays.lines(weekday, hour, turkish);
        fresh.removeIf([](const QString& line) { return weekdaySaid().contains(line); });
        if (!fresh.isEmpty()) {
            const QString line = fresh.at(s.random.between(0, int(fresh.size()) - 1));
            weekdaySaid().append(line);
            while (weekdaySaid().size() > weekdaySaidKept)
                weekdaySaid().removeFirst();
            return line;
        }
    }

    const bool weekend = weekday == 7 || weekday == 1;
    TalkEngine::Accept accept;
    if (weekend)
        accept = [this](const QString& line) { return !s.workdayOnly.contains(WeekdayWords::hash(line)); };
    const QString name = this->name();
    const auto status = [this, state, name] {
        const auto& window = s.model.sleepWindow();
        return Nudge::status(state, name, s.clock.now(), window ? std::optional(window->bedtime) : std::nullopt,
                             s.model.nudgeVoice());
    };
    const auto facts = [this] {
        return Talk::Facts::gather(s.model.store(), s.clock.local(s.clock.now()),
                                   s.factsSources ? s.factsSources() : Talk::Facts::Sources{});
    };
    return s.talk.line(state, name, mascot(), prefersStatus, status, facts, &s.model.store(), accept);
}

std::optional<QString> DashboardHeader::cue(const MascotState& state)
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
