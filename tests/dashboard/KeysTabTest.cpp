#include "KeysViewRig.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/AppsSection.h"
#include "dashboard/Heat.h"
#include "dashboard/KeyboardHeatmap.h"
#include "dashboard/KeyboardReplayBar.h"
#include "dashboard/KeysTab.h"
#include "dashboard/ShortcutGrid.h"
#include "dashboard/TopKeys.h"
#include "ui/Buttons.h"
#include "games/HideAndSeek.h"
#include "platform/AppAliases.h"
#include "talk/AppInfo.h"
#include "ui/ChipPicker.h"
#include "ui/ModalPresenter.h"
#include "ui/RankedRow.h"
#include "ui/TextLine.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

struct KeysTabRig : KeysViewRig {
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
    ModalPresenter modals{clock};
    HideAndSeek game{clock};
    const AppInfo appInfo{nullptr};  // no app installed: each is named by its id

    void press(const QDateTime& at, int code, int n = 1, int modifiers = 0)
    {
        std::vector<KeyMonitor::Press> presses;
        for (int i = 0; i < n; ++i)
            presses.push_back({at.toMSecsSinceEpoch(), code, modifiers, false});
        store.record(std::span<const KeyMonitor::Press>(presses), clock.now());
    }
    // A day of typing today and yesterday, with shortcuts and apps.
    void seed()
    {
        const QDateTime now = clock.now();  // 09:00
        const int keys[] = {49, 14, 0, 1, 2, 3, 31, 45, 17, 15, 34, 8, 9, 51, 36, 56, 55, 48, 123, 53};
        int n = 400;
        for (int code : keys) {
            press(now.addSecs(-3 * 3600), code, n / 2);
            press(now.addSecs(-1800), code, n / 2);
            n = std::max(6, n * 4 / 5);
        }
        press(now.addSecs(-1800), 8, 120, 8);
        press(now.addSecs(-1800), 9, 110, 8);
        press(now.addSecs(-1800), 6, 30, 8);
        press(now.addSecs(-1800), 48, 25, 8);
        press(now.addSecs(-1800), 21, 5, 12);
        press(now.addSecs(-1800), 17, 14, 8);
        press(now.addSecs(-1800), 1, 12, 8);
        press(now.addDays(-1), 0, 50);
        press(now.addDays(-20), 2, 30);
    }
    KeysTab::Services services()
    {
        return KeysTab::Services{history, world.defaults, clock, translations, words, appInfo, &names, &layout,
                                 &modals, &game, {}, work.later()};
    }
    KeyViewTexts texts() { return KeyViewTexts{names, fmt, render}; }
};

template <typename T>
QStringList texts(const QWidget& root, const QString& name = {})
{
    QStringList out;
    for (const T* line : root.findChildren<T*>(name))
        out << line->text();
    return out;
}

} // namespace

TEST_F(KeysTabRig, FiguresSubtitleAndRanges)
{
    seed();
    KeysTab tab(theme, services());
    tab.resize(1100, 760);
    EXPECT_EQ(tab.subtitle(), QStringLiteral("presses per key \u00B7 hover a key for its count"));
    EXPECT_EQ(tab.stats().keysUsed.value, QStringLiteral("22"));  // shortcut keys count as keys too
    EXPECT_EQ(tab.stats().mostUsed.value, QStringLiteral("Space"));
    EXPECT_TRUE(tab.replayEnabled());
    tab.setRange(30);
    const QString since = fmt.shortDay(*history.keysCountedSince()).toLower();
    EXPECT_TRUE(tab.subtitle().endsWith(QStringLiteral(" \u00B7 counted since ") + since));
    EXPECT_FALSE(tab.replayEnabled());
    EXPECT_EQ(tab.replayBar()->toolTip(), QStringLiteral("replay is for today and yesterday"));
}

TEST_F(KeysTabRig, AnEmptyStore)
{
    KeysTab tab(theme, services());
    tab.setRange(0);
    EXPECT_EQ(tab.subtitle(), QStringLiteral("presses per key \u00B7 hover a key for its count"));
    EXPECT_TRUE(tab.heatmap()->counts().isEmpty());
    EXPECT_EQ(tab.stats().mostUsed.value, QStringLiteral("\u2014"));
    EXPECT_EQ(tab.shortcutsSubtitle(), QStringLiteral("keys pressed with ctrl, super or alt"));
    EXPECT_FALSE(tab.findChild<QAbstractButton*>(QStringLiteral("allKeys"))->isEnabled());
    EXPECT_FALSE(tab.findChild<QAbstractButton*>(QStringLiteral("allShortcuts"))->isEnabled());
    auto* all = dynamic_cast<PillButton*>(tab.findChild<QAbstractButton*>(QStringLiteral("allShortcuts")));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->symbol(), QStringLiteral("keyboard"));  // no Mac command glyph
}

TEST_F(KeysTabRig, ARangeChangeEndsTheReplay)
{
    seed();
    KeysTab tab(theme, services());
    tab.replay().setCumulative(false);
    tab.replayBar()->playButton()->click();
    EXPECT_TRUE(tab.replay().isPlaying());
    ASSERT_TRUE(tab.replay().hour());
    EXPECT_EQ(*tab.replay().hour(), 6);  // the first hour with presses
    // The hour label is a kit button read as the hour it shows.
    EXPECT_EQ(tab.replayBar()->hourLabel()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tab.replayBar()->hourLabel())->text(QAccessible::Name),
              tab.replayBar()->hourText());
    // The heatmap shows that hour alone.
    EXPECT_EQ(tab.heatmap()->counts().value(49), 200);
    work.advance(0.65);
    EXPECT_EQ(tab.replay().hour(), 7);
    tab.setRange(7);
    EXPECT_FALSE(tab.replay().isPlaying());
    EXPECT_FALSE(tab.replay().hour());
    tab.setRange(1);
    EXPECT_FALSE(tab.replay().hour());
    EXPECT_FALSE(tab.replay().cumulative());  // the mode survives
    EXPECT_EQ(tab.replayBar()->hourText(), QStringLiteral("live"));
    // Today's replay ends at the current hour.
    tab.replayBar()->playButton()->click();
    work.advance(0.65 * 10);
    EXPECT_EQ(tab.replay().hour(), 9);
    EXPECT_FALSE(tab.replay().isPlaying());
}

TEST_F(KeysTabRig, ARevealedNookTurnsTheRange)
{
    KeysTab tab(theme, services());
    game.setRevealing(HideAndSeek::Spot{DashboardTab::keys, HideAndSeek::Nook::keysMonth});
    EXPECT_EQ(tab.range(), 30);
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, HideAndSeek::Nook::timeWeek});
    EXPECT_EQ(tab.range(), 30);
    // Already revealing when built.
    game.setRevealing(HideAndSeek::Spot{DashboardTab::keys, HideAndSeek::Nook::keysAll});
    KeysTab later(theme, services());
    EXPECT_EQ(later.range(), 0);
}

TEST_F(KeysTabRig, ACompactRowInAShortWindow)
{
    seed();
    KeysTab tab(theme, services());
    tab.resize(1100, 900);
    tab.show();
    EXPECT_FALSE(tab.isCompact());
    tab.resize(1100, 420);
    EXPECT_TRUE(tab.isCompact());
}

TEST_F(KeysTabRig, SideCardsOpenTheirModals)
{
    seed();
    KeysTab tab(theme, services());
    tab.setRange(30);
    tab.openApps();
    ASSERT_TRUE(modals.modal());
    EXPECT_EQ(modals.modal()->title, QStringLiteral("apps \u00B7 last 30 days"));
    EXPECT_EQ(modals.modal()->width, 760);
    tab.openAllKeys();
    EXPECT_EQ(modals.modal()->title, QStringLiteral("all keys \u00B7 22"));
    // The order chosen in the list survives closing and opening it again.
    std::unique_ptr<QWidget> list(modals.modal()->content());
    auto* picker = list->findChild<ChipPicker*>();
    ASSERT_TRUE(picker);
    picker->chip(1)->click();
    EXPECT_EQ(tab.order(), KeyRanking::Order::least);
    tab.openAllShortcuts();
    EXPECT_EQ(modals.modal()->title, QStringLiteral("all shortcuts \u00B7 7"));
    tab.openAllKeys();
    std::unique_ptr<QWidget> again(modals.modal()->content());
    EXPECT_TRUE(again->findChild<ChipPicker*>()->isSelected(1));
    // Without a presenter the buttons do nothing.
    KeysTab::Services none = services();
    none.modals = nullptr;
    KeysTab alone(theme, none);
    alone.openApps();
}

TEST_F(KeysTabRig, TheAllKeysSheetLiesOnItsCard)
{
    // Nothing is painted behind the rows: beside them and between them the card shows.
    seed();
    KeysTab tab(theme, services());
    for (const bool dark : {false, true}) {
        world.setDark(dark);
        tab.openAllKeys();
        std::unique_ptr<QWidget> list(modals.modal()->content());
        const QColor card = theme.color(theme.palette().card);
        const QImage image = renderWidget(*list, 2, QSize(400, 520), card);
        save(image, QStringLiteral("all-keys-sheet-%1.png").arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        const auto* scroll = list->findChild<QScrollArea*>(QStringLiteral("keys"));
        ASSERT_TRUE(scroll);
        for (const int y : {40, 200, 400}) {
            const QPoint beside = scroll->viewport()->mapTo(list.get(), QPoint(scroll->viewport()->width() - 4, y));
            EXPECT_EQ(image.pixelColor(beside * 2).rgb(), card.rgb()) << (dark ? "dark " : "light ") << y;
        }
    }
}

TEST_F(KeysTabRig, ShortcutViews)
{
    // Four shortcuts in three columns: a second row of one card and two fillers.
    ShortcutGrid grid(theme, {{2056, 40}, {2057, 30}, {2054, 20}, {0x200 + 123, 10}}, 4, 3, texts());
    EXPECT_EQ(grid.findChildren<QWidget*>(QStringLiteral("filler")).size(), 2);
    EXPECT_EQ(::texts<TextLine>(grid, QStringLiteral("meaning")),
              (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Undo"),
                           QStringLiteral("Back")}));
    // A shortcut without a meaning shows its share of all shortcut presses.
    ShortcutGrid shares(theme, {{2048 + 122, 10}, {2056, 70}}, 1, 3, texts());
    ShortcutGrid second(theme, {{2048 + 122, 10}, {2056, 70}}, 2, 3, texts());
    EXPECT_EQ(::texts<TextLine>(second, QStringLiteral("meaning")).last(), QStringLiteral("12.5% of shortcuts"));
    ShortcutGrid empty(theme, {{2056, 4}}, 0, 3, texts());
    EXPECT_EQ(::texts<QLabel>(empty, QStringLiteral("empty")),
              QStringList{QStringLiteral("No shortcuts yet \u2014 Ctrl+C, Ctrl+V and friends show up here as you use them.")});
    ShortcutList list(theme, {}, 5, texts());
    EXPECT_EQ(::texts<QLabel>(list, QStringLiteral("empty")),
              QStringList{QStringLiteral("None yet \u2014 Ctrl+C, Ctrl+V and friends show up here as you use them.")});
}

TEST_F(KeysTabRig, KeyListsAndTheAppsSection)
{
    const QHash<qint64, qint64> three{{0, 30}, {1, 20}, {2, 10}};
    KeyExtremes all(theme, three, 3, texts());
    EXPECT_EQ(::texts<TextLine>(all, QStringLiteral("dash")), QStringList{QStringLiteral("\u2014")});
    // A key the layout names "<" stays text in its row's help.
    layout.setLayout({{0, QStringLiteral("<b")}});
    KeyExtremes marked(theme, {{0, 4}}, 1, texts());
    QStringList helps;
    for (const QWidget* w : marked.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty())
            helps << w->toolTip();
    ASSERT_EQ(helps.size(), 1);
    EXPECT_TRUE(helps[0].contains(QStringLiteral("&lt;b \u00B7 4 \u00B7 100.0%")));
    TopKeys none(theme, {}, KeyRanking::Order::most, 10, texts());
    EXPECT_EQ(::texts<TextLine>(none, QStringLiteral("empty")), QStringList{QStringLiteral("Nothing yet \u2014 start typing.")});

    seed();
    AppsSection::Services services{world.defaults,
                                   AppListModel::Texts{fmt, translations, words, Language::english, appInfo},
                                   render, {}};
    world.defaults.set(QStringLiteral("tracksApps"), false);
    AppsSection off(theme, history.points(1), services);
    EXPECT_EQ(off.shows(), AppsSection::Shows::prompt);
    off.findChild<QAbstractButton*>(QStringLiteral("turnOn"))->click();
    EXPECT_TRUE(world.defaults.value(QStringLiteral("tracksApps")).toBool());
    EXPECT_EQ(off.shows(), AppsSection::Shows::empty);  // these days hold no per-app numbers
}

// The tab, its side cards and the shortcut grid, light and dark, to look at.
TEST_F(KeysTabRig, Gallery)
{
    seed();
    for (bool isDark : {false, true}) {
        world.setDark(isDark);
        const QString shade = isDark ? QStringLiteral("dark") : QStringLiteral("light");
        KeysTab tab(theme, services());
        tab.resize(1140, 700);
        tab.show();
        for (int i = 0; i < 3; ++i)  // the side cards' rows are built once their height is known
            QCoreApplication::processEvents();
        const QImage image = renderWidget(tab, 1, tab.size(), theme.color(theme.palette().background));
        save(image, QStringLiteral("keys-tab-%1.png").arg(shade));
        // Space, the key pressed most, is the board's hottest.
        const KeyboardHeatmap& map = *tab.heatmap();
        const auto space = std::ranges::find(KeyboardLayout::ansi(), std::optional<int>(49), &KeySpot::code);
        const QPointF onSpace = map.board().topLeft() + space->rects.first().center() * map.unit() + QPointF(40, 0);
        EXPECT_TRUE(near(pixelAt(image, map.mapTo(&tab, onSpace)), Heat::fill(1, isDark).color)) << shade.toStdString();
        ShortcutGrid grid(theme, KeyHistory::shortcutCounts(history.points(1)), 20, 3, texts());
        grid.show();
        save(renderWidget(grid, 2, QSize(720, grid.sizeHint().height()), theme.color(theme.palette().card)),
             QStringLiteral("keys-shortcut-grid-%1.png").arg(shade));
    }
}

TEST(KeysTabRows, FittingRowsOfNoHeightStillShowOne)
{
    // The side cards' rows: a card squeezed to nothing, or rows of no pitch, still get one row.
    EXPECT_EQ(FittingRows::rowCount(0, 24, 3), 1);
    EXPECT_EQ(FittingRows::rowCount(-40, 24, 3), 1);
    EXPECT_EQ(FittingRows::rowCount(100, 0, 0), 1);
    EXPECT_EQ(FittingRows::rowCount(105, 24, 3), 4);
}
