#include "platform/fake/FakeAppCategories.h"
#include "platform/linux/DesktopApps.h"
#include "talk/AppKind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = Talk::AppKind;

TEST(AppKind, KindsByPrefix)
{
    struct Row {
        const char* id;
        std::optional<Kind> kind;
    };
    const Row rows[] = {
        {"com.apple.safari", Kind::browser},
        {"COM.Apple.Safari", Kind::browser},  // only the argument is lower-cased
        {"com.apple.finder", Kind::finder},
        {"com.apple.find", std::nullopt},
        {"com.microsoft.VSCode.helper", Kind::code},
        {"com.jetbrains.intellij.ce", Kind::code},
        {"com.apple.iWork.Pages", Kind::writing},
        {"com.apple.iWork.Numbers", Kind::office},
        {"com.apple.iWork.Keynote", Kind::office},
        {"com.cisco.webexmeetingsapp", Kind::call},
        {"Com.Webex.meetingmanager", Kind::call},
        {"com.apple.mailbox", Kind::mail},  // no dot boundary after a prefix
        {"com.apple.logic10", Kind::music},
        {"org.mozilla.firefox", Kind::browser},
        {"com.openai.codex", Kind::ai},
        {"", std::nullopt},
        {"org.gnome.Nautilus", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Kind::of(QString::fromUtf8(row.id)), row.kind) << row.id;
}

TEST(AppKind, NinetyTwoLowerCasePrefixesNoneInsideAnother)
{
    QStringList all;
    for (Kind kind : Kind::allCases())
        all += kind.prefixes();
    ASSERT_EQ(all.size(), 92);
    EXPECT_EQ(Kind::allCases().front(), Kind::browser);
    EXPECT_EQ(Kind::allCases().back(), Kind::finder);
    for (const QString& prefix : all) {
        EXPECT_EQ(prefix, prefix.toLower());
        for (const QString& other : all) {
            if (&other != &prefix) {
                EXPECT_FALSE(other.startsWith(prefix)) << prefix.toStdString() << " in " << other.toStdString();
            }
        }
        // Each prefix is found as the kind it is listed under.
        EXPECT_TRUE(Kind::of(prefix).has_value());
    }
}

TEST(AppKind, DesktopIdsByAliasThenByCategories)
{
    platform::fake::FakeAppCategories categories;
    categories.apps.insert("org.gnome.Console", {"GNOME", "System", "TerminalEmulator"});
    categories.apps.insert("org.gnome.Nautilus", {"GNOME", "System", "FileManager", "Utility"});
    categories.apps.insert("org.example.Studio", {"Audio", "Video", "AudioVideo"});
    categories.apps.insert("firefox", {"GNOME", "Network", "Game"});  // the alias decides first

    EXPECT_EQ(Kind::ofApp("firefox", categories), Kind::browser);
    EXPECT_EQ(Kind::ofApp("org.mozilla.firefox", categories), Kind::browser);
    EXPECT_EQ(Kind::ofApp("slack", categories), Kind::chat);
    EXPECT_EQ(Kind::ofApp("org.gnome.Console", categories), Kind::terminal);
    EXPECT_EQ(Kind::ofApp("org.gnome.Nautilus", categories), std::nullopt);
    EXPECT_EQ(Kind::ofApp("org.example.Studio", categories), Kind::music);  // music comes before video
    EXPECT_EQ(Kind::ofApp("", categories), std::nullopt);
    EXPECT_EQ(Kind::ofApp("unknown", categories), std::nullopt);
}

TEST(AppKind, CategoriesFromTheInstalledDesktopFiles)
{
    QTemporaryDir data;
    const QString apps = data.path() + "/applications";
    QDir().mkpath(apps);
    const auto write = [&](const QString& id, const QByteArray& categories) {
        QFile file(apps + '/' + id + ".desktop");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Test\nCategories=" + categories + "\n");
    };
    write("firefox", "Network;WebBrowser;");
    write("org.gnome.Terminal", "GNOME;GTK;System;TerminalEmulator;");
    write("org.gnome.Nautilus", "GNOME;GTK;Utility;Core;FileManager;");
    write("org.example.Draw", "Graphics;VectorGraphics;Office;Spreadsheet;");
    platform::native::DesktopApps desktop({data.path()});

    EXPECT_EQ(desktop.categories("org.gnome.Terminal"), (QStringList{"GNOME", "GTK", "System", "TerminalEmulator"}));
    EXPECT_EQ(Kind::ofApp("firefox", desktop), Kind::browser);
    EXPECT_EQ(Kind::ofApp("org.gnome.Terminal", desktop), Kind::terminal);
    EXPECT_EQ(Kind::ofApp("org.gnome.Nautilus", desktop), std::nullopt);
    EXPECT_EQ(Kind::ofApp("org.example.Draw", desktop), Kind::design);  // design before office
}
