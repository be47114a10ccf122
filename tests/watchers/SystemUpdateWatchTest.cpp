#include "watchers/SystemUpdateWatch.h"

#include "NightRig.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeSystemUpdates.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using News = SystemUpdateWatch::News;

namespace {

struct UpdateRig {
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeSystemUpdates updates;
    platform::fake::FakeSession session;
    LaterQueue later{clock, {}};
    std::unique_ptr<SystemUpdateWatch> watch;
    QList<News> told;

    UpdateRig()
    {
        updates.reading.running = QStringLiteral("15.3.1");
        updates.boot = clock.now().addSecs(-600);
        make();
    }
    void make()
    {
        later.items.clear();  // the old watcher's schedule goes with it
        watch = std::make_unique<SystemUpdateWatch>(SystemUpdateWatch::Services{
            .clock = clock, .defaults = &defaults, .updates = updates, .session = &session, .later = later.later()});
        watch->heard = [this](const News& news) { told.append(news); };
    }
    // Offers `version` with `putOffs` put-offs (a tonight entry and a count for its build).
    void offer(const QString& version, qint64 putOffs = 0)
    {
        const QString key = QStringLiteral("MSU_UPDATE_B%1_patch_%2").arg(QString(version).remove('.'), version);
        QVariantMap& p = updates.reading.preferences;
        p.insert(QStringLiteral("RecommendedUpdates"),
                 QVariantList{QVariantMap{{QStringLiteral("Product Key"), key},
                                          {QStringLiteral("Display Name"), QStringLiteral("macOS ") + version}}});
        p.insert(QStringLiteral("FirstOfferDateDictionary"), QVariantMap{{key, clock.now()}});
        p.insert(QStringLiteral("DoItLaterTonightAttemptsCount"),
                 QVariantMap{{QStringLiteral("B") + QString(version).remove('.'), putOffs}});
    }
    void run(const QString& running) { updates.reading.running = running; }
    // The first read 60 s after start, then one read every 6 hours.
    void readNow()
    {
        if (!watch->started()) {
            watch->start();
            later.advance(60s);
        } else {
            later.advance(6h);
        }
    }
    SystemUpdateWatch::Saved stored() const
    {
        return SystemUpdateWatch::Saved::decode(defaults.get(platform::keys::systemUpdates))
            .value_or(SystemUpdateWatch::Saved{});
    }
};

const PendingUpdate& updateOf(const News& news)
{
    if (const auto* offered = std::get_if<News::Offered>(&news.what))
        return offered->update;
    return std::get<News::PutOff>(news.what).update;
}

} // namespace

TEST(SystemUpdateWatch, AFirstOfferIsToldOnceAndAGrowingPutOffAgain)
{
    UpdateRig rig;
    rig.offer(QStringLiteral("15.4"), 1);
    rig.watch->start();
    rig.later.advance(59s);
    EXPECT_EQ(rig.updates.reads, 0);
    rig.later.advance(1s);
    ASSERT_EQ(rig.told.size(), 1);
    EXPECT_TRUE(std::holds_alternative<News::Offered>(rig.told[0].what));
    EXPECT_EQ(updateOf(rig.told[0]).version, QStringLiteral("15.4"));
    EXPECT_EQ(rig.told[0].at, rig.clock.now());
    EXPECT_EQ(rig.watch->state()->pending, updateOf(rig.told[0]));
    SystemUpdateWatch::Saved saved = rig.stored();
    EXPECT_EQ(saved.told, QStringList{QStringLiteral("15.4")});
    EXPECT_EQ(saved.putOff.value(QStringLiteral("15.4")), 1);
    EXPECT_EQ(saved.version, QStringLiteral("15.3.1"));
    EXPECT_FALSE(saved.since.has_value());

    rig.readNow();  // the same: nothing
    EXPECT_EQ(rig.told.size(), 1);
    rig.offer(QStringLiteral("15.4"), 2);
    rig.readNow();
    ASSERT_EQ(rig.told.size(), 2);
    EXPECT_TRUE(std::holds_alternative<News::PutOff>(rig.told[1].what));
    EXPECT_EQ(updateOf(rig.told[1]).putOff, 2);
    rig.offer(QStringLiteral("15.4"), 0);
    rig.readNow();
    EXPECT_EQ(rig.told.size(), 2);
    EXPECT_EQ(rig.stored().putOff.value(QStringLiteral("15.4")), 0);
    rig.offer(QStringLiteral("15.4"), 1);
    rig.readNow();
    ASSERT_EQ(rig.told.size(), 3);
    EXPECT_TRUE(std::holds_alternative<News::PutOff>(rig.told[2].what));
}

TEST(SystemUpdateWatch, AnInstallIsToldAloneAndTheNextReadOffersWhatIsLeft)
{
    UpdateRig rig;
    rig.readNow();
    EXPECT_TRUE(rig.told.isEmpty());  // the first read after nothing was kept tells no install
    rig.run(QStringLiteral("15.4"));
    rig.offer(QStringLiteral("15.5"));
    rig.readNow();
    ASSERT_EQ(rig.told.size(), 1);
    EXPECT_EQ(rig.told[0].what, (News::What{News::Installed{QStringLiteral("15.3.1"), QStringLiteral("15.4")}}));
    EXPECT_EQ(rig.stored().since, rig.updates.boot);
    EXPECT_EQ(rig.watch->state()->installedOn, rig.updates.boot);
    EXPECT_EQ(rig.stored().putOff.value(QStringLiteral("15.5"), -1), 0);
    rig.readNow();
    ASSERT_EQ(rig.told.size(), 2);
    EXPECT_EQ(updateOf(rig.told[1]).version, QStringLiteral("15.5"));
    EXPECT_TRUE(std::holds_alternative<News::Offered>(rig.told[1].what));
}

TEST(SystemUpdateWatch, ADowngradeTellsNothingButMovesTheStart)
{
    UpdateRig rig;
    SystemUpdateWatch::Saved saved;
    saved.version = QStringLiteral("15.10");
    rig.defaults.set(platform::keys::systemUpdates, saved.encode());
    rig.make();
    rig.run(QStringLiteral("15.9"));
    rig.readNow();
    EXPECT_TRUE(rig.told.isEmpty());
    EXPECT_EQ(rig.stored().since, rig.updates.boot);
    EXPECT_EQ(rig.stored().version, QStringLiteral("15.9"));
}

TEST(SystemUpdateWatch, TenToldVersionsAreKeptAndAbsentHearingStillCounts)
{
    UpdateRig rig;
    rig.watch->heard = nullptr;
    rig.run(QStringLiteral("1.0"));
    rig.offer(QStringLiteral("1.1"));
    rig.readNow();
    rig.make();  // now listening: 1.1 was told already
    for (int minor = 2; minor <= 11; ++minor) {
        rig.offer(QStringLiteral("1.%1").arg(minor));
        rig.readNow();
    }
    EXPECT_EQ(rig.told.size(), 10);
    EXPECT_EQ(rig.stored().told.size(), 10);
    EXPECT_EQ(rig.stored().told.first(), QStringLiteral("1.2"));
    EXPECT_FALSE(rig.stored().told.contains(QStringLiteral("1.1")));
    // Pushed out of the list, it is told again when it comes back.
    rig.offer(QStringLiteral("1.1"));
    rig.readNow();
    ASSERT_EQ(rig.told.size(), 11);
    EXPECT_TRUE(std::holds_alternative<News::Offered>(rig.told.last().what));
    EXPECT_EQ(updateOf(rig.told.last()).version, QStringLiteral("1.1"));
}

TEST(SystemUpdateWatch, AWakeReadsOnlyWhenTheLastReadIsSixHoursOld)
{
    UpdateRig rig;
    rig.watch->start();
    rig.session.wake();  // within the first minute: reads at once
    EXPECT_EQ(rig.updates.reads, 1);
    rig.later.advance(60s);
    EXPECT_EQ(rig.updates.reads, 2);
    rig.clock.advance(5h + 59min);
    rig.session.wake();
    EXPECT_EQ(rig.updates.reads, 2);
    rig.clock.advance(1min);
    rig.session.wake();
    EXPECT_EQ(rig.updates.reads, 3);
}

TEST(SystemUpdateWatch, TheRecordRoundTripsAndABrokenOneStartsEmpty)
{
    SystemUpdateWatch::Saved saved;
    saved.version = QStringLiteral("15.4");
    saved.since = QDateTime(QDate(2025, 4, 1), QTime(8, 0), QTimeZone::utc());
    saved.told = {QStringLiteral("15.4"), QStringLiteral("15.5")};
    saved.putOff = {{QStringLiteral("15.5"), 3}};
    EXPECT_EQ(SystemUpdateWatch::Saved::decode(saved.encode()), saved);
    const QJsonObject empty = QJsonDocument::fromJson(SystemUpdateWatch::Saved{}.encode()).object();
    EXPECT_EQ(empty.keys(), (QStringList{QStringLiteral("putOff"), QStringLiteral("told")}));

    for (const char* broken : {R"({"putOff":{}})", R"({"told":[],"putOff":{},"since":"yesterday"})",
                               R"({"told":[1],"putOff":{}})", R"({"told":[],"putOff":{"15.4":"x"}})", "[]"}) {
        EXPECT_EQ(SystemUpdateWatch::Saved::decode(broken), std::nullopt) << broken;
        UpdateRig rig;
        rig.defaults.set(platform::keys::systemUpdates, QByteArray(broken));
        rig.make();
        EXPECT_EQ(rig.watch->saved(), SystemUpdateWatch::Saved{}) << broken;
    }
}
