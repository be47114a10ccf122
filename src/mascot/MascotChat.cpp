#include "mascot/MascotChat.h"

#include "mascot/MascotMemory.h"
#include "platform/Clock.h"

#include <limits>

namespace {

// The chat that runs at `now`: one with lines, started less than the window ago. A chat without
// lines can only come from a damaged record; it has nothing to hand out, so it counts as none.
std::optional<MascotMemory::Chat> running(const MascotMemory& memory, const QDateTime& now)
{
    const auto& chat = memory.chat();
    if (!chat || chat->lines.isEmpty() || double(chat->at.msecsTo(now)) / 1000.0 >= MascotChat::window)
        return std::nullopt;
    return chat;
}

// Hands out the line `next` points at and moves on; a stored `next` may be anything, so the index
// is taken modulo the count, never below 0, and the counter stops at the 64-bit limit.
QString advance(MascotMemory::Chat& chat)
{
    const qint64 count = chat.lines.size();
    const qint64 index = ((chat.next % count) + count) % count;
    if (chat.next < std::numeric_limits<qint64>::max())
        ++chat.next;
    return chat.lines.at(index);
}

} // namespace

QString MascotChat::fresh(const QString& mood, const Maker& make)
{
    const QDateTime now = m_clock.now();
    const QString said = make();
    if (!mood.isEmpty()) {
        m_memory.setChat(MascotMemory::Chat{{said}, 1, now, mood});
    } else {
        QStringList lines{said};
        if (const auto chat = running(m_memory, now); chat && chat->mood.isEmpty())
            for (const QString& earlier : chat->lines)
                if (earlier != said)
                    lines.append(earlier);
        if (lines.size() > eventLinesKept)
            lines.resize(eventLinesKept);
        m_memory.setChat(MascotMemory::Chat{lines, 0, now, {}});
    }
    m_memory.persist();
    return said;
}

QString MascotChat::line(const QString& mood, const Maker& make)
{
    auto chat = running(m_memory, m_clock.now());
    if (!chat)
        return fresh(mood, make);
    // Event lines are gone over by any click that is not about a call; a chat on a subject only
    // by the same subject.
    if (chat->mood != mood && (!chat->mood.isEmpty() || mood.startsWith(QLatin1String("call"))))
        return fresh(mood, make);
    QString said;
    if (chat->mood.isEmpty()) {
        said = advance(*chat);
        if (chat->next >= chat->lines.size())
            chat->mood = mood;
    } else {
        bool added = false;
        for (int i = 0; i < tries && !added && chat->lines.size() < moodLinesMost; ++i) {
            QString made = make();
            if (chat->lines.contains(made))
                continue;
            chat->lines.append(made);
            chat->next = 0;
            said = std::move(made);
            added = true;
        }
        if (!added)
            said = advance(*chat);
    }
    m_memory.setChat(std::move(chat));
    m_memory.persist();
    return said;
}
