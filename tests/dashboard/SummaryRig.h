#pragma once
#include "../ui/ThemeFixture.h"
#include "activity/DayRecord.h"
#include "platform/fake/FakeAppCategories.h"
#include "support/TestEnvironment.h"
#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

// The dashboard's header-row views in English over a few installed apps.
struct SummaryRig : ThemeTestBase {
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    std::function<QString(const Phrase&)> say = [](const Phrase& p) { return p.written(); };
    platform::fake::FakeAppCategories apps;
    AppInfo appInfo{&apps};

    SummaryRig()
    {
        apps.installed.insert("org.gnome.Terminal", {"Terminal", "utilities-terminal"});
        apps.installed.insert("firefox", {"Firefox Web Browser", "firefox"});
        apps.installed.insert("org.example.Harita", {QString::fromUtf8("IŞIK HARİTASI"), {}});
        apps.installed.insert("org.example.Inbox", {"INBOX IDEAS", {}});
        apps.installed.insert("org.example.Markup", {"<b>Bold</b> & co", {}});
    }

    void save(const QImage& image, const QString& name)
    {
        const QString file = testsupport::TestEnvironment::galleryFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
};

// A day with the given (id, seconds, presses) apps; -1 leaves the app out of that map.
inline DayRecord dayWithApps(std::initializer_list<std::tuple<const char*, qint64, qint64>> apps)
{
    DayRecord day;
    for (const auto& [id, seconds, presses] : apps) {
        if (seconds >= 0)
            day.appSeconds.insert(QString::fromUtf8(id), seconds);
        if (presses >= 0)
            day.appPresses.insert(QString::fromUtf8(id), presses);
    }
    return day;
}
