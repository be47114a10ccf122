// The chat's neighbours answered by the rule tables, over an echo deck.
#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakeKeyLayout.h"
#include "talk/TalkNeighbours.h"
#include "watchers/SoundWatch.h"

#include "ChatRig.h"
#include "EchoDeck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace neighbourstest {

struct Neighbours : ::testing::Test, chattest::ChatParts {
    Neighbours() { words.install(talktest::echoDeck()); }

    Talk::Voice voice() { return Talk::Voice{Language::english, words, fmt}; }

    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeDisplays displays{2};
    SoundWatch sound;
    TalkNeighbours talk{{Talk::Senses{names, categories, displays, QStringLiteral("vantel")}, sound, categories,
                         settings, memory, random, [this] { return voice(); }, {}, {}, {}, QStringLiteral("US")}};
};

} // namespace neighbourstest

using neighbourstest::Neighbours;

TEST_F(Neighbours, TheRuleTablesAnswer)
{
    const QDateTime now = clock.now();
    const Talk::Senses senses{names, categories, displays, QStringLiteral("vantel")};
    EXPECT_EQ(talk.occasions(history, now), Talk::occasions(history, now, QStringLiteral("US"), voice()));
    EXPECT_EQ(talk.situations(history, now), Talk::situations(history, now, senses, Talk::Facts{}, voice()));
    const Talk::Hearing hearing{sound, settings.userName(), settings.tracksApps(), std::nullopt, std::nullopt, categories};
    EXPECT_EQ(talk.sounds(history, MascotState{}, now), Talk::sounds(history, MascotState{}, now, hearing, voice()));
    EXPECT_EQ(talk.callsToday(), 0);
}

TEST_F(Neighbours, TheLocalTalkFollowsTheOccasionsAndAnswersTheLocalTopic)
{
    TalkNeighbours::Services wired{Talk::Senses{names, categories, displays, QStringLiteral("vantel")}, sound, categories,
                                   settings, memory, random, [this] { return voice(); }, {}, {}, {}, QStringLiteral("US")};
    QList<QDateTime> asked;
    wired.localDays = [&](const QDateTime& at) {
        asked << at;
        return QStringList{QStringLiteral("local day")};
    };
    wired.everyday = [&](const QDateTime& at) {
        asked << at;
        return QStringList{QStringLiteral("lunch time"), QStringLiteral("monday")};
    };
    TalkNeighbours local(wired);
    const QDateTime now = clock.now();
    EXPECT_EQ(local.occasions(history, now), Talk::occasions(history, now, QStringLiteral("US"), voice()) + QStringList{"local day"});
    EXPECT_EQ(local.local(now), (QStringList{"lunch time", "monday"}));
    EXPECT_EQ(asked, (QList<QDateTime>{now, now}));
    EXPECT_TRUE(talk.local(now).isEmpty());  // unwired: nothing
}
