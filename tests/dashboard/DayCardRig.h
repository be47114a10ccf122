#pragma once
// A day store over a private folder and a clock the test owns, with the text layer, the settings
// and a theme that the day table and the card of the day are built on.
#include "ui/ThemeFixture.h"

#include "activity/KeyHistory.h"
#include "activity/RecordsTestSupport.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "dashboard/ShareCard.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeKeyLayout.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/TestEnvironment.h"
#include "talk/AppInfo.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Fonts.h"
#include "text/InterfaceText.h"
#include "ui/Settings.h"
#include "ui/Theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace daycard {

// Translation tables of our own for the language tests: written into a private folder.
inline QString writeTables(const QString& folder, const std::map<QString, QByteArray>& tables)
{
    QDir().mkpath(folder);
    for (const auto& [language, json] : tables) {
        QFile file(folder + u'/' + language + QStringLiteral(".json"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(json);
    }
    return folder;
}

// The widgets of one kind under `root`: the kit's widgets have no meta-object of their own, so
// findChildren cannot tell them apart.
template <typename Widget>
QList<Widget*> widgetsOf(QWidget& root)
{
    QList<Widget*> found;
    for (QWidget* child : root.findChildren<QWidget*>())
        if (auto* widget = dynamic_cast<Widget*>(child))
            found.append(widget);
    return found;
}

struct DayCardRig : ::testing::Test {
    QTemporaryDir dir;
    platform::fake::FakeClock clock;  // 09:00 UTC on Monday 2 March 2026
    ThemeWorld world;  // the settings and a theme over in-memory defaults
    platform::Defaults& defaults = world.defaults;
    platform::fake::FakeUserAccount& account = world.account;
    Inventory& inventory = world.inventory;
    Settings& settings = world.settings;
    platform::fake::FakeColorScheme& scheme = world.scheme;
    Theme& theme = world.theme;
    std::unique_ptr<Translations> translations = std::make_unique<Translations>();
    Words words;
    platform::fake::FakeKeyLayout layout;
    platform::fake::FakeRandom random;
    platform::fake::FakeAppCategories apps;  // none installed unless a test installs them
    AppInfo appInfo{&apps};
    std::unique_ptr<KeyNames> keyNames;
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<KeyHistory> history;

    DayCardRig()
    {
        keyNames = std::make_unique<KeyNames>(layout, defaults, *translations, words);
        open();
    }

    QString today() const { return QStringLiteral("2026-03-02"); }
    static QString daysAgo(int n) { return DayKey::format(QDate(2026, 3, 2).addDays(-n)); }

    // The store over these records (days.json), as the next launch reads it.
    void keep(const std::map<QString, DayRecord>& days)
    {
        records::writeDays(QDir(dir.path()).filePath(QStringLiteral("days.json")), days);
        open();
    }
    void open()
    {
        history.reset();
        store.reset();
        store = std::make_unique<KeyStore>(QDir(dir.path()).filePath(QStringLiteral("days.json")), clock);
        history = std::make_unique<KeyHistory>(*store);
    }
    static DayRecord presses(qint64 count, int hour = 9)
    {
        DayRecord record;
        record.hours[hour] = count;
        return record;
    }
    // `count` days with presses, ending yesterday (or today with `withToday`).
    void keepDays(int count, bool withToday = false, qint64 each = 100)
    {
        std::map<QString, DayRecord> days;
        for (int d = withToday ? 0 : 1; days.size() < size_t(count); ++d)
            days[daysAgo(d)] = presses(each);
        keep(days);
    }

    void useTables(const std::map<QString, QByteArray>& tables)
    {
        translations = std::make_unique<Translations>(writeTables(dir.path() + QStringLiteral("/strings"), tables));
        keyNames = std::make_unique<KeyNames>(layout, defaults, *translations, words);
    }
    void setLanguage(const char* code) { defaults.set(QStringLiteral("language"), QString::fromLatin1(code)); }

    InterfaceText texts() { return InterfaceText(defaults, *translations, words); }
    Fmt fmt() { return Fmt(defaults, *translations, words); }
    ShareCard::Sources sources(MascotActBus* acts = nullptr)
    {
        return ShareCard::Sources{*history, settings, defaults, *translations, words, *keyNames, appInfo, inventory,
                                  random, acts, QStringLiteral("vantel")};
    }
    static QString gallery(const QString& name)
    {
        return testsupport::TestEnvironment::galleryFolder() + u'/' + name + QStringLiteral(".png");
    }
};

} // namespace daycard
