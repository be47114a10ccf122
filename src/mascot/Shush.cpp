#include "mascot/Shush.h"

#include "mascot/MascotMemory.h"
#include "platform/Random.h"
#include "text/LineTable.h"
#include "text/Rendering.h"

#include <array>

namespace {

using Said = LineTable::Entry;
constexpr Said deck(const char* key)
{
    return LineTable::deck(key);
}

constexpr std::array<Said, 10> muffledEN{{
    {"mmph."}, {"mmmph mmph!"}, {"mm-mmph?"}, deck("af3efc01af9084cb"), {"(angry mmph)"},
    {"mmmmmmph."}, {"mph! mph mph!"}, deck("41b8ce74e5b1e7e3"), {"mm. mmph. mm."}, deck("8341ffbac2fc1134"),
}};
constexpr std::array<Said, 10> muffledTR{{
    {"mmh."}, {"mmmh mmh!"}, {"mm-mmh?"}, {"mmh mmh mmmh."}, {"(sinirli mmh)"},
    {"mmmmmmh."}, {"mh! mh mh!"}, deck("a7b5fd550b8e0a34"), {"mm. mmh. mm."}, deck("b3f33effef821b35"),
}};
constexpr std::array<Said, 12> sulkyEN{{
    {"…"}, deck("222dcfc6a4ed56d9"), {"hmph"}, deck("3e9f297cbdb02d50"), deck("19877351700eb31d"),
    deck("0a792dee5f4ffe2b"), deck("4bf453f0c9fb600c"), deck("4421f1e9989bffb2"), {"nope"},
    deck("dd4c1c9e31b3b60a"), deck("53e34a68102a0aab"), deck("dbaf9340637d84ac"),
}};
constexpr std::array<Said, 12> sulkyTR{{
    {"…"}, deck("7627d044c2642ed2"), {"hıh"}, {"sırtıma anlat"}, deck("86d9a1a0469848a2"),
    deck("74792eb2261ec512"), deck("62c481532b65b394"), deck("76d978a74f2c4ce8"), {"yok"},
    deck("4316e00b63e3d1f3"), deck("912503f5c1c8e722"), deck("3cfb725a6bd5b24c"),
}};

// The lines after a mute, by level; `length` marks a line that takes the mute's length.
struct Unmuted {
    const char* key;
    bool length = false;
};
struct UnmutedTable {
    QList<Unmuted> en;
    QList<Unmuted> tr;
};
const std::array<UnmutedTable, 4> unmutedTables{{
    // Under 20 minutes.
    {{{"e1a6cc9cf6b79fdc"}, {"3b88c705599c2e82"}, {"06975fbd4fe787fb"}, {"19ae8a788e4779f0"}, {"2366cb51db4191a1"}},
     {{"c83d42c73b21d810"}, {"939fb22d2a4c29b5"}, {"8bba1fe2913f043c"}, {"d6ca8789bacb25c1"}, {"8cebf62bd2245d22"}}},
    // 20 to 89 minutes.
    {{{"c7f738ff701cef79"}, {"ba7b31537a8f49e0"}, {"19458bb49d4ca28a", true}, {"4ac485daa16a88f2", true}, {"704f45a4c38232f7"}},
     {{"2eb08b1e8dc61d2f"}, {"2170c9b1b1f282aa"}, {"be3bb8d6977c3528", true}, {"2185ca8c7eefd768", true}, {"da1f418019dbf203"}}},
    // 90 to 179 minutes.
    {{{"b01631a471c7eb05", true}, {"372de5e293fddbdb"}, {"8374dcf38ab9afbf"}, {"984edad603239223", true}, {"9a8b2ab872ff0216"}},
     {{"e4b0b93f6202126d", true}, {"741b3341d07e2485"}, {"00584de3e7189e89"}, {"96722cec96be800a", true}, {"c183678167a1c7a7"}}},
    // Three hours or more.
    {{{"9146e56ab760ef7b", true}, {"d1d90f9ff2f814cb"}, {"d3cb957bce683d0e"}, {"c633544af4e276ee", true},
      {"52a166cc3b29c8ad"}, {"aa9bf16f1d37ac3e"}},
     {{"d3efd5ca1bae8c27"}, {"d19ec940a1bb3c25", true}, {"272e572eca08fa68"}, {"de899a967a1d4194"},
      {"b08eee7fea74c3aa", true}, {"b4b732b7556811a3"}}},
}};

// The English phrase of a mute's length; its translation key carries the number as {0}.
Phrase lengthPhrase(int minutes)
{
    if (minutes < 60)
        return Phrase::of(std::max(minutes, 1), " minutes");
    if (minutes < 120)
        return Phrase("an hour");
    return Phrase::of(minutes / 60, " hours");
}

QString turkishLength(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1 dakika").arg(std::max(minutes, 1));
    if (minutes < 120)
        return QStringLiteral("bir saat");
    return QStringLiteral("%1 saat").arg(minutes / 60);
}

} // namespace

const QList<Shush::Choice>& Shush::choices()
{
    static const QList<Choice> entries{
        {Phrase("stfu for 30 minutes"), 30},
        {Phrase("stfu for 1 hour"), 60},
        {Phrase("stfu for 3 hours"), 180},
        {Phrase("stfu for the rest of the day"), std::nullopt},
    };
    return entries;
}

Lines Shush::muffledLines(Words& words)
{
    return LineTable::lines(muffledEN, muffledTR, words);
}

Lines Shush::sulkyLines(Words& words)
{
    return LineTable::lines(sulkyEN, sulkyTR, words);
}

Lines Shush::unmutedLines(int level, const QString& duration, const QString& turkishDuration, Words& words)
{
    const UnmutedTable& chosen = unmutedTables[level == 0 ? 0 : level == 1 ? 1 : level == 2 ? 2 : 3];
    QList<Phrase> phrases;
    for (const Unmuted& line : chosen.en)
        phrases.append(Phrase::keyed(QString::fromLatin1(line.key), line.length ? QStringList{duration} : QStringList{}));
    QStringList turkish;
    for (const Unmuted& line : chosen.tr)
        turkish.append(deckLine(QString::fromLatin1(line.key), line.length ? QStringList{turkishDuration} : QStringList{}, words));
    return Lines::written(std::move(phrases), [turkish] { return turkish; });
}

QString Shush::duration(int minutes) const
{
    const Language language = Language::mascot(s.defaults);
    if (language == Language::turkish)
        return turkishLength(minutes);
    const Phrase phrase = lengthPhrase(minutes);
    return mascotLineIn(phrase, {}, language, s.words).value_or(phrase.text(s.words));
}

QString Shush::muffled() const
{
    return pick(muffledLines(s.words));
}

QString Shush::sulky() const
{
    return pick(sulkyLines(s.words));
}

QString Shush::unmuted(int minutes, int level) const
{
    return pick(unmutedLines(level, duration(minutes), turkishLength(minutes), s.words));
}

std::optional<QString> Shush::fresh(const Lines& lines, const QString& name) const
{
    const QStringList all = lines.lines(Language::mascot(s.defaults), s.clock, s.words, s.workdayOnly);
    QStringList unsaid;
    for (const QString& line : all)
        if (!s.memory.said().contains(line))
            unsaid.append(line);
    const QStringList& pool = unsaid.isEmpty() ? all : unsaid;
    if (pool.isEmpty())
        return std::nullopt;
    const QString line = pool.at(s.random.between(0, int(pool.size()) - 1));
    s.memory.said(line);
    return QString(line).replace(QLatin1String("{n}"), name);
}

QString Shush::pick(const Lines& lines) const
{
    const QStringList all = lines.lines(Language::mascot(s.defaults), s.clock, s.words, s.workdayOnly);
    if (all.isEmpty())
        return {};
    return all.at(s.random.between(0, int(all.size()) - 1));
}
