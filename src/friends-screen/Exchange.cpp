#include "friends-screen/Exchange.h"

#include "friends/FriendsState.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/SentRecord.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "ui/RarityColor.h"

#include <QSet>

#include <algorithm>

namespace {

MascotCharacter characterOr(const QString& raw)
{
    return Mascot::characterFromRaw(raw).value_or(MascotCharacter::razare);
}

template <typename T, typename Read>
std::optional<T> named(const std::optional<QString>& raw, Read read)
{
    return raw ? read(*raw) : std::nullopt;
}

std::optional<Costume> costumeNamed(const std::optional<QString>& raw)
{
    return named<Costume>(raw, [](const QString& r) { return Costume::fromRawValue(r); });
}

std::optional<Note> noteNamed(const std::optional<QString>& raw)
{
    return named<Note>(raw, [](const QString& r) { return Note::fromRawValue(r); });
}

const friendsrecords::Person* friendWith(const FriendsState& friends, const std::optional<QString>& id)
{
    if (!id)
        return nullptr;
    const auto& all = friends.friends();
    const auto it = std::find_if(all.begin(), all.end(), [&](const friendsrecords::Person& p) { return p.id == *id; });
    return it == all.end() ? nullptr : &*it;
}

Exchange fromVisit(const FriendsState& friends, const friendsrecords::Visit& visit, qsizetype at)
{
    Exchange e;
    e.id = QStringLiteral("in-") + visit.id.value_or(QString::number(at));
    e.at = ReferenceDate::date(visit.at);
    e.name = visit.nickname;
    const friendsrecords::Person* from = friendWith(friends, visit.from);
    e.character = characterOr(from ? from->character : visit.character);
    if (from)
        e.costumes = from->outfit();
    if (!visit.costume)
        e.move = Mascot::actFromRaw(visit.move);
    e.gift = costumeNamed(visit.costume);
    e.note = noteNamed(visit.note);
    e.state = Exchange::State::seen;
    e.stateAt = e.at;
    e.visit = visit;
    return e;
}

Exchange fromHello(const friendsrecords::Hello& hello)
{
    Exchange e;
    e.id = QStringLiteral("wait-") + hello.id;
    e.at = saturating::dateFromMs(hello.sentAt);
    e.name = hello.from.nickname;
    e.character = characterOr(hello.from.character);
    e.costumes = hello.from.outfit();
    if (!hello.isGift()) {
        // A smooch is not shown here; it reads as a wink, as does a move this app does not know.
        const std::optional<MascotAct> move = named<MascotAct>(hello.move, Mascot::actFromRaw);
        e.move = move && *move != MascotAct::smooch ? *move : MascotAct::wink;
    }
    e.gift = costumeNamed(hello.costume);
    e.note = noteNamed(hello.note);
    e.state = Exchange::State::arrived;
    return e;
}

Exchange fromSent(const FriendsState& friends, const friendsrecords::Sent& sent, qsizetype at, const InterfaceText& texts)
{
    Exchange e;
    e.id = QStringLiteral("out-") + sent.id.value_or(QString::number(at));
    e.mine = true;
    e.at = ReferenceDate::date(sent.at);
    const friendsrecords::Person* to = friendWith(friends, sent.to);
    e.name = to ? to->nickname : texts.rendered(Phrase("a friend"));
    e.character = to ? characterOr(to->character) : MascotCharacter::razare;
    if (to)
        e.costumes = to->outfit();
    if (!sent.costume)
        e.move = Mascot::actFromRaw(sent.move);
    e.gift = costumeNamed(sent.costume);
    e.note = noteNamed(sent.note);
    if (sent.seenAt) {
        e.state = Exchange::State::seen;
        e.stateAt = ReferenceDate::date(*sent.seenAt);
    } else if (sent.deliveredAt) {
        e.state = Exchange::State::arrived;
        e.stateAt = ReferenceDate::date(*sent.deliveredAt);
    } else if (sent.unsettled()) {
        e.state = Exchange::State::unsettled;
    } else {
        e.state = sent.id ? Exchange::State::onTheWay : Exchange::State::unknown;
    }
    return e;
}

} // namespace

QList<Exchange> Exchange::lately(const FriendsState& friends, int count, const InterfaceText& texts)
{
    QList<Exchange> all;
    const auto& guestbook = friends.guestbook();
    for (qsizetype i = 0; i < guestbook.size(); ++i)
        all.append(fromVisit(friends, guestbook[i], i));
    for (const friendsrecords::Hello& hello : friends.waiting())
        all.append(fromHello(hello));
    const auto& sentLog = friends.sentLog();
    for (qsizetype i = 0; i < sentLog.size(); ++i)
        all.append(fromSent(friends, sentLog[i], i, texts));
    for (const friendsrecords::Person& person : friends.friends()) {
        for (const friendsrecords::Person::Find& find : person.finds.value_or(QList<friendsrecords::Person::Find>())) {
            const std::optional<Collectible> item = Collectible::find(find.item);
            if (!item)
                continue;
            Exchange e;
            e.id = QStringLiteral("find-%1-%2").arg(person.id, find.item);
            e.at = saturating::dateFromMs(find.at);
            e.name = person.nickname;
            e.character = characterOr(person.character);
            e.costumes = person.outfit();
            e.state = State::seen;
            e.found = item;
            all.append(e);
        }
    }
    // Keys stay with their entry while the lists change around it; one seen twice (the same find
    // listed twice, a hello waiting twice) gets a position after it, so that no two rows share one.
    QSet<QString> used;
    for (qsizetype i = 0; i < all.size(); ++i) {
        QString& id = all[i].id;
        while (used.contains(id))
            id += QLatin1Char('#') + QString::number(i);
        used.insert(id);
    }
    std::stable_sort(all.begin(), all.end(), [](const Exchange& a, const Exchange& b) { return a.at > b.at; });
    if (all.size() > count)
        all.resize(std::max(count, 0));
    return all;
}

std::optional<Exchange::Progress> Exchange::progress(const InterfaceText& texts, const Fmt& fmt,
                                                     const std::function<QDateTime(const QDateTime&)>& local) const
{
    if (found)
        return std::nullopt;
    const QString time = stateAt ? fmt.time(local(*stateAt)) : QString();
    switch (state) {
    case State::onTheWay:
        if (mine)
            return Progress{QStringLiteral("clock"), texts.rendered(Phrase("On its way: not on their computer yet"))};
        return std::nullopt;
    case State::arrived:
        if (mine)
            return Progress{QStringLiteral("checkmark"),
                            texts.rendered(Phrase::of("Got to their computer ", time, " · not seen yet"))};
        return Progress{QStringLiteral("hourglass"),
                        texts.rendered(Phrase("Waiting for you: it comes in once you're at the keys"))};
    case State::seen:
        if (mine)
            return Progress{QStringLiteral("eye.fill"), texts.rendered(Phrase::of("Seen ", time))};
        return Progress{QStringLiteral("eye.fill"), texts.rendered(Phrase::of("You saw it ", time))};
    case State::unknown:
        return std::nullopt;
    case State::unsettled:
        return Progress{QStringLiteral("exclamationmark.circle"),
                        texts.rendered(Phrase("No reply: it may not have gone"))};
    }
    return std::nullopt;
}

QList<Exchange::RoutePiece> Exchange::route(const InterfaceText& texts, const Palette& palette) const
{
    using Kind = RoutePiece::Kind;
    if (found)
        return {{Kind::text, name, palette.text}, {Kind::text, texts.rendered(Phrase("found")), palette.secondary}};
    const RoutePiece you{Kind::text, texts.rendered(Phrase("you")), palette.secondary};
    const RoutePiece them{Kind::text, name, palette.text};
    const RoutePiece arrow{Kind::arrow, QStringLiteral("arrow.right"), mine ? palette.highlight : palette.accent};
    return mine ? QList<RoutePiece>{you, arrow, them} : QList<RoutePiece>{them, arrow, you};
}

Color Exchange::color(const Palette& palette) const
{
    if (found)
        return rarity::color(found->rarity());
    return mine ? palette.highlight : palette.accent;
}

Exchange::Badge Exchange::badge(const Palette& palette) const
{
    Badge b;
    b.color = state == State::onTheWay ? palette.tertiary : color(palette);
    b.filled = state == State::seen || state == State::unknown;
    b.dashed = state == State::onTheWay || state == State::unsettled;
    b.glyph = found ? QStringLiteral("star.fill") : mine ? QStringLiteral("arrow.up.right") : QStringLiteral("arrow.down.left");
    return b;
}

QList<Exchange::WhatPiece> Exchange::what(const InterfaceText& texts, const Palette& palette) const
{
    const Language language = texts.language();
    QList<WhatPiece> out;
    if (found) {
        const Color tint = rarity::color(found->rarity());
        out.append({{}, found->title(language, texts.translations(), texts.words()), tint, tint, true});
        out.append({{}, QStringLiteral("· ") + rarity::name(found->rarity(), texts), palette.tertiary, palette.tertiary, false});
    } else if (gift) {
        const Collectible item(*gift);
        const Color tint = rarity::color(item.rarity());
        out.append({QStringLiteral("gift.fill"), item.title(language, texts.translations(), texts.words()), tint, tint,
                    false});
    } else if (move) {
        out.append({QStringLiteral("hand.wave.fill"), Mascot::title(*move, language, texts.translations(), texts.words()),
                    palette.secondary, palette.tertiary, false});
    }
    if (!gift && note)
        out.append({{}, QStringLiteral("\u201C") + note->text(language, texts.translations(), texts.words())
                            + QStringLiteral("\u201D"),
                    palette.tertiary, palette.tertiary, false});
    return out;
}

bool BubbleGate::pass(qint64 monotonicMs)
{
    if (m_last && monotonicMs - *m_last <= 90)
        return false;
    m_last = monotonicMs;
    return true;
}

namespace exchange {

Phrase shortAge(const QDateTime& at, const QDateTime& now)
{
    const qint64 minutes = at.secsTo(now) / 60;  // truncated toward zero
    if (minutes < 1)
        return Phrase("now");
    if (minutes < 60)
        return Phrase::of(minutes, " min");
    if (minutes < 1440)
        return Phrase::of(minutes / 60, " h");
    return Phrase::of(minutes / 1440, " d");
}

} // namespace exchange
