#include "friends-screen/FriendHoursCard.h"

#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"

namespace friendhours {
namespace {

using friendsrecords::Person;

bool keepsQuiet(const Person& person)
{
    return person.quietStart && person.quietEnd;
}

bool apartClocks(const Person& person)
{
    return person.apart.value_or(0) != 0;
}

// The time it is on the friend's clock: only the hour and minute are shown, so a whole number of
// days more or less changes nothing, and a far-off `apart` cannot overflow.
QString theirTime(const Person& person, const QDateTime& now, const InterfaceText& texts)
{
    const qint64 shift = person.apart.value_or(0) % 1440;
    return Fmt(texts.defaults(), texts.translations(), texts.words()).time(now.addSecs(shift * 60));
}

QString span(qint64 from, qint64 to)
{
    return clockText(from) + QStringLiteral("\u2013") + clockText(to);
}

} // namespace

int minutes(const QDateTime& at)
{
    const QTime time = at.time();
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

QString clockText(qint64 minute)
{
    const qint64 m = (minute % 1440 + 1440) % 1440;
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0'));
}

std::optional<Card> card(const Person& person, const QDateTime& now, const InterfaceText& texts)
{
    if (!keepsQuiet(person))
        return std::nullopt;
    const qint64 s = *person.quietStart, e = *person.quietEnd;
    const int m = minutes(now);
    Card c;
    c.quiet = friendsrecords::quietEnds(s, e, now).has_value();
    c.start = person.theirMinute(int(s % 1440));
    c.end = person.theirMinute(int(e % 1440));
    c.now = person.theirMinute(m);
    c.title = apartClocks(person) ? texts.rendered("Around, their time") : texts.rendered("Around");
    c.hours = s != e ? span(c.end, c.start) : texts.rendered("any time");
    if (!apartClocks(person))
        c.status = c.quiet ? texts.rendered("quiet now") : texts.rendered("about now");
    else if (c.quiet)
        c.status = texts.rendered(Phrase::of("quiet · ", theirTime(person, now, texts)));
    else
        c.status = texts.rendered(Phrase::of("about · ", theirTime(person, now, texts)));
    return c;
}

std::optional<Explanation> explanation(const Person& person, const QDateTime& now, const InterfaceText& texts)
{
    if (!keepsQuiet(person))
        return std::nullopt;
    const qint64 s = *person.quietStart, e = *person.quietEnd;
    Explanation x;
    x.quietHours = s != e;
    if (x.quietHours) {
        x.label = texts.rendered(Phrase::of("Quiet hours ", span(person.theirMinute(int(s % 1440)),
                                                                  person.theirMinute(int(e % 1440)))));
        x.symbol = QStringLiteral("moon.fill");
        x.sending = texts.rendered("Anything you send then doesn't go straight away: it waits on the way and gets "
                                   "there on its own as they end.");
    } else {
        x.label = texts.rendered("No quiet hours");
        x.symbol = QStringLiteral("sun.max.fill");
        x.sending = texts.rendered("Anything you send gets there straight away.");
    }
    x.seeing = texts.rendered(Phrase::of("If ", person.nickname,
                                         "'s at the computer, they see it straight away; if not, your mascot turns "
                                         "up the moment they're back."));
    // Both clocks only mean something beside quiet hours: without them there is no span to name.
    if (apartClocks(person) && x.quietHours)
        x.clock = texts.rendered(Phrase::of("The ring and its hours are on their clock: it's ",
                                            theirTime(person, now, texts), " there now. On yours, quiet ", span(s, e),
                                            "."));
    return x;
}

} // namespace friendhours
