#include "app/SleepRhythm.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotNews.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Language.h"
#include "text/Lines.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"

SleepRhythm::SleepRhythm(const KeyHistory& history, const platform::Clock& clock, platform::Defaults& defaults,
                         Words& words, const Lines::WorkdayOnly& workdayOnly, MascotNews& news)
    : m_history(history), m_clock(clock), m_defaults(defaults), m_words(words), m_workdayOnly(workdayOnly), m_news(news)
{
}

void SleepRhythm::learnIfDue()
{
    if (m_learnedOn == m_history.store().todayKey())
        return;
    m_learnedOn = m_history.store().todayKey();
    const auto learned = SleepWindow::learn(SleepWindow::usageDays(m_history.lastDays(15)), m_clock.timeZone());
    if (learned == m_sleepWindow)
        return;
    assign(m_sleepWindow, learned);
    if (learned)
        tellRhythm(*learned);
}

void SleepRhythm::restEnded(double seconds)
{
    if (seconds < 12600)
        return;
    m_clockReadAt = QDateTime();
    m_learnedOn.reset();
}

void SleepRhythm::readClockIfDue(const QDateTime& now, double idle)
{
    if (since(m_clockReadAt, now) >= 60)
        readClock(now, idle);
}

void SleepRhythm::readClock(const QDateTime& now, double idle)
{
    m_clockReadAt = now;
    const SleepWindow window = m_sleepWindow.value_or(SleepWindow::fallback());
    // The present activity closes the stretch it ends before it reaches the day record.
    QList<SleepWindow::Span> extra;
    if (idle < 120)
        extra.append({now, now});
    const auto stretches = SleepWindow::stretchesAway(SleepWindow::usageDays(m_history.lastDays(3)), extra);
    assign(m_lastSleep, BodyClock::nextLastSleep(stretches, window, m_lastSleep, now, m_clock.timeZone()));

    assign(m_fingers, m_history.fingers(now));
}

std::optional<int> SleepRhythm::pastBedtime(const QDateTime& at) const
{
    const auto phase = BodyClock::phase(m_sleepWindow.value_or(SleepWindow::fallback()), m_lastSleep, at,
                                        m_clock.timeZone());
    if (phase.kind == BodyClock::Phase::Kind::late)
        return phase.minutes;
    return std::nullopt;
}

bool SleepRhythm::inBedtime(const QDateTime& at) const
{
    return m_sleepWindow.value_or(SleepWindow::fallback()).minutesPastBedtime(at, m_clock.timeZone()).has_value();
}

void SleepRhythm::tellRhythm(const SleepWindow& window)
{
    if (!window.movedFrom)
        return;
    const QString key = QString::number(*window.movedFrom) + QLatin1Char('-') + QString::number(window.bedtime);
    if (m_defaults.find(platform::keys::rhythmTold) == key)
        return;
    m_defaults.set(platform::keys::rhythmTold, key);
    const QString newTime = SleepWindow::spoken(window.bedtime), oldTime = SleepWindow::spoken(*window.movedFrom);
    const bool later = ((window.bedtime - *window.movedFrom) % 1440 + 1440) % 1440 <= 720;
    Words& words = m_words;
    const Lines source = Lines::written(
        {Phrase::keyed(QStringLiteral("af03a04ed4e8fb3b"), {newTime, oldTime}),
         Phrase::keyed(QStringLiteral("02dbf0f92b08e058"), {newTime, oldTime}),
         Phrase::keyed(later ? QStringLiteral("b472d19c841ee553") : QStringLiteral("c6efd367e9a6aec0"),
                       {newTime, oldTime})},
        [&words, newTime, oldTime, later] {
            return QStringList{
                deckLine(QStringLiteral("4796578a3d9518e7"), {newTime, oldTime}, words),
                deckLine(QStringLiteral("a16cc78606262a4c"), {oldTime, newTime}, words),
                deckLine(later ? QStringLiteral("9e2baacbacba458f") : QStringLiteral("866ee01cffcd0b22"),
                         {newTime, oldTime}, words),
            };
        });
    // A key the deck lacks gives no line; with none left the news queue stays as it is.
    const QStringList lines = source.lines(Language::mascot(m_defaults), m_clock, words, m_workdayOnly);
    m_news.tell(QStringLiteral("rhythm"), 43200, lines);
}
