// The your-mascot card offscreen, on a wallet held by the test server: what its views show and do,
// and renders of its states, light and dark, into the gallery.
#include "../ui/ThemeFixture.h"
#include "SpinRig.h"

#include "economy-screen/BurstLight.h"
#include "economy-screen/BurstLook.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/PrizeReveal.h"
#include "economy-screen/VantelScreen.h"
#include "economy-screen/WheelDrawing.h"
#include "economy-screen/WheelStage.h"
#include "economy-screen/WheelViews.h"
#include "support/CutLabels.h"
#include "support/ImageDifference.h"
#include "support/ProcessTicks.h"
#include "support/RegionArea.h"
#include "support/RenderWaits.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"
#include "ui/FocusRing.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"
#include "support/WaitUntil.h"
#include "ui/NoServerLine.h"
#include "ui/PlainText.h"
#include "ui/Transition.h"
#include "../ui/HoldMotion.h"

#include <QAccessible>
#include <QBackingStore>
#include <QDir>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

namespace {

using spinrig::SpinRig;

// The card over a wallet on the test server, with a theme on the same defaults.
// Ends a move at once, and lets what waits for its end (an effect taken off, a view deleted) happen.
void finish(MovingValue* value)
{
    if (value->state() == QAbstractAnimation::Stopped)
        value->start();
    value->setCurrentTime(value->duration());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct CardRig : SpinRig {
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    CardServices services{theme, InterfaceText(defaults, translations, words), inventory, defaults, clock, random, {},
                          work.later(), {}};
    std::unique_ptr<VantelScreen> screen;

    explicit CardRig(qint64 points, qint64 sinceEpic = 0, bool dark = false) : SpinRig(points, sinceEpic)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        screen = std::make_unique<VantelScreen>(services);
    }
    WheelStage& stage() { return *screen->wheel(); }
    // On screen, where changes move rather than jump.
    void show()
    {
        screen->resize(1040, 600);
        screen->show();
        QCoreApplication::processEvents();
    }
    void spin()
    {
        const double before = stage().model().rotation();
        stage().model().spin();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return stage().model().rotation() != before || !stage().model().spinning(); }));
    }
    // Spins, and waits out the turn until the prize's card shows.
    PrizeReveal* spinToReveal()
    {
        spin();
        work.advance(3.7);
        return stage().reveal();
    }
    QImage render()
    {
        return renderWidget(*screen, 2, QSize(1040, 600), theme.color(theme.palette().card));
    }
    void save(const QImage& image, const QString& name)
    {
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(QStringLiteral("VantelScreen-%1-%2.png")
                                               .arg(name, theme.shade() == Shade::dark ? QStringLiteral("dark")
                                                                                        : QStringLiteral("light")));
        ASSERT_TRUE(image.save(file));
    }
};

// The regions a widget's paint events cover, in order.
class PaintedRegions : public QObject {
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST(CardView, IdleTheWheelShowsTheRegularLayoutAndTheSpinButtonIsReady)
{
    for (const bool dark : {false, true}) {
        CardRig rig(460, 0, dark);
        const QImage image = rig.render();
        EXPECT_EQ(rig.stage().spinButton()->shownText(), QStringLiteral("Spin"));
        EXPECT_TRUE(rig.stage().spinButton()->isEnabled());
        EXPECT_FALSE(rig.stage().burst());
        EXPECT_FALSE(rig.stage().reveal());
        rig.save(image, QStringLiteral("idle"));
    }
}

// The spin button is laid down from a picture of its look: through a spin and a change of
// appearance it shows what a button made afresh in the same state shows.
TEST(CardView, TheSpinButtonsKeptLookFollowsItsState)
{
    CardRig rig(5000);
    rig.wallets.prizes = {QStringLiteral("costume.beanie")};
    SpinButton& button = *rig.stage().spinButton();
    button.resize(button.sizeHint());
    const auto same = [&](const char* state) {
        SpinButton made(rig.services, rig.stage().model());
        made.resize(button.size());
        made.refresh();
        button.refresh();
        for (const qreal ratio : {1.0, 2.0})
            EXPECT_EQ(renderWidget(button, ratio), renderWidget(made, ratio)) << state << " at " << ratio;
    };
    same("ready");
    rig.spin();
    ASSERT_TRUE(rig.stage().model().spinning());
    same("spinning");
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    same("spinning, dark");
}

TEST(CardView, TheKeptLooksOfTheViewsUnderABurstFollowTheirState)
{
    CardRig rig(5000);
    rig.wallets.prizes = {QStringLiteral("costume.beanie")};
    GameSwitch flip(rig.services, rig.stage().model());
    PointsBadge badge(rig.services, true);
    EpicMeterView meter(rig.services);
    NextSpinView counter(rig.services);
    MascotStage stage(rig.services, false);
    // Each view, drawn again over its kept look, shows what one made now shows; so does each of the
    // stage's round buttons.
    const auto same = [&](const char* state) {
        GameSwitch madeSwitch(rig.services, rig.stage().model());
        PointsBadge madeBadge(rig.services, true);
        EpicMeterView madeMeter(rig.services);
        NextSpinView madeCounter(rig.services);
        MascotStage madeStage(rig.services, false);
        std::vector<std::tuple<QString, QWidget*, QWidget*>> views = {{QStringLiteral("the switch"), &flip, &madeSwitch},
                                                                      {QStringLiteral("the badge"), &badge, &madeBadge},
                                                                      {QStringLiteral("the meter"), &meter, &madeMeter},
                                                                      {QStringLiteral("the counter"), &counter, &madeCounter}};
        for (const char* slot : {"who", "head", "eyes", "face", "neck", "lamp"}) {
            const QString name = QString::fromLatin1(slot);
            views.emplace_back(name, stage.findChild<QAbstractButton*>(name), madeStage.findChild<QAbstractButton*>(name));
        }
        for (const auto& [name, kept, made] : views) {
            ASSERT_TRUE(kept && made) << name.toStdString();
            const QSize size = kept->sizeHint().isValid() ? kept->sizeHint() : kept->size();  // a button's is fixed
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_EQ(renderWidget(*kept, ratio, size), renderWidget(*made, ratio, size))
                    << state << ", " << name.toStdString() << " at " << ratio;
        }
    };
    same("at first");
    rig.stage().model().setKind(WheelStageModel::Kind::toss);
    same("on darts");
    rig.stage().model().setKind(WheelStageModel::Kind::items);
    rig.spin();
    rig.work.advance(3.7);
    ASSERT_LT(rig.inventory.points(), 5000);
    same("after a spin");
    rig.inventory.wear(Costume::beanie, Costume(Costume::beanie).slot());
    same("wearing the prize");
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    same("dark");

    // The half held down sinks, and comes back up when let go.
    const QImage up = renderWidget(flip, 2, flip.sizeHint());
    const QPointF middle = flip.half(0).center();
    sendMouse(flip, QEvent::MouseButtonPress, middle, true);
    EXPECT_NE(renderWidget(flip, 2, flip.sizeHint()), up);
    sendMouse(flip, QEvent::MouseButtonRelease, middle, false);
    EXPECT_EQ(renderWidget(flip, 2, flip.sizeHint()), up);
}

TEST(CardView, MidTurnThenTheRevealOfEachRarityWithItsBurst)
{
    const QStringList prizes{QStringLiteral("costume.beanie"), QStringLiteral("costume.sunglasses"), QStringLiteral("costume.cape"),
                             QStringLiteral("costume.halo")};
    for (const bool dark : {false, true}) {
        CardRig rig(5000, 0, dark);
        rig.wallets.prizes = prizes;
        for (const QString& id : prizes) {
            rig.spin();
            ASSERT_TRUE(rig.stage().model().spinning());
            if (id == prizes.first()) {
                rig.clock.advance(std::chrono::milliseconds(900));
                EXPECT_EQ(rig.stage().spinButton()->shownText(), QStringLiteral("Spinning…"));
                EXPECT_LT(rig.stage().wheel()->shownRotation(), rig.stage().model().rotation());
                rig.save(rig.render(), QStringLiteral("midturn"));
                rig.work.advance(2.8);
            } else {
                rig.work.advance(3.7);
            }
            ASSERT_TRUE(rig.stage().reveal());
            ASSERT_TRUE(rig.stage().burst());
            const Rarity rarity = Collectible::find(id)->rarity();
            EXPECT_EQ(rig.stage().burst()->rarity(), rarity);
            rig.clock.advance(std::chrono::milliseconds(450));  // the burst in full swing
            rig.save(rig.render(), QStringLiteral("reveal-") + rarity::rawName(rarity));
            rig.stage().reveal()->act(prizereveal::Action::close);
            EXPECT_FALSE(rig.stage().reveal());
            EXPECT_FALSE(rig.stage().burst());
        }
    }
}

// The card on a sheet with room around it, as the dashboard shows it.
struct OnASheet {
    CardRig& rig;
    QWidget sheet;
    explicit OnASheet(CardRig& card) : rig(card)
    {
        sheet.resize(1200, 900);
        rig.screen->setParent(&sheet);
        rig.screen->setGeometry(80, 150, 1040, 600);
        sheet.show();
        renderWidget(sheet, 2, sheet.size());  // lays the card out
    }
    ~OnASheet()
    {
        if (rig.screen)
            rig.screen->setParent(nullptr);
    }
};

TEST(CardView, TheLegendaryBurstSpreadsOverTheSheetAndTheFooterKeepsItsRoom)
{
    for (const bool dark : {false, true}) {
        CardRig rig(5000, 0, dark);
        rig.wallets.prizes = {QStringLiteral("costume.halo")};
        OnASheet on(rig);
        QWidget& sheet = on.sheet;
        VantelScreen& screen = *rig.screen;
        WheelStage& stage = rig.stage();
        // The play area is 370 tall; the wheel's pointer reaches into the gap above it, and the
        // footer's last line stays whole on the card.
        EXPECT_EQ(stage.playArea()->height(), WheelStage::playHeight);
        EXPECT_EQ(stage.wheel()->geometry().bottom(), stage.playArea()->geometry().bottom());
        const int footerEnd = stage.meter()->mapTo(&screen, QPoint(0, stage.meter()->height())).y();
        EXPECT_LE(footerEnd, screen.height());
        const QRectF ink = inkBounds(renderWidget(*stage.meter(), 2));
        EXPECT_LT(stage.meter()->mapTo(&screen, QPoint()).y() + ink.bottom(), screen.height() - 2);

        rig.spinToReveal();
        ASSERT_TRUE(stage.burst());
        ASSERT_TRUE(stage.spill());
        EXPECT_EQ(stage.burst()->rarity(), Rarity::legendary);
        // One frame of 780 × 720 around the play area's middle: the stage's own part and the rest,
        // on the sheet, outside the stage alone.
        PrizeBurst& spill = *stage.spill();
        EXPECT_EQ(spill.parentWidget(), &sheet);
        EXPECT_EQ(spill.size(), QSize(780, 720));
        EXPECT_EQ(spill.geometry().topLeft(), stage.mapTo(&sheet, stage.burstFrame().topLeft()));
        EXPECT_EQ(stage.burstFrame().center(), stage.playArea()->geometry().center());
        const QRect stageOnSpill(spill.mapFrom(&sheet, stage.mapTo(&sheet, QPoint())), stage.size());
        EXPECT_FALSE(spill.mask().intersects(stageOnSpill));
        EXPECT_TRUE(spill.mask().contains(stageOnSpill.topLeft() - QPoint(10, 0)));
        EXPECT_TRUE(spill.testAttribute(Qt::WA_TransparentForMouseEvents));
        // The sheet follows a move of the card.
        screen.move(60, 150);
        EXPECT_EQ(spill.geometry().topLeft(), stage.mapTo(&sheet, stage.burstFrame().topLeft()));

        rig.clock.advance(std::chrono::milliseconds(450));  // the burst in full swing
        // Both halves fully in, the card too, so that only the twin differs between the pictures.
        holdMotion(stage.burst()->fade(), 1);
        holdMotion(spill.fade(), 1);
        if (Transition* in = Transition::of(stage.reveal()))
            finish(in->value());
        const QColor card = rig.theme.color(rig.theme.palette().card);
        const QImage spread = renderWidget(sheet, 2, sheet.size(), card);
        spill.hide();
        const QImage cut = renderWidget(sheet, 2, sheet.size(), card);
        spill.show();
        // Beside the stage the light and the confetti go on; on the stage the twin adds nothing.
        const QRect stageOnSheet(stage.mapTo(&sheet, QPoint()), stage.size());
        const auto changed = [&](const QRect& area) {
            qint64 count = 0;
            for (int y = area.top() * 2; y < area.bottom() * 2; ++y)
                for (int x = area.left() * 2; x < area.right() * 2; ++x)
                    count += spread.pixel(x, y) != cut.pixel(x, y);
            return double(count) / (4.0 * area.width() * area.height());
        };
        const QRect play(stage.playArea()->mapTo(&sheet, QPoint()), stage.playArea()->size());
        EXPECT_GT(changed(QRect(stageOnSheet.left() - 100, play.top(), 100, play.height())), 0.3);
        EXPECT_GT(changed(QRect(stageOnSheet.right() + 1, play.top(), 100, play.height())), 0.3);
        EXPECT_GT(changed(QRect(play.left(), stageOnSheet.top() - 60, play.width(), 60)), 0.1);
        // (What animates on its own timers between the two pictures may differ in a few pixels.)
        EXPECT_LT(changed(stageOnSheet.adjusted(1, 1, -1, -1)), 0.005);
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(QStringLiteral("VantelScreen-burst-legendary-sheet-%1.png")
                                               .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        EXPECT_TRUE(spread.save(file));

        // The card put away takes the twin with it; gone, it leaves nothing on the sheet.
        screen.hide();
        EXPECT_TRUE(spill.isHidden());
        screen.show();
        EXPECT_FALSE(spill.isHidden());
        const QPointer<PrizeBurst> twin = &spill;
        rig.screen.reset();
        EXPECT_FALSE(twin);
    }
}

// A burst without rays has nothing left to show once it stands still: it and its twin on the sheet
// hide, and stay hidden as the card comes and goes, rather than be painted empty under every frame
// of the mascot beside the wheel. Rays stand on after the burst's time.
TEST(CardView, ABurstThatSettlesBareHidesWithItsTwin)
{
    for (const auto& [prize, bare] : {std::pair{"costume.beanie", true}, std::pair{"costume.sunglasses", false}}) {
        CardRig rig(5000);
        rig.wallets.prizes = {QString::fromLatin1(prize)};
        OnASheet on(rig);
        rig.spinToReveal();
        const QPointer<PrizeBurst> burst = rig.stage().burst(), spill = rig.stage().spill();
        ASSERT_TRUE(burst && spill) << prize;
        EXPECT_EQ(burst::settlesBare(burst->rarity()), bare);
        EXPECT_TRUE(burst->isVisible() && spill->isVisible());
        rig.clock.advance(std::chrono::milliseconds(2900));
        testsupport::waitUntil([&] { return burst->isHidden(); }, std::chrono::milliseconds(100));
        EXPECT_TRUE(burst->isVisible() && spill->isVisible()) << prize << " before its time is up";
        rig.clock.advance(std::chrono::milliseconds(200));
        EXPECT_EQ(testsupport::waitUntil([&] { return burst->isHidden() && spill->isHidden(); },
                                         std::chrono::milliseconds(bare ? 2000 : 150)),
                  bare)
            << prize;
        rig.screen->hide();
        rig.screen->show();
        EXPECT_EQ(spill->isHidden(), bare) << prize;
        EXPECT_EQ(burst->isHidden(), bare) << prize;
        // Closed, the prize takes its burst along as before.
        rig.stage().reveal()->act(prizereveal::Action::close);
        EXPECT_FALSE(rig.stage().burst());
        if (bare) {
            EXPECT_FALSE(burst);
        }
    }
}

TEST(CardView, TheSureEpicWheelAndDarts)
{
    for (const bool dark : {false, true}) {
        CardRig rig(5000, 9, dark);
        EXPECT_TRUE(rig.stage().model().special());
        EXPECT_EQ(rig.stage().spinButton()->shownText(), QStringLiteral("Epic spin"));
        rig.save(rig.render(), QStringLiteral("sure-epic"));
        rig.stage().model().setKind(WheelStageModel::Kind::toss);
        EXPECT_FALSE(rig.stage().spinButton()->isVisible());
        rig.save(rig.render(), QStringLiteral("darts"));
    }
}

TEST(CardView, ThePointsBadgeWordsItsBalanceInTheLanguage)
{
    // Badges of a few balances in the languages whose word changes with the count, one under the
    // other; the word must agree with the number beside it.
    const struct {
        const char* language;
        qint64 points;
        const char* word;
    } cases[] = {{"ru", 21, "очко"}, {"ru", 2, "очка"}, {"ru", 5, "очков"}, {"ar", 5, "نقاط"},
                 {"ar", 11, "نقطة"},  {"de", 1, "Punkt"}, {"en", 5, "points"}, {"en", 1, "point"}, {"ja", 21, "ポイント"}};
    QList<QImage> rows;
    for (const auto& c : cases) {
        CardRig rig(c.points);
        Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
        const CardServices services{rig.theme, InterfaceText(rig.defaults, tables, rig.words), rig.inventory,
                                    rig.defaults, rig.clock, rig.random, {}, rig.work.later(), {}};
        rig.defaults.set(platform::keys::language, QString::fromLatin1(c.language));
        PointsBadge badge(services, true);
        EXPECT_EQ(badge.balance().after, QString::fromUtf8(c.word)) << c.language << ' ' << c.points;
        EXPECT_EQ(badge.balance().figure, QString::number(c.points)) << c.language;
        PointsBadge bare(services, false);
        EXPECT_LT(bare.sizeHint().width(), badge.sizeHint().width()) << c.language;
        rows.append(renderWidget(badge, 2, {}, rig.theme.color(rig.theme.palette().card)));
    }
    int width = 0;
    int height = 0;
    for (const QImage& row : rows) {
        width = std::max(width, row.width());
        height += row.height();
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(2);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& row : rows) {
        painter.drawImage(QPointF(0, y / 2.0), row);
        y += row.height();
    }
    painter.end();
    EXPECT_TRUE(sheet.save(QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("PointsBadge-languages.png"))));
}

TEST(CardView, TheCardReadsWholeInTheLongerAndTheOtherScriptLanguages)
{
    for (const char* code : {"de", "fr", "ru", "ar", "ja", "hi"}) {
        CardRig rig(460);
        Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
        const CardServices services{rig.theme, InterfaceText(rig.defaults, tables, rig.words), rig.inventory,
                                    rig.defaults, rig.clock, rig.random, {}, rig.work.later(), {}};
        rig.defaults.set(platform::keys::language, QString::fromLatin1(code));
        VantelScreen screen(services);
        const QImage image = renderWidget(screen, 2, QSize(1040, 600), rig.theme.color(rig.theme.palette().card));
        EXPECT_EQ(testsupport::cutLabels(screen), QStringList()) << code;
        rig.save(image, QStringLiteral("lang-%1").arg(QString::fromLatin1(code)));
    }
}

// The card in a language with the program's own tables, and a host setting as given (none: unset).
struct LanguageCard {
    const char* code;
    std::optional<QString> host;
    QTemporaryDir dir;
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc())};
    platform::Defaults defaults;
    Translations tables{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    Words words;
    Inventory inventory{dir.filePath(QStringLiteral("collection.json")), clock};
    platform::fake::FakeRandom random;
    testsupport::DelayedWork work{clock};
    platform::fake::FakeColorScheme scheme;
    Theme theme{(prepare(), defaults), scheme};  // the settings in place before anything reads them
    const CardServices services{theme, InterfaceText(defaults, tables, words), inventory, defaults, clock, random, {},
                                work.later(), {}};
    VantelScreen screen{services};

    explicit LanguageCard(const char* code, std::optional<QString> host = std::nullopt) : code(code), host(std::move(host)) {}
    QImage render() { return renderWidget(screen, 2, QSize(1040, 600), theme.color(theme.palette().card)); }
    void prepare()
    {
        Fonts::registerAll();
        defaults.set(platform::keys::language, QString::fromLatin1(code));
        defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
        if (host)
            defaults.set(platform::keys::primaryHost, *host);
    }
};

// A new user without a server: no wallet heard, so no points, and in the spin button's place the
// line that says where to set a server, in the interface language; a server set brings the button
// back, waiting for the wallet.
TEST(CardView, WithoutAServerTheCardSaysWhereToSetOneInsteadOfSpin)
{
    const struct {
        const char* code;
        const char* opens;
        const char* connecting;
    } languages[] = {{"en", "No Vantel server is set.", "Connecting…"},
                     {"de", "Es ist kein Vantel-Server eingestellt.", nullptr},
                     {"ja", "Vantel サーバーが設定されていません。", nullptr}};
    for (const auto& language : languages) {
        LanguageCard card(language.code);
        platform::Defaults& defaults = card.defaults;
        VantelScreen& screen = card.screen;
        const QImage image = card.render();
        WheelStage& stage = *screen.wheel();
        EXPECT_FALSE(stage.spinButton()->isVisibleTo(&screen)) << language.code;
        ASSERT_TRUE(stage.noServerLine()->isVisibleTo(&screen)) << language.code;
        const QString line = stage.noServerLine()->text();
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(language.opens))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("\"primaryHost\" "))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("~/.config/Vantel/defaults.json"))) << line.toStdString();
        EXPECT_EQ(testsupport::cutLabels(screen), QStringList()) << language.code;
        // The line stands whole between the wheel and the meter.
        const QWidget* label = stage.noServerLine();
        const QRect shown(label->mapTo(&stage, QPoint()), label->size());
        EXPECT_TRUE(QRect(QPoint(), stage.size()).contains(shown)) << language.code;
        EXPECT_LE(shown.bottom(), stage.meter()->geometry().top()) << language.code;
        const PlainText* said = stage.noServerLine()->label();
        EXPECT_GE(said->height(), said->heightForWidth(said->width())) << language.code;
        // No space bar spin either.
        stage.model().spin();
        EXPECT_FALSE(stage.model().spinning());
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(QStringLiteral("VantelScreen-noserver-%1-light.png").arg(language.code));
        EXPECT_TRUE(image.save(file));

        defaults.set(platform::keys::primaryHost, QStringLiteral("https://127.0.0.1:1"));
        card.render();
        EXPECT_TRUE(stage.spinButton()->isVisibleTo(&screen)) << language.code;
        EXPECT_FALSE(stage.noServerLine()->isVisibleTo(&screen)) << language.code;
        if (language.connecting) {
            EXPECT_EQ(stage.spinButton()->shownText(), QString::fromUtf8(language.connecting));
        }
    }
}

// Without a server nothing on the screen promises points: the counter under the mascot says they
// need a server, and the points badge says where to set one, as the wheel does.
TEST(CardView, WithoutAServerNothingPromisesPoints)
{
    for (const char* code : {"en", "ru", "ar"}) {
        LanguageCard card(code);
        VantelScreen& screen = card.screen;
        platform::Defaults& defaults = card.defaults;
        const InterfaceText& texts = card.services.texts;
        Inventory& inventory = card.inventory;
        const QImage image = card.render();
        EXPECT_TRUE(image.save(QDir(testsupport::TestEnvironment::galleryFolder())
                                   .filePath(QStringLiteral("VantelScreen-noserver-today-%1-light.png").arg(QLatin1String(code)))));
        const QString hourly = texts.rendered(Phrase::of(qint64(150), " points to the next spin · they come in every hour"));
        const QString needs = texts.rendered(Phrase::of(qint64(150), " points to a spin · they need a server"));
        EXPECT_NE(hourly, needs) << code;
        if (QLatin1String(code) != QLatin1String("en")) {
            EXPECT_FALSE(needs.contains(QStringLiteral("they need"))) << needs.toStdString();  // translated
        }
        EXPECT_EQ(texts.rendered(spinfigures::nextSpin(inventory.points(), inventory.allFound(), false).status), needs);
        // The badge says what the wheel's line says.
        WheelStage& stage = *screen.wheel();
        const QString notice = stage.noServerLine()->text();
        EXPECT_FALSE(notice.isEmpty()) << code;
        EXPECT_EQ(stage.badge()->accessibleDescription(), notice) << code;
        EXPECT_FALSE(stage.badge()->toolTip().isEmpty()) << code;
        EXPECT_EQ(testsupport::cutLabels(screen), QStringList()) << code;

        // With a server set, the badge has nothing to add.
        defaults.set(platform::keys::primaryHost, QStringLiteral("https://127.0.0.1:1"));
        EXPECT_TRUE(stage.badge()->accessibleDescription().isEmpty()) << code;
        EXPECT_TRUE(stage.badge()->toolTip().isEmpty()) << code;
    }
}

TEST(CardView, TheRevealsButtonsWearAndChoose)
{
    CardRig rig(5000);
    rig.wallets.prizes = {QStringLiteral("costume.beanie"), QStringLiteral("character.goldie")};
    rig.spinToReveal();
    PrizeReveal* reveal = rig.stage().reveal();
    ASSERT_TRUE(reveal);
    // A change of the wallet that leaves the buttons as they were keeps the same ones.
    const QList<PillButton*> built = reveal->buttonWidgets();
    rig.inventory.setPoints(rig.inventory.points() + 100);
    EXPECT_EQ(reveal->buttonWidgets(), built);
    reveal->act(prizereveal::Action::wear);
    EXPECT_EQ(rig.inventory.equipped().at(Costume::Slot::head), Costume(Costume::beanie));
    EXPECT_EQ(reveal->buttons().first().label.written(), QStringLiteral("Take it off"));
    EXPECT_EQ(reveal->buttonWidgets().first()->text(), QStringLiteral("Take it off"));
    reveal->act(prizereveal::Action::close);
    rig.spinToReveal();  // the next spin closes nothing more and reveals the character
    reveal = rig.stage().reveal();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->buttons().first().label.written(), QStringLiteral("Be goldie"));
    reveal->act(prizereveal::Action::become);
    EXPECT_EQ(rig.defaults.string(QStringLiteral("mascot")), QStringLiteral("goldie"));
    EXPECT_EQ(reveal->buttons().first().label.written(), QStringLiteral("That's you now"));
    EXPECT_FALSE(reveal->buttonWidgets().first()->isEnabled());
}

// A won move plays again from its button, which says "Playing…" with a waveform whose bars light
// one after another until the move's length and a little more has passed.
TEST(CardView, TheMovesButtonLightsItsWaveformWhileTheMovePlays)
{
    for (const bool dark : {false, true}) {
        CardRig rig(5000, 0, dark);
        rig.wallets.prizes = {QStringLiteral("move.whistle")};
        rig.spinToReveal();
        PrizeReveal* reveal = rig.stage().reveal();
        ASSERT_TRUE(reveal);
        ASSERT_FALSE(reveal->buttonWidgets().isEmpty());
        EXPECT_EQ(reveal->buttonWidgets().first()->leadingSymbol(), QStringLiteral("play.fill"));
        EXPECT_FALSE(reveal->buttonWidgets().first()->symbolEffect().running());
        rig.save(renderWidget(*reveal->buttonWidgets().first(), 2), QStringLiteral("move-button"));

        reveal->act(prizereveal::Action::play);
        const qint64 tapped = rig.clock.monotonicMs();
        // Moves the clock to `ms` after the tap, running what falls due on the way.
        const auto at = [&](qint64 ms) { rig.work.advance((double(tapped + ms - rig.clock.monotonicMs()) + 0.5) / 1000); };
        PillButton* playing = reveal->buttonWidgets().first();
        EXPECT_EQ(playing->text(), QStringLiteral("Playing…"));
        EXPECT_EQ(playing->leadingSymbol(), QStringLiteral("waveform"));
        ASSERT_TRUE(playing->symbolEffect().running());
        // A few instants of the light's walk along the bars, each once its bar is fully lit.
        for (const int bar : {0, 1, 3}) {
            at(bar * IterativeVariableColor::stepMs + IterativeVariableColor::riseMs);
            EXPECT_EQ(playing->symbolEffect().lit(rig.clock.monotonicMs()), bar);
            rig.save(renderWidget(*playing, 2), QStringLiteral("move-button-playing-%1").arg(bar));
        }

        // Whistle lasts 2.2 s: the label stays 2.53 s from the tap, then the move can play again.
        at(2529);
        EXPECT_EQ(reveal->buttonWidgets().first()->text(), QStringLiteral("Playing…"));
        at(2530);
        EXPECT_EQ(reveal->buttonWidgets().first()->text(), QStringLiteral("Play it again"));
        EXPECT_EQ(reveal->buttonWidgets().first()->leadingSymbol(), QStringLiteral("play.fill"));
        EXPECT_FALSE(reveal->buttonWidgets().first()->symbolEffect().running());
    }
}

TEST(CardView, TheSpaceBarSpinsButNeverFromATextField)
{
    QLineEdit field;
    QWidget other;
    EXPECT_FALSE(WheelStage::spaceSpins(&field));
    EXPECT_TRUE(WheelStage::spaceSpins(&other));
    EXPECT_TRUE(WheelStage::spaceSpins(nullptr));
}

TEST(CardView, TheStagesButtonsOpenOnePickerAtATime)
{
    for (const bool dark : {false, true}) {
        CardRig rig(460, 0, dark);
        rig.inventory.setOwned({QStringLiteral("character.indy"), QStringLiteral("costume.monocle")});
        MascotStage& stage = *rig.screen->stage();
        EXPECT_EQ(stage.tooltip(QStringLiteral("who")), QStringLiteral("who: razare"));
        EXPECT_EQ(stage.tooltip(QStringLiteral("eyes")), QStringLiteral("Eyes: nothing"));
        stage.toggle(QStringLiteral("who"));
        EXPECT_EQ(stage.open(), QStringLiteral("who"));
        stage.toggle(QStringLiteral("eyes"));
        EXPECT_EQ(stage.open(), QStringLiteral("eyes"));
        stage.toggle(QStringLiteral("eyes"));
        EXPECT_FALSE(stage.open());

        const QColor card = rig.theme.color(rig.theme.palette().card);
        CharacterPicker who(rig.services, [] {});
        rig.save(renderWidget(who, 2, QSize(220, who.sizeHint().height()), card), QStringLiteral("picker-who"));
        for (const Costume::Slot slot : Costume::allSlots) {
            SlotPicker picker(rig.services, slot, [] {});
            rig.save(renderWidget(picker, 2, QSize(220, picker.sizeHint().height()), card),
                     QStringLiteral("picker-") + Costume::slotRawValue(slot));
        }
    }
}


TEST(CardView, TheWayInPlaysOnTheDesktopOneVisitAtATime)
{
    for (const bool dark : {false, true}) {
        CardRig rig(460, 0, dark);
        std::vector<market::Preview> sent;
        std::function<void()> done;
        int closed = 0;
        rig.services.watch = [&](const market::Preview& preview, std::function<void()> end) {
            sent.push_back(preview);
            done = std::move(end);
            return std::function<void()>([&closed] { ++closed; });
        };
        rig.defaults.set(platform::keys::friendsEntrance, QStringLiteral("portal"));  // not owned yet
        auto stage = std::make_unique<MascotStage>(rig.services, true);
        QAbstractButton* button = stage->watchButton();
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isEnabled());
        const QColor card = rig.theme.color(rig.theme.palette().card);
        rig.save(renderWidget(*stage, 2, QSize(300, 600), card), QStringLiteral("stage-way"));

        button->click();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], (market::Preview{MascotAct::wink, std::nullopt, Entrance::beam}));
        EXPECT_TRUE(stage->watching());
        EXPECT_FALSE(button->isEnabled());
        rig.save(renderWidget(*stage, 2, QSize(300, 600), card), QStringLiteral("stage-way-playing"));
        stage->watch();
        EXPECT_EQ(sent.size(), 1u);  // one visit at a time

        // Leaving the ways-in shelf lets the visit play on; its end frees the button.
        stage->setShowsWay(false);
        EXPECT_TRUE(stage->watching());
        stage->setShowsWay(true);
        EXPECT_FALSE(button->isEnabled());
        done();
        EXPECT_FALSE(stage->watching());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(closed, 0);

        // Once owned, the stored way in is the one that plays; the stage going closes the visit.
        rig.inventory.setOwned({QStringLiteral("entrance.portal")});
        button->click();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].entrance, Entrance::portal);
        stage.reset();
        EXPECT_EQ(closed, 1);
        done();  // the visit's own end comes later and changes nothing
    }
}

TEST(CardView, TheWayInButtonIsOnlyWhereAVisitCanShowAndWorksAgainWhenNoneCould)
{
    CardRig rig(460);
    EXPECT_FALSE(MascotStage(rig.services, true).watchButton());
    // Nothing could show the visit, and no end of it will ever come.
    rig.services.watch = [](const market::Preview&, std::function<void()>) { return std::function<void()>(); };
    MascotStage stage(rig.services, true);
    ASSERT_TRUE(stage.watchButton());
    stage.watchButton()->click();
    EXPECT_FALSE(stage.watching());
    EXPECT_TRUE(stage.watchButton()->isEnabled());
}

TEST(CardView, TheStageFadesBetweenTheMascotAndTheWayIn)
{
    CardRig rig(460);
    rig.show();
    MascotStage& stage = *rig.screen->stage();
    EXPECT_FALSE(stage.wayLayer()->isVisible());
    stage.setShowsWay(true);
    Transition* coming = Transition::of(stage.wayLayer());
    Transition* going = Transition::of(stage.mascotLayer());
    ASSERT_TRUE(coming);
    ASSERT_TRUE(going);
    EXPECT_EQ(coming->value()->motion(), MascotStage::swapMotion());
    holdMotion(coming->value(), 0.5);
    holdMotion(going->value(), 0.5);
    EXPECT_GT(Transition::amount(stage.wayLayer()), 0.3);
    EXPECT_LT(Transition::amount(stage.mascotLayer()), 0.7);
    EXPECT_TRUE(stage.mascotLayer()->isVisible());
    rig.save(rig.render(), QStringLiteral("stage-fading"));
    finish(coming->value());
    finish(going->value());
    EXPECT_FALSE(Transition::of(stage.wayLayer()));  // standing still, drawn as it is
    EXPECT_TRUE(stage.wayLayer()->isVisible());
    EXPECT_FALSE(stage.mascotLayer()->isVisible());
}

namespace {

// The fade a burst shows at each of its paints, and how many of its paints showed the one before.
class FadesPainted : public QObject {
public:
    explicit FadesPainted(PrizeBurst& burst) : m_burst(burst) { burst.installEventFilter(this); }
    QList<qreal> fades;
    qsizetype repeated() const
    {
        qsizetype out = 0;
        for (qsizetype i = 1; i < fades.size(); ++i)
            out += fades[i] == fades[i - 1];
        return out;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            fades.append(m_burst.fade()->value());
        return false;
    }

private:
    PrizeBurst& m_burst;
};

} // namespace

// A burst's frames come at the ticks of the animations that run beside it, its fade and the reveal
// card growing in, and its twin's at the same ticks: one pass of the window paints them all. Ticked
// apart, the flash was painted again between two ticks of the fade, the whole light's disc each time.
TEST(CardView, ABurstFadingInIsPaintedOnceATickWithItsTwin)
{
    CardRig rig(5000);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    OnASheet on(rig);
    rig.spinToReveal();
    const QPointer<PrizeBurst> burst = rig.stage().burst(), spill = rig.stage().spill();
    ASSERT_TRUE(burst && spill);
    ASSERT_EQ(burst->fade()->state(), QAbstractAnimation::Running);
    FadesPainted onBurst(*burst), onSpill(*spill);
    // A third of a second of the flash, its clock going on as the fade's does.
    for (int i = 0; i < 75 && burst->fade()->state() == QAbstractAnimation::Running; ++i) {
        rig.clock.advance(std::chrono::milliseconds(4));
        QTest::qWait(4);
    }
    ASSERT_TRUE(burst && spill);
    EXPECT_GT(onBurst.fades.size(), 5);
    EXPECT_GT(onSpill.fades.size(), 5);
    EXPECT_LE(onBurst.repeated(), 1) << onBurst.fades.size();
    EXPECT_LE(onSpill.repeated(), 1) << onSpill.fades.size();
}

TEST(CardView, TheRevealGrowsInWithItsBurstAndBothFadeAway)
{
    CardRig rig(5000);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    rig.show();
    rig.spinToReveal();
    QPointer<PrizeReveal> reveal = rig.stage().reveal();
    QPointer<PrizeBurst> burst = rig.stage().burst();
    ASSERT_TRUE(reveal);
    ASSERT_TRUE(burst);
    Transition* in = Transition::of(reveal);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->value()->motion(), WheelStageModel::prizeMotion());
    EXPECT_EQ(burst->fade()->motion(), WheelStageModel::prizeMotion());
    holdMotion(in->value(), 0.12);
    holdMotion(burst->fade(), 0.12);
    EXPECT_LT(Transition::amount(reveal), 1);
    rig.clock.advance(std::chrono::milliseconds(300));
    // The card grows in from one picture of it, taken at its first frame: the burst's frames and its
    // own repaint nothing of what it holds.
    PaintedRegions inside;
    for (QWidget* child : reveal->findChildren<QWidget*>())
        child->installEventFilter(&inside);
    rig.save(rig.render(), QStringLiteral("reveal-growing"));
    const qsizetype first = inside.regions.size();
    EXPECT_GT(first, 0);
    for (const qreal share : {0.2, 0.3}) {
        holdMotion(in->value(), share);
        rig.clock.advance(std::chrono::milliseconds(17));
        rig.render();
    }
    EXPECT_EQ(inside.regions.size(), first);
    // A change of the settings that leaves its buttons as they were changes its picture all the same
    // (the mascot that wears the prize): the picture is taken again.
    const QList<PillButton*> buttons = reveal->buttonWidgets();
    rig.defaults.set(QStringLiteral("mascot"), QStringLiteral("goldie"));
    rig.render();
    EXPECT_EQ(reveal->buttonWidgets(), buttons);
    EXPECT_GT(inside.regions.size(), first);
    finish(in->value());
    EXPECT_FALSE(Transition::of(reveal));

    reveal->act(prizereveal::Action::close);
    EXPECT_FALSE(rig.stage().reveal());
    EXPECT_FALSE(rig.stage().burst());
    ASSERT_TRUE(reveal);  // on its way out, taking no clicks
    EXPECT_TRUE(reveal->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(Transition::of(reveal));
    EXPECT_EQ(Transition::of(reveal)->value()->target(), 0);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->fade()->target(), 0);
    finish(Transition::of(reveal)->value());
    finish(burst->fade());
    EXPECT_FALSE(reveal);
    EXPECT_FALSE(burst);
}

TEST(CardView, TheSureEpicWheelGrowsInAsTheRegularOneShrinksAway)
{
    for (const bool dark : {false, true}) {
        CardRig rig(5000, 8, dark);
        rig.wallets.prizes = {QStringLiteral("costume.beanie")};
        rig.show();
        rig.spinToReveal();
        ASSERT_TRUE(rig.stage().reveal());
        EXPECT_FALSE(rig.stage().model().special());
        rig.stage().reveal()->act(prizereveal::Action::close);
        ASSERT_TRUE(rig.stage().model().special());
        MovingValue* swap = rig.stage().wheel()->swap();
        EXPECT_EQ(swap->motion(), WheelStageModel::specialMotion());
        ASSERT_TRUE(rig.stage().burst());
        EXPECT_EQ(rig.stage().burst()->fade()->motion(), WheelStageModel::specialMotion());
        holdMotion(swap, 0.1);
        EXPECT_GT(swap->value(), 0);
        EXPECT_LT(swap->value(), 1);
        rig.save(rig.render(), QStringLiteral("sure-epic-swap"));
        finish(swap);
        EXPECT_EQ(swap->value(), 1);
    }
}

TEST(CardView, TheBadgeRollsTheSwitchSlidesAndTheMeterFills)
{
    for (const bool dark : {false, true}) {
        CardRig rig(460, 2, dark);
        rig.show();
        WheelStage& stage = rig.stage();
        PointsBadge* badge = stage.badge();
        GameSwitch* toggle = stage.gameSwitch();
        EpicMeterView* meter = stage.meter();
        EXPECT_EQ(meter->lit()->value(), 2);

        rig.wallets.wallets[spinrig::token].points = 1460;
        rig.wallets.wallets[spinrig::token].spinsSinceEpic = 5;
        rig.sync();
        EXPECT_EQ(badge->figure()->text(), QStringLiteral("1,460"));
        EXPECT_EQ(badge->figure()->roll()->motion(), TextRoll::motion());
        EXPECT_EQ(meter->lit()->target(), 5);
        EXPECT_EQ(meter->lit()->motion(), EpicMeterView::motion());
        holdMotion(badge->figure()->roll(), 0.3);
        holdMotion(meter->lit(), 0.3);
        EXPECT_GT(meter->lit()->value(), 2);
        EXPECT_LT(meter->lit()->value(), 5);
        rig.save(rig.render(), QStringLiteral("badge-rolling"));

        stage.model().setKind(WheelStageModel::Kind::toss);
        EXPECT_EQ(toggle->slide()->target(), 1);
        EXPECT_EQ(toggle->slide()->motion(), GameSwitch::motion());
        holdMotion(toggle->slide(), 0.2);
        rig.save(renderWidget(*toggle, 2, toggle->sizeHint(), rig.theme.color(rig.theme.palette().card)),
                 QStringLiteral("switch-sliding"));
        finish(toggle->slide());
        finish(badge->figure()->roll());
        EXPECT_EQ(toggle->slide()->value(), 1);
    }
}

TEST(CardView, TheSpinCounterFillsFromTheRightInARightToLeftLanguage)
{
    CardRig rig(Inventory::spinPrice / 4);
    rig.defaults.set(QStringLiteral("language"), QStringLiteral("ar"));
    const QColor accent = rig.theme.color(rig.theme.palette().accent);
    const QSize size(320, 96);
    // The bar's row: where the accent shows a little in from the leading end.
    const auto barRow = [&](const QImage& image, int x) {
        for (int y = 0; y < image.height(); ++y)
            if (near(image.pixelColor(x, y), accent, 6) && near(image.pixelColor(x + 2, y), accent, 6))
                return y;
        return -1;
    };
    NextSpinView ltr(rig.services);
    const QImage left = renderWidget(ltr, 1, size);
    const int row = barRow(left, 20);
    ASSERT_GT(row, 20);
    EXPECT_FALSE(near(left.pixelColor(size.width() - 20, row), accent, 6));

    NextSpinView rtl(rig.services);
    rtl.setLayoutDirection(Qt::RightToLeft);
    const QImage right = renderWidget(rtl, 1, size);
    EXPECT_TRUE(near(right.pixelColor(size.width() - 20, row), accent, 6));
    EXPECT_FALSE(near(right.pixelColor(20, row), accent, 6));
    // A quarter filled: the accent ends about three quarters along, from the right.
    EXPECT_FALSE(near(right.pixelColor(size.width() / 2, row), accent, 6));
    EXPECT_TRUE(right.save(testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/spin-counter-arabic.png")));
}

} // namespace

// Mid-turn a frame repaints the turning face's disc alone: the hub, the pointer and the game switch
// over the wheel's top stand still.
TEST(CardView, AFrameOfTheTurnRepaintsOnlyTheTurningFace)
{
    CardRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    rig.show();
    rig.spin();
    rig.work.advance(1.0);
    ASSERT_TRUE(rig.stage().model().spinning());
    WheelPlay* wheel = rig.stage().wheel();
    PaintedRegions onWheel, onSwitch, onStage;
    wheel->installEventFilter(&onWheel);
    rig.stage().gameSwitch()->installEventFilter(&onSwitch);
    rig.stage().installEventFilter(&onStage);
    testsupport::waitUntil([&] { return onWheel.regions.size() >= 2; }, std::chrono::milliseconds(200));
    onWheel.regions.clear();
    onSwitch.regions.clear();
    onStage.regions.clear();
    for (int frame = 0; frame < 4; ++frame) {
        rig.clock.advance(std::chrono::milliseconds(17));
        const qsizetype before = onWheel.regions.size();
        ASSERT_TRUE(testsupport::waitUntil([&] { return onWheel.regions.size() > before; }));
    }
    ASSERT_TRUE(rig.stage().model().spinning());
    // The badge over the wheel's top rolls its balance and paints that strip again on its own.
    const QRegion own(0, wheel->height() - WheelStage::playHeight, wheel->width(), WheelStage::playHeight);
    for (const QRegion& region : std::as_const(onWheel.regions))
        EXPECT_TRUE(((region & own) - wheel->turning()).isEmpty());
    EXPECT_TRUE(onSwitch.regions.isEmpty());
    // The wheel lays its ground down itself: nothing beneath its face is painted for its frames.
    const QRegion face = (wheel->turning() & own).translated(wheel->pos());
    for (const QRegion& region : std::as_const(onStage.regions))
        EXPECT_FALSE(region.intersects(face));
}

// The window repaints a frame of the turn through the turning square, the rim lights' squares or
// whatever else it was told of. Painted through a region of rows, each row painted on its own, a
// frame shows what it shows painted whole, to the pixel: the card's ground, the shadow or the
// sure-epic wheel's glow and ring, the turned face, the hub and the pointer, with no row left out or
// painted twice at a row's edge or a strip's the pictures are laid down in. Through rows cut in
// pieces (as the rim lights' squares cut them) those strips are lower, and the turned face's runs of
// pixels start elsewhere; and rendered at 200 % through a region away from the top left, the face
// is turned through that offset: in either case a smoothly sampled pixel may land a sixteenth of the
// contrast apart, at few pixels, and nothing more.
TEST(CardView, AFrameOfTheTurnPaintedInPiecesIsTheFramePaintedWhole)
{
    for (const qint64 sinceEpic : {0, 9}) {
        CardRig rig(5000, sinceEpic);
        rig.wallets.prizes = {sinceEpic == 9 ? QStringLiteral("costume.cape") : QStringLiteral("costume.beanie")};
        rig.spin();
        ASSERT_EQ(rig.stage().model().special(), sinceEpic == 9);
        rig.clock.advance(std::chrono::milliseconds(1234));
        ASSERT_TRUE(rig.stage().model().spinning());
        WheelPlay* wheel = rig.stage().wheel();
        wheel->resize(wheel->sizeHint());
        for (const qreal ratio : {1.0, 2.0}) {
            const auto picture = [&](qreal at) {
                QImage image((QSizeF(wheel->size()) * at).toSize(), QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(at);
                image.fill(Qt::transparent);
                return image;
            };
            // A wheel painted as it was the frame before is laid down from a kept picture of it: a
            // paint at the other ratio comes between, so that each is painted anew.
            QImage between = picture(3 - ratio);
            const auto paint = [&](QImage& into, const QRegion& region) {
                wheel->render(&between, QPoint(), QRegion(), {});
                wheel->render(&into, region.boundingRect().topLeft(), region, {});
            };
            QImage whole = picture(ratio);
            paint(whole, wheel->rect());
            for (const bool cut : {false, true}) {
                SCOPED_TRACE(testing::Message() << "since an epic " << sinceEpic << ", ratio " << ratio
                                                << (cut ? ", rows cut in three" : ", whole rows"));
                // Rows of every height, ending anywhere in a strip.
                QImage rows = picture(ratio);
                const int heights[] = {1, 23, 5, 61, 24, 17, 48, 9, 100};
                const int third = wheel->width() / 3;
                for (int top = 0, i = 0; top < wheel->height(); ++i) {
                    const int height = std::min(heights[i % std::size(heights)], wheel->height() - top);
                    QRegion row(0, top, wheel->width(), height);
                    if (cut)
                        row = QRegion(0, top, third, height) + QRegion(third, top, third + 7, height)
                              + QRegion(2 * third + 7, top, wheel->width() - 2 * third - 7, height);
                    paint(rows, row);
                    top += height;
                }
                if (ratio == 1 && !cut) {
                    EXPECT_TRUE(rows == whole);
                    continue;
                }
                int apart = 0, most = 0;
                for (int y = 0; y < whole.height(); ++y) {
                    for (int x = 0; x < whole.width(); ++x) {
                        const QRgb a = rows.pixel(x, y), b = whole.pixel(x, y);
                        const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                        most = std::max(most, difference);
                        apart += difference > 0;
                    }
                }
                EXPECT_LE(most, 16);
                EXPECT_LT(double(apart) / (whole.width() * whole.height()), 0.02);
            }
        }
    }
}

// The wheel paints every pixel it repaints, opaque, as it tells the window it does: nothing beneath
// it is painted for its frames, and a pixel it left out, or painted only in part, would show what
// the window held there before. Painted over a clear picture, mid-turn and standing, through the
// turning square and whole, at ratio 1, 1.5 and 2, for both layouts, no pixel it repainted is clear.
TEST(CardView, TheWheelPaintsEveryPixelItRepaints)
{
    for (const qint64 sinceEpic : {0, 9}) {
        CardRig rig(5000, sinceEpic);
        rig.wallets.prizes = {sinceEpic == 9 ? QStringLiteral("costume.cape") : QStringLiteral("costume.beanie")};
        rig.spin();
        WheelPlay* wheel = rig.stage().wheel();
        wheel->resize(wheel->sizeHint());
        for (const qint64 ms : {1234, 4000}) {
            rig.clock.advance(std::chrono::milliseconds(ms == 1234 ? ms : ms - 1234));
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                for (const bool whole : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "since an epic " << sinceEpic << ", " << ms
                                                    << " ms into the turn, ratio " << ratio
                                                    << (whole ? ", whole" : ", the turning square"));
                    const QRegion region = whole ? QRegion(wheel->rect()) : wheel->turning();
                    QImage image((QSizeF(wheel->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::transparent);
                    wheel->render(&image, region.boundingRect().topLeft(), region, {});
                    int seeThrough = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            seeThrough += qAlpha(image.pixel(x, y)) < 255
                                          && region.contains(QPoint(int(x / ratio), int(y / ratio)));
                    EXPECT_EQ(seeThrough, 0);
                }
            }
        }
    }
}

TEST(CardView, AStandingWheelAwaitingItsPrizeRepaintsOnlyItsRimLights)
{
    CardRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    rig.show();
    rig.spin();
    rig.work.advance(3.65);  // the turn is over; the prize shows a tenth of a second later
    ASSERT_TRUE(rig.stage().model().spinning());
    WheelPlay* wheel = rig.stage().wheel();
    PaintedRegions painted;
    wheel->installEventFilter(&painted);
    ASSERT_TRUE(testsupport::waitUntil([&] { return painted.regions.size() >= 5; }));
    // The turn's last frames, then the lights' squares alone, a small part of the wheel. The wheel's
    // top reaches above the play area into the gap under the header, whose own changes paint that
    // strip again: only the wheel's part over the play area is its own to keep still.
    const QRegion lights = wheel->lights();
    const QRegion own(0, wheel->height() - WheelStage::playHeight, wheel->width(), WheelStage::playHeight);
    const auto lightsOnly = [&](const QRegion& region) { return ((region & own) - lights).isEmpty(); };
    // The turn's last frames come first: one, or two where the loop's timing parts them.
    qsizetype first = 0;
    while (first < painted.regions.size() && !lightsOnly(painted.regions[first]))
        ++first;
    EXPECT_LE(first, 2);
    EXPECT_GE(painted.regions.size() - first, 3);
    for (qsizetype i = first; i < painted.regions.size(); ++i)
        EXPECT_TRUE(lightsOnly(painted.regions[i])) << i;
    EXPECT_LT(double(testsupport::areaOf(lights)) / (wheel->width() * wheel->height()), 0.03);
}

// What a window shows, whole, at its device pixels: the picture its views are laid down on. The
// offscreen screen's own grab of a window gives as many device pixels as the window has points: at
// 200 %, only its top left quarter.
QImage onScreen(QWidget& window)
{
    const auto* shown = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    if (!shown)
        return {};
    QImage copy = shown->copy();
    copy.setDevicePixelRatio(window.devicePixelRatioF());
    return copy;
}

// The colour a window shows at a point of it, read from its whole picture.
QColor shownAt(QWidget& window, QPoint at)
{
    const QImage shown = onScreen(window);
    return shown.pixelColor(shown.devicePixelRatio() * at);
}

// A burst on a stage of its own size, come in at once.
struct LoneBurst {
    QWidget stage;
    PrizeBurst* burst;
    // Told by `changes` of the views beneath it, it keeps a picture of them.
    LoneBurst(CardRig& rig, Rarity rarity, ViewChanges* changes = nullptr)
        : burst(new PrizeBurst(rig.theme, rig.clock, rarity, &stage, changes))
    {
        stage.resize(780, 720);
        burst->setGeometry(stage.rect());
        burst->enter(Motion::instant());
    }
    // The stage on the card's ground, shown; the ground's colour.
    QColor showOnTheCard(const CardRig& rig)
    {
        const QColor ground = rig.theme.color(rig.theme.palette().card);
        QPalette palette = stage.palette();
        palette.setColor(QPalette::Window, ground);
        stage.setPalette(palette);
        stage.setAutoFillBackground(true);
        stage.show();
        return ground;
    }
};

// As it fades in, a burst repaints only what it draws: just begun, its small flash and the
// confetti about the middle, not the whole frame and everything beneath it.
TEST(CardView, AFadingBurstRepaintsOnlyWhatItDraws)
{
    CardRig rig(460);
    LoneBurst lone(rig, Rarity::legendary);
    PrizeBurst* burst = lone.burst;
    auto* under = new QWidget(&lone.stage);
    under->setGeometry(lone.stage.rect());
    under->stackUnder(burst);
    lone.stage.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    PaintedRegions painted, beneath;
    burst->installEventFilter(&painted);
    under->installEventFilter(&beneath);
    burst->enter(WheelStageModel::prizeMotion());
    // Some frames of the fade, the burst's own clock standing still.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return burst->fade()->value() > 0.3 && beneath.regions.size() >= 4; }));
    const QRegion shows = burst::drawn(burst->rarity(), burst->size(), burst->elapsed());
    EXPECT_LT(testsupport::areaOf(shows), testsupport::areaOf(burst->rect()) / 8);
    EXPECT_LT(burst->fade()->value(), 1);
    for (const PaintedRegions* each : {&painted, &beneath})
        for (qsizetype i = 0; i < each->regions.size(); ++i)
            EXPECT_TRUE((each->regions[i] - shows).isEmpty()) << i;
}

// A square of one colour, to be changed.
class Swatch : public QWidget {
public:
    using QWidget::QWidget;
    QColor colour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

// A view beneath a playing burst that changes shows its change on the window at once, both where
// the burst's frames leave it alone and where they repaint over it: however the burst saves on
// painting what lies beneath it, a view wholly under it that the window no longer paints must not
// stand still there.
TEST(CardView, AViewBeneathABurstShowsItsChanges)
{
    CardRig rig(460);
    LoneBurst lone(rig, Rarity::legendary);
    PrizeBurst* burst = lone.burst;
    auto* corner = new Swatch(&lone.stage);
    corner->setGeometry(0, 0, 40, 40);
    auto* middle = new Swatch(&lone.stage);
    middle->setGeometry(370, 340, 40, 40);
    corner->stackUnder(burst);
    middle->stackUnder(burst);
    lone.stage.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    const auto shown = [&](QPoint at) { return shownAt(lone.stage, at); };
    const QRegion shows = burst::drawn(burst->rarity(), burst->size(), burst->elapsed());
    ASSERT_FALSE(shows.contains(QPoint(20, 20)));
    EXPECT_EQ(shown({20, 20}), QColor(Qt::red));
    corner->colour = Qt::blue;
    corner->update();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({20, 20}) == QColor(Qt::blue); }));
    // In the flash's middle, where each frame repaints the burst: the light lies over the view, so
    // the picture's change shows as a change of hue under it.
    rig.clock.advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown({390, 360}) != QColor(Qt::red); }));
    middle->colour = Qt::blue;
    middle->update();
    rig.clock.advance(std::chrono::milliseconds(17));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const QColor now = shown({390, 360});
        return now.blue() > now.red();
    }));
}

// A square of one colour that counts its paints and says when it changes.
class ToldSwatch : public Swatch {
public:
    ToldSwatch(ViewChanges& changes, QWidget* parent) : Swatch(parent), m_changes(changes) {}
    int paints = 0;
    void set(const QColor& now)
    {
        colour = now;
        update();
        m_changes.changed(*this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Swatch::paintEvent(event);
    }

private:
    ViewChanges& m_changes;
};

// What the window shows of a legendary burst on its stage, the stage's ground its card's; and
// the burst's light drawn transparent over the views beneath it there, as a burst that keeps no
// picture of them shows it.
QImage keptOnScreen(LoneBurst& lone)
{
    const qreal ratio = lone.stage.devicePixelRatio();
    return onScreen(lone.stage)
        .copy(QRect(lone.burst->geometry().topLeft() * ratio, lone.burst->size() * ratio))
        .convertToFormat(QImage::Format_RGB32);
}

QImage lightOverTheViews(CardRig& rig, LoneBurst& lone)
{
    PrizeBurst* burst = lone.burst;
    const qreal ratio = lone.stage.devicePixelRatio();
    QImage over(burst->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    over.setDevicePixelRatio(ratio);
    over.fill(rig.theme.color(rig.theme.palette().card));
    burst->hide();
    lone.stage.render(&over, QPoint(), QRegion(burst->geometry()));
    QPainter painter(&over);
    wheeldrawing::burst(painter, QRectF(burst->rect()), Rarity::legendary, burst->elapsed(),
                        rig.theme.color(rarityColour(Rarity::legendary)), rig.theme.color(pointsGold),
                        rig.theme.color(rig.theme.palette().accent), QRectF(burst->rect()));
    painter.end();
    burst->show();
    return over.convertToFormat(QImage::Format_RGB32);
}

// A burst told of the views beneath it lays down a picture of them under its light: its frames
// paint none of them, in the flash's middle or beside it, while they stand still; one that says it
// changed shows its change on the window at once, wholly under the burst or not, and the picture
// is the views' own drawing at the window's ratio, as a transparent burst shows them.
TEST(CardView, ABurstToldOfTheViewsBeneathKeepsAPictureOfThem)
{
    CardRig rig(460);
    ViewChanges changes;
    LoneBurst lone(rig, Rarity::legendary, &changes);
    PrizeBurst* burst = lone.burst;
    auto* corner = new ToldSwatch(changes, &lone.stage);
    corner->setGeometry(0, 0, 40, 40);
    auto* middle = new ToldSwatch(changes, &lone.stage);
    middle->setGeometry(370, 340, 40, 40);
    // Half out from under the burst.
    auto* edge = new ToldSwatch(changes, &lone.stage);
    edge->setGeometry(760, 100, 40, 40);
    for (QWidget* under : {static_cast<QWidget*>(corner), static_cast<QWidget*>(middle), static_cast<QWidget*>(edge)})
        under->stackUnder(burst);
    lone.stage.resize(800, 720);
    lone.showOnTheCard(rig);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    EXPECT_TRUE(burst->testAttribute(Qt::WA_OpaquePaintEvent));
    const auto shown = [&](QPoint at) { return shownAt(lone.stage, at); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown({20, 20}) == QColor(Qt::red); }));
    EXPECT_EQ(shown({780, 120}), QColor(Qt::red));
    // Into the flash's middle (beside a piece of confetti): the burst's frames repaint over the middle
    // square, not it.
    rig.clock.advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown({376, 346}) != QColor(Qt::red); }));
    const QColor lit = shown({376, 346});
    EXPECT_GT(lit.red(), lit.blue());
    for (ToldSwatch* each : {corner, middle, edge})
        each->paints = 0;
    for (int frame = 0; frame < 4; ++frame) {
        rig.clock.advance(std::chrono::milliseconds(17));
        burst->frame();
        QCoreApplication::sendPostedEvents(lone.stage.window(), QEvent::UpdateRequest);
    }
    for (ToldSwatch* each : {corner, middle, edge})
        EXPECT_EQ(each->paints, 0);
    // The light over the picture is the light over the views: drawn transparent over them, the same.
    {
        const QImage kept = keptOnScreen(lone);
        EXPECT_EQ(kept, lightOverTheViews(rig, lone));
    }
    corner->set(Qt::blue);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({20, 20}) == QColor(Qt::blue); }));
    // Under the light, the square's change shows as a change of hue.
    const QColor before = shown({376, 346});
    middle->set(Qt::blue);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({376, 346}).blue() > before.blue() + 60; }));
    edge->set(Qt::blue);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({770, 120}) == QColor(Qt::blue); }));
    EXPECT_EQ(shown({790, 120}), QColor(Qt::blue));
}

// Once the flash is over, the light where the rays cover all is held laid over the picture of what
// lies beneath: a view there that says it changed shows its change under the rays too, as the light
// drawn transparent over the views shows it, frame after frame as they turn.
TEST(CardView, AfterTheFlashAViewBeneathAKeptBurstShowsItsChangeUnderTheRays)
{
    CardRig rig(460);
    ViewChanges changes;
    LoneBurst lone(rig, Rarity::legendary, &changes);
    PrizeBurst* burst = lone.burst;
    auto* middle = new ToldSwatch(changes, &lone.stage);
    middle->setGeometry(230, 200, 320, 320);
    middle->stackUnder(burst);
    lone.showOnTheCard(rig);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            rig.clock.advance(std::chrono::milliseconds(17));
            burst->frame();
            QCoreApplication::sendPostedEvents(lone.stage.window(), QEvent::UpdateRequest);
        }
    };
    const auto same = [&] {
        const QImage kept = keptOnScreen(lone);  // before the views are drawn again for the other
        const bool alike = kept == lightOverTheViews(rig, lone);
        QCoreApplication::sendPostedEvents(lone.stage.window(), QEvent::UpdateRequest);
        return alike;
    };
    rig.clock.advance(std::chrono::milliseconds(1200));
    frames(3);
    ASSERT_TRUE(burst::settled(Rarity::legendary, burst->elapsed()));
    EXPECT_TRUE(same());
    middle->set(Qt::blue);
    frames(1);
    EXPECT_TRUE(same());
    frames(20);
    EXPECT_TRUE(same());
    // The rays turned over the changed square, to look at.
    const QString file = QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("PrizeBurst-held-light.png"));
    EXPECT_TRUE(keptOnScreen(lone).save(file));
}

// A view partly out from under a burst that keeps a picture of what lies beneath it shows a change
// it does not tell of on both sides of the burst's edge: the window repaints the part out in the
// open, and the burst its picture of the rest.
TEST(CardView, AViewHalfUnderAKeptBurstShowsItsUntoldChangeWhole)
{
    CardRig rig(460);
    ViewChanges changes;
    LoneBurst lone(rig, Rarity::legendary, &changes);
    PrizeBurst* burst = lone.burst;
    auto* edge = new Swatch(&lone.stage);
    edge->setGeometry(760, 100, 40, 40);
    edge->stackUnder(burst);
    lone.stage.resize(800, 720);
    lone.stage.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    const auto shown = [&](QPoint at) { return shownAt(lone.stage, at); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown({770, 120}) == QColor(Qt::red); }));
    edge->colour = Qt::blue;
    edge->update();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({790, 120}) == QColor(Qt::blue); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({770, 120}) == QColor(Qt::blue); }));
}

// A view made beneath a burst that keeps a picture of what lies beneath it, after the burst came,
// shows under it, wholly beneath it where the window does not paint it, made straight into the
// stage or into a view there; and it shows where it goes when it moves, and is gone when hidden.
TEST(CardView, AViewMadeBeneathAKeptBurstShowsUnderIt)
{
    CardRig rig(460);
    ViewChanges changes;
    LoneBurst lone(rig, Rarity::legendary, &changes);
    PrizeBurst* burst = lone.burst;
    auto* holder = new QWidget(&lone.stage);
    holder->setGeometry(0, 300, 200, 200);
    holder->stackUnder(burst);
    new QWidget(holder);
    const QColor ground = lone.showOnTheCard(rig);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
    const auto shown = [&](QPoint at) { return shownAt(lone.stage, at); };
    // Where the burst's light never reaches.
    for (const QPoint at : {QPoint(20, 20), QPoint(120, 20), QPoint(20, 320)})
        ASSERT_FALSE(burst::drawn(Rarity::legendary, burst->size(), burst->elapsed()).contains(at));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown({20, 20}) == ground; }));
    auto* made = new Swatch(&lone.stage);
    made->setGeometry(0, 0, 40, 40);
    made->stackUnder(burst);
    made->show();
    auto* inside = new Swatch(holder);
    inside->setGeometry(0, 0, 40, 40);
    inside->show();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({20, 20}) == QColor(Qt::red); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({20, 320}) == QColor(Qt::red); }));
    made->move(100, 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({120, 20}) == QColor(Qt::red); }));
    EXPECT_EQ(shown({20, 20}), ground);
    made->hide();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown({120, 20}) == ground; }));
}

// Once the flash and the confetti are over, a frame of the burst repaints only what the turning
// rays sweep: the rest of it, and what lies beneath, stays.
TEST(CardView, AfterTheFlashTheBurstsFramesRepaintOnlyWhatMoves)
{
    CardRig rig(460);
    LoneBurst lone(rig, Rarity::legendary);
    PrizeBurst* burst = lone.burst;
    lone.stage.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle() && lone.stage.windowHandle()->isExposed(); }));
    rig.clock.advance(std::chrono::milliseconds(2850));
    PaintedRegions painted;
    burst->installEventFilter(&painted);
    // Time for the jump to be shown.
    testsupport::waitUntil([&] { return painted.regions.size() >= 2; }, std::chrono::milliseconds(200));
    double shown = burst->elapsed();
    for (int frame = 0; frame < 6; ++frame) {
        rig.clock.advance(std::chrono::milliseconds(17));
        painted.regions.clear();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !painted.regions.isEmpty(); }));
        const QRegion swept = burst::changed(burst->rarity(), burst->size(), shown, burst->elapsed());
        EXPECT_LT(testsupport::areaOf(swept), testsupport::areaOf(burst->rect()) * 2 / 3);
        for (const QRegion& region : std::as_const(painted.regions))
            EXPECT_TRUE((region - swept).isEmpty());
        shown = burst->elapsed();
    }
}

// Settled, the burst shows its last frame as it was drawn, at either ratio, from a picture it keeps
// for whatever moves beneath it.
TEST(CardView, ASettledBurstShowsItsLastFrame)
{
    CardRig rig(460);
    LoneBurst lone(rig, Rarity::epic);
    PrizeBurst* burst = lone.burst;
    rig.clock.advance(std::chrono::milliseconds(3500));
    burst->frame();
    for (const qreal ratio : {1.0, 2.0}) {
        QImage shown(burst->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::transparent);
        QImage drawn = shown;
        burst->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        QPainter painter(&drawn);
        wheeldrawing::burst(painter, QRectF(burst->rect()), Rarity::epic, burst::seconds,
                            rig.theme.color(rarityColour(Rarity::epic)), rig.theme.color(pointsGold),
                            rig.theme.color(rig.theme.palette().accent), QRectF(burst->rect()));
        painter.end();
        EXPECT_EQ(shown, drawn) << ratio;
    }
}

// The reveal card stands over the burst: the burst's frames go on around it and repaint nothing of
// the card, its picture or its buttons.
TEST(CardView, TheBurstsFramesRepaintNothingOfTheRevealStandingOverIt)
{
    CardRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    rig.show();
    rig.spinToReveal();
    PrizeReveal* reveal = rig.stage().reveal();
    PrizeBurst* burst = rig.stage().burst();
    ASSERT_TRUE(reveal);
    ASSERT_TRUE(burst);
    if (Transition* in = Transition::of(reveal))
        finish(in->value());
    QCoreApplication::processEvents();
    PaintedRegions onReveal, onBurst;
    reveal->installEventFilter(&onReveal);
    burst->installEventFilter(&onBurst);
    // The card's own first paint as it stands, then only the burst's frames.
    ASSERT_TRUE(testsupport::waitUntil([&] { return onBurst.regions.size() >= 2; }));
    onReveal.regions.clear();
    onBurst.regions.clear();
    ASSERT_TRUE(testsupport::waitUntil([&] { return onBurst.regions.size() >= 4; }));
    const QRegion covered = reveal->opaqueArea().translated(reveal->geometry().topLeft() - burst->geometry().topLeft());
    for (const QRegion& region : std::as_const(onReveal.regions))
        EXPECT_TRUE((region & reveal->opaqueArea()).isEmpty()) << region.boundingRect().width();
    for (const QRegion& region : std::as_const(onBurst.regions)) {
        EXPECT_TRUE((region & covered).isEmpty());
        EXPECT_FALSE(region.isEmpty());
    }
}

namespace {

// How much of a focus ring shows round `control` in `shot` (the window's render at `ratio`): the
// share of the points 3 px outside its top and bottom edges, away from the rounded ends, that
// wear the accent.
double ringShown(const QImage& shot, qreal ratio, const QRect& control, const QColor& accent)
{
    int samples = 0, hits = 0;
    const int inset = std::min(control.height() / 2 + 2, (control.width() - 1) / 2);
    for (int x = control.left() + inset; x <= control.right() - inset; ++x)
        for (const int y : {control.top() - 3, control.bottom() + 3}) {
            ++samples;
            const QColor seen = shot.pixelColor(QPoint(int((x + 0.5) * ratio), int((y + 0.5) * ratio)));
            hits += std::abs(seen.red() - accent.red()) + std::abs(seen.green() - accent.green())
                        + std::abs(seen.blue() - accent.blue()) < 90;
        }
    return samples ? double(hits) / samples : 0;
}

} // namespace

TEST(CardView, EveryStopOfATabPassOverTheCardWearsTheFocusRing)
{
    for (const bool dark : {false, true}) {
        CardRig rig(460, 0, dark);
        // The card on the modal layer over a window, with the dashboard's ring, opened from the
        // keyboard on a control beneath its middle.
        QWidget window;
        window.resize(1180, 760);
        auto* beneath = new QWidget(&window);
        beneath->resize(window.size());
        auto* opener = new PillButton(rig.theme, "your vantel", false, Chime::tap, {}, beneath);
        opener->move(560, 370);
        ModalPresenter presenter(rig.clock);
        auto* host = new ModalHost(presenter, rig.theme, {}, rig.defaults, rig.translations, rig.words, &window);
        auto* ring = new FocusRing(rig.theme, &window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        opener->setFocus(Qt::TabFocusReason);
        VantelScreen* card = rig.screen.release();
        presenter.setModal(ModalPresenter::Modal{"your vantel", VantelScreen::width, [card] { return card; }, true, {}});
        ASSERT_TRUE(testsupport::waitUntil([&] { return host->isSettled(); }));
        QCoreApplication::processEvents();

        QList<QWidget*> stops;
        QImage sheet(QSize(1040, 1400) * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(2);
        sheet.fill(rig.theme.color(rig.theme.palette().background));
        QPainter tiles(&sheet);
        QPoint place(8, 8);
        int rowHeight = 0;
        for (int i = 0; i < 300; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            if (stops.contains(focus))
                break;  // round once
            stops << focus;
            QCoreApplication::processEvents();
            const QString name = QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName();
            EXPECT_TRUE(host->card()->isAncestorOf(focus)) << name.toStdString();  // never beneath it
            EXPECT_EQ(ring->target(), focus) << name.toStdString();
            EXPECT_TRUE(ring->isVisible()) << name.toStdString();
            const QImage shot = window.grab().toImage();
            const QRect control = FocusRing::outline(*focus).translated(focus->mapTo(&window, QPoint()));
            const QColor accent = rig.theme.color(rig.theme.palette().accent);
            EXPECT_GT(ringShown(shot, shot.devicePixelRatio(), control, accent), 0.6) << name.toStdString() << (dark ? " dark" : " light");
            // Each stop, cut out with its ring, on one sheet for the gallery.
            const QRect cut = control.adjusted(-10, -10, 10, 10).intersected(window.rect());
            if (place.x() + cut.width() > 1032) {
                place = QPoint(8, place.y() + rowHeight + 8);
                rowHeight = 0;
            }
            const qreal r = shot.devicePixelRatio();
            tiles.drawImage(QRectF(place, QSizeF(cut.size())), shot,
                            QRectF(QPointF(cut.topLeft()) * r, QSizeF(cut.size()) * r));
            place.rx() += cut.width() + 8;
            rowHeight = std::max(rowHeight, cut.height());
        }
        tiles.end();
        // Space on the items-or-darts switch switches, and spends nothing on a spin.
        WheelStage& stage = *card->wheel();
        GameSwitch* toggle = nullptr;
        for (QWidget* child : card->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<GameSwitch*>(child))
                toggle = found;
        ASSERT_TRUE(toggle && stops.contains(toggle));
        for (int i = 0; i < 80 && QApplication::focusWidget() != toggle; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), toggle);
        QTest::keyClick(toggle, Qt::Key_Space);
        EXPECT_EQ(stage.model().kind(), WheelStageModel::Kind::toss);
        EXPECT_FALSE(stage.model().spinning());
        QTest::keyClick(toggle, Qt::Key_Left);
        EXPECT_EQ(stage.model().kind(), WheelStageModel::Kind::items);
        presenter.setModal(std::nullopt);
        // Items and darts, the stage's slots, spin, the market's tabs and tiles: sixteen and more.
        EXPECT_GE(stops.size(), 16) << (dark ? "dark" : "light");
        rig.save(sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), (place.y() + rowHeight + 16) * 2)),
                 QStringLiteral("focus-ring-stops"));
    }
}

// A host written that is no server address: the card says so in place of Spin, naming the
// setting, in English, a right-to-left and a CJK language, read whole and rendered.
TEST(CardView, AHostThatIsNoAddressIsToldInsteadOfSpin)
{
    const struct {
        const char* code;
        const char* says;
    } languages[] = {{"en", "The server set as \"primaryHost\""}, {"ar", "عنوان الخادم المحدَّد"}, {"ja", "\"primaryHost\" に設定されたサーバー"}};
    for (const auto& language : languages) {
        LanguageCard card(language.code, QStringLiteral("http://vantel.example"));
        platform::Defaults& defaults = card.defaults;
        Theme& theme = card.theme;
        VantelScreen& screen = card.screen;
        screen.setLayoutDirection(card.services.texts.direction());
        const QImage image = renderWidget(screen, 2, QSize(1040, 600), theme.color(theme.palette().card));
        WheelStage& stage = *screen.wheel();
        EXPECT_FALSE(stage.spinButton()->isVisibleTo(&screen)) << language.code;
        ASSERT_TRUE(stage.noServerLine()->isVisibleTo(&screen)) << language.code;
        const QString line = stage.noServerLine()->text();
        EXPECT_TRUE(line.contains(QString::fromUtf8(language.says))) << line.toStdString();
        EXPECT_EQ(testsupport::cutLabels(screen), QStringList()) << language.code;
        const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                                 .filePath(QStringLiteral("VantelScreen-unusablehost-%1-light.png").arg(language.code));
        EXPECT_TRUE(image.save(file));

        // Mended, as pasted from a browser: Spin comes back.
        defaults.set(platform::keys::primaryHost, QStringLiteral("https://vantel.example/"));
        renderWidget(screen, 2, QSize(1040, 600), theme.color(theme.palette().card));
        EXPECT_TRUE(stage.spinButton()->isVisibleTo(&screen)) << language.code;
        EXPECT_FALSE(stage.noServerLine()->isVisibleTo(&screen)) << language.code;
    }
}

// A click presses a control of the card and leaves the keyboard where it was: only Tab moves it
// (the ring would otherwise jump to whatever the pointer pressed). Spin and the stage's slots,
// which draw looks of their own, each have a name for assistive technology.
TEST(CardView, AClickOnSpinOrASlotTakesNoFocusAndEachHasAName)
{
    CardRig rig(460, 0, false);
    QWidget window;
    window.resize(1180, 760);
    VantelScreen* card = rig.screen.release();
    card->setParent(&window);
    card->resize(VantelScreen::width, 740);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    // Asked of the stage: SpinButton declares no meta-object, so a search by its type would take
    // the first button of a class with none.
    QAbstractButton* spin = card->wheel()->spinButton();
    ASSERT_TRUE(spin);
    QList<QAbstractButton*> drawnOwn{spin};
    for (QAbstractButton* button : card->findChildren<QAbstractButton*>())
        if (QString::fromLatin1(typeid(*button).name()).contains("SlotButton"))
            drawnOwn << button;
    ASSERT_GE(drawnOwn.size(), 4);
    for (QAbstractButton* button : drawnOwn) {
        const std::string what = typeid(*button).name() + (' ' + button->objectName().toStdString());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << what;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty()) << what;
    }
    QWidget* before = QApplication::focusWidget();
    QAbstractButton* slot = drawnOwn.last();
    QTest::mouseClick(slot, Qt::LeftButton, {}, slot->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// A burst keeping a picture of the card beneath it lays it down again with each of its frames through
// the region that frame repaints, cut in many pieces while the flash grows: copied there at once, its
// tall pieces went to Qt's pool, as the light over a transparent burst never did.
TEST(CardView, ABurstsKeptPictureHandsNothingToQtsPool)
{
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "transparent");
        CardRig rig(460);
        ViewChanges changes;
        LoneBurst lone(rig, Rarity::legendary, kept ? &changes : nullptr);
        PrizeBurst* burst = lone.burst;
        auto* under = new ToldSwatch(changes, &lone.stage);
        under->setGeometry(100, 50, 580, 620);
        under->stackUnder(burst);
        lone.stage.show();
        ASSERT_TRUE(testsupport::waitUntil([&] { return lone.stage.windowHandle()->isExposed(); }));
        const auto frames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                rig.clock.advance(std::chrono::milliseconds(17));
                burst->frame();
                QCoreApplication::sendPostedEvents(lone.stage.window(), QEvent::UpdateRequest);
            }
        };
        // Through the flash, its rays and confetti, and after it.
        for (const int at : {200, 300, 450, 900, 1500, 2900}) {
            SCOPED_TRACE(at);
            rig.clock.advance(std::chrono::milliseconds(at - int(burst->elapsed() * 1000)));
            frames(1);
            const long before = testsupport::waitsOfThisThread();
            frames(10);
            EXPECT_LT(testsupport::waitsOfThisThread() - before, 3);
        }
        under->paints = 0;
        frames(3);
        if (kept) {
            EXPECT_EQ(under->paints, 0);
        }
    }
}

// The prize's picture stands still on its card while the stage's figure acts beside it and a burst
// plays over it, each frame of which repaints it: it is kept, and laid down again it hands nothing
// to Qt's pool, where drawn live at each of them the figure's tall fills went there. Kept, it still
// follows the appearance.
TEST(CardView, TheRevealsPictureIsKeptAndFollowsTheAppearance)
{
    CardRig rig(460);
    rig.wallets.prizes = {QStringLiteral("costume.halo")};
    rig.show();
    PrizeReveal* reveal = rig.spinToReveal();
    ASSERT_TRUE(reveal);
    auto* picture = reveal->findChild<QWidget*>(QStringLiteral("picture"));
    ASSERT_TRUE(picture);
    for (const qreal ratio : {1.0, 2.0})
        EXPECT_LT(testsupport::waitsToRender(*picture, ratio, QRegion(picture->rect())), 2) << "ratio " << ratio;
    // With the user at the keys the stored settings change about once a second, the tiredness with
    // them: what the picture shows stays as it was, and it is not drawn anew.
    QImage canvas(picture->size(), QImage::Format_ARGB32_Premultiplied);
    const long before = testsupport::waitsOfThisThread();
    for (int second = 0; second < 10; ++second) {
        rig.defaults.set(QStringLiteral("fatigue"), second * 0.01);
        picture->render(&canvas);
    }
    EXPECT_LT(testsupport::waitsOfThisThread() - before, 2);
    const auto shot = [&] {
        QCoreApplication::processEvents();
        return picture->grab().toImage();
    };
    const QImage light = shot();
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("dark"));
    const QImage dark = shot();
    EXPECT_GT(testsupport::largestChannelDifference(light, dark), 4);
    rig.defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
    EXPECT_LE(testsupport::largestChannelDifference(light, shot()), 0);
}
