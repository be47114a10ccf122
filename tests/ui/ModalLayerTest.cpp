#include "ui/ModalLayer.h"

#include <gtest/gtest.h>

using Change = ModalLayer::Change;
using Key = ModalLayer::Key;

TEST(ModalLayer, CardChangesByTitle)
{
    struct Row {
        std::optional<QString> title;
        Change change;
        bool takesClicks;
    };
    const Row script[] = {
        {std::nullopt, Change::none, false},        // nothing over nothing
        {"Settings", Change::open, true},
        {"Settings", Change::swap, true},           // the same title: no coming and going
        {"Day history", Change::replace, true},
        {std::nullopt, Change::close, false},
        {std::nullopt, Change::none, false},
    };
    ModalLayer layer{"mint"};
    for (const Row& row : script) {
        EXPECT_EQ(layer.cardChanged(row.title), row.change) << row.title.value_or("none").toStdString();
        EXPECT_EQ(layer.takesClicks(), row.takesClicks);
        EXPECT_EQ(layer.watchesEscape(), row.takesClicks);
    }
}

TEST(ModalLayer, WhereAKeyGoes)
{
    struct Row {
        int key;
        bool cardOpen, popupOpen, meantForPopup;
        Key goes;
        bool innerOpen = false;
    };
    const Row rows[] = {
        {Qt::Key_Escape, true, false, false, Key::closeCard},
        {Qt::Key_Escape, true, true, false, Key::toPopup},   // a menu from inside the card is up
        {Qt::Key_Escape, true, true, true, Key::passOn},     // already on its way to that menu
        {Qt::Key_Escape, false, false, false, Key::passOn},  // no card: Escape is the program's
        {Qt::Key_Escape, false, true, false, Key::passOn},
        {Qt::Key_Return, true, false, false, Key::passOn},
        {Qt::Key_A, true, true, false, Key::passOn},
        {Qt::Key_Escape, true, false, false, Key::toInner, true},  // a prize shown within the card
        {Qt::Key_Escape, true, true, false, Key::toPopup, true},   // a menu over that prize first
        {Qt::Key_Return, true, false, false, Key::passOn, true},
    };
    for (const Row& row : rows) {
        ModalLayer layer{"mint"};
        if (row.cardOpen)
            layer.cardChanged(QStringLiteral("Typing speed"));
        EXPECT_EQ(layer.key(row.key, row.popupOpen, row.meantForPopup, row.innerOpen), row.goes)
            << row.key << " card " << row.cardOpen << " popup " << row.popupOpen << row.meantForPopup;
    }
}

TEST(ModalLayer, OnlyAnotherPaletteRebuildsAndOnlyWhatDoesNotFollowItself)
{
    ModalLayer layer{"mint"};
    EXPECT_FALSE(layer.themeChanged("sky", false));  // no card: nothing to build
    layer.cardChanged(QStringLiteral("Your mascot"));
    EXPECT_FALSE(layer.themeChanged("sky", false));  // light/dark switch: the palette stays
    EXPECT_TRUE(layer.themeChanged("grape", false));
    EXPECT_FALSE(layer.themeChanged("grape", false));
    EXPECT_FALSE(layer.themeChanged("mint", true));  // the settings follow the palette themselves
    EXPECT_TRUE(layer.themeChanged("sky", false));   // and the palette it came from was noted
}
