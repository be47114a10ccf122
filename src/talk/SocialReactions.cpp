#include "talk/SocialLines.h"
#include "talk/SocialTalk.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "platform/Clock.h"
#include "platform/Saturating.h"
#include "text/Icu.h"
#include "text/Rendering.h"

#include <array>
#include <span>

// Quick reactions to what the user just did in the friends layer: a look at a friend's day, a
// hello or gift sent or refused, a change to what friends may see.

namespace {

using SocialLines::Line;

// ---- A look at a friend's day: 0 the days since they sent, 1 Turkish "…'ı mı", 2 num(theirs),
// 3 num(mine)

constexpr std::array<Line, 3> lookNothing{{
    {"bf1797cde703b4c3", "p", "3fb31e71f97f162a", "g"},
    {"25a477bc5204812b", "p", "bd1536fcc89d4439", "n"},
    {"53a267a6d63b326b", "p", "af49b1a7d0b0948f", "g"},
}};
constexpr std::array<Line, 1> lookBothHide{{{"341e56e4edec0937", "n", "7920138c8f8dfb26", "n"}}};
constexpr std::array<Line, 2> lookShared{{
    {"7c74e9d6ba0d86bf", "p", "e552b979bfe61048", "g"},
    {"5152a4d1874a2303", "p", "0807f841b01ac0f8", "g"},
}};
constexpr std::array<Line, 1> lookFirstDay{{{"354174483ce08e8e", "p", "825145920df7a437", "g"}}};
constexpr std::array<Line, 1> lookOld{{{"de55af1faa292ada", "p0", "da660124716e00be", "g0"}}};
constexpr std::array<Line, 2> lookTheyMore{{
    {"a8b8644ee927985b", "n2", "ad6978812cfd2293", "12"},
    {"5fd3621b111e0b32", "n23", "a88970e06a4f64a2", "n23"},
}};
constexpr std::array<Line, 2> lookIMore{{
    {"84f92e4778006af9", "p23", "f811f997aaf4ebf9", "n23"},
    {"b496b2bfebbdfa47", "32", "667fb5859cbde7ae", "32"},
}};

// ---- Sent: 0 the count of hellos today or the gift's title

constexpr std::array<Line, 3> sentFew{{
    {"652baa204fb84caf", "p", "ab0f5cfea21f7043", "g"},
    {"c39c6ef83b88efb6", "n", "3d5acb30a28a1b8f", "n"},
    {"99edbaec266bdeca", "p", "de1fb9dfdf256487", "d"},
}};
constexpr std::array<Line, 2> sentMany{{
    {"bc8cfd7feafb51a4", "0n", "99bda21802504e49", "d0"},
    {"d0453a54c53c4e79", "0n", "3d964c16ced3a46d", "d0"},
}};
constexpr std::array<Line, 2> sentLots{{
    {"227db746862dda69", "0n", "793348c0553d75fa", "d0"},
    {"4c05b42b46ce5ee9", "0n", "037d90d00bd9b1e4", "d0"},
}};
constexpr std::array<Line, 3> sentGift{{
    {"d155a84ea5b81f33", "0p", "ea4f775d15dbad0d", "0g"},
    {"eea1b40180a6f29a", "0n", "78c84f102cdbe24e", "0d"},
    {"2e03da127a232fa0", "", "878e64b44f0e30b2", ""},
}};

// ---- Refused: 0 "hellos" or "gifts", or the user's points

struct RefusalLines {
    const char* reason;
    std::span<const Line> lines;
};
constexpr std::array<Line, 4> refusedLimit{{
    {"873638c5d9542afb", "n", "a5070800c0a94981", "n"},
    {"e4ccf83fb77ae12c", "", "d52ed29b012446fb", ""},
    {"83572118a661d71a", "", "56503cfc5f0843f4", ""},
    {"6fb9b6749e5c4967", "n0", nullptr, ""},
}};
constexpr std::array<Line, 1> refusedLimitHello{{{"953226f44ac6b7f2", "", "d39c9a8d5afba8c4", ""}}};
constexpr std::array<Line, 2> refusedPoints{{
    {"a711c03ec700b469", "", "82625aada6cb317e", ""},
    {"3eddcb4dff0a6332", "0", "cdb9d5ce966b3da9", "0"},
}};
constexpr std::array<Line, 2> refusedTooNew{{
    {"4308a50792733717", "", "13cd7d0fdd947709", ""},
    {"164da510a1b8414e", "", "936a2269faf95c38", ""},
}};
constexpr std::array<Line, 2> refusedFull{{
    {"a5d29afc2a4f27e1", "n", "2c24a2d1d0f32c5a", "g"},
    {"9895bccd1ab1c109", "p", "c54eea031f52944a", "g"},
}};
constexpr std::array<Line, 2> refusedNotFriends{{
    {"3a1cef191745d350", "n", "c4adcdcef04ec1c8", "l"},
    {"2a4268f897e7a0eb", "n", "79ca081502ab333e", "n"},
}};

// ---- The choice of shared numbers: 0 a count or the kind in the line, 1 the kind in Turkish

constexpr std::array<Line, 2> shareNone{{
    {"042c03466454d9f6", "", "ca12d8089de2e2da", ""},
    {"c53ee2c02a26cf40", "", "e59ef926efe02277", ""},
}};
constexpr std::array<Line, 1> shareNoStreak{{{"cb6bc8b6a25b1ede", "", "202b0a0d5efd3cb3", ""}}};
constexpr std::array<Line, 2> shareAll{{
    {"8dc4ab5e2c7c00b6", "", "59a46d9e9cd8f24f", ""},
    {"52a4904121bcd046", "", "4732249354dee1a7", ""},
}};
constexpr std::array<Line, 2> shareFirst{{
    {"0741b3fa74345faf", "0", "d5c20de6ece43a09", "0"},
    {"267fa25cff0f1d72", "", "ed13499ac28d3be4", ""},
}};
constexpr std::array<Line, 1> shareAdded{{{"f6f0c811dd27242d", "0", "3c7f25f609cee2f1", "1"}}};
constexpr std::array<Line, 1> shareRemoved{{{"85485f0633095892", "0", "70bdf3298e1566ab", "1"}}};

// One kind of shared number: its stored name, how lines put it (an English literal or a deck
// key), its Turkish (a literal or a deck key, as object and not), and its own lines when it is
// switched on or off.
struct ShareKindRow {
    const char* raw;
    const char* english;   // an English text, or null
    const char* deckKey;   // its deck line when there is no English text
    const char* turkishObject;
    const char* turkishPlain;
    bool turkishFromDeck;
    std::optional<Line> on;
    std::optional<Line> off;
};

const std::array<ShareKindRow, SocialTalk::sharedKinds>& sharedKindTable()
{
    static const std::array<ShareKindRow, SocialTalk::sharedKinds> table{{
        {"keys", "today's keys", nullptr, "c1c362fabd43aa72", "c35aea9719bf5662", true,
         Line{"3b437be05f9fa35f", "", "325f9b1d4f687aa8", ""}, Line{"8cf389d02dd482d7", "", "c4ee929a7c9e19e5", ""}},
        {"active", nullptr, "6725ebded6f2e35d", "5c4f806c1f8b4af8", "ae7f7a1b7a3559a3", true, std::nullopt,
         std::nullopt},
        {"streak", "your streak", nullptr, "serini", "serin", false,
         Line{"39f95477f9af2ff2", "", "6ba5a46401128462", ""}, Line{"1ef3941ce34d057e", "", "fa19ff820219ae8f", ""}},
        {"week", nullptr, "ff304243a552f954", "080172aafefce4a8", "7c40ebb538132406", true, std::nullopt,
         std::nullopt},
        {"peak", nullptr, "c3cddef328e03150", "d2308e04a31ef62f", "7db8a352eb99d21d", true,
         Line{"169a3f4818915bb8", "", "1f6705721194cd71", ""}, std::nullopt},
        {"speed", nullptr, "4bf8e291a2972657", "yazma hızını", "yazma hızın", false,
         Line{"a52a3dacb31ee6af", "", "fcaf359a5c133dcf", ""}, Line{"d616f370746abae3", "", "05ee886d0defcd4a", ""}},
        {"app", "your top app", nullptr, "853bdc2dd8aa7956", "e6dc88322c7b0ad9", true,
         Line{"7bc4cbfaa06c63bb", "", "42e6fa32b49b1bcd", ""}, std::nullopt},
        {"collection", "your collection", nullptr, "koleksiyonunu", "koleksiyonun", false,
         Line{"b017496b1c7d195d", "", "499362ce4ccefbb8", ""}, std::nullopt},
        {"online", nullptr, "b7aafd98a0cc85f0", "b86d0d8a51d11025", "ed91a429bf0c2bdd", true,
         Line{"22470019bb92e763", "", "2830a720f796a496", ""}, Line{"ccdddeb608009fb5", "", "8244877fa08daee6", ""}},
        {"coins", "your points", nullptr, "puanını", "puanın", false, Line{"938be1027f2d16c5", "", "ab0df28af5db2c6e", ""},
         std::nullopt},
    }};
    return table;
}

const ShareKindRow* sharedKind(const QString& raw)
{
    for (const ShareKindRow& kind : sharedKindTable())
        if (raw == QLatin1StringView(kind.raw))
            return &kind;
    return nullptr;
}

// The kind in `from` that `without` lacks, the first in the kinds' order.
const ShareKindRow* firstMissing(const QSet<QString>& from, const QSet<QString>& without)
{
    for (const ShareKindRow& kind : sharedKindTable()) {
        const QString raw = QString::fromLatin1(kind.raw);
        if (from.contains(raw) && !without.contains(raw))
            return &kind;
    }
    return nullptr;
}

} // namespace

// ---- Looking at a friend's day

void SocialTalk::lookedAt(const Friend& one, const KeyHistory* history)
{
    const QDateTime now = s.clock.now();
    if (const auto last = m_looked.find(one.id);
        last != m_looked.end() && double(last->msecsTo(now)) < lookEvery * 1000.0)
        return;
    m_looked.insert(one.id, now);

    const Name name(one.nickname, mascot());
    const std::optional<Shared> shared = one.shared ? std::optional(one.shared->sane()) : std::nullopt;
    const bool userHides = s.circle().shown.isEmpty();
    const std::optional<qint64> mineToday = history ? std::optional(history->store().today().total()) : std::nullopt;
    react(QStringLiteral("look"), reactionWithin, [&](Gathered& gathered) {
        if (!shared || !shared->anything()) {
            SocialLines::add(gathered, lookNothing, name, {});
            if (userHides)
                SocialLines::add(gathered, lookBothHide, name, {});
            return;
        }
        SocialLines::add(gathered, lookShared, name, {});
        if (shared->streak == 1)
            SocialLines::add(gathered, lookFirstDay, name, {});
        if (shared->at) {
            const int d = days(saturating::dateFromMs(*shared->at), now);
            if (d >= 2)
                SocialLines::add(gathered, lookOld, name, {QString::number(d)});
        }
        if (!mineToday || !shared->keys || !ofToday(shared->at, now))
            return;
        const qint64 theirs = *shared->keys;
        // "ayla'yı mı": the accusative and the question word in the name's vowel harmony.
        const QString question = name.i() + QStringLiteral(" m")
                                 + (name.front ? (name.round ? u'ü' : u'i') : (name.round ? u'u' : u'ı'));
        const QStringList values{{}, question, num(theirs), num(*mineToday)};
        if (theirs > *mineToday)
            SocialLines::add(gathered, lookTheyMore, name, values);
        else if (*mineToday > theirs)
            SocialLines::add(gathered, lookIMore, name, values);
    });
}

// ---- Hellos and gifts sent or refused

void SocialTalk::sent(const Friend& to, const std::optional<Costume>& gift, qint64 hellosToday)
{
    const Name name(to.nickname, mascot());
    if (gift) {
        const QString title = costumeTitle(*gift);
        react(QStringLiteral("sent"), reactionWithin,
              [&](Gathered& gathered) { SocialLines::add(gathered, sentGift, name, {title}); });
        return;
    }
    const std::span<const Line> lines = hellosToday < 5 ? std::span<const Line>(sentFew)
                                        : hellosToday < 15 ? std::span<const Line>(sentMany)
                                                           : std::span<const Line>(sentLots);
    react(QStringLiteral("sent"), reactionWithin,
          [&](Gathered& gathered) { SocialLines::add(gathered, lines, name, {QString::number(hellosToday)}); });
}

void SocialTalk::refused(const QString& reason, const Friend& to, bool gift)
{
    const Name name(to.nickname, mascot());
    const QList<RefusalLines> refusals{{"limit", refusedLimit}, {"points", refusedPoints}, {"too_new", refusedTooNew},
                                  {"full", refusedFull}, {"not_friends", refusedNotFriends}};
    const auto found = std::find_if(refusals.cbegin(), refusals.cend(),
                                     [&reason](const RefusalLines& one) { return reason == QLatin1StringView(one.reason); });
    if (found == refusals.cend())
        return;
    const QString value = found->lines.data() == refusedPoints.data() ? QString::number(s.inventory.points())
                          : gift                                      ? QStringLiteral("gifts")
                                                                      : QStringLiteral("hellos");
    const QString turkish = name.plain + QStringLiteral(" iyi. ")
                            + (gift ? QStringLiteral("hediyelerini") : QStringLiteral("selamlarını"))
                            + QStringLiteral(" aldı. hepsini");
    react(QStringLiteral("refused"), reactionWithin, [&](Gathered& gathered) {
        SocialLines::add(gathered, found->lines, name, {value}, turkish);
        if (found->lines.data() == refusedLimit.data() && !gift)
            SocialLines::add(gathered, refusedLimitHello, name, {});
    });
}

// ---- The choice of shared numbers

void SocialTalk::shareChanged(const QSet<QString>& before, const QSet<QString>& after)
{
    const Name none({}, Language::english);
    react(QStringLiteral("share"), reactionWithin, [&](Gathered& gathered) {
        const auto add = [&](std::span<const Line> lines, const QStringList& values = {}) {
            SocialLines::add(gathered, lines, none, values);
        };
        if (after.isEmpty()) {
            add(shareNone);
            if (before.contains(QStringLiteral("streak")))
                add(shareNoStreak);
            return;
        }
        if (after.size() >= sharedKinds) {
            add(shareAll);
            return;
        }
        if (before.isEmpty())
            add(shareFirst, {QString::number(after.size())});
        if (const ShareKindRow* added = firstMissing(after, before)) {
            if (added->on)
                add(std::span<const Line>(&*added->on, 1));
            const QString raw = QString::fromLatin1(added->raw);
            add(shareAdded, {shown(raw, false), shown(raw, true)});
        } else if (const ShareKindRow* removed = firstMissing(before, after)) {
            if (removed->off)
                add(std::span<const Line>(&*removed->off, 1));
            const QString raw = QString::fromLatin1(removed->raw);
            add(shareRemoved, {shown(raw, false), shown(raw, true)});
        }
    });
}

QString SocialTalk::shown(const QString& stat, bool accusative) const
{
    const ShareKindRow* kind = sharedKind(stat);
    if (!kind)
        return {};
    const char* turkishText = accusative ? kind->turkishObject : kind->turkishPlain;
    const QString turkish = kind->turkishFromDeck ? deckLine(QLatin1StringView(turkishText), {}, s.words)
                                                  : QString::fromUtf8(turkishText);
    const Phrase phrase = kind->english ? Phrase::literal(QString::fromLatin1(kind->english))
                                        : Phrase::keyed(QLatin1StringView(kind->deckKey));
    if (std::optional<QString> text = mascotLineIn(phrase, turkish, mascot(), s.words); text && !text->isEmpty())
        return *std::move(text);
    return kind->english ? QString::fromLatin1(kind->english) : deckLine(QLatin1StringView(kind->deckKey), {}, s.words);
}

QString SocialTalk::costumeTitle(Costume costume) const
{
    const QString title = s.translations ? Collectible(costume).title(mascot(), *s.translations, s.words)
                                         : englishTitle(costume);
    return icu_bridge::lower(title, mascot().localeIdentifier().toUtf8().constData());
}
