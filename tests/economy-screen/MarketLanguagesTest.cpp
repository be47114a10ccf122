// The market in the longer and the other-script languages on a 1366 x 768 screen: every shelf, its
// tiles and chips and the category bar, and the buy card in each of its states, read whole; the
// Arabic category bar runs right to left; the card a last-row tile opens stays on the screen.
#include "../ui/ThemeFixture.h"
#include "SpinRig.h"

#include "economy-screen/CollectionPanel.h"
#include "economy-screen/MarketViews.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/VantelScreen.h"
#include "text/Language.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"
#include "support/CutLabels.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"
#include "ui/ChipPicker.h"
#include "ui/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace {

// This program's screen is a laptop's, 1366 x 768, set before the application starts.
const bool laptopScreen = [] {
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + testsupport::TestEnvironment::sourceDir() +
                                QStringLiteral("/tests/economy-screen/Laptop1366.json"))
                                   .toUtf8());
    return true;
}();

struct LanguageRig : spinrig::SpinRig {
    Translations tables{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    CardServices services{theme, InterfaceText(defaults, tables, words), inventory, defaults, clock, random, {},
                          work.later(), {}};

    LanguageRig(const char* code, qint64 points) : SpinRig(points)
    {
        Fonts::registerAll();
        defaults.set(platform::keys::language, QString::fromLatin1(code));
        defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
        services.friends = &friends;
    }
    // As the window sets it.
    void direct(QWidget& widget) const { widget.setLayoutDirection(services.texts.direction()); }
    void save(const QImage& image, const QString& name)
    {
        ASSERT_TRUE(image.save(
            QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("Market-%1.png").arg(name))));
    }
};

const char* const languages[] = {"en", "de", "ja", "tr", "ar", "ru"};

// The texts painted on the market's own tiles and chips that do not show whole.
QStringList cutTitles(const QWidget& root)
{
    QStringList cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* tile = dynamic_cast<const ShelfTile*>(widget); tile && !tile->titleFits())
            cut << tile->tile().title;
        else if (const auto* item = dynamic_cast<const MarketItem*>(widget); item && !item->titleFits())
            cut << item->item().id();
        else if (const auto* play = dynamic_cast<const PlayButton*>(widget); play && !play->titleFits())
            cut << QString::number(int(play->act()));
    }
    return cut;
}

} // namespace

TEST(MarketLanguages, EveryShelfReadsWholeInEveryLanguage)
{
    for (const char* code : languages) {
        LanguageRig rig(code, 460);
        QSet<QString> owned = rig.inventory.owned();  // a few of each kind, so owned and locked views both show
        for (const char* id : {"move.flip", "move.hop", "move.stretchUp", "costume.beanie", "note.brb"})
            owned.insert(QString::fromLatin1(id));
        rig.inventory.setOwned(owned);
        CollectionPanel panel(rig.services);
        rig.direct(panel);
        panel.setFixedSize(330, 600);  // as the card holds it
        panel.show();
        for (const shelves::Shelf shelf : shelves::allShelves) {
            panel.setShelf(shelf);
            QCoreApplication::processEvents();
            const QImage image = renderWidget(panel, 2, QSize(330, 600), rig.theme.color(rig.theme.palette().card));
            const QString name = rig.services.texts.rendered(shelves::chip(shelf));
            EXPECT_EQ(testsupport::unreadable(panel) + cutTitles(panel), QStringList()) << code << ' ' << name.toStdString();
            rig.save(image, QStringLiteral("%1-shelf-%2").arg(QString::fromLatin1(code)).arg(int(shelf)));
        }
    }
}

TEST(MarketLanguages, TheBuyCardReadsWholeInEachStateInEveryLanguage)
{
    const Costume lamp = *std::find_if(Costume::allCases().begin(), Costume::allCases().end(),
                                       [](Costume c) { return c.slot() == Costume::Slot::lamp; });
    const QList<Collectible> items{MascotAct::flip, Costume::allCases()[0], lamp, MascotCharacter::gramps,
                                   Note(Note::brb), Entrance(Entrance::portal)};
    for (const char* code : languages) {
        // Short of the price: the shortfall, the balance and the wheel's offer.
        {
            LanguageRig rig(code, 5);
            BuyCard card(rig.services, Entrance(Entrance::puff), [] {});
            rig.direct(card);
            renderWidget(card, 1, card.sizeHint());
            EXPECT_EQ(testsupport::cutTexts(card), QStringList()) << code << " short";
        }
        // Ready, then bought with what puts it to use.
        LanguageRig rig(code, 100000);
        for (const Collectible& item : items) {
            rig.wallets.priceOf.insert(item.id(), 10);
            BuyCard card(rig.services, item, [] {});
            rig.direct(card);
            renderWidget(card, 1, card.sizeHint());
            EXPECT_EQ(testsupport::cutTexts(card), QStringList()) << code << ' ' << item.id().toStdString();
            ASSERT_TRUE(card.buyButton());
            card.buyButton()->click();
            ASSERT_TRUE(testsupport::waitUntil([&] { return card.model().bought(); }));
            const QImage image = renderWidget(card, 2, card.sizeHint(), rig.theme.color(rig.theme.palette().card));
            EXPECT_EQ(testsupport::cutTexts(card), QStringList()) << code << ' ' << item.id().toStdString() << " bought";
            if (item.kind() == Collectible::Kind::entrance)
                rig.save(image, QStringLiteral("%1-buy-bought").arg(QString::fromLatin1(code)));
        }
    }
}

// The Arabic bar: its five labels apart, the first at the right, each whole, the selected one too.
TEST(MarketLanguages, TheArabicCategoryBarRunsRightToLeftWithEveryLabelWholeAndApart)
{
    LanguageRig rig("ar", 460);
    CollectionPanel panel(rig.services);
    rig.direct(panel);
    panel.setFixedSize(330, 600);
    ChipPicker* bar = panel.picker();
    for (const shelves::Shelf shelf : shelves::allShelves) {
        panel.setShelf(shelf);
        const QImage image = renderWidget(panel, 2, QSize(330, 600), rig.theme.color(rig.theme.palette().card));
        EXPECT_TRUE(panel.rect().contains(QRect(bar->mapTo(&panel, QPoint()), bar->size())));
        for (int i = 0; i < 5; ++i) {
            QAbstractButton* chip = bar->chip(i);
            EXPECT_TRUE(bar->rect().contains(chip->geometry())) << i;
            EXPECT_GE(chip->width(), chip->minimumSizeHint().width()) << i;
            if (i > 0) {
                // The one before stands wholly to the right of this one.
                EXPECT_GE(bar->chip(i - 1)->geometry().left(), chip->geometry().right() + 1) << i;
            }
        }
        EXPECT_TRUE(bar->fits()) << bar->labels().join(u' ').toStdString();
        EXPECT_TRUE(bar->isSelected(int(shelf)));
        rig.save(image, QStringLiteral("ar-bar-%1").arg(int(shelf)));
    }
}

// The card a tile on the market's last row in sight opens, with the card of the market standing in
// the middle of the screen: above the tile, its Buy button on the screen.
TEST(MarketLanguages, TheBuyCardFromTheLastRowStaysOnTheScreenInEveryLanguage)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(room.size(), QSize(1366, 768));
    for (const char* code : {"en", "de", "ja", "tr", "ar"}) {
        LanguageRig rig(code, 100000);
        VantelScreen screen(rig.services);
        rig.direct(screen);
        CollectionPanel& panel = *screen.collection();
        panel.setShelf(shelves::Shelf::wear);
        const QSize size(int(VantelScreen::width), 600);
        screen.setGeometry(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size));
        screen.show();
        QCoreApplication::processEvents();
        const QRect seen(panel.mapToGlobal(QPoint()), panel.size());
        ShelfTile* lowest = nullptr;
        QRect lowestAt;
        for (QWidget* widget : panel.content()->findChildren<QWidget*>()) {
            auto* tile = dynamic_cast<ShelfTile*>(widget);
            const QRect at = tile ? QRect(tile->mapToGlobal(QPoint()), tile->size()) : QRect();
            if (tile && tile->tile().market && seen.contains(at) && (!lowest || at.top() > lowestAt.top())) {
                lowest = tile;
                lowestAt = at;
            }
        }
        ASSERT_TRUE(lowest) << code;
        lowest->click();
        Popover* popover = lowest->popover();
        ASSERT_TRUE(popover) << code;
        const QRect card(popover->pos(), popover->size());
        EXPECT_TRUE(room.contains(card)) << code << ' ' << card.y() << '+' << card.height();
        EXPECT_EQ(popover->edge(), Popover::Edge::top) << code;
        auto* buy = dynamic_cast<BuyCard*>(popover->content());
        ASSERT_TRUE(buy && buy->buyButton()) << code;
        const QRect button(buy->buyButton()->mapToGlobal(QPoint()), buy->buyButton()->size());
        EXPECT_TRUE(room.contains(button)) << code;
        EXPECT_EQ(testsupport::cutTexts(*buy), QStringList()) << code;

        // The screen as the user sees it: the card of the market and the buy card over it.
        QImage picture(room.size() * 2, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(2);
        picture.fill(QColor(0x5a, 0x6e, 0x8c));  // a desktop
        screen.render(&picture, screen.pos() - room.topLeft(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        popover->render(&picture, card.topLeft() - room.topLeft(), QRegion(), QWidget::DrawChildren);
        rig.save(picture, QStringLiteral("%1-buy-card-last-row-1366x768").arg(QString::fromLatin1(code)));
        popover->close();
    }
}

// The your-mascot card in a window of the least size the dashboard allows, and of half a 1920
// screen at 200 %: held to the window, its close button on it, its three columns reflowed so that
// none runs past the card, and every line on them whole, in every language.
TEST(MarketLanguages, TheYourMascotCardInASmallWindowReadsWholeInEveryLanguage)
{
    for (const Language language : Language::allCases()) {
        const QByteArray code = language.rawValue().toLatin1();
        for (const QSize size : {QSize(800, 520), QSize(960, 540)}) {
            LanguageRig rig(code.constData(), 460);
            QWidget window;
            rig.direct(window);
            window.resize(size);
            ModalPresenter presenter(rig.clock);
            auto* host = new ModalHost(presenter, rig.theme, {}, rig.defaults, rig.tables, rig.words, &window);
            VantelScreen* screen = nullptr;
            presenter.setModal(ModalPresenter::Modal{rig.services.texts.rendered(VantelScreen::title()), VantelScreen::width,
                                                     [&] { return screen = new VantelScreen(rig.services); }, false, {}});
            window.show();
            EXPECT_TRUE(testsupport::waitUntil([&] { return host->isSettled(); }));
            ModalCard* card = host->card();
            ASSERT_TRUE(card && screen) << code.constData();
            const std::string at = code.toStdString() + ' ' + std::to_string(size.width());
            EXPECT_TRUE(window.rect().contains(card->geometry())) << at;
            EXPECT_TRUE(window.rect().contains(QRect(card->closeButton()->mapTo(&window, QPoint()), card->closeButton()->size())))
                << at;
            EXPECT_TRUE(screen->isStacked()) << at;
            EXPECT_LE(screen->mapTo(card, QPoint(screen->QWidget::width(), 0)).x(), card->width()) << at;
            EXPECT_EQ(testsupport::cutLabels(*screen), QStringList()) << at;
            if (size.width() == 960 && (code == "ru" || code == "ar" || code == "en"))
                rig.save(window.grab().toImage(), QStringLiteral("your-mascot-960x540-%1").arg(QString::fromLatin1(code)));
        }
    }
}

// The shelf bar in every language: each label whole and apart, none squeezed out of its padding; a
// bar too long for the panel scrolls, and reaching a chip from the keyboard brings it into sight.
TEST(MarketLanguages, TheShelfBarKeepsItsChipsApartInEveryLanguage)
{
    for (const Language language : Language::allCases()) {
        const QByteArray code = language.rawValue().toLatin1();
        LanguageRig rig(code.constData(), 460);
        CollectionPanel panel(rig.services);
        rig.direct(panel);
        panel.setFixedSize(CollectionPanel::panelWidth, 600);
        panel.show();
        QCoreApplication::processEvents();
        ChipPicker* bar = panel.picker();
        EXPECT_EQ(testsupport::crowdedPickers(panel), QStringList()) << code.constData();
        EXPECT_TRUE(bar->fits()) << code.constData();
        for (int i = 1; i < 5; ++i) {
            const QRect before = bar->chip(i - 1)->geometry(), chip = bar->chip(i)->geometry();
            EXPECT_FALSE(before.intersects(chip)) << code.constData() << ' ' << i;
        }
        if (QScrollArea* scroller = panel.shelfBar()) {
            // Wider than the panel: the last chip is brought into sight when the keyboard reaches it.
            bar->chip(4)->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QRect last(bar->chip(4)->mapTo(scroller->viewport(), QPoint()), bar->chip(4)->size());
            EXPECT_TRUE(scroller->viewport()->rect().contains(last)) << code.constData();
        } else if (!scroller) {
            EXPECT_TRUE(panel.rect().contains(QRect(bar->mapTo(&panel, QPoint()), bar->size()))) << code.constData();
        }
        if (code == "ru" || code == "de")
            rig.save(renderWidget(panel, 2, panel.size(), rig.theme.color(rig.theme.palette().card)),
                     QStringLiteral("%1-shelf-bar").arg(QString::fromLatin1(code)));
    }
}

// The spin counter with many spins ready, in every language: its line under the bar wraps onto a
// second line where it must, and the view asks for the height it takes.
TEST(MarketLanguages, TheSpinCounterLineWrapsWholeInEveryLanguage)
{
    for (const Language language : Language::allCases()) {
        const QByteArray code = language.rawValue().toLatin1();
        LanguageRig rig(code.constData(), 11 * Inventory::spinPrice + Inventory::spinPrice - 125);
        NextSpinView counter(rig.services);
        rig.direct(counter);
        const int height = counter.heightForWidth(300);
        const QImage image = renderWidget(counter, 2, QSize(300, height), rig.theme.color(rig.theme.palette().card));
        EXPECT_EQ(testsupport::cutLabels(counter), QStringList()) << code.constData();
        if (code == "ru") {
            EXPECT_GT(height, counter.heightForWidth(2000)) << "the Russian line takes two lines at 300";
            rig.save(image, QStringLiteral("ru-spin-counter"));
        }
    }
}

// The scrolling shelf bar from the keyboard, left to right and mirrored: the arrow towards the
// reading's end reaches the next chip, the other the one before, never past the ends, and the chip
// reached comes into sight; a mirrored bar opens on its first chip, at the right.
TEST(MarketLanguages, TheArrowsWalkTheScrollingShelfBarInTheReadingsDirection)
{
    int scrolling = 0;
    for (const Language language : Language::allCases()) {
        const QByteArray code = language.rawValue().toLatin1();
        LanguageRig rig(code.constData(), 460);
        CollectionPanel panel(rig.services);
        rig.direct(panel);
        panel.setFixedSize(CollectionPanel::panelWidth, 600);
        panel.show();
        QCoreApplication::processEvents();
        QScrollArea* scroller = panel.shelfBar();
        if (!scroller)
            continue;
        ++scrolling;
        ChipPicker* bar = panel.picker();
        const bool mirrored = panel.layoutDirection() == Qt::RightToLeft;
        const auto inSight = [&](int i) {
            const QRect chip(bar->chip(i)->mapTo(scroller->viewport(), QPoint()), bar->chip(i)->size());
            return scroller->viewport()->rect().contains(chip);
        };
        EXPECT_TRUE(inSight(0)) << code.constData();
        bar->chip(0)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const Qt::Key onward = mirrored ? Qt::Key_Left : Qt::Key_Right, back = mirrored ? Qt::Key_Right : Qt::Key_Left;
        for (const auto& [key, expected] : std::initializer_list<std::pair<Qt::Key, int>>{
                 {onward, 1}, {onward, 2}, {onward, 3}, {onward, 4}, {onward, 4}, {back, 3}, {back, 2}, {back, 1}, {back, 0}, {back, 0}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), bar->chip(expected)) << code.constData() << " to " << expected;
            EXPECT_TRUE(inSight(expected)) << code.constData() << " chip " << expected;
        }
        // The arrows move the keyboard, not the choice: the shelf changes with Space.
        EXPECT_TRUE(bar->isSelected(int(panel.shelf())));
        if (mirrored)
            rig.save(renderWidget(panel, 2, panel.size(), rig.theme.color(rig.theme.palette().card)),
                     QStringLiteral("%1-shelf-bar-keyboard").arg(QString::fromLatin1(code)));
    }
    EXPECT_GT(scrolling, 0);
}
