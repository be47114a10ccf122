#include "games/VisitorLines.h"

#include "platform/Random.h"
#include "text/Rendering.h"

#include <algorithm>
#include <array>

namespace Visitor {

namespace {

// A line written here (its text) or a line of the phrase deck (its key).
struct Said {
    const char* text;
    bool keyed = false;
};
constexpr Said deck(const char* key) { return {key, true}; }

template <std::size_t N>
Lines written(const std::array<Said, N>& en, const std::array<Said, N>& tr, Words& words)
{
    QList<Phrase> phrases;
    for (const Said& line : en)
        phrases.append(line.keyed ? Phrase::keyed(QString::fromLatin1(line.text)) : Phrase::literal(QString::fromUtf8(line.text)));
    return Lines::written(std::move(phrases), [&tr, &words] {
        QStringList lines;
        for (const Said& line : tr)
            lines.append(line.keyed ? deckLine(QString::fromLatin1(line.text), {}, words) : QString::fromUtf8(line.text));
        return lines;
    });
}

constexpr std::array<Said, 14> greetingsEN{{
    {"hi! 👋"}, {"just passing by"}, {"came to say hi"}, {"thought of you"}, deck("381bd7c334a5a915"),
    deck("f5d35e08b095e527"), {"how's it going?"}, deck("cb2c088ecbd8ceaa"), deck("a41d71463b30df1f"),
    deck("60c6fa357644f929"), deck("c161c76bf72e8646"), {"ta-da!"}, {"don't mind me"}, deck("b40c05a2ee000617"),
}};
constexpr std::array<Said, 14> greetingsTR{{
    {"selam! 👋"}, deck("7b2ac6c3486aa260"), deck("ceb87975682899cb"), {"aklıma geldin"}, deck("2370f6c0cfe2dddc"),
    deck("029c3bed6be39682"), {"nasıl gidiyor?"}, deck("ab66dbf5bca94269"), deck("d819e6e747162b2f"),
    deck("fc4a08652deb82c5"), deck("f36ed090bb84ed7c"), {"taa-daa!"}, {"bana aldırma"}, deck("181d023639b7e69c"),
}};
constexpr std::array<Said, 4> giftsEN{{deck("7f2fc317140a22f4"), {"this is for you"}, deck("7c46d848189b53bc"),
                                       deck("1fbb1fe7604c721e")}};
constexpr std::array<Said, 4> giftsTR{{{"özel teslimat!"}, {"bu senin için"}, deck("b799b16699864526"), {"aç hadi, aç"}}};
constexpr std::array<Said, 6> waitedEN{{deck("bbc58f387ee23a5f"), deck("7a936365420a5327"), deck("35779cf3e439bdb3"),
                                        deck("c24957e9603d6046"), deck("74b8332a1dbffe9d"), deck("f7c224826492bf86")}};
constexpr std::array<Said, 6> waitedTR{{deck("49e7d78799baac0d"), deck("090edd724efee89f"), deck("3c7aae62e9a76ec0"),
                                        deck("b8a297ed0af29a3a"), deck("9babf30d244d9c65"), deck("ee2ecc3f8fa17fea")}};

} // namespace

Lines greetings(Words& words) { return written(greetingsEN, greetingsTR, words); }
Lines giftLines(Words& words) { return written(giftsEN, giftsTR, words); }
Lines waitedLines(Words& words) { return written(waitedEN, waitedTR, words); }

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
