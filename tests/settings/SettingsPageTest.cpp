#include "PageRig.h"

#include "support/CutLabels.h"
#include "support/KeyboardPass.h"
#include "support/ReadingOrder.h"
#include "settings/PermissionWarning.h"
#include "settings/SettingsBlocks.h"
#include "ui/ChipPicker.h"
#include "ui/FocusRing.h"
#include "ui/KitStyle.h"
#include "ui/Palette.h"
#include "ui/MotionViews.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace settingstest {
namespace {

QStringList labels(const QWidget& page)
{
    QStringList out;
    for (const SettingsLabel* label : page.findChildren<SettingsLabel*>())
        out << label->findChild<QLabel*>()->text();
    return out;
}

SettingsToggle* toggleTitled(const QWidget& page, const QString& title)
{
    for (SettingsToggle* toggle : page.findChildren<SettingsToggle*>())
        if (toggle->label()->findChild<QLabel*>()->text() == title)
            return toggle;
    return nullptr;
}

// Tabs from the page's start to the first control `reached` accepts; none when a whole round finds
// none.
QWidget* tabTo(SettingsPage& page, const std::function<bool(QWidget*)>& reached)
{
    page.activateWindow();
    if (!QTest::qWaitForWindowActive(&page))
        return nullptr;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&page),
                        Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget(); focus && reached(focus))
            return focus;
    }
    return nullptr;
}

QString titleOf(const QWidget* control)
{
    auto* toggle = qobject_cast<const SettingsToggle*>(control);
    return toggle ? toggle->label()->findChild<QLabel*>()->text() : QString();
}

} // namespace

TEST(SettingsPageTest, AFreshInstallShowsTheDefaults)
{
    PageRig t;
    auto page = t.page();
    EXPECT_EQ(t.done, QStringList{"refresh"});  // the page starts from the desktop's answers
    EXPECT_FALSE(PageRig::find(*page, "permissionWarning"));
    struct Case {
        const char* title;
        bool on;
    };
    for (const Case& c : std::initializer_list<Case>{{"Launch at login", true},
                                                     {"Per-app stats", true},
                                                     {"Dim the screen in the evening", true},
                                                     {"Soften sudden bright screens", false},
                                                     {"Pressed as you type", true},
                                                     {"Points note", true},
                                                     {"Sounds", true},
                                                     {"Chime every 10K", true},
                                                     {"Typing sounds", true},
                                                     {"Mouse clicks too", false},
                                                     {"Notifications", true},
                                                     {"Break reminders", true},
                                                     {"Eye breaks (20-20-20)", false},
                                                     {"Bedtime nudges", true}}) {
        SettingsToggle* toggle = toggleTitled(*page, QString::fromUtf8(c.title));
        ASSERT_TRUE(toggle) << c.title;
        EXPECT_EQ(toggle->isChecked(), c.on) << c.title;
    }
    QStringList chosen;
    for (const ChipPicker* picker : page->findChildren<ChipPicker*>())
        chosen << picker->selection().toString();
    EXPECT_EQ(chosen, (QStringList{"system", "compact", "classic", "0.55", "50"}));
    // Nothing picked yet: the page is drawn in Mint, and Mint is the ringed swatch.
    QStringList ringed;
    for (const QAbstractButton* swatch : PageRig::find(*page, "swatches")->findChildren<QAbstractButton*>())
        if (swatch->isChecked())
            ringed << swatch->objectName();
    EXPECT_EQ(ringed, QStringList{Palette::named(QString()).id});
    EXPECT_EQ(Palette::named(QString()).name, QStringLiteral("Mint"));
    bool described = false;
    for (const SettingsLabel* label : page->findChildren<SettingsLabel*>())
        described = described || label->caption() == QStringLiteral("The typing test's own keys.");
    EXPECT_TRUE(described);
    EXPECT_EQ(PageRig::find<QLabel>(*page, "goal")->text(), QStringLiteral("10K"));
    EXPECT_EQ(PageRig::find<QLineEdit>(*page, "name")->text(), QString());
    // Nothing read was written back.
    EXPECT_FALSE(t.defaults.find(platform::keys::breakMinutes));
}

// The page exactly as a fresh install shows it, light and dark: nothing stored, the desktop's own
// scheme followed, and Mint ringed among the swatches.
TEST(SettingsPageTest, AFreshInstallForTheGallery)
{
    for (const bool dark : {false, true}) {
        PageRig t;
        t.model.setDimmedTonight(std::nullopt);  // the screen not dimmed yet on the first evening
        t.world.scheme.setScheme(dark ? platform::ColorScheme::Scheme::dark : platform::ColorScheme::Scheme::light);
        ASSERT_EQ(t.defaults.keys(), QStringList());
        auto page = t.page();
        ASSERT_EQ(t.world.theme.palette().id, Palette::named(QString()).id);
        const QImage image = t.picture(*page);
        ASSERT_TRUE(image.save(PageRig::gallery(QStringLiteral("Settings-fresh-%1.png").arg(dark ? "dark" : "light"))));
        EXPECT_EQ(page->findChildren<ChipPicker*>().first()->selection().toString(), QStringLiteral("system"));
        // Mint's swatch is the checked one, and only its edge is drawn in its accent all round; the
        // others' edges are in their border colour.
        const QWidget* content = page->scroller()->widget();
        const QList<QAbstractButton*> swatches = PageRig::find(*page, "swatches")->findChildren<QAbstractButton*>();
        ASSERT_EQ(swatches.size(), qsizetype(Palette::all().size()));
        for (const QAbstractButton* swatch : swatches) {
            const Palette& palette = Palette::named(swatch->objectName());
            const bool mint = palette.id == Palette::named(QString()).id;
            EXPECT_EQ(swatch->isChecked(), mint) << palette.id.toStdString();
            const QColor accent = t.world.theme.color(palette.accent);
            const QColor border = t.world.theme.color(palette.border);
            // The edge's top, right, bottom and left, halfway into its 1.5-point stroke.
            const QPointF centre = QPointF(swatch->mapTo(content, QPoint())) + QPointF(11, 11);
            for (const QPointF& toward : {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}) {
                const QColor edge = pixelAt(image, centre + toward * 10.25);
                EXPECT_TRUE(near(edge, mint ? accent : border, 8))
                    << palette.id.toStdString() << (dark ? " dark: " : " light: ") << edge.name().toStdString();
                if (!mint) {
                    EXPECT_FALSE(near(edge, accent, 8)) << palette.id.toStdString() << (dark ? " dark" : " light");
                }
            }
        }
        EXPECT_EQ(t.defaults.keys(), QStringList()) << (dark ? "dark" : "light");  // nothing written back
        EXPECT_EQ(testsupport::cutLabels(*page), QStringList()) << (dark ? "dark" : "light");
    }
}

TEST(SettingsPageTest, ValuesThatAreNoChipMarkNone)
{
    PageRig t;
    t.defaults.set(platform::keys::breakMinutes, 45);
    t.defaults.set(platform::keys::typingSoundsKind, QStringLiteral("loud"));
    t.defaults.set(platform::keys::appearance, QStringLiteral("sepia"));
    auto page = t.page();
    const auto pickers = page->findChildren<ChipPicker*>();
    const ChipPicker* minutes = pickers.last();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(minutes->isSelected(i));
    EXPECT_EQ(pickers[2]->selection().toString(), QStringLiteral("classic"));  // an unknown style reads as classic
    EXPECT_EQ(pickers[0]->selection().toString(), QStringLiteral("system"));
    EXPECT_EQ(t.defaults.get(platform::keys::typingSoundsKind), QStringLiteral("loud"));  // and is not rewritten
}

TEST(SettingsPageTest, AStoredPaletteOfNoNameRingsNoSwatch)
{
    for (const auto& [stored, ringed] : {std::pair(QStringLiteral("emerald"), QStringList()),
                                         std::pair(QStringLiteral("sky"), QStringList{QStringLiteral("sky")})}) {
        PageRig t;
        t.defaults.set(platform::keys::palette, stored);
        auto page = t.page();
        QStringList shown;
        for (const QAbstractButton* swatch : PageRig::find(*page, "swatches")->findChildren<QAbstractButton*>())
            if (swatch->isChecked())
                shown << swatch->objectName();
        EXPECT_EQ(shown, ringed) << stored.toStdString();
        EXPECT_EQ(t.defaults.get(platform::keys::palette), stored);  // not rewritten
    }
}

TEST(SettingsPageTest, TheWarningFollowsWhatIsOff)
{
    PageRig t;
    t.facts.hasPermission = false;
    t.defaults.set(platform::keys::tracksApps, false);
    t.defaults.set(platform::keys::softensFlashes, true);
    t.facts.screenRecordingAllowed = false;
    auto page = t.page();
    const auto* warning = PageRig::find<PermissionWarning>(*page, "permissionWarning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->title(), QStringLiteral("3 permissions are off"));
    EXPECT_TRUE(labels(*page).contains("Screen access"));

    // Switching per-app stats back on takes one flag away at once.
    toggleTitled(*page, "Per-app stats")->click();
    QApplication::processEvents();
    EXPECT_EQ(PageRig::find<PermissionWarning>(*page, "permissionWarning")->title(), QStringLiteral("2 permissions are off"));
    // Softening off takes the screen row away and sets the flash guard.
    toggleTitled(*page, "Soften sudden bright screens")->click();
    QApplication::processEvents();
    EXPECT_FALSE(labels(*page).contains("Screen access"));
    EXPECT_TRUE(t.done.contains("flashGuard"));
}

TEST(SettingsPageTest, AScreenWithoutBrightnessShowsDimmingOffAndDisabled)
{
    PageRig t;
    t.defaults.set(platform::keys::dimsScreen, true);
    t.facts.brightnessKnown = false;
    auto page = t.page();
    SettingsToggle* dimming = toggleTitled(*page, "Dim the screen in the evening");
    ASSERT_TRUE(dimming);
    EXPECT_FALSE(dimming->isChecked());  // not on above "this screen doesn't let Vantel set its brightness"
    EXPECT_FALSE(dimming->isEnabled());
    EXPECT_TRUE(t.defaults.get(platform::keys::dimsScreen));  // the choice is kept for a screen that can dim
}

TEST(SettingsPageTest, TheTrayStylesShowASampleBeforeTheFirstPress)
{
    const struct {
        qint64 today;
        QStringList chips;
    } cases[] = {
        {0, {"12,345", "12.3K", "12K", "icon"}},
        {999, {"999", "999", "999", "icon"}},
        {45678, {"45,678", "45.7K", "45K", "icon"}},
    };
    for (const auto& c : cases) {
        PageRig t;
        t.today = c.today;
        auto page = t.page();
        const ChipPicker* styles = nullptr;
        for (const ChipPicker* picker : page->findChildren<ChipPicker*>())
            if (picker->labels().contains(QStringLiteral("icon")))
                styles = picker;
        ASSERT_TRUE(styles);
        EXPECT_EQ(styles->labels(), c.chips) << c.today;
        EXPECT_TRUE(labels(*page).contains(QStringLiteral("Tray item")));
    }
}

TEST(SettingsPageTest, AScreenReadersToggleChangesTheSettingAsAClickDoes)
{
    PageRig t;
    t.defaults.set(platform::keys::tracksApps, false);
    auto page = t.page();
    // The accessibility toggle action flips a checkable button without a click.
    toggleTitled(*page, "Per-app stats")->toggle();
    QApplication::processEvents();
    EXPECT_TRUE(t.defaults.get(platform::keys::tracksApps));
}

TEST(SettingsPageTest, ASwitchSlidesItsKnobWithAQuickSpring)
{
    PageRig t;
    auto page = t.page();
    SettingsToggle* toggle = toggleTitled(*page, "Per-app stats");
    ASSERT_TRUE(toggle);
    MovingValue* knob = toggle->look()->knob();
    EXPECT_EQ(knob->value(), 1);  // shown on, with no move
    toggle->click();
    EXPECT_EQ(knob->target(), 0);
    EXPECT_EQ(knob->motion(), Motion::spring(0.18, 0.85));
    knob->pause();
    knob->setCurrentTime(knob->duration() / 6);
    EXPECT_GT(knob->value(), 0.05);
    EXPECT_LT(knob->value(), 0.95);
    knob->setCurrentTime(knob->duration());
    EXPECT_EQ(knob->value(), 0);
}

// A switch paints its own look but is a kit button named after its row, and its chime is that of
// leaving the value it has at the press, whether the last change was a click or not.
TEST(SettingsPageTest, ASwitchIsANamedKitButtonChimingTheValueItLeaves)
{
    PageRig t;
    auto page = t.page();
    SettingsToggle* toggle = toggleTitled(*page, "Per-app stats");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(toggle)->text(QAccessible::Name), u"Per-app stats"_qs);
    t.sounds.clear();
    toggle->click();
    toggle->toggle();  // as assistive technology's toggle action does, without a press
    toggle->click();
    toggle->click();
    EXPECT_EQ(t.sounds, (QList<Chime>{Chime::switchOff, Chime::switchOff, Chime::switchOn}));
}

TEST(SettingsPageTest, SoundsOffDimsTheRowsBelow)
{
    PageRig t;
    auto page = t.page();
    toggleTitled(*page, "Sounds")->click();
    QApplication::processEvents();
    for (const char* row : {"chime", "typing", "style", "level", "clicks"})
        EXPECT_FALSE(PageRig::find(*page, row)->isEnabled()) << row;
    // A dimmed switch neither switches nor sounds.
    t.sounds.clear();
    PageRig::find<QAbstractButton>(*page, "typing")->click();
    EXPECT_TRUE(t.defaults.get(platform::keys::typingSounds));

    toggleTitled(*page, "Sounds")->click();
    QApplication::processEvents();
    EXPECT_EQ(t.done.count("reveal"), 1);
    toggleTitled(*page, "Typing sounds")->click();
    QApplication::processEvents();
    EXPECT_TRUE(PageRig::find(*page, "chime")->isEnabled());
    EXPECT_FALSE(PageRig::find(*page, "style")->isEnabled());
    EXPECT_FALSE(PageRig::find(*page, "clicks")->isEnabled());
}

TEST(SettingsPageTest, ARevealedNookScrollsThere)
{
    PageRig t;
    HideAndSeek game{t.clock};
    t.services.game = &game;
    auto page = t.page();
    QScrollBar* bar = page->scroller()->verticalScrollBar();
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::keysMonth});
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::settingsAbout});
    QApplication::processEvents();
    // The scroll runs over 0.4 s; its end is where the page is headed.
    auto* scroll = page->findChild<QPropertyAnimation*>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->endValue().toInt(), std::clamp(PageRig::find(*page, "settingsAbout")->y() - 80, 0, bar->maximum()));
}

TEST(SettingsPageTest, AStoredChangeKeepsTheKeyboardWhereItIs)
{
    // A key the page does not show leaves every control as it is; one it shows builds its own part
    // again, the keyboard on the same row of it and the view where it was.
    struct Case {
        const char* what;
        std::function<void(platform::Defaults&)> change;
        bool sameControl;  // the focused control is the very one it was
        const char* checkedAfter;  // a switch that shows the new value, if any
    };
    const QList<Case> cases{
        {"heartbeat", [](platform::Defaults& d) { d.set(platform::keys::mascotLastSeen, QDateTime::currentDateTimeUtc());
                                                  d.set(platform::keys::fatigue, 0.4); }, true, nullptr},
        {"another part", [](platform::Defaults& d) { d.set(platform::keys::eyeReminders, true); }, true,
         "Eye breaks (20-20-20)"},
        {"its own part", [](platform::Defaults& d) { d.set(platform::keys::clickSounds, true); }, false,
         "Mouse clicks too"},
    };
    for (const Case& c : cases) {
        PageRig t;
        auto page = t.page();
        QWidget* focus = tabTo(*page, [](QWidget* w) { return titleOf(w) == u"Typing sounds"_qs; });
        ASSERT_TRUE(focus) << c.what;
        page->scroller()->ensureWidgetVisible(focus);
        QScrollBar* bar = page->scroller()->verticalScrollBar();
        const int scrolled = bar->value();
        ASSERT_GT(scrolled, 0);
        const QPoint onScreen = focus->mapTo(page.get(), QPoint());
        const QPointer<QWidget> before(focus);
        const QPointer<QWidget> top(PageRig::find(*page, "swatches"));

        c.change(t.defaults);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now) << c.what;
        EXPECT_EQ(titleOf(now), u"Typing sounds"_qs) << c.what;
        EXPECT_EQ(now == before.data(), c.sameControl) << c.what;
        EXPECT_TRUE(top) << c.what;  // the appearance part, which shows none of them, stays as it was
        EXPECT_EQ(bar->value(), scrolled) << c.what;
        EXPECT_EQ(now->mapTo(page.get(), QPoint()), onScreen) << c.what;
        if (c.checkedAfter) {
            EXPECT_TRUE(toggleTitled(*page, c.checkedAfter)->isChecked()) << c.what;
        }
        // The next Tab goes on from there.
        QTest::keyClick(now, Qt::Key_Tab);
        EXPECT_TRUE(page->isAncestorOf(QApplication::focusWidget())) << c.what;
    }
}

// Keyboard only, round the whole page under the window's ring: every stop shows the ring drawn round
// it, scrolled into view, and every button takes Space and Enter.
TEST(SettingsPageTest, TabGoesRoundThePageAndEveryStopShowsTheRingAndTakesSpaceAndEnter)
{
    PageRig t;
    // Inside a window with the card's insets round it, as the dashboard shows it; the window owns it.
    QWidget window;
    SettingsPage* page = t.page().release();
    window.resize(page->size() + QSize(44, 80));
    page->setParent(&window);
    page->move(22, 60);
    FocusRing ring(t.world.theme, &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const testsupport::KeyboardPass pass =
        testsupport::passRound(window, ring, t.world.theme.color(t.world.theme.palette().accent), "settings");
    EXPECT_GE(pass.buttons, 10);
}

// The language menus' buttons are stock push buttons the kit's style draws as its menu pill: the
// card's fill at rest, the track's while held down; each is named after the item it shows.
TEST(SettingsPageTest, TheLanguageMenusAreKitMenuPillsDarkeningWhileHeld)
{
    PageRig t;
    auto page = t.page();
    const Palette& palette = t.world.theme.palette();
    for (const char* name : {"interfaceLanguage", "mascotLanguage"}) {
        auto* button = qobject_cast<QPushButton*>(PageRig::find(*page, name));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(KitStyle::kindOf(button), KitStyle::Kind::menuPill) << name;
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << name;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty()) << name;
        // Inside the border, before the leading symbol.
        const QPoint inside(7, button->height() / 2);
        const auto fillAt = [&] { return button->grab().toImage().pixelColor(inside * button->devicePixelRatioF()); };
        EXPECT_EQ(fillAt().rgb(), t.world.theme.color(palette.card).rgb()) << name;
        button->setDown(true);
        EXPECT_EQ(fillAt().rgb(), t.world.theme.color(palette.track).rgb()) << name;
        button->setDown(false);
    }
}

TEST(SettingsPageTest, AnOpenMenuStaysOpenThroughAChange)
{
    PageRig t;
    auto page = t.page();
    QWidget* menuButton = tabTo(*page, [](QWidget* w) { return w->objectName() == u"mascotLanguage"_qs; });
    ASSERT_TRUE(menuButton);
    bool stayed = false, sounds = true;
    QTimer::singleShot(0, [&] {
        t.defaults.set(platform::keys::fatigue, 0.7);
        t.defaults.set(platform::keys::sounds, false);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        stayed = menu != nullptr;
        sounds = toggleTitled(*page, "Sounds")->isChecked();
        if (menu)
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(menuButton, Qt::Key_Space);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(sounds);  // the changed row shows the new value under the open menu
    EXPECT_EQ(QApplication::focusWidget(), menuButton);
}

TEST(SettingsPageTest, ALanguageSwitchKeepsThePlaceAndTheCard)
{
    PageRig t;
    SettingsPage::present(&t.modals, t.services);
    auto page = t.page();
    QWidget* focus = tabTo(*page, [](QWidget* w) { return titleOf(w) == u"Typing sounds"_qs; });
    ASSERT_TRUE(focus);
    page->scroller()->ensureWidgetVisible(focus);
    const int sectionTop = PageRig::find(*page, "settingsSound")->mapTo(page.get(), QPoint()).y();

    // As the interface menu sets it: the card keeps standing, titled anew.
    QWidget* menuButton = PageRig::find(*page, "interfaceLanguage");
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            if (action->text().contains(u"Deutsch"_qs))
                action->trigger();
        menu->close();
    });
    focus->setFocus(Qt::TabFocusReason);
    static_cast<QAbstractButton*>(menuButton)->click();
    QApplication::processEvents();
    ASSERT_TRUE(t.modals.modal());
    EXPECT_EQ(t.modals.modal()->title, QStringLiteral("Einstellungen"));
    EXPECT_EQ(PageRig::find(*page, "settingsSound")->mapTo(page.get(), QPoint()).y(), sectionTop);
    EXPECT_NE(page->scroller()->verticalScrollBar()->value(), 0);
    // The window's focus, which it has again once active (the offscreen platform does not give the
    // window back its activation as the menu closes).
    QWidget* now = page->focusWidget();
    ASSERT_TRUE(now && page->isAncestorOf(now));
    EXPECT_EQ(titleOf(now), t.translations.say(Phrase("Typing sounds"), Language::german, t.words));
}

TEST(SettingsPageTest, TheWarningComingAndGoingLeavesTheRowUnderThePointer)
{
    // Clicked twice at one place, a switch that brings the warning and takes it away again is the
    // same switch both times, wherever the page stood.
    for (const char* title : {"Per-app stats", "Launch at login"})
        for (const int scrolled : {0, 150}) {
            PageRig t;
            auto page = t.page();
            QScrollBar* bar = page->scroller()->verticalScrollBar();
            bar->setValue(scrolled);
            QWidget* viewport = page->scroller()->viewport();
            const SettingsToggle* row = toggleTitled(*page, title);
            ASSERT_TRUE(row);
            const QPoint at = row->mapTo(viewport, row->rect().center());
            const QPoint place = row->mapTo(viewport, QPoint());
            ASSERT_TRUE(viewport->rect().contains(at));
            const auto under = [&] {
                QWidget* hit = viewport->childAt(at);
                while (hit && !qobject_cast<SettingsToggle*>(hit))
                    hit = hit->parentWidget();
                return titleOf(hit);
            };
            for (const bool warns : {true, false}) {
                QTest::mouseClick(viewport->childAt(at), Qt::LeftButton, {},
                                  viewport->childAt(at)->mapFrom(viewport, at));
                QApplication::processEvents();
                EXPECT_EQ(PageRig::find(*page, "permissionWarning") != nullptr
                              && PageRig::find(*page, "permissionWarning")->isVisible(),
                          warns)
                    << title << " " << scrolled;
                EXPECT_EQ(under(), QString::fromUtf8(title)) << title << " " << scrolled << (warns ? " shown" : " hidden");
                EXPECT_EQ(toggleTitled(*page, title)->mapTo(viewport, QPoint()), place) << title << " " << scrolled;
            }
        }
}

TEST(SettingsPageTest, TheWholePageForTheGallery)
{
    // English, and the languages that run longest or in other scripts (Arabic right to left).
    for (const char* code : {"en", "de", "fr", "ru", "ar", "ja", "hi"})
        for (const bool dark : {false, true}) {
            PageRig t;
            t.world.setDark(dark);
            t.defaults.set(platform::keys::language, QString::fromLatin1(code));
            t.facts.hasPermission = false;
            t.defaults.set(platform::keys::tracksApps, false);
            t.window = SleepWindow{1420, 425, 6, std::nullopt};
            auto page = t.page();
            const QImage image = t.picture(*page);
            EXPECT_GT(image.height(), 1200);
            // Every control stays inside its row, the fixed-width name field too; right to left, a
            // control beside its text sits at the row's left.
            const bool rightToLeft = QString::fromLatin1(code) == u"ar"_qs;
            for (const SettingsRow* row : page->findChildren<SettingsRow*>()) {
                const QRect control = row->control()->geometry();
                EXPECT_TRUE(control.isEmpty() || row->rect().contains(control))
                    << code << ": " << row->control()->metaObject()->className();
                if (!control.isEmpty() && row->sideBySide(row->width())) {
                    EXPECT_EQ(control.right() < row->label()->geometry().left(), rightToLeft)
                        << code << ": " << row->control()->metaObject()->className();
                }
            }
            EXPECT_EQ(testsupport::cutLabels(*page), QStringList()) << code << (dark ? " dark" : " light");
            ASSERT_TRUE(image.save(PageRig::gallery(QStringLiteral("Settings-%1-%2.png")
                                                        .arg(QString::fromLatin1(code), dark ? "dark" : "light"))));
        }
}

} // namespace settingstest

namespace settingstest {
namespace {

QString hostLine(const SettingsPage& page)
{
    const QWidget* line = PageRig::find(page, QStringLiteral("badHost"));
    if (!line || !line->isVisibleTo(&page))
        return {};
    const QLabel* text = line->findChild<QLabel*>();
    return text ? text->text() : QStringLiteral("(no text)");
}

} // namespace

// A host written by hand that is no server address is said under You, naming the setting and the
// forms it takes; a usable host, or none, says nothing here (the social screens tell of a missing
// one). An edit while the page is up shows or takes away the line; one that changes nothing of it
// leaves the name field alone.
TEST(SettingsPageTest, AHostThatIsNoAddressIsToldUnderYou)
{
    const struct {
        const char* written;
        bool told;
    } cases[] = {
        {"", false},
        {"https://vantel.example.org", false},
        {"vantel.example.org/", false},
        {"vantel.example.org:8443", false},
        {"http://vantel.example.org", true},
        {"https://vantel.example.org/api", true},
        {"https://vantel.example.org?x=1", true},
        {"ana@vantel.example.org", true},
        {"my server", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        PageRig t;
        t.defaults.set(platform::keys::primaryHost, QString::fromUtf8(c.written));
        auto page = t.page();
        const QString line = hostLine(*page);
        EXPECT_EQ(!line.isEmpty(), c.told) << line.toStdString();
        if (c.told) {
            EXPECT_TRUE(line.startsWith(QStringLiteral("The server set as \"primaryHost\" in ~/.config/Vantel/defaults.json "
                                                       "isn't an address Vantel can use.")))
                << line.toStdString();
        }
    }

    PageRig t;
    t.defaults.set(platform::keys::primaryHost, QStringLiteral("https://vantel.example.org"));
    auto page = t.page();
    QPointer<QLineEdit> name(PageRig::find<QLineEdit>(*page, QStringLiteral("name")));
    ASSERT_TRUE(name);
    t.defaults.set(platform::keys::primaryHost, QStringLiteral("vantel.example.org/"));
    QApplication::processEvents();
    EXPECT_TRUE(name) << "a host changed for another usable one built the name field again";
    EXPECT_TRUE(hostLine(*page).isEmpty());

    t.defaults.set(platform::keys::primaryHost, QStringLiteral("http://vantel.example.org"));
    QApplication::processEvents();
    EXPECT_TRUE(hostLine(*page).contains(QStringLiteral("\"primaryHost\"")));
    name = PageRig::find<QLineEdit>(*page, QStringLiteral("name"));
    t.defaults.set(platform::keys::primaryHost, QStringLiteral("ftp://vantel.example.org"));
    QApplication::processEvents();
    EXPECT_TRUE(name) << "the same line again built the name field anew";
    t.defaults.set(platform::keys::primaryHost, QStringLiteral("https://vantel.example.org"));
    QApplication::processEvents();
    EXPECT_TRUE(hostLine(*page).isEmpty());
}

// The line under You in English, Arabic and Japanese, for the gallery: whole, the names in it read
// left to right in Arabic.
TEST(SettingsPageTest, TheLineForAHostThatIsNoAddressForTheGallery)
{
    for (const char* code : {"en", "ar", "ja"}) {
        SCOPED_TRACE(code);
        PageRig t;
        t.defaults.set(platform::keys::language, QString::fromLatin1(code));
        t.defaults.set(platform::keys::primaryHost, QStringLiteral("http://vantel.example.org"));
        auto page = t.page();
        const QString line = hostLine(*page);
        ASSERT_FALSE(line.isEmpty());
        EXPECT_TRUE(line.contains(QStringLiteral("\"primaryHost\""))) << line.toStdString();
        if (QString::fromLatin1(code) != u"en"_qs) {
            EXPECT_FALSE(line.contains(QStringLiteral("server"))) << "said in the language: " << line.toStdString();
        }
        EXPECT_EQ(testsupport::cutLabels(*page), QStringList());
        const QImage image = t.picture(*page);
        const QWidget* warning = PageRig::find(*page, QStringLiteral("badHost"));
        auto* text = warning->findChild<QLabel*>();
        ASSERT_TRUE(text);
        const QStringList painted = testsupport::paintedLines(*text);
        for (const char* name :
             {"\"primaryHost\"", "~/.config/Vantel/defaults.json", "https://host", "host:port"}) {
            EXPECT_TRUE(testsupport::readsLeftToRight(painted, QString::fromLatin1(name)))
                << name << " in: " << painted.join(u'|').toStdString();
        }
        QWidget* section = warning->parentWidget();
        while (section && !qobject_cast<SettingsSection*>(section))
            section = section->parentWidget();
        ASSERT_TRUE(section);
        const QRect shown(section->mapTo(page->scroller()->widget(), QPoint()), section->size());
        ASSERT_TRUE(image.copy(QRect(shown.topLeft() * 2, shown.size() * 2))
                        .save(PageRig::gallery(QStringLiteral("Settings-badhost-%1.png").arg(QString::fromLatin1(code)))));
    }
}

} // namespace settingstest
