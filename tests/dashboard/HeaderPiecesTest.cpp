#include "../ui/ThemeFixture.h"
#include "friends/RecordSamples.h"
#include "ViewsRig.h"
#include "friends/FriendsSamples.h"

#include "dashboard/DashboardView.h"
#include "dashboard/HeaderView.h"
#include "dashboard/HintBubble.h"
#include "dashboard/SpeechBubble.h"
#include "dashboard/TirednessMeter.h"
#include "dashboard/TypingCard.h"
#include "friends/FriendsClients.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeKeychain.h"
#include "support/ImageDifference.h"
#include "support/RenderWaits.h"
#include "ui/Buttons.h"
#include "ui/KitStyle.h"
#include "ui/ModalHost.h"
#include "ui/ModalPresenter.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace viewstest;

namespace {

TEST_F(ViewsTest, BubblesDrawTheirBodyTailAndText)
{
    SpeechBubble speech(theme, QStringLiteral("you've typed 4,210 keys today. İstanbul called."), false, false);
    const QImage speechImage = snapshot(speech);
    const QRectF body = speech.bubbleRect();
    // The card colour fills the body; the tail's tip hangs below it near the left.
    EXPECT_EQ(speechImage.pixelColor(QPoint(int(body.center().x()), int(body.top() + 4))),
              theme.color(theme.palette().card));
    EXPECT_EQ(speechImage.pixelColor(QPoint(int(body.left() + 15), int(body.bottom() - 6))),
              theme.color(theme.palette().card));
    save(speechImage, QStringLiteral("dashboard-speech-bubble"));

    // Turkish mascot lines get the dotted-i fix; others stay as they are.
    EXPECT_EQ(SpeechBubble(theme, QStringLiteral("ISTANBUL"), false, false).text(), QStringLiteral("ISTANBUL"));

    HintBubble hint(theme, QStringLiteral("say hi"), QStringLiteral("hand.wave.fill"));
    const QImage hintImage = snapshot(hint);
    const QRectF hintBody = hint.bubbleRect();
    EXPECT_EQ(hintImage.pixelColor(QPoint(int(hintBody.right() - 6), int(hintBody.center().y()))),
              theme.color(theme.palette().accent));
    save(hintImage, QStringLiteral("dashboard-hint-bubble"));
}

TEST_F(ViewsTest, MeterStatesOnOneSheet)
{
    struct State {
        double fatigue;
        bool resting;
        double freshness;
    };
    const State states[] = {{0, false, 0}, {0.01, false, 0.15}, {0.74, false, 1.0}, {0.75, false, 0},
                            {1.0, false, 0}, {1.37, false, 0.625}, {1.2, true, 1.0}, {2.5, false, 0}};
    QImage sheet(QSize(360, 44 * int(std::size(states))), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(theme.color(theme.palette().background));
    QPainter painter(&sheet);
    int y = 6;
    for (const State& state : states) {
        TirednessMeter meter(theme, ViewSources::tiredness(*parts), 50, texts);
        meter.show(MeterLook::of(state.fatigue, state.resting, state.freshness, 50));
        EXPECT_EQ(meter.look().percent, qint64(std::round(state.fatigue * 100)));
        const QImage image = snapshot(meter);
        // Any tiredness at all shows a sliver of level at the bar's start; none leaves the bare track.
        const QRectF bar = meter.layout().bar;
        const QColor start = pixelAt(image, QPointF(bar.left() + 1, bar.center().y()));
        EXPECT_EQ(near(start, theme.color(theme.palette().track), 8), state.fatigue == 0) << state.fatigue;
        painter.drawImage(8, y, image);
        y += 44;
    }
    painter.end();
    save(sheet, QStringLiteral("dashboard-tiredness-meter"));
}

TEST_F(ViewsTest, TheMeterReadsFromTheRightInARightToLeftLanguage)
{
    TirednessMeter meter(theme, ViewSources::tiredness(*parts), 50, texts);
    meter.show(MeterLook::of(0.4, false, 0, 50));
    const TirednessMeter::Layout ltr = meter.layout();
    meter.setLayoutDirection(Qt::RightToLeft);
    const TirednessMeter::Layout rtl = meter.layout();
    // The same pill, its parts mirrored: the label at the right, the percent at the left.
    EXPECT_EQ(rtl.width, ltr.width);
    EXPECT_DOUBLE_EQ(rtl.label.right(), ltr.width - ltr.label.left());
    EXPECT_DOUBLE_EQ(rtl.percent.left(), ltr.width - ltr.percent.right());
    EXPECT_GT(rtl.label.left(), rtl.bar.right());
    EXPECT_GT(rtl.bar.left(), rtl.percent.right());
    // The level grows from the bar's right end.
    const QImage image = snapshot(meter);
    const QColor track = theme.color(theme.palette().track);
    EXPECT_FALSE(near(pixelAt(image, QPointF(rtl.bar.right() - 2, rtl.bar.center().y())), track, 8));
    EXPECT_TRUE(near(pixelAt(image, QPointF(rtl.bar.left() + 2, rtl.bar.center().y())), track, 8));
}

// The meter's capsule is a smooth shape: filled whole, its rounded ends cut the rows into enough
// spans for Qt's raster engine to hand the fill to its pool. The meter repaints through every move
// of its level and its dress, on every screen of the dashboard.
TEST_F(ViewsTest, TheMeterPaintsWithNoHandOff)
{
    TirednessMeter meter(theme, ViewSources::tiredness(*parts), 50, texts);
    meter.show(MeterLook::of(0.4, false, 0, 50));
    meter.show(MeterLook::of(0.0, true, 1.0, 50));  // a rest begins: the level and the dress move
    // Repainted through a region in pieces, as under the header's other repaints.
    for (const qreal ratio : {1.0, 2.0})
        EXPECT_LT(testsupport::waitsToRender(meter, ratio, testsupport::inTwoPieces(meter)), 3) << "ratio " << ratio;
}

// Counts the paint events of the widgets it watches that repaint any of `place` (in the
// coordinates of `window`); all of them when it is empty.
class Paints final : public QObject {
public:
    explicit Paints(const QWidget* window = nullptr, QRect place = {}) : m_window(window), m_place(place) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        count += m_place.isEmpty() || region.translated(widget->mapTo(m_window, QPoint())).intersects(m_place);
        return false;
    }

private:
    const QWidget* m_window;
    QRect m_place;
};

// The meter moves for a few tenths of a second at every change of the level or of a rest: on the
// dashboard's colour it draws its own ground, so its frames repaint the meter alone rather than the
// window's widgets from the window down. Beneath a standing card, dimmed by the card's layer, it lays
// the dimming over itself and looks as with the layer drawn over it, the strip of it the card leaves
// showing as much as the whole meter.
TEST_F(ViewsTest, TheMetersFramesRepaintTheMeterAloneAndBeneathACardItDimsItself)
{
    DashboardView view(services(), DashboardTab::activity);
    view.resize(DashboardView::contentSize);
    view.show();
    QCoreApplication::processEvents();
    auto* header = view.findChild<HeaderView*>();
    ASSERT_TRUE(header);
    TirednessMeter& meter = *header->meter();
    ModalHost* host = view.findChild<ModalHost*>();
    ASSERT_TRUE(host);
    // Other widgets repaint now and then for their own reasons (the live figure beside the meter):
    // what counts is whether any repaints beneath the meter.
    Paints meterPaints, others(&view, QRect(meter.mapTo(&view, QPoint()), meter.size()));
    meter.installEventFilter(&meterPaints);
    for (QWidget* widget : {static_cast<QWidget*>(&view), static_cast<QWidget*>(header), static_cast<QWidget*>(host)})
        widget->installEventFilter(&others);
    const auto frames = [&](const char* where) {
        QTest::qWait(300);  // the window's first paints, the card's coming
        meterPaints.count = others.count = 0;
        for (int frame = 0; frame < 3; ++frame) {
            meter.update();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(meterPaints.count, 3) << where;
        EXPECT_EQ(others.count, 0) << where;  // nothing beneath the meter
    };
    frames("on the dashboard");

    // A card whose top edge crosses the meter: the part of it above the card shows, dimmed.
    const QRect place(host->mapFrom(&view, meter.mapTo(&view, QPoint())), meter.size());
    const auto open = [&](int content) {
        view.modals().setModal(ModalPresenter::Modal{QStringLiteral("a card"), 560,
                                                     [content] {
                                                         auto* body = new QWidget;
                                                         body->setMinimumHeight(content);
                                                         return body;
                                                     },
                                                     false, {}});
        for (int i = 0; i < 100 && !host->isSettled(); ++i)
            QTest::qWait(20);
        QCoreApplication::processEvents();
        return host->cardFrame().toRect();
    };
    const QRect first = open(300);
    view.modals().setModal(std::nullopt);
    QTest::qWait(400);
    const int wantedTop = place.center().y();
    const QRect card = open(300 + 2 * (first.top() - wantedTop));
    ASSERT_GT(card.top(), place.top());
    ASSERT_LT(card.top(), place.bottom());
    ASSERT_TRUE(card.intersects(place));
    EXPECT_FALSE(host->mask().contains(place.topLeft() + QPoint(10, 2)));
    EXPECT_FALSE(meter.mask().isEmpty());
    frames("beneath the card");

    const auto shot = [&] {
        QCoreApplication::processEvents();
        return view.screen()->grabWindow(view.winId()).toImage().copy(place.adjusted(-4, -4, 4, 4));
    };
    const QImage dimmed = shot();
    meter.setGround({});
    QCoreApplication::processEvents();
    EXPECT_TRUE(meter.mask().isEmpty());
    EXPECT_TRUE(host->mask().isEmpty() || host->mask().contains(place.topLeft() + QPoint(10, 2)));
    view.repaint();
    const QImage underTheLayer = shot();
    EXPECT_LE(testsupport::largestChannelDifference(dimmed, underTheLayer), 1);
    save(dimmed, QStringLiteral("dashboard-meter-beneath-a-card"));
}

// The session also tells of changes the meter does not show (the session's start, a return, being
// away): those repaint nothing, while a new reading and a new language do.
TEST_F(ViewsTest, TheMeterRepaintsOnlyForAReadingOrWordsItDoesNotShowYet)
{
    TirednessMeter meter(theme, ViewSources::tiredness(*parts), 50, texts);
    meter.setAnimated(false);
    meter.resize(meter.sizeHint());
    meter.QWidget::show();
    QTest::qWait(50);
    Paints paints;
    meter.installEventFilter(&paints);
    const auto paintsAfter = [&](const std::function<void()>& change) {
        paints.count = 0;
        change();
        QCoreApplication::processEvents();
        return paints.count;
    };
    const MeterLook shown = meter.look();
    EXPECT_EQ(paintsAfter([&] {
                  for (int i = 0; i < 3; ++i)
                      emit parts->session.changed();
              }),
              0);
    EXPECT_EQ(paintsAfter([&] { meter.show(shown); }), 0);
    EXPECT_GT(paintsAfter([&] { meter.show(MeterLook::of(0.4, false, 0, 50)); }), 0);
    EXPECT_GT(paintsAfter([&] { meter.show(MeterLook::of(0.4, true, 0, 50)); }), 0);
    // The same reading in another language is new words to show.
    defaults.set(platform::keys::language, QStringLiteral("de"));
    EXPECT_GT(paintsAfter([&] { meter.show(MeterLook::of(0.4, true, 0, 50)); }), 0);
}

// A bubble repaints with every frame of the mascot beneath it, and through every frame of its own
// coming and going (grown and faded), through whatever region the header repaints.
TEST_F(ViewsTest, BubblesPaintWithNoHandOff)
{
    SpeechBubble speech(theme, QStringLiteral("you've typed 4,210 keys today, and most of them before lunch."), false, false);
    HintBubble hint(theme, QStringLiteral("say hi to your friends"), QStringLiteral("hand.wave.fill"));
    const std::pair<const char*, HeaderBubble*> bubbles[] = {{"speech", &speech}, {"hint", &hint}};
    for (const auto& [name, bubble] : bubbles) {
        bubble->resize(bubble->sizeHint());
        for (const qreal presence : {0.6, 1.0}) {
            bubble->setPresence(presence);
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_LT(testsupport::waitsToRender(*bubble, ratio, testsupport::inTwoPieces(*bubble)), 3)
                    << name << " presence " << presence << " ratio " << ratio;
        }
    }
}

TEST_F(ViewsTest, TheSilenceButtonFollowsTheSilenceAndTheSwitches)
{
    HeaderView header(services(), nullptr);
    header.setAnimated(false);  // the picture is of the silenced header, not of its status fading over
    snapshot(header, QSize(1124, 140));
    EXPECT_EQ(header.silenceButton()->symbol(), QStringLiteral("speaker.wave.2"));
    EXPECT_FALSE(header.capsule()->isVisible());
    defaults.set(platform::keys::typingSounds, false);
    EXPECT_EQ(header.silenceButton()->symbol(), QStringLiteral("speaker.wave.1"));
    EXPECT_TRUE(header.silenceButton()->hasDot());
    parts->muting.mute(30);
    EXPECT_EQ(header.silenceButton()->symbol(), QStringLiteral("speaker.slash.fill"));
    EXPECT_FALSE(header.silenceButton()->hasDot());
    EXPECT_TRUE(header.capsule()->isVisible());
    EXPECT_TRUE(header.capsule()->text().startsWith(QStringLiteral("silent till ")));
    save(snapshot(header, QSize(1124, 140)), QStringLiteral("dashboard-header-silenced"));
    // The capsule is a stock push button the kit's style draws as its quiet pill, as wide as its
    // words, which assistive technology reads; Tab reaches it.
    auto* capsule = qobject_cast<QPushButton*>(header.capsule());
    ASSERT_TRUE(capsule);
    EXPECT_EQ(KitStyle::kindOf(capsule), KitStyle::Kind::quietPill);
    EXPECT_EQ(capsule->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(capsule)->text(QAccessible::Name), capsule->text());
    EXPECT_EQ(capsule->width(), KitStyle::quietPillSize(capsule->font(), capsule->text()).width());

    // The menu is built as it opens; headings are disabled rows, the end time a plain row.
    auto* menu = header.silenceMenu();
    emit menu->aboutToShow();
    const auto actions = menu->actions();
    ASSERT_GE(actions.size(), 4);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("let razare talk again"));
    EXPECT_FALSE(actions.at(1)->isEnabled());
    EXPECT_TRUE(actions.at(2)->isSeparator());
    EXPECT_FALSE(actions.at(3)->isEnabled());
    EXPECT_TRUE(actions.at(3)->font().bold());

    header.capsule()->click();
    EXPECT_FALSE(parts->muting.isMuted());
    EXPECT_EQ(sounds.last(), Chime::switchOn);
}

TEST_F(ViewsTest, TheCapsuleCountsTheVisitorsWaitingOutsideAsTheyCome)
{
    platform::fake::FakeKeychain keychain;
    friendstest::StateAlone alone{keychain, defaults, translations, words, clock};
    FriendsState& friends = alone.state;
    DashboardServices withFriends = services();
    withFriends.friends = &friends;
    HeaderView header(withFriends, nullptr);
    parts->muting.mute(30);
    EXPECT_FALSE(header.capsule()->text().contains(QStringLiteral("visitors")));
    friends.setWaiting({friendstest::hello("1", "a"), friendstest::hello("2", "b"), friendstest::hello("3", "c")});
    EXPECT_TRUE(header.capsule()->text().startsWith(QStringLiteral("silent till ")));
    EXPECT_TRUE(header.capsule()->text().endsWith(QStringLiteral(" · visitors waiting outside: 3")))
        << header.capsule()->text().toStdString();
    friends.setWaiting({});
    EXPECT_FALSE(header.capsule()->text().contains(QStringLiteral("visitors")));
}

TEST_F(ViewsTest, TheTypingCardOnADayWithoutTyping)
{
    TypingCard card(theme, parts->history, texts);
    card.setFixedWidth(TypingCard::width);
    save(snapshot(card, QSize(TypingCard::width, card.sizeHint().height())), QStringLiteral("dashboard-typing-card"));
    // The note's last wrapped line is whole: the card is as tall as its words need.
    const QLabel* last = card.findChildren<QLabel*>().last();
    EXPECT_LE(last->mapTo(&card, QPoint(0, last->heightForWidth(last->width()))).y(), card.height());
}

} // namespace
