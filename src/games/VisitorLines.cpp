#include "games/VisitorLines.h"

#include "platform/Random.h"
#include "text/LineTable.h"
#include "text/Rendering.h"

#include <algorithm>
#include <array>

namespace Visitor {

namespace {

using PoolLine = LineTable::Entry;
constexpr PoolLine deckKey(const char* key) { return LineTable::deck(key); }

constexpr std::array<PoolLine, 14> greetingsEN{{
    {"hi! 👋"}, {"just passing by"}, {"came to say hi"}, {"thought of you"}, deckKey("381bd7c334a5a915"),
    deckKey("f5d35e08b095e527"), {"how's it going?"}, deckKey("cb2c088ecbd8ceaa"), deckKey("a41d71463b30df1f"),
    deckKey("60c6fa357644f929"), deckKey("c161c76bf72e8646"), {"ta-da!"}, {"don't mind me"}, deckKey("b40c05a2ee000617"),
}};
constexpr std::array<PoolLine, 14> greetingsTR{{
    {"selam! 👋"}, deckKey("7b2ac6c3486aa260"), deckKey("ceb87975682899cb"), {"aklıma geldin"}, deckKey("2370f6c0cfe2dddc"),
    deckKey("029c3bed6be39682"), {"nasıl gidiyor?"}, deckKey("ab66dbf5bca94269"), deckKey("d819e6e747162b2f"),
    deckKey("fc4a08652deb82c5"), deckKey("f36ed090bb84ed7c"), {"taa-daa!"}, {"bana aldırma"}, deckKey("181d023639b7e69c"),
}};
constexpr std::array<PoolLine, 4> giftsEN{{deckKey("7f2fc317140a22f4"), {"this is for you"}, deckKey("7c46d848189b53bc"),
                                       deckKey("1fbb1fe7604c721e")}};
constexpr std::array<PoolLine, 4> giftsTR{{{"özel teslimat!"}, {"bu senin için"}, deckKey("b799b16699864526"), {"aç hadi, aç"}}};
constexpr std::array<PoolLine, 6> waitedEN{{deckKey("bbc58f387ee23a5f"), deckKey("7a936365420a5327"), deckKey("35779cf3e439bdb3"),
                                        deckKey("c24957e9603d6046"), deckKey("74b8332a1dbffe9d"), deckKey("f7c224826492bf86")}};
constexpr std::array<PoolLine, 6> waitedTR{{deckKey("49e7d78799baac0d"), deckKey("090edd724efee89f"), deckKey("3c7aae62e9a76ec0"),
                                        deckKey("b8a297ed0af29a3a"), deckKey("9babf30d244d9c65"), deckKey("ee2ecc3f8fa17fea")}};

} // namespace

Lines greetings(Words& words) { return LineTable::lines(greetingsEN, greetingsTR, words); }
Lines giftLines(Words& words) { return LineTable::lines(giftsEN, giftsTR, words); }
Lines waitedLines(Words& words) { return LineTable::lines(waitedEN, waitedTR, words); }

std::optional<QString> pick(const QStringList& lines, platform::Random& random)
{
    if (lines.isEmpty())
        return std::nullopt;
    const auto index = std::min(qsizetype(random.unit() * double(lines.size())), lines.size() - 1);
    return lines.at(index);
}

QString waitedSpan(qint64 minutes, Language language, Words& words)
{
    Phrase phrase("");
    QString turkish;
    if (minutes < 60) {
        phrase = Phrase::of(minutes, " minutes");
        turkish = QStringLiteral("%1 dakikadır").arg(minutes);
    } else if (minutes < 1440) {
        const qint64 hours = minutes / 60;
        phrase = hours == 1 ? Phrase("an hour") : Phrase::of(hours, " hours");
        turkish = QStringLiteral("%1 saattir").arg(hours);
    } else {
        const qint64 days = minutes / 1440;
        phrase = days == 1 ? Phrase("a day") : Phrase::of(days, " days");
        turkish = QStringLiteral("%1 gündür").arg(days);
    }
    return mascotLineIn(phrase, turkish, language, words).value_or(phrase.text(words));
}

std::optional<QString> waitedLine(double seconds, Language language, const QStringList& pool, platform::Random& random,
                                  Words& words)
{
    if (seconds < 900 || seconds > 1'209'600)
        return std::nullopt;
    const std::optional<QString> line = pick(pool, random);
    if (!line)
        return std::nullopt;
    QString filled = *line;
    return filled.replace(QLatin1StringView("{span}"), waitedSpan(qint64(seconds / 60), language, words));
}

QString said(friendsrecords::GiftOutcome outcome, const QString& title, Language language, Words& words)
{
    using Outcome = friendsrecords::GiftOutcome;
    Phrase phrase("");
    QString turkish;
    switch (outcome) {
    case Outcome::yours:
        phrase = Phrase::of(title, ": yours now");
        turkish = title + QStringLiteral(": artık senin");
        break;
    case Outcome::backWithYou:
        phrase = Phrase::of(title, ": yours again");
        turkish = title + QStringLiteral(": yine senin");
        break;
    case Outcome::points:
        phrase = Phrase::of(title, ": +", 15, " points instead");
        turkish = title + QStringLiteral(": yerine +15 puan");
        break;
    case Outcome::sentBack:
        phrase = Phrase::keyed(QStringLiteral("ee448542a8ea43cf"), {title});
        turkish = deckLine(QStringLiteral("66503a7380a3c870"), {title}, words);
        break;
    }
    return mascotLineIn(phrase, turkish, language, words).value_or(QString());
}

} // namespace Visitor
