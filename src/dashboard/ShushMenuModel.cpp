#include "dashboard/ShushMenuModel.h"

#include "mascot/HeaderLooks.h"
#include "mascot/Shush.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

QList<ShushMenuModel::Entry> ShushMenuModel::entries(const std::function<QString(const QDateTime&)>& endTime) const
{
    using Kind = Entry::Kind;
    QList<Entry> entries;
    const auto until = s.until();
    if (HeaderLooks::silenced(until, s.clock.now())) {
        entries << Entry{Kind::button, Phrase::of("let ", m_name, " talk again"), Action::letTalk};
        entries << Entry{Kind::text, Phrase::of("silent until ", endTime(*until))};
        entries << Entry{Kind::separator};
    }
    entries << Entry{Kind::heading,
                     Phrase::of("Vantel goes silent: ", m_name, ", notifications, typing, every sound")};
    const auto& choices = Shush::choices();
    for (int i = 0; i < choices.size(); ++i)
        entries << Entry{Kind::button, choices.at(i).title, Action::timed, i};
    entries << Entry{Kind::heading, Phrase("Or just one thing")};
    const bool typing = s.defaults.get(platform::keys::typingSounds);
    entries << Entry{Kind::button,
                     typing ? Phrase("Silence just the typing sounds") : Phrase("Turn the typing sounds back on"),
                     Action::typingSounds};
    const bool off = s.defaults.get(platform::keys::notificationsOff);
    entries << Entry{Kind::button,
                     off ? Phrase("Turn notifications back on") : Phrase("Silence just the notifications"),
                     Action::notifications};
    return entries;
}

void ShushMenuModel::perform(const Entry& entry)
{
    // The player refuses every sound while a silence runs, and decides when it is called: the
    // silence ends before its sound, and the shush sound starts before the silence does.
    switch (entry.action) {
    case Action::letTalk:
        emit silenceEndRequested();
        s.play(Chime::switchOn);
        return;
    case Action::timed: {
        const auto& choices = Shush::choices();
        if (entry.choice < 0 || entry.choice >= choices.size())
            return;
        s.play(Chime::shush);
        emit silenceRequested(choices.at(entry.choice).minutes);
        return;
    }
    case Action::typingSounds: {
        const bool on = !s.defaults.get(platform::keys::typingSounds);
        s.defaults.set(platform::keys::typingSounds, on);
        s.play(on ? Chime::switchOn : Chime::switchOff);
        return;
    }
    case Action::notifications: {
        const bool off = !s.defaults.get(platform::keys::notificationsOff);
        s.defaults.set(platform::keys::notificationsOff, off);
        s.play(off ? Chime::switchOff : Chime::switchOn);
        return;
    }
    }
}
