#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "talk/UpdateWords.h"
#include "text/Words.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

QJsonObject updateTable()
{
    QFile file(QStringLiteral(":/talk/update-lines.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList updateKeys(const char* table)
{
    QStringList keys;
    for (const QJsonValue& row : updateTable().value(QLatin1StringView(table)).toArray())
        keys.append(row.toObject().value(QStringLiteral("key")).toString());
    return keys;
}

// A deck in which each line of the four tables reads "<key>|{0}", with the given keys left out.
Words::Deck echoUpdates(const QStringList& lacking = {})
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (const char* table : {"afterUpdateEN", "afterUpdateTR", "whatsNewEN", "whatsNewTR"})
        for (const QString& key : updateKeys(table))
            if (!lacking.contains(key))
                said.insert(key, key + QStringLiteral("|{0}"));
    deck.said = said;
    return deck;
}

// The 1-based positions of the lines that took the version.
QList<int> withVersion(const QStringList& lines, const QString& version)
{
    QList<int> at;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].endsWith(u'|' + version))
            at.append(int(i + 1));
    return at;
}

// The mascot's news on the app's update tables, a launch after 1.9 ran.
struct LaunchNews {
    explicit LaunchNews(Words& words) : words(words) { defaults.set(platform::keys::lastRunVersion, QStringLiteral("1.9")); }
    // The news once 2.0 has started.
    MascotNews& start()
    {
        news = std::make_unique<MascotNews>(
            clock, defaults, random,
            MascotNews::UpdateLines{.updated = [this](const QString& version, bool tr, Language language) {
                                        return UpdateWords::updated(version, tr, language, this->words);
                                    },
                                    .whatsNew = [this](Language language) { return UpdateWords::whatsNew(language, this->words); }});
        news->noticeUpdate(QStringLiteral("2.0"));
        return *news;
    }

    Words& words;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random{{}, 0.5};
    std::unique_ptr<MascotNews> news;
};

} // namespace

TEST(UpdateLines, TheVersionGoesOnlyWhereTheTablesSay)
{
    Words words;
    words.install(echoUpdates());
    const QString version = QStringLiteral("2.4.1");
    const QStringList english = UpdateWords::updated(version, false, Language::english, words);
    ASSERT_EQ(english.size(), 107);
    EXPECT_EQ(withVersion(english, version), (QList<int>{1, 2, 4, 5, 8, 10, 13, 20, 29, 33, 37, 44, 45, 51, 59, 67, 70,
                                                          76, 84, 90, 97, 103}));
    const QStringList turkish = UpdateWords::updated(version, true, Language::turkish, words);
    ASSERT_EQ(turkish.size(), 108);
    EXPECT_EQ(withVersion(turkish, version),
              (QList<int>{3, 4, 8, 13, 27, 31, 42, 43, 49, 63, 71, 78, 83, 90, 94, 96, 100, 105}));
    // A text without values keeps its braces.
    EXPECT_TRUE(english[2].endsWith(u"|{0}"));
    EXPECT_TRUE(turkish[0].endsWith(u"|{0}"));
    EXPECT_EQ(UpdateWords::whatsNewEN().size(), 53);
    const QStringList news = UpdateWords::whatsNewTR(words);
    ASSERT_EQ(news.size(), 53);
    EXPECT_TRUE(news.first().endsWith(u"|{0}"));

    QStringList all;
    for (const char* table : {"afterUpdateEN", "afterUpdateTR", "whatsNewEN", "whatsNewTR"})
        all += updateKeys(table);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 107 + 108 + 53 + 53);
}

TEST(UpdateLines, ADeckWithoutTheTurkishKeysLeavesTheNewsSilent)
{
    Words words;
    words.install(echoUpdates(updateKeys("afterUpdateTR") + updateKeys("whatsNewTR")));
    const QStringList turkish = UpdateWords::updated(QStringLiteral("2.0"), true, Language::turkish, words);
    EXPECT_EQ(turkish, QStringList(108, QString()));
    EXPECT_EQ(UpdateWords::whatsNewTR(words), QStringList(53, QString()));

    LaunchNews launch(words);
    launch.defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    MascotNews& news = launch.start();
    EXPECT_TRUE(news.items().isEmpty());
    EXPECT_EQ(news.take(), std::nullopt);
}

TEST(UpdateLines, AVersionChangeAtStartQueuesTheUpdateAndTwoNews)
{
    Words words;
    words.install(echoUpdates());
    LaunchNews launch(words);
    MascotNews& news = launch.start();
    QStringList kinds;
    for (const MascotNews::Item& item : news.items())
        kinds.append(item.kind);
    EXPECT_EQ(kinds, (QStringList{"updated", "new1", "new2"}));
    const QStringList whatsNew = updateKeys("whatsNewEN");
    EXPECT_TRUE(whatsNew.contains(news.items()[1].line.section(u'|', 0, 0)));
    EXPECT_NE(news.items()[1].line, news.items()[2].line);
}
