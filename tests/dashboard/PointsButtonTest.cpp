// The header's points button: its figure, flame and dot, its hover card, and the card a click opens.
#include "ViewsRig.h"

#include "dashboard/DashboardView.h"
#include "dashboard/VantelButton.h"
#include "economy/Inventory.h"
#include "economy/WalletRecords.h"
#include "platform/DefaultsKey.h"
#include "support/ReadingOrder.h"
#include "support/TestEnvironment.h"
#include "ui/Coin.h"
#include "ui/HoverCard.h"
#include "ui/Transition.h"
#include "../ui/HoldMotion.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using namespace viewstest;

namespace {

struct PointsButtonTest : ViewsTest {
    DashboardServices withCard()
    {
        DashboardServices out = services();
        out.inventory = &inventory;
        out.yourMascot = DashboardServices::YourMascot{Phrase("Your Vantel"), [] { return new QWidget; }};
        return out;
    }
    void wallet(qint64 points)
    {
        Inventory::Wallet wallet;
        wallet.points = points;
        inventory.apply(wallet);
    }
};

TEST_F(PointsButtonTest, TheFigureTheFlameAndTheDot)
{
    DashboardView view(withCard(), DashboardTab::activity);
    auto* button = view.findChild<VantelButton*>(QStringLiteral("points"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->figure(), QStringLiteral("0"));
    EXPECT_FALSE(button->showsDot());  // not held by the server yet
    wallet(149);
    EXPECT_FALSE(button->showsDot());
    wallet(1234);
    EXPECT_EQ(button->figure(), QStringLiteral("1,234"));
    EXPECT_TRUE(button->showsDot());
    EXPECT_FALSE(button->showsFlame());

    // Typing fast: 4,000 presses in the hour so far.
    const qint64 at = clock.now().toMSecsSinceEpoch();
    std::vector<KeyMonitor::Press> presses(4000, KeyMonitor::Press{at, 0, 0, false});
    store.record(presses, clock.now());
    inventory.checkPace(store, clock.now());
    EXPECT_TRUE(button->showsFlame());

    for (const bool dark : {false, true}) {
        setDark(dark);
        const QImage image = snapshot(*button, button->sizeHint(), 2);
        save(image, dark ? QStringLiteral("points-button-dark") : QStringLiteral("points-button-light"));
    }
}

TEST_F(PointsButtonTest, HoverShowsTodaysPointsAndAClickOpensTheCard)
{
    wallet(499);
    DashboardView view(withCard(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    auto* button = view.findChild<VantelButton*>(QStringLiteral("points"));
    ASSERT_TRUE(button);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->tooltip());
    EXPECT_EQ(button->tooltip()->geometry().right(), button->mapTo(&view, QPoint(button->width(), 0)).x() - 1);
    for (const bool dark : {false, true}) {
        setDark(dark);
        QWidget holder;
        auto* card = new HoverCard(theme, new PointsTooltip({theme, texts, inventory, store, {}}), &holder);
        card->move(20, 20);
        const QImage image = snapshot(holder, card->sizeHint() + QSize(40, 40), 2);
        save(image, dark ? QStringLiteral("points-tooltip-dark") : QStringLiteral("points-tooltip-light"));
    }
    // The coin beside the balance is named with the counted amount, not a bare word.
    {
        PointsTooltip tooltip({theme, texts, inventory, store, {}});
        QStringList names;
        for (const QWidget* widget : tooltip.findChildren<QWidget*>())
            if (dynamic_cast<const Coin*>(widget))
                names << widget->accessibleName();
        EXPECT_EQ(names, QStringList{QStringLiteral("499\u00a0points")});
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->tooltip());

    button->click();
    ASSERT_TRUE(view.modals().modal());
    EXPECT_EQ(view.modals().modal()->title, QStringLiteral("Your Vantel"));
    EXPECT_EQ(view.modals().modal()->width, 1100);
    EXPECT_FALSE(view.modals().modal()->rebuildsItself);
}

// The hover card says what the points are now: it goes as a click opens the your-mascot card, is
// not there when the card closes, and follows a spin made while it shows. Rendered in English,
// German and Japanese before and after the spin.
TEST_F(PointsButtonTest, TheHoverCardGoesWithAClickAndFollowsThePoints)
{
    const auto coinNames = [](const QWidget* card) {
        QStringList names;
        for (const QWidget* widget : card->findChildren<QWidget*>())
            if (dynamic_cast<const Coin*>(widget))
                names << widget->accessibleName();
        return names;
    };
    const auto texts = [](const QWidget* card) {
        QStringList all;
        for (const QLabel* label : card->findChildren<QLabel*>())
            all << label->text();
        return all.join(u'|');
    };
    // The tables as written, whatever folder the test program runs from.
    qputenv("VANTEL_STRINGS", (testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")).toUtf8());
    const auto tables = qScopeGuard([] { qunsetenv("VANTEL_STRINGS"); });
    for (const char* code : {"en", "de", "ja"}) {
        SCOPED_TRACE(code);
        defaults.set(platform::keys::language, QString::fromLatin1(code));
        wallet(280);
        DashboardView view(withCard(), DashboardTab::activity);
        snapshot(view, QSize(1180, 880));
        auto* button = view.findChild<VantelButton*>(QStringLiteral("points"));
        ASSERT_TRUE(button);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
        ASSERT_TRUE(button->tooltip());
        const QString before = texts(button->tooltip());
        holdMotion(Transition::of(button->tooltip())->value(), 1);
        // The header's corner with the card hanging below the button, as the window shows it.
        const auto corner = [&] {
            const QRect card = button->tooltip()->geometry();
            const QRect area = card.united(QRect(button->mapTo(&view, QPoint()), button->size())).adjusted(-16, -12, 16, 16);
            const QImage whole = snapshot(view, QSize(1180, 880), 2);
            return whole.copy(QRect(area.topLeft() * 2, area.size() * 2));
        };
        save(corner(), QStringLiteral("points-card-280-%1").arg(QString::fromLatin1(code)));

        // A spin while the card shows: its figures follow, and the waiting spin is no longer told.
        wallet(130);
        ASSERT_TRUE(button->tooltip());
        EXPECT_EQ(coinNames(button->tooltip()).size(), 1);
        EXPECT_FALSE(coinNames(button->tooltip()).first().startsWith(QStringLiteral("280")));
        EXPECT_TRUE(coinNames(button->tooltip()).first().startsWith(QStringLiteral("130")));
        EXPECT_NE(texts(button->tooltip()), before);
        save(corner(), QStringLiteral("points-card-130-%1").arg(QString::fromLatin1(code)));

        // A click opens the your-mascot card, and the hover card goes from above it.
        QPointer<QWidget> shown = button->tooltip();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 18));
        ASSERT_TRUE(view.modals().modal());
        EXPECT_FALSE(button->tooltip());
        EXPECT_TRUE(testsupport::waitUntil([&] { return shown.isNull(); }, std::chrono::seconds(5)));
        // Closed again, with the points changed meanwhile: nothing of the old card is left.
        wallet(90);
        view.modals().dismiss();
        EXPECT_FALSE(button->tooltip());
        QCoreApplication::sendEvent(button, &enter);
        ASSERT_TRUE(button->tooltip());
        EXPECT_TRUE(coinNames(button->tooltip()).first().startsWith(QStringLiteral("90")));
    }
}

// Points are paid by a server: without one the hover card says where to set it, not when they come.
TEST_F(PointsButtonTest, WithoutAServerTheHoverCardSaysWhereToSetOne)
{
    const auto footnotes = [&] {
        PointsTooltip tooltip({theme, texts, inventory, store, {}});
        QStringList lines;
        for (const QLabel* label : tooltip.findChildren<QLabel*>())
            lines << label->text();
        return lines.join(u'\n');
    };
    defaults.set(platform::keys::primaryHost, QString());
    const QString without = footnotes();
    EXPECT_TRUE(without.contains(QStringLiteral("No Vantel server is set."))) << without.toStdString();
    EXPECT_FALSE(without.contains(QStringLiteral("every hour"))) << without.toStdString();
    QWidget holder;
    auto* card = new HoverCard(theme, new PointsTooltip({theme, texts, inventory, store, {}}), &holder);
    card->move(20, 20);
    save(snapshot(holder, card->sizeHint() + QSize(40, 40), 2), QStringLiteral("points-tooltip-noserver-light"));

    // A host written that is no address is told as such, naming the setting, as the card tells it.
    defaults.set(platform::keys::primaryHost, QStringLiteral("http://127.0.0.1:1"));
    const QString unusable = footnotes();
    EXPECT_TRUE(unusable.contains(QStringLiteral("The server set as \"primaryHost\""))) << unusable.toStdString();
    EXPECT_FALSE(unusable.contains(QStringLiteral("No Vantel server is set."))) << unusable.toStdString();

    // In Arabic the file and the forms in the line still read left to right.
    defaults.set(platform::keys::language, QStringLiteral("ar"));
    Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    const InterfaceText arabicTexts{defaults, tables, words};
    QWidget arabic;
    arabic.setLayoutDirection(arabicTexts.direction());  // as the dashboard it opens from
    auto* rtlCard =
        new HoverCard(theme, new PointsTooltip({theme, arabicTexts, inventory, store, {}}), &arabic);
    rtlCard->move(20, 20);
    save(snapshot(arabic, rtlCard->sizeHint() + QSize(40, 40), 2),
         QStringLiteral("points-tooltip-unusable-ar-light"));
    QLabel* foot = nullptr;
    for (QLabel* label : rtlCard->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("primaryHost")))
            foot = label;
    ASSERT_TRUE(foot);
    const QStringList painted = testsupport::paintedLines(*foot);
    for (const char* name : {"~/.config/Vantel/defaults.json", "https://host", "host:port"}) {
        EXPECT_TRUE(testsupport::readsLeftToRight(painted, QString::fromLatin1(name)))
            << name << " in: " << painted.join(u'|').toStdString();
    }
    defaults.remove(platform::keys::language);

    defaults.set(platform::keys::primaryHost, QStringLiteral("https://127.0.0.1:1"));
    const QString with = footnotes();
    EXPECT_TRUE(with.contains(QStringLiteral("Paid in every hour"))) << with.toStdString();
    EXPECT_FALSE(with.contains(QStringLiteral("No Vantel server"))) << with.toStdString();
}

TEST_F(PointsButtonTest, OnScreenTheFigureRollsTheFlameGrowsInAndTheCardFades)
{
    DashboardView view(withCard(), DashboardTab::activity);
    view.resize(1180, 880);
    view.show();
    auto* button = view.findChild<VantelButton*>(QStringLiteral("points"));
    ASSERT_TRUE(button);
    wallet(1234);
    EXPECT_EQ(button->roll()->text(), QStringLiteral("1,234"));
    EXPECT_EQ(button->roll()->roll()->motion(), TextRoll::motion());
    holdMotion(button->roll()->roll(), 0.3);

    const qint64 at = clock.now().toMSecsSinceEpoch();
    std::vector<KeyMonitor::Press> presses(4000, KeyMonitor::Press{at, 0, 0, false});
    store.record(presses, clock.now());
    inventory.checkPace(store, clock.now());
    EXPECT_EQ(button->flame()->target(), 1);
    EXPECT_EQ(button->flame()->motion(), VantelButton::flameMotion());
    holdMotion(button->flame(), 0.2);
    EXPECT_GT(button->flame()->value(), 0);
    EXPECT_LT(button->flame()->value(), 1);
    save(snapshot(*button, button->sizeHint(), 2), QStringLiteral("points-button-rolling"));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->tooltip());
    ASSERT_TRUE(Transition::of(button->tooltip()));
    EXPECT_EQ(Transition::of(button->tooltip())->value()->motion(), VantelButton::tooltipMotion());
    QPointer<QWidget> card = button->tooltip();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->tooltip());
    ASSERT_TRUE(card);  // fading out
    ASSERT_TRUE(Transition::of(card));
    EXPECT_EQ(Transition::of(card)->value()->target(), 0);
}

// The pill draws its own picture but is a kit button: Tab reaches it and a click leaves the focus
// where it was, the tap sounds as it goes down, and assistive technology reads the balance, shown
// or not and whatever the balance becomes.
TEST_F(PointsButtonTest, ThePillIsAKitButtonNamedAfterTheBalance)
{
    DashboardView view(withCard(), DashboardTab::activity);
    auto* button = view.findChild<VantelButton*>(QStringLiteral("points"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    wallet(1234);
    const auto name = [button] { return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name); };
    EXPECT_EQ(name(), QStringLiteral("1,234"));
    view.resize(1160, 760);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(name(), QStringLiteral("1,234"));
    wallet(12);
    EXPECT_EQ(name(), QStringLiteral("12"));

    sounds.clear();
    const QPoint middle(button->width() / 2, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    EXPECT_EQ(sounds, QList<Chime>{Chime::tap});
    QTest::mouseRelease(button, Qt::LeftButton, {}, middle);
    EXPECT_NE(QApplication::focusWidget(), button);
}

TEST_F(PointsButtonTest, ViewsBuiltAloneShowNoButton)
{
    DashboardView view(services(), DashboardTab::activity);
    EXPECT_FALSE(view.findChild<VantelButton*>());
}

} // namespace
