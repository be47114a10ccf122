#include "settings/LanguageMenus.h"

#include "SettingsRig.h"

namespace settingstest {
namespace {

struct Shown {
    QStringList texts;
    QStringList checked;
    bool same = false;  // "Same as the interface" is offered
};

Shown shown(const LanguageMenus::Menu& menu)
{
    Shown out;
    for (const auto& item : menu.items) {
        out.texts << (item.separator ? QStringLiteral("—") : item.text);
        if (item.checked)
            out.checked << item.text;
        out.same = out.same || item.stores == QString();
    }
    return out;
}

} // namespace

TEST(LanguageMenusTest, TheInterfaceMenuListsAllSixteen)
{
    const auto menu = LanguageMenus::interfaceMenu(Language::german);
    ASSERT_EQ(menu.items.size(), 16);
    EXPECT_EQ(menu.label, QStringLiteral("Deutsch"));
    EXPECT_EQ(shown(menu).checked, QStringList{QStringLiteral("Deutsch")});
    EXPECT_EQ(menu.items.last().stores, QStringLiteral("zh-Hant"));
    EXPECT_EQ(menu.items.last().text, QStringLiteral("繁體中文"));
}

TEST(LanguageMenusTest, TheMascotsMenuFollowsTheInterface)
{
    Texts t;
    const LanguageMenus::Say say = [&](const Phrase& phrase, Language language) {
        return t.translations.say(phrase, language, t.words);
    };
    struct Case {
        const char* name;
        Language interface;
        QString stored;
        Language mascot;  // as the app resolves it
        QString label;
        QStringList checked;
        bool same;
    };
    const QList<Case> cases{
        {"german, same", Language::german, QString(), Language::german, say(Phrase("same"), Language::german),
         {say(Phrase("Same as the interface"), Language::german)}, true},
        {"french, none chosen", Language::french, QString(), Language::english, QStringLiteral("English"),
         {QStringLiteral("English")}, false},
        {"turkish with japanese", Language::turkish, QStringLiteral("ja"), Language::japanese, QStringLiteral("日本語"),
         {QStringLiteral("日本語")}, true},
        {"an unknown code", Language::english, QStringLiteral("xx"), Language::english, say(Phrase("same"), Language::english),
         {QStringLiteral("Same as the interface")}, true},
        {"a language it doesn't speak", Language::german, QStringLiteral("fr"), Language::german,
         say(Phrase("same"), Language::german), {say(Phrase("Same as the interface"), Language::german)}, true},
    };
    for (const Case& c : cases) {
        const auto menu = LanguageMenus::mascotMenu(c.stored, c.interface, c.mascot, say);
        const Shown s = shown(menu);
        EXPECT_EQ(menu.label, c.label) << c.name;
        EXPECT_EQ(s.checked, c.checked) << c.name;
        EXPECT_EQ(s.same, c.same) << c.name;
        // Seven to choose, then the nine coming later, none of which can be chosen.
        const qsizetype start = c.same ? 2 : 0;
        ASSERT_EQ(menu.items.size(), start + 7 + 1 + 9) << c.name;
        EXPECT_EQ(menu.items[start].stores, QStringLiteral("de"));
        EXPECT_EQ(menu.items[start + 6].stores, QStringLiteral("zh"));
        for (qsizetype i = start + 8; i < menu.items.size(); ++i)
            EXPECT_FALSE(menu.items[i].stores.has_value());
    }

    // Each language that comes later says so in its own words, lower-cased its own way.
    const auto menu = LanguageMenus::mascotMenu(QString(), Language::french, Language::english, say);
    const QString french = menu.items[8].text;
    EXPECT_TRUE(french.startsWith(QStringLiteral("Bahasa Indonesia · "))) << french.toStdString();
    EXPECT_EQ(menu.items[9].text,
              QStringLiteral("Français · ") + QLocale(QStringLiteral("fr")).toLower(say(Phrase("Coming soon"), Language::french)));
    EXPECT_NE(menu.items[9].text, QStringLiteral("Français · coming soon"));
}

TEST(LanguageMenusTest, TheCaptionSaysWhetherTheMascotCanFollow)
{
    EXPECT_EQ(LanguageMenus::mascotCaption(Language::german).written(),
              QStringLiteral("Its speech bubble and its notifications, in the same language or another, with what only "
                             "makes sense there."));
    EXPECT_EQ(LanguageMenus::mascotCaption(Language::french).written(),
              QStringLiteral("Its speech bubble and its notifications, with what only makes sense in that language."));
}

} // namespace settingstest
