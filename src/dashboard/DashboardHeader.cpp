#include "dashboard/DashboardHeader.h"

#include "catalog/MascotAct.h"
#include "dashboard/HeaderWatches.h"
#include "mascot/HeaderLooks.h"
#include "mascot/MascotActBus.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "sound/Chimes.h"
#include "ui/ModalPresenter.h"

#include <QTextBoundaryFinder>

#include <algorithm>

DashboardHeader::DashboardHeader(const Services& services, QObject* parent)
    : QObject(parent), s(services), m_talk(services.talk)
{
}

DashboardHeader::~DashboardHeader() = default;

QDateTime DashboardHeader::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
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

void DashboardHeader::play(MascotAct act, bool now)
{
    Mascot::play(act, s.acts, std::nullopt, now);
}

void DashboardHeader::tell(const HeaderTalk::Line& line)
{
    if (line.act)
        play(*line.act);
    if (line.coins)
        s.chimes.play(Chime::coins, 0);
    say(line.text);
}

void DashboardHeader::talk(const MascotState& state)
{
    tell(m_talk.tapped(state));
}
