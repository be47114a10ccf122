#include "../ui/ThemeFixture.h"

#include "dashboard/AppList.h"
#include "platform/fake/FakeAppCategories.h"
#include "support/TestEnvironment.h"
#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class AppRows : public ::testing::Test {
protected:
    AppRows()
    {
        apps.installed.insert("org.gnome.Terminal", {"Terminal", "utilities-terminal"});
        apps.installed.insert("firefox", {"Firefox Web Browser", "firefox"});
        apps.installed.insert("org.example.Istanbul", {QString::fromUtf8("İSTANBUL Haritası"), {}});
        apps.installed.insert("org.example.Inbox", {"INBOX", {}});
    }
    QList<AppListModel::Row> rows(const QHash<QString, qint64>& presses, const QHash<QString, qint64>& seconds,
                                  int limit = 60)
    {
        return AppListModel::rows(presses, seconds, limit, QStringLiteral("vantel"),
                                  {fmt, translations, words, Language::english, appInfo});
    }
    static QStringList ids(const QList<AppListModel::Row>& list)
    {
        QStringList out;
        for (const auto& row : list)
            out << row.id;
        return out;
    }

    platform::fake::FakeAppCategories apps;
    AppInfo appInfo{&apps};
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
};

} // namespace

TEST_F(AppRows, OrderByPressesThenSecondsThenId)
{
    EXPECT_TRUE(rows({}, {}).isEmpty());
    EXPECT_EQ(ids(rows({{"a", 10}, {"b", 10}}, {{"a", 5}, {"b", 9}})), (QStringList{"b", "a"}));
    EXPECT_EQ(ids(rows({{"com.b", 1}, {"com.a", 1}}, {})), (QStringList{"com.a", "com.b"}));
    // Our own app never, however busy; an app with time only comes last, at the bar's minimum.
    const auto list = rows({{"vantel", 99999}, {"firefox", 1200}, {"org.gnome.Terminal", 300}},
                           {{"org.example.Inbox", 600}, {"firefox", 3900}});
    EXPECT_EQ(ids(list), (QStringList{"firefox", "org.gnome.Terminal", "org.example.Inbox"}));
    EXPECT_EQ(list[0].fraction, 1.0);
    EXPECT_EQ(list[1].fraction, 0.25);
    EXPECT_EQ(list[2].keys, "0 keys");
    EXPECT_EQ(list[2].fraction, 0.0);
    EXPECT_EQ(list[0].time, "1h 5m");
    EXPECT_EQ(list[1].time, "0m");
    EXPECT_EQ(list[0].keys, "1.2K keys");
}

TEST_F(AppRows, ALimitKeepsTheBusiestAndTheScaleIsTheFirstRow)
{
    QHash<QString, qint64> presses;
    for (int i = 1; i <= 75; ++i)
        presses.insert(QStringLiteral("app.n%1").arg(i, 2, 10, QLatin1Char('0')), i * 10);
    const auto list = rows(presses, {}, 60);
    ASSERT_EQ(list.size(), 60);
    EXPECT_EQ(list.first().id, "app.n75");
    EXPECT_EQ(list.last().id, "app.n16");
    EXPECT_EQ(list.last().fraction, 160.0 / 750.0);
    EXPECT_TRUE(rows(presses, {}, 0).isEmpty());
}

TEST_F(AppRows, NamesAreLowerCasedByTheirOwnLetters)
{
    const auto list = rows({{"org.example.Istanbul", 2}, {"org.example.Inbox", 1}, {"not.installed.App", 0}}, {});
    EXPECT_EQ(list[0].name, QString::fromUtf8("istanbul haritası"));
    EXPECT_EQ(list[1].name, "inbox");
    EXPECT_EQ(list[2].name, "not.installed.app");  // the id, with the generic icon
    EXPECT_EQ(list[2].icon.size(), QSize(64, 64));
}

TEST_F(AppRows, RendersLightAndDarkForTheEye)
{
    const auto list = rows({{"firefox", 5400}, {"org.gnome.Terminal", 2300}, {"org.example.Istanbul", 120},
                            {"not.installed.App", 0}},
                           {{"firefox", 7260}, {"org.gnome.Terminal", 1500}, {"not.installed.App", 300}});
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    for (const bool dark : {false, true}) {
        ThemeWorld world;
        world.setDark(dark);
        AppList view(world.theme, list);
        const QColor background = world.theme.color(world.theme.palette().background);
        const QImage image = renderWidget(view, 2, QSize(560, 4 * 26 + 3 * 12), background);
        // The bar of the app without presses shows its 4 px minimum in the accent colour.
        const qreal barLeft = AppList::iconSize + AppList::spacing + AppList::nameWidth + AppList::spacing;
        const qreal lastRowMiddle = 3 * (26 + 12) + 13;
        EXPECT_TRUE(near(pixelAt(image, {barLeft + 1.5, lastRowMiddle}), world.theme.color(world.theme.palette().accent), 40));
        EXPECT_FALSE(near(pixelAt(image, {barLeft + 8, lastRowMiddle}), world.theme.color(world.theme.palette().accent), 40));
        ASSERT_TRUE(image.save(QDir(folder).filePath(dark ? "AppList-dark.png" : "AppList-light.png")));
    }
}
