#include "dashboard/HeaderWatches.h"

void HeaderWatches::see(const Seen& now, bool active)
{
    const std::optional<Seen> last = std::exchange(m_last, now);
    if (!last || *last == now)
        return;
    const Seen& was = *last;
    // A value that went back to none, or stayed, fires nothing.
    auto changedTo = [](const std::optional<QDateTime>& before, const std::optional<QDateTime>& after) {
        return after && before != after;
    };
    auto hand = [this, active](const char* cue) {
        if (active)
            m_actions.cue(QString::fromLatin1(cue));
    };

    if (active && now.moodCue && now.moodCue != was.moodCue)
        m_actions.cue(*now.moodCue);
    if (now.mascot != was.mascot)
        m_actions.newCharacter(now.mascot);
    if (now.noModal && !was.noModal)
        hand("game");
    if (active && now.muted != was.muted)
        (now.muted ? m_actions.silenced : m_actions.unsilenced)();
    if (changedTo(was.returned, now.returned))
        hand("back");
    if (now.dimNote && !was.dimNote)
        hand("dimmed");
    if (now.flashNote && !was.flashNote)
        hand("softened");
    if (changedTo(was.sound, now.sound))
        hand("sound");
    if (changedTo(was.lid, now.lid))
        hand("lid");
    if (changedTo(was.mac, now.mac))
        hand("mac");
    if (changedTo(was.speed, now.speed))
        hand("speed");
    if (changedTo(was.device, now.device))
        hand("device");
    if (active && changedTo(was.news, now.news))
        m_actions.newsCame();
}
