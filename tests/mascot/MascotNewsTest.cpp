#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

struct NewsTest : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.0};  // the first of the lines it may pick
    platform::Defaults defaults;
    std::optional<bool> askedTurkish;
    QStringList whatsNew{QStringLiteral("you can now pet me"), QStringLiteral("new hats"), QStringLiteral("a wheel")};
    MascotNews news{clock, defaults, random,
                    {.updated = [this](const QString& version, bool turkish, Language) {
                         askedTurkish = turkish;
                         return QStringList{QString(), QStringLiteral("now on %1").arg(version)};
                     },
                     .whatsNew = [this](Language) { return whatsNew; }}};

    QStringList kinds() const
    {
        QStringList told;
        for (const MascotNews::Item& item : news.items())
            told << item.kind;
        return told;
    }
    QStringList lines(int count)
    {
        QStringList made;
        for (int i = 0; i < count; ++i)
            made << QStringLiteral("line %1").arg(i);
        return made;
    }
};

} // namespace

TEST_F(NewsTest, TellingAKindAgainReplacesItsWaitingNewsAtTheBack)
{
    int latest = 0;
    QObject::connect(&news, &MascotNews::changed, [&] { ++latest; });
    news.tell(QStringLiteral("duel"), 21600, {QStringLiteral("a duel!")});
    clock.advance(1s);
    news.tell(QStringLiteral("back"), 600, {QStringLiteral("i'm back")});
    clock.advance(1s);
    news.tell(QStringLiteral("duel"), 43200, {QString(), QStringLiteral("lost one")});
    EXPECT_EQ(kinds(), (QStringList{"back", "duel"}));
    EXPECT_EQ(news.items().last(), (MascotNews::Item{"duel", "lost one", clock.now(), 43200}));
    EXPECT_EQ(news.latest(), clock.now());
    EXPECT_EQ(latest, 3);

    // Nothing but empty lines: nothing told, nothing moves.
    clock.advance(1s);
    news.tell(QStringLiteral("spin"), 1800, {QString(), QString()});
    EXPECT_EQ(kinds(), (QStringList{"back", "duel"}));
    EXPECT_EQ(news.latest(), clock.now().addSecs(-1));
    EXPECT_FALSE(news.recent().contains(QStringLiteral("spin")));
}

// A kind avoids its last max(c, 3) / 2 lines, c being the candidates of the tell.
TEST_F(NewsTest, AKindAvoidsAboutHalfOfItsLinesAndStillTellsWhenAllWereTold)
{
    const struct {
        int candidates;
        int window;
    } rows[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 3}, {10, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.candidates);
        const QString kind = QStringLiteral("k%1").arg(row.candidates);
        const QStringList candidates = lines(row.candidates);
        for (int tell = 0; tell < 3 * row.candidates; ++tell) {
            const QStringList before = news.recent().value(kind);
            news.tell(kind, 60, candidates);
            const QString told = news.items().last().line;
            if (before.size() < row.candidates) {
                EXPECT_FALSE(before.contains(told)) << told.toStdString();
            }
            EXPECT_EQ(news.recent().value(kind).size(), std::min(tell + 1, row.window));
            EXPECT_EQ(news.recent().value(kind).last(), told);
        }
    }
}

TEST_F(NewsTest, TakeHandsOutTheOldestStillWorthSaying)
{
    news.tell(QStringLiteral("snapped"), 60, {QStringLiteral("nice shot")});
    news.tell(QStringLiteral("walk"), 300, {QStringLiteral("out for a walk")});
    news.tell(QStringLiteral("held"), 30, {QStringLiteral("held up")});
    clock.advance(60s);  // "snapped" is exactly as old as it may be: it stays; "held" has gone
    EXPECT_EQ(news.take(), QStringLiteral("nice shot"));
    EXPECT_EQ(news.take(), QStringLiteral("out for a walk"));
    news.tell(QStringLiteral("snapped"), 60, {QStringLiteral("again")});
    news.tell(QStringLiteral("back"), 600, {QStringLiteral("i'm back")});
    clock.setNow(clock.now().addMSecs(60'001));  // a moment past: dropped, and the next one is said
    EXPECT_EQ(news.take(), QStringLiteral("i'm back"));
    clock.advance(600s);
    news.tell(QStringLiteral("held"), 30, {QStringLiteral("held up")});
    clock.advance(31s);
    EXPECT_EQ(news.take(), std::nullopt);
    EXPECT_TRUE(news.items().isEmpty());
}

struct Launch {
    const char* name;
    std::optional<QString> previous;
    bool setUpLoginItem;
    QString current;
    QStringList told;
};

class NoticeUpdate : public NewsTest, public ::testing::WithParamInterface<Launch> {};

TEST_P(NoticeUpdate, TellsOfANewerVersionOnly)
{
    const Launch& launch = GetParam();
    if (launch.previous)
        defaults.set(platform::keys::lastRunVersion, *launch.previous);
    if (launch.setUpLoginItem)
        defaults.set(platform::keys::didSetUpLaunchAtLogin, true);
    news.noticeUpdate(launch.current);
    EXPECT_EQ(defaults.find(platform::keys::lastRunVersion), launch.current);
    EXPECT_EQ(kinds(), launch.told);
    QStringList said;
    while (const auto line = news.take())
        said << *line;
    if (!launch.told.isEmpty()) {
        EXPECT_EQ(said, (QStringList{QStringLiteral("now on %1").arg(launch.current), whatsNew[1], whatsNew[2]}));
    }
}

const QStringList all{"updated", "new1", "new2"};
INSTANTIATE_TEST_SUITE_P(
    Launches, NoticeUpdate,
    ::testing::Values(Launch{"FirstRun", std::nullopt, false, "1.2", {}},
                      Launch{"OlderThanTheKey", std::nullopt, true, "1.2", all},
                      Launch{"Newer", "1.9", false, "1.10", all},
                      Launch{"NewerByALongRun", "1.99999999999999999999", false, "1.100000000000000000000", all},
                      Launch{"Older", "1.3", false, "1.2", {}},
                      Launch{"Same", "1.3", false, "1.3", {}},
                      Launch{"Development", "1.3", false, "dev", {}},
                      Launch{"Empty", "1.3", false, "", {}}),
    [](const ::testing::TestParamInfo<Launch>& launch) { return std::string(launch.param.name); });

TEST_F(NewsTest, FewerThanTwoWhatsNewLinesTellOnlyTheUpdateInTheMascotsLanguage)
{
    defaults.set(platform::keys::lastRunVersion, QStringLiteral("2.0"));
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    whatsNew = {QStringLiteral("only one")};
    news.noticeUpdate(QStringLiteral("2.1"));
    EXPECT_EQ(kinds(), QStringList{"updated"});
    EXPECT_EQ(askedTurkish, true);
}

TEST(MascotNewsVersions, CompareDigitRunsByValue)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } rows[] = {
        {"1.10", "1.9", 1}, {"1.2", "1.3", -1}, {"1.2", "1.2", 0}, {"1.02", "1.2", 0}, {"2", "1.9", 1},
        {"1.0", "1", 1},    {"1.2b", "1.2a", 1}, {"10", "9", 1},   {"0", "0.0.1", -1},
        {"1.99999999999999999999999", "1.100000000000000000000000", -1},
    };
    for (const auto& row : rows) {
        const QString a = QString::fromLatin1(row.a);
        const QString b = QString::fromLatin1(row.b);
        EXPECT_EQ(MascotNews::compareVersions(a, b), row.order) << row.a << " vs " << row.b;
        EXPECT_EQ(MascotNews::compareVersions(b, a), -row.order) << row.b << " vs " << row.a;
    }
}
