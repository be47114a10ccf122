#include "platform/AppAliases.h"
#include "talk/AppTalk.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The key an id or a name finds, "" for none; the name function answers from a small table and
// counts its calls.
struct Lookup {
    const AppTalk apps;  // as shipped
    QHash<QString, QString> names;
    int asked = 0;
    QString keyOf(const QString& id)
    {
        const auto entry = apps.entry(id, [this](const QString& asked_for) {
            ++asked;
            return names.value(asked_for, asked_for);
        });
        return entry ? entry->key : QString();
    }
};

} // namespace

TEST(AppCatalogue, HoldsEveryEntryOnceInLowerCase)
{
    const QList<AppTalk::Entry> all = AppTalk().all();
    ASSERT_EQ(all.size(), 945);
    int ids = 0, names = 0, nameKeys = 0, secondListings = 0;
    QSet<QString> keys;
    for (const AppTalk::Entry& entry : all) {
        ids += int(entry.ids.size());
        names += int(entry.names.size());
        nameKeys += entry.ids.isEmpty() ? 1 : 0;
        secondListings += entry.key.endsWith(QLatin1String("#2")) ? 1 : 0;
        keys.insert(entry.key);
        EXPECT_FALSE(entry.names.isEmpty()) << entry.key.toStdString();
        for (const QString& text : entry.ids + entry.names + QStringList{entry.key})
            EXPECT_EQ(text, text.toLower()) << entry.key.toStdString();
        if (entry.ids.isEmpty())
            EXPECT_EQ(entry.key, QString(entry.names.first()).replace(QLatin1Char(' '), QLatin1Char('-')));
        else if (entry.key.endsWith(QLatin1String("#2")))
            EXPECT_EQ(entry.key.chopped(2), entry.ids.first());
        else
            EXPECT_EQ(entry.key, entry.ids.first());
    }
    EXPECT_EQ(ids, 822);
    EXPECT_EQ(nameKeys, 232);
    EXPECT_EQ(names, 1503);
    EXPECT_EQ(secondListings, 15);
    EXPECT_EQ(keys.size(), 945);
    EXPECT_EQ(all[0].key, "us.zoom.xos");
    EXPECT_EQ(all[322].key, "com.apple.dt.xcode");
    EXPECT_EQ(all[638].key, "com.figma.desktop");
    EXPECT_EQ(all[944].key, "zwift");
}

TEST(AppCatalogue, FindsAnAppByIdPrefixAndName)
{
    Lookup lookup;
    lookup.names = {{"org.example.papers", "Papers, Please"},
                    {"org.example.fonts", "Yazı Tipi Defteri"},
                    {"com.apple.sfsymbols.beta", "anything"},
                    {"flashcards", "Anki"},
                    {"symbols", "SF Symbols"}};
    const struct {
        const char* id;
        const char* key;
    } cases[] = {
        {"US.ZOOM.XOS", "us.zoom.xos"},
        {"com.google.chrome.canary", "com.google.chrome"},
        {"com.unity3d.unityeditor5.x", "com.unity3d.unityhub"},
        {"com.apple.sfsymbols", "com.apple.sfsymbols"},          // the first of two listings
        {"com.apple.sfsymbols.beta", "com.apple.sfsymbols"},
        {"flashcards", "net.ankiweb"},                           // a name listed twice: the first
        {"symbols", ""},                                         // the Mac's own app: by id alone
        {"org.example.papers", "papers-please"},
        {"org.example.fonts", ""},                               // likewise
        {"com.slack.Slack", "com.tinyspeck.slackmacgap"},        // through its alias
        {"org.mozilla.firefox", "org.mozilla.firefox"},          // needs none
        {"nothing.known.here", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup.keyOf(QString::fromUtf8(c.id)), QString::fromUtf8(c.key)) << c.id;
}

TEST(AppCatalogue, LinuxAppsNeverTakeTheMacsOwnAppsByName)
{
    Lookup lookup;
    // The display names GNOME and KDE apps go by, under their desktop-file ids.
    lookup.names = {{"org.gnome.Console", "Console"},       {"org.gnome.Calendar", "Calendar"},
                    {"org.gnome.Screenshot", "Screenshot"}, {"org.gnome.Photos", "Photos"},
                    {"org.gnome.Maps", "Maps"},             {"org.gnome.Music", "Music"},
                    {"org.gnome.Terminal", "Terminal"},     {"org.kde.konsole", "Konsole"},
                    {"obsidian", "Obsidian"},               {"some-player", "Spotify"}};
    const struct {
        const char* id;
        const char* key;
    } cases[] = {
        {"org.gnome.Console", ""},      // a terminal, not the Mac's log viewer
        {"org.gnome.Calendar", ""},
        {"org.gnome.Screenshot", ""},
        {"org.gnome.Photos", ""},
        {"org.gnome.Maps", ""},
        {"org.gnome.Music", ""},
        {"org.gnome.Terminal", ""},     // nor the Mac's terminal
        {"org.kde.konsole", ""},
        {"obsidian", "md.obsidian"},    // an app of every system still found by its name
        {"some-player", "com.spotify.client"},
        {"com.apple.Console", "com.apple.console"},  // and the Mac's own by their ids
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup.keyOf(QString::fromUtf8(c.id)), QString::fromUtf8(c.key)) << c.id;
}

TEST(AppCatalogue, TheNameIsAskedOnlyWhenEveryIdStepMissed)
{
    Lookup lookup;
    lookup.names = {{"us.zoom.xos", "Slack"}, {"zoomish", "papers please"}};
    EXPECT_EQ(lookup.keyOf("us.zoom.xos"), "us.zoom.xos");
    EXPECT_EQ(lookup.asked, 0);
    // No dot: no shorter candidates, straight to the name.
    EXPECT_EQ(lookup.keyOf("zoomish"), "papers-please");
    EXPECT_EQ(lookup.asked, 1);
    // An app known only by its name is found only that way.
    EXPECT_EQ(lookup.keyOf("google-meet"), "");
    lookup.names.insert("meet.app", "Google Meet");
    EXPECT_EQ(lookup.keyOf("meet.app"), "google-meet");
}

TEST(AppCatalogue, AliasRowsNameTheSameAppsEntry)
{
    const AppTalk shipped;
    const struct {
        const char* desktopId;
        const char* key;
    } rows[] = {
        {"brave-browser", "com.brave.browser"},
        {"chromium-browser", "org.chromium.chromium"},
        {"chromium", "org.chromium.chromium"},
        {"signal-desktop", "org.whispersystems.signal-desktop"},
        {"org.signal.Signal", "org.whispersystems.signal-desktop"},
        {"com.discordapp.Discord", "com.hnc.discord"},
        {"element-desktop", "im.riot.app"},
        {"im.riot.Riot", "im.riot.app"},
        {"vlc", "org.videolan.vlc"},
        {"gimp", "org.gimp"},
        {"org.kde.krita", "org.krita"},
        {"obs", "com.obsproject.obs-studio"},
        {"com.obsproject.Studio", "com.obsproject.obs-studio"},
        {"libreoffice-startcenter", "org.libreoffice.script"},
        {"libreoffice-writer", "org.libreoffice.script"},
        {"libreoffice-calc", "org.libreoffice.script"},
        {"libreoffice-impress", "org.libreoffice.script"},
        {"org.libreoffice.LibreOffice", "org.libreoffice.script"},
        {"postman", "com.postmanlabs.mac"},
        {"com.getpostman.Postman", "com.postmanlabs.mac"},
        {"dbeaver", "org.jkiss.dbeaver.core.product"},
        {"io.dbeaver.DBeaverCommunity", "org.jkiss.dbeaver.core.product"},
    };
    for (const auto& row : rows) {
        const auto entry = shipped.entry(QString::fromUtf8(row.desktopId), [](const QString&) { return QString(); });
        ASSERT_TRUE(entry) << row.desktopId;
        EXPECT_EQ(entry->key, QString::fromUtf8(row.key)) << row.desktopId;
    }
}

// The shipped catalogue is read and indexed when an app is first looked up: making the mascot's
// knowledge of apps at start costs nothing until an app comes to the front.
TEST(AppCatalogue, IsReadOnTheFirstLookUp)
{
    const AppTalk apps;
    EXPECT_FALSE(apps.ready());
    const auto found = apps.entry(QStringLiteral("firefox"));
    EXPECT_TRUE(apps.ready());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->key, AppTalk().entry(QStringLiteral("firefox"))->key);
    EXPECT_EQ(apps.all(), AppTalk::catalogue());
}
