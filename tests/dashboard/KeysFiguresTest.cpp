#include "KeysRig.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/KeysFigures.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "text/Fmt.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FiguresRig : ::testing::Test {
    KeysRig rig;
    platform::fake::FakeClock clock;  // 09:00 UTC, Monday 2 March 2026
    QTemporaryDir dir;
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    KeysFigures::Render render = [this](const Phrase& p) { return rig.render(p); };

    // `n` presses of a key at a time, with optional shortcut bits.
    void press(const QDateTime& at, int code, int n = 1, int modifiers = 0)
    {
        std::vector<KeyMonitor::Press> presses;
        for (int i = 0; i < n; ++i)
            presses.push_back({at.toMSecsSinceEpoch(), code, modifiers, false});
        store.record(std::span<const KeyMonitor::Press>(presses), clock.now());
    }
};

} // namespace

TEST_F(FiguresRig, ReadsTheRangeFromTheStore)
{
    const QDateTime today = clock.now();
    press(today.addDays(-1).addSecs(-3600), 0, 3);   // yesterday 08:00
    press(today.addSecs(-1800), 51, 2);               // today 08:30: Backspace
    press(today.addSecs(-1800), 8, 4, 8);             // Ctrl+C
    KeysFigures::Data t = KeysFigures::read(history, 1);
    EXPECT_EQ(t.counts, (QHash<qint64, qint64>{{51, 2}, {8, 4}}));
    EXPECT_EQ(t.shortcuts, (QHash<qint64, qint64>{{2056, 4}}));
    ASSERT_TRUE(t.hours);
    EXPECT_EQ((*t.hours)[8], (QHash<qint64, qint64>{{51, 2}, {8, 4}}));
    KeysFigures::Data y = KeysFigures::read(history, -1);
    EXPECT_EQ(y.counts, (QHash<qint64, qint64>{{0, 3}}));
    ASSERT_TRUE(y.hours);
    EXPECT_FALSE(KeysFigures::read(history, 7).hours);
    EXPECT_EQ(KeysFigures::read(history, 0).counts.value(0), 3);

    // The figures of a seeded day: the delete rate counts key 51, as capture stores Backspace.
    const KeysFigures::Stats s = KeysFigures::stats(t.counts, rig.names, fmt, render);
    EXPECT_EQ(s.presses.value, QStringLiteral("6"));
    EXPECT_EQ(s.mostUsed.value, QStringLiteral("c"));
    EXPECT_EQ(s.mostUsed.detail, QStringLiteral("4"));
    EXPECT_EQ(s.deleteRate.value, fmt.share(2, 6));
    EXPECT_EQ(s.deleteRate.detail, QStringLiteral("of presses"));

    // Counted since the first stored day with per-key counts, for ranges of several days only.
    const auto since = history.keysCountedSince();
    ASSERT_TRUE(since);
    const QString base = QStringLiteral("Presses per key \u00B7 hover a key for its count");
    EXPECT_EQ(KeysFigures::subtitle(1, since, 2026, fmt, render), base);
    EXPECT_EQ(KeysFigures::subtitle(-1, since, 2026, fmt, render), base);
    for (int range : {7, 30, 0})
        EXPECT_EQ(KeysFigures::subtitle(range, since, 2026, fmt, render),
                  base + QStringLiteral(" \u00B7 counted since ") + fmt.shortDay(*since));
    EXPECT_EQ(KeysFigures::subtitle(0, std::nullopt, 2026, fmt, render), base);
}

TEST_F(FiguresRig, StatsOfEdgeCases)
{
    const KeysFigures::Stats none = KeysFigures::stats({}, rig.names, fmt, render);
    EXPECT_EQ(none.presses.value, QStringLiteral("0"));
    EXPECT_EQ(none.keysUsed.value, QStringLiteral("0"));
    EXPECT_EQ(none.mostUsed.value, QStringLiteral("\u2014"));
    EXPECT_EQ(none.mostUsed.detail, std::nullopt);
    EXPECT_EQ(none.deleteRate.detail, std::nullopt);

    QHash<qint64, qint64> many;
    for (int code = 0; code < 1234; ++code)
        many.insert(code + 1000, 1);
    many.insert(9, 5000);
    many.insert(8, 5000);  // a tie: the smaller code names the busiest key
    const KeysFigures::Stats s = KeysFigures::stats(many, rig.names, fmt, render);
    EXPECT_EQ(s.keysUsed.value, QStringLiteral("1236"));   // no grouping
    EXPECT_EQ(s.presses.value, QStringLiteral("11,234"));  // grouped
    EXPECT_EQ(s.mostUsed.value, QStringLiteral("c"));
    EXPECT_EQ(s.mostUsed.detail, QStringLiteral("5K"));
}

TEST_F(FiguresRig, LabelsTitlesAndNooks)
{
    EXPECT_EQ(KeysFigures::ranges(render).size(), 5);
    EXPECT_EQ(KeysFigures::ranges(render).last(), (KeysFigures::RangeOption{QStringLiteral("All"), 0}));
    EXPECT_EQ(KeysFigures::lastHour(1, 0), 0);
    EXPECT_EQ(KeysFigures::lastHour(1, 13), 13);
    EXPECT_EQ(KeysFigures::lastHour(-1, 13), 23);
    EXPECT_EQ(KeysFigures::wholeDay(1, false, render), QStringLiteral("live"));
    EXPECT_EQ(KeysFigures::wholeDay(-1, true, render), QStringLiteral("all day"));
    EXPECT_EQ(KeysFigures::wholeDay(-1, false, render), QString());
    EXPECT_EQ(KeysFigures::appsTitle(30, render), QStringLiteral("Apps \u00B7 last 30 days"));
    EXPECT_EQ(KeysFigures::appsTitle(0, render), QStringLiteral("Apps \u00B7 all time"));
    EXPECT_EQ(KeysFigures::allKeysTitle(37, render), QStringLiteral("All keys \u00B7 37"));
    EXPECT_EQ(KeysFigures::allKeysHelp(37, render), QStringLiteral("full list \u00B7 37 keys"));
    EXPECT_EQ(KeysFigures::allShortcutsTitle(3, render), QStringLiteral("All shortcuts \u00B7 3"));
    EXPECT_EQ(KeysFigures::shortcutsSubtitle(0, 10, fmt, render), QStringLiteral("keys pressed with Ctrl, Super or Alt"));
    EXPECT_EQ(KeysFigures::shortcutsSubtitle(250, 10000, fmt, render),
              fmt.integer(250) + QStringLiteral(" \u00B7 ") + fmt.share(250, 10000) + QStringLiteral(" of presses"));
    using N = HideAndSeek::Nook;
    EXPECT_EQ(KeysFigures::nook(-1), N::keysYesterday);
    EXPECT_EQ(KeysFigures::nook(7), std::nullopt);
    EXPECT_EQ(KeysFigures::rangeShowing(N::keysMonth), 30);
    EXPECT_EQ(KeysFigures::rangeShowing(N::timeWeek), std::nullopt);
    EXPECT_EQ(KeysFigures::rangeShowing(std::nullopt), std::nullopt);
}
