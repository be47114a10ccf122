#include "watchers/UpdateState.h"

#include <QVariantList>

#include <gtest/gtest.h>

namespace {

const QTimeZone kZone("Europe/Berlin");
const QDateTime kNow(QDate(2025, 4, 10), QTime(9, 0), kZone);
const QDateTime kSystemDate(QDate(2025, 2, 1), QTime(12, 0), kZone);

QVariantMap entry(const QString& key, const QString& name, const QVariant& version = {})
{
    QVariantMap map{{QStringLiteral("Product Key"), key}, {QStringLiteral("Display Name"), name}};
    if (version.isValid())
        map.insert(QStringLiteral("Display Version"), version);
    return map;
}

UpdateState read(const QVariantMap& preferences, const QString& installed = QStringLiteral("15.3.1"),
                 const QString& build = QStringLiteral("24D70"))
{
    return UpdateState::read(preferences, installed, build, kSystemDate, kNow, kZone, QStringLiteral("Debian GNU/Linux"));
}

QVariantMap recommending(const QVariantList& updates) { return {{QStringLiteral("RecommendedUpdates"), updates}}; }

} // namespace

TEST(UpdateState, AnEmptyDictionaryReadsAsNothingPending)
{
    const UpdateState state = read({});
    EXPECT_EQ(state.installed, QStringLiteral("15.3.1"));
    EXPECT_EQ(state.installedOn, kSystemDate);
    EXPECT_FALSE(state.pending.has_value());
    EXPECT_EQ(state.others, 0);
    EXPECT_FALSE(state.automatic);
    EXPECT_FALSE(state.downloads);
    EXPECT_EQ(state.putOffEver, 0);
    EXPECT_FALSE(state.putOffSince.has_value());
    EXPECT_FALSE(state.lastTook.has_value());
}

TEST(UpdateState, KeysSplitAroundTheirFirstPatchPart)
{
    struct Case {
        const char* key;
        std::optional<std::tuple<const char*, const char*, bool>> split;
    };
    for (const Case& c : {Case{"MSU_UPDATE_24E248_patch_15.4_major", std::tuple{"24E248", "15.4", true}},
                          Case{"MSU_UPDATE_24E248_patch_15.4_minor", std::tuple{"24E248", "15.4", false}},
                          Case{"MSU__UPDATE__24E248__patch__15.4", std::tuple{"24E248", "15.4", false}},
                          Case{"patch_15.4", std::nullopt}, Case{"MSU_UPDATE_24E248_patch", std::nullopt}}) {
        const auto key = UpdateState::split(QString::fromLatin1(c.key));
        ASSERT_EQ(key.has_value(), c.split.has_value()) << c.key;
        if (!key)
            continue;
        EXPECT_EQ(key->build, QString::fromLatin1(std::get<0>(*c.split))) << c.key;
        EXPECT_EQ(key->version, QString::fromLatin1(std::get<1>(*c.split))) << c.key;
        EXPECT_EQ(key->major, std::get<2>(*c.split)) << c.key;
    }
}

TEST(UpdateState, VersionsCompareByTheirNumbers)
{
    EXPECT_GT(UpdateState::compareVersions(QStringLiteral("15.10"), QStringLiteral("15.9")), 0);
    EXPECT_LT(UpdateState::compareVersions(QStringLiteral("15.4"), QStringLiteral("15.4.1")), 0);
    EXPECT_EQ(UpdateState::compareVersions(QStringLiteral("15.04"), QStringLiteral("15.4")), 0);
    for (const auto& [installed, candidate, pending] :
         {std::tuple{"15.9", "15.10", true}, {"15.10", "15.9", false}, {"15.4", "15.4", false}}) {
        const UpdateState state = read(recommending({entry(QStringLiteral("MSU_UPDATE_X_patch_") + candidate, {})}),
                                       QString::fromLatin1(installed));
        EXPECT_EQ(state.pending.has_value(), pending) << installed << " " << candidate;
    }
}

TEST(UpdateState, RecommendedUpdatesGiveTheSystemUpdateAndCountTheOthers)
{
    UpdateState state = read(recommending({entry(QStringLiteral("MSU_UPDATE_24E248_patch_15.4_minor"),
                                                 QStringLiteral("macOS 15.4")),
                                           entry(QStringLiteral("Safari18.4"), QStringLiteral("Safari"))}));
    ASSERT_TRUE(state.pending.has_value());
    EXPECT_EQ(state.pending->version, QStringLiteral("15.4"));
    EXPECT_EQ(state.pending->name, QStringLiteral("macOS 15.4"));
    EXPECT_FALSE(state.pending->major);
    EXPECT_EQ(state.others, 1);

    // The shown version wins over the key's; an empty name is made from the system's own name and
    // the version, and stays empty where the system's name is not known.
    state = read(recommending({entry(QStringLiteral("MSU_UPDATE_24E248_patch_15.4"), {}, QStringLiteral("15.4.1"))}));
    EXPECT_EQ(state.pending->version, QStringLiteral("15.4.1"));
    EXPECT_EQ(state.pending->name, QStringLiteral("Debian GNU/Linux 15.4.1"));
    state = UpdateState::read(recommending({entry(QStringLiteral("MSU_UPDATE_24E248_patch_15.4"), {})}),
                              QStringLiteral("15.3.1"), QStringLiteral("24D70"), kSystemDate, kNow, kZone);
    EXPECT_EQ(state.pending->version, QStringLiteral("15.4"));
    EXPECT_EQ(state.pending->name, QString());

    // The newest wins; of equal ones the first listed.
    state = read(recommending({entry(QStringLiteral("MSU_UPDATE_A_patch_15.4"), QStringLiteral("first")),
                               entry(QStringLiteral("MSU_UPDATE_B_patch_15.4.1"), QStringLiteral("second")),
                               entry(QStringLiteral("MSU_UPDATE_C_patch_15.4.1"), QStringLiteral("third"))}));
    EXPECT_EQ(state.pending->name, QStringLiteral("second"));

    // A new first number makes it major whatever its key says.
    state = read(recommending({entry(QStringLiteral("MSU_UPDATE_A_patch_16.0_minor"), {})}), QStringLiteral("15.4"));
    EXPECT_TRUE(state.pending->major);
    state = read(recommending({entry(QStringLiteral("MSU_UPDATE_A_patch_15.5_minor"), {})}), QStringLiteral("15.4"));
    EXPECT_FALSE(state.pending->major);

    // One entry that is not a map spoils the list.
    state = read(recommending({entry(QStringLiteral("MSU_UPDATE_A_patch_15.5"), {}), QStringLiteral("odd")}));
    EXPECT_FALSE(state.pending.has_value());
    EXPECT_EQ(state.others, 0);
}

TEST(UpdateState, ABetaShowsByItsBuildOrItsName)
{
    const QVariantMap offered{{QStringLiteral("MSU_UPDATE_24E5238a_patch_15.4"), kNow.addDays(-1)}};
    QVariantMap preferences = recommending({entry(QStringLiteral("MSU_UPDATE_24E5238a_patch_15.4"), {})});
    preferences.insert(QStringLiteral("FirstOfferDateDictionary"), offered);
    EXPECT_TRUE(read(preferences).pending->beta);
    for (const char* name : {"macOS 15.4 BETA", "macOS 15.4 Release Candidate"})
        EXPECT_TRUE(read(recommending({entry(QStringLiteral("MSU_UPDATE_24E248_patch_15.4"), QString::fromLatin1(name))}))
                        .pending->beta)
            << name;
    EXPECT_FALSE(read(recommending({entry(QStringLiteral("MSU_UPDATE_24E248_patch_15.4"), {})})).pending->beta);
}

TEST(UpdateState, PutOffsCountATonightBuildAtLeastOnceAndNeverSubtract)
{
    const QString key = QStringLiteral("MSU_UPDATE_24E248_patch_15.4");
    const QDateTime tonight = kNow.addDays(-2);
    struct Case {
        std::optional<qint64> count;
        bool tonight;
        qint64 sum;
    };
    for (const Case& c : {Case{0, true, 1}, Case{3, true, 3}, Case{-2, false, 0}, Case{std::nullopt, true, 1}}) {
        QVariantMap preferences = recommending({entry(key, {})});
        if (c.count)
            preferences.insert(QStringLiteral("DoItLaterTonightAttemptsCount"),
                               QVariantMap{{QStringLiteral("24E248"), *c.count}});
        if (c.tonight)
            preferences.insert(QStringLiteral("FirstInstallTonightDateDictionary"), QVariantMap{{key, tonight}});
        const UpdateState state = read(preferences);
        EXPECT_EQ(state.putOffEver, c.sum);
        EXPECT_EQ(state.pending->putOff, c.tonight ? c.sum : 0) << (c.count ? *c.count : -99);
        EXPECT_EQ(state.putOffSince, c.tonight ? std::optional(tonight) : std::nullopt);
        EXPECT_EQ(state.pending->firstPutOff, c.tonight ? std::optional(tonight) : std::nullopt);
    }
}

TEST(UpdateState, WithoutAListFirstOffersUnder60DaysOldAreCandidates)
{
    for (const auto& [age, gate, pending] : {std::tuple{59, 1, true}, {61, 1, false}, {-3, 1, true}, {59, 0, false}}) {
        const QVariantMap preferences{
            {QStringLiteral("LastRecommendedUpdatesAvailable"), gate},
            {QStringLiteral("FirstOfferDateDictionary"),
             QVariantMap{{QStringLiteral("MSU_UPDATE_24E248_patch_15.4"), kNow.addDays(-age)}}}};
        const UpdateState state = read(preferences);
        EXPECT_EQ(state.pending.has_value(), pending) << age << " " << gate;
        if (pending) {
            EXPECT_EQ(state.pending->name, QStringLiteral("Debian GNU/Linux 15.4"));
            EXPECT_EQ(state.pending->offered, kNow.addDays(-age));
        }
        EXPECT_EQ(state.others, 0);
    }
}

TEST(UpdateState, TheInstallDateAndHowLongTheLastUpdateTook)
{
    const QDateTime installed(QDate(2025, 3, 20), QTime(10, 0), kZone);
    QVariantMap preferences{{QStringLiteral("InstallDateDictionary"), QVariantMap{{QStringLiteral("24D70"), installed}}}};
    EXPECT_EQ(read(preferences).installedOn, installed);

    // 3 days and 2 hours, across the change to summer time on 30 March.
    const QDateTime on(QDate(2025, 3, 31), QTime(12, 0), kZone);
    preferences.insert(QStringLiteral("InstallDateDictionary"), QVariantMap{{QStringLiteral("24D70"), on}});
    preferences.insert(QStringLiteral("FirstOfferDateDictionary"),
                       QVariantMap{{QStringLiteral("MSU_UPDATE_24D70_patch_15.3.1"), on.addDays(-3).addSecs(-7200)}});
    EXPECT_EQ(read(preferences).lastTook, 3);
    preferences.insert(QStringLiteral("FirstOfferDateDictionary"),
                       QVariantMap{{QStringLiteral("MSU_UPDATE_24D70_patch_15.3.1"), on.addDays(2)}});
    EXPECT_EQ(read(preferences).lastTook, 0);

    // Values of the wrong type read as absent.
    preferences.insert(QStringLiteral("InstallDateDictionary"), QVariantMap{{QStringLiteral("24D70"), 5}});
    preferences.insert(QStringLiteral("AutomaticDownload"), 1);
    preferences.insert(QStringLiteral("AutomaticallyInstallMacOSUpdates"), true);
    const UpdateState state = read(preferences);
    EXPECT_EQ(state.installedOn, kSystemDate);
    EXPECT_FALSE(state.downloads);
    EXPECT_TRUE(state.automatic);
}

TEST(UpdateState, WaitingCountsCalendarDays)
{
    PendingUpdate update;
    EXPECT_EQ(update.waiting(kNow, kZone), std::nullopt);
    const QDateTime today(QDate(2025, 4, 10), QTime(0, 10), kZone);
    update.offered = QDateTime(QDate(2025, 4, 9), QTime(23, 50), kZone);
    EXPECT_EQ(update.waiting(today, kZone), 1);
    update.offered = QDateTime(QDate(2025, 4, 10), QTime(0, 5), kZone);
    EXPECT_EQ(update.waiting(today, kZone), 0);
}
