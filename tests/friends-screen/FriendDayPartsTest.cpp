// The friend's stage, the replay and free hi back buttons, the avatar, the section title, the big
// button and the empty state: their rules headless, the sends against the test server, and
// renders light and dark into the gallery.
#include "friends/PanelStandIn.h"
#include "ScreenGallery.h"
#include "ScreenRig.h"

#include "friends-screen/FriendStage.h"
#include "friends-screen/FriendStageLook.h"
#include "friends-screen/NoFriendsYet.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/PersonAvatar.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/SectionTitle.h"
#include "friends-screen/VisitButtons.h"
#include "mascot/LampStage.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "platform/ReferenceDate.h"
#include "support/MascotFakes.h"
#include "text/Fmt.h"
#include "ui/CoinAmount.h"
#include "ui/Fonts.h"
#include "ui/KitStyle.h"
#include "ui/ModalPresenter.h"
#include "ui/ToolTip.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

using namespace std::chrono_literals;

namespace {

// ana and her friend bo on the test server, the toasts shown, the live mascots on fakes.
struct DayPartsRig : screenrig::ScreenRig {
    ModalPresenter toasts{clock};
    testsupport::MascotFakes mascots;
    std::unique_ptr<ScreenServices> s;
    int servedBy = 0;
    bool live = false;
    friendsrecords::Person friendBo;
    int winks = 0;
    QStringList acted;

    // Live mascots under their lamps, and nothing else of the neighbours'.
    struct Lamps final : BorrowedViews {
        testsupport::MascotFakes& mascots;
        explicit Lamps(testsupport::MascotFakes& mascots) : mascots(mascots) {}
        QWidget* duelBoard(const QString&, QWidget*) override { return nullptr; }
        QWidget* priceTag(const Collectible&, QWidget*) override { return nullptr; }
        QWidget* openMarket(QWidget*, const Collectible&) override { return nullptr; }
        LampStage* lampStage(qreal size, QWidget* parent) override { return new LampStage(mascots.services(), size, parent); }
    } lamps{mascots};

    explicit DayPartsRig(bool dark = false, bool live = false) : live(live)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        modals = &toasts;
        QObject::connect(&acts, &MascotActBus::requested, [this](const QString& act) { acted.append(act); });
    }
    // The services on the client of the moment; a client made since gets them anew.
    const ScreenServices& srv()
    {
        if (!friends)
            make();
        if (!s || servedBy != made) {
            s = std::make_unique<ScreenServices>(services());
            servedBy = made;
            if (live)
                s->borrowed = &lamps;
        }
        return *s;
    }
    void befriendBo()
    {
        joined();
        social.befriend(ana, bo);
        friends->lists.refresh();
        settle();
        friendBo = friends->state.friends().value(0);
    }
    // bo's visit, sent `age` seconds ago, in the guestbook.
    friendsrecords::Visit visitFromBo(qint64 age)
    {
        friendsrecords::Visit visit{.nickname = QStringLiteral("bo"),
                             .character = QStringLiteral("razare"),
                             .move = QStringLiteral("wave"),
                             .at = ReferenceDate::seconds(clock.now()),
                             .from = bo,
                             .costume = std::nullopt,
                             .note = std::nullopt,
                             .id = QStringLiteral("v1"),
                             .replied = std::nullopt,
                             .entrance = std::nullopt,
                             .sentAt = double(clock.now().addSecs(-age).toMSecsSinceEpoch()),
                             .free = std::nullopt};
        friends->state.setGuestbook({visit});
        return visit;
    }
    void save(const QImage& image, const QString& name) { screenrig::saveToGallery(image, name, theme); }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
};

friendsrecords::Person someone(std::optional<bool> online, std::optional<friendsrecords::Look> look,
                        std::optional<QString> favorite = std::nullopt)
{
    friendsrecords::Person person;
    person.id = QStringLiteral("p1");
    person.nickname = QStringLiteral("bo");
    person.character = QStringLiteral("razare");
    person.online = online;
    person.look = look;
    person.favorite = favorite;
    return person;
}

} // namespace

TEST(FriendDayParts, TheStageShowsHowTheFriendLooksAndTheirFavourite)
{
    DayPartsRig rig;
    const InterfaceText texts(rig.defaults, rig.translations, rig.words);
    using Look = friendsrecords::Look;
    using Chip = FriendStageLook::Chip;
    const QString moon = QStringLiteral("moon.zzz.fill"), battery = QStringLiteral("battery.25percent");
    struct Case {
        const char* name;
        std::optional<bool> online;
        std::optional<Look> look;
        Look drawn;
        std::optional<Chip> chip;
    };
    for (const Case& c : {
             Case{"offline and tired: asleep", false, Look::tired, Look::sleeping, Chip{"asleep", moon}},
             Case{"offline, no look", false, std::nullopt, Look::sleeping, Chip{"asleep", moon}},
             Case{"online and fried", true, Look::fried, Look::fried, Chip{"running on fumes", battery}},
             Case{"online and asleep", true, Look::sleeping, Look::sleeping, Chip{"asleep", moon}},
             Case{"presence unknown, worn out", std::nullopt, Look::exhausted, Look::exhausted, Chip{"worn out", battery}},
             Case{"online and calm", true, Look::calm, Look::calm, std::nullopt},
             Case{"no look at all", true, std::nullopt, Look::calm, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        const friendsrecords::Person person = someone(c.online, c.look);
        EXPECT_EQ(FriendStageLook::look(person), c.drawn);
        EXPECT_EQ(FriendStageLook::lookChip(person, texts), c.chip);
    }

    struct Favourite {
        std::optional<QString> raw;
        std::optional<Chip> chip;
        QString tooltip;
    };
    for (const Favourite& c : {
             Favourite{QStringLiteral("doubleTake"), Chip{"Double Take", "heart.fill"},
                       "their favorite move: double take · click to watch it again"},
             Favourite{QStringLiteral("noSuchMove"), std::nullopt, ""},
             Favourite{std::nullopt, std::nullopt, ""},
         }) {
        SCOPED_TRACE(c.raw.value_or("none").toStdString());
        const friendsrecords::Person person = someone(true, std::nullopt, c.raw);
        EXPECT_EQ(FriendStageLook::favouriteChip(person, texts).has_value(), c.chip.has_value());
        if (c.chip) {
            EXPECT_EQ(FriendStageLook::favouriteChip(person, texts)->icon, c.chip->icon);
        }
        EXPECT_EQ(FriendStageLook::tooltip(person, texts).isEmpty(), c.tooltip.isEmpty());
        if (!c.tooltip.isEmpty()) {
            EXPECT_EQ(FriendStageLook::tooltip(person, texts), c.tooltip);
        }
    }
}

TEST(FriendDayParts, TheFavouritePlaysSoonAfterTheStageShowsAndOnEveryClick)
{
    DayPartsRig rig;
    friendsrecords::Person bo = someone(true, friendsrecords::Look::tired, QStringLiteral("hop"));
    bo.coins = 12345;
    FriendStage stage(rig.srv(), bo);
    stage.show();
    EXPECT_EQ(stage.take(), 0);
    rig.work.advance(0.599);
    EXPECT_EQ(stage.take(), 0);
    rig.work.advance(0.001);
    EXPECT_EQ(stage.take(), 1);
    stage.click();
    stage.click();
    EXPECT_EQ(stage.take(), 3);
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::tap, Chime::tap}));
    rig.work.advance(5);
    EXPECT_EQ(stage.take(), 3);  // played once on showing, not again
    // A kit button read as the friend, not as its help.
    EXPECT_EQ(stage.focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&stage)->text(QAccessible::Name), bo.nickname);

    // The same friend anew changes nothing; another friend's move plays 0.6 s after they show.
    stage.setPerson(bo);
    rig.work.advance(1);
    EXPECT_EQ(stage.take(), 3);
    friendsrecords::Person ca = someone(true, std::nullopt, QStringLiteral("wink"));
    ca.id = QStringLiteral("p2");
    stage.setPerson(ca);
    rig.work.advance(0.6);
    EXPECT_EQ(stage.take(), 4);
    // A friend who left before the first play is not played for.
    stage.setPerson(bo);
    stage.setPerson(ca);
    rig.work.advance(1);
    EXPECT_EQ(stage.take(), 5);
    // Shown again (back to the tab), the move plays again; a showing cut short plays nothing.
    stage.hide();
    stage.show();
    rig.work.advance(0.6);
    EXPECT_EQ(stage.take(), 6);
    stage.hide();
    stage.show();
    stage.hide();
    rig.work.advance(1);
    EXPECT_EQ(stage.take(), 6);
}

TEST(FriendDayParts, WithoutAFavouriteAClickCountsButNothingPlaysOrSounds)
{
    for (const std::optional<QString>& favorite : {std::optional<QString>(), std::optional(QStringLiteral("noSuchMove"))}) {
        DayPartsRig rig;
        FriendStage stage(rig.srv(), someone(true, std::nullopt, favorite));
        stage.show();
        rig.work.advance(2);
        EXPECT_EQ(stage.take(), 0);
        stage.click();
        EXPECT_EQ(stage.take(), 1);
        EXPECT_TRUE(rig.chimes.empty());
        EXPECT_TRUE(stage.toolTip().isEmpty());
        EXPECT_EQ(stage.chips().size(), 0);
        EXPECT_EQ(stage.points()->parentWidget()->isHidden(), true);  // no coins: no points pill
    }
}

TEST(FriendDayParts, TheLiveMascotHoldsStillUnderReducedMotionOrAnUnseenWindow)
{
    DayPartsRig rig(false, true);
    FriendStage stage(rig.srv(), someone(true, friendsrecords::Look::tired, QStringLiteral("hop")));
    ASSERT_TRUE(stage.lampStage());
    MascotHost& host = stage.lampStage()->mascot().layerView().host();
    stage.show();
    rig.mascots.window.set(true, true, true, 1);  // its window on screen and active
    EXPECT_TRUE(host.running());
    rig.mascots.motion.setReduced(true);
    EXPECT_FALSE(host.running());
    // The first play comes while it holds still: it counts as handed on, nothing moves.
    rig.work.advance(0.6);
    EXPECT_EQ(stage.take(), 1);
    EXPECT_FALSE(host.running());
    EXPECT_EQ(host.take(), 1);
    EXPECT_EQ(host.nextTickIn(), -1);  // no ticks: the figure stays as it stands
    rig.mascots.motion.setReduced(false);
    EXPECT_TRUE(host.running());
    rig.mascots.window.setKey(false);
    EXPECT_FALSE(host.running());
    // The pointer's clicks go to the stage, never to the mascot under it.
    EXPECT_TRUE(stage.lampStage()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(stage.lampStage()->mapTo(&stage, stage.lampStage()->mascotRect().topLeft()),
              FriendStage::figureRect().topLeft().toPoint());
}

TEST(FriendDayParts, AChipTooWideForItsRoomShowsItsSymbolWithTheTextAsTooltip)
{
    DayPartsRig rig;
    StageChip chip(rig.theme, {QStringLiteral("running on fumes"), QStringLiteral("battery.25percent")});
    chip.fit(chip.fullWidth());
    EXPECT_FALSE(chip.iconOnly());
    EXPECT_TRUE(chip.toolTip().isEmpty());
    chip.fit(chip.fullWidth() - 1);
    EXPECT_TRUE(chip.iconOnly());
    EXPECT_EQ(chip.toolTip(), ToolTip::plain(QStringLiteral("running on fumes")));
    EXPECT_LT(chip.width(), 30);
}

TEST(FriendDayParts, TheFreeHiBackIsOfferedUntil47Hours50Minutes)
{
    DayPartsRig rig;
    rig.befriendBo();
    HiBack::Services services{*rig.state, rig.friends->sending, rig.friends->account, rig.srv().texts, rig.defaults, rig.clock, {}, nullptr, nullptr};
    struct Case {
        const char* name;
        qint64 age;
        std::function<void(friendsrecords::Visit&)> change;
        bool offered;
    };
    const auto none = [](friendsrecords::Visit&) {};
    for (const Case& c : {
             Case{"172,199 s", 172199, none, true},
             Case{"172,200 s", 172200, none, false},
             Case{"no sentAt, shown 172,199 s ago", 0,
                  [&rig](friendsrecords::Visit& v) {
                      v.sentAt.reset();
                      v.at = ReferenceDate::seconds(rig.clock.now().addSecs(-172199));
                  },
                  true},
             Case{"no sentAt, shown 172,200 s ago", 0,
                  [&rig](friendsrecords::Visit& v) {
                      v.sentAt.reset();
                      v.at = ReferenceDate::seconds(rig.clock.now().addSecs(-172200));
                  },
                  false},
             Case{"answered", 10, [](friendsrecords::Visit& v) { v.replied = true; }, false},
             Case{"a free hi back itself", 10, [](friendsrecords::Visit& v) { v.free = true; }, false},
             Case{"no id", 10, [](friendsrecords::Visit& v) { v.id.reset(); }, false},
         }) {
        SCOPED_TRACE(c.name);
        friendsrecords::Visit visit = rig.visitFromBo(c.age);
        c.change(visit);
        EXPECT_EQ(HiBack(services, visit).offered(), c.offered);
    }
}

TEST(FriendDayParts, TheFreeHiBackSendsItsBodyOnceAndIsGone)
{
    DayPartsRig rig;
    rig.befriendBo();
    const friendsrecords::Visit visit = rig.visitFromBo(60);
    ReplyPill pill(rig.srv(), visit, false, true, nullptr);
    int answered = 0;
    QObject::connect(&pill, &ReplyPill::answered, [&answered] { ++answered; });
    EXPECT_EQ(pill.toolTip().contains(QStringLiteral("a hello straight back, free")), true);
    pill.click();
    EXPECT_FALSE(pill.isEnabled());
    pill.click();  // the second click of a double click
    rig.settle();
    ASSERT_EQ(rig.social.sends.size(), 1);
    QJsonObject body = rig.social.sends.first();
    body.remove(QStringLiteral("look"));
    EXPECT_EQ(body, (QJsonObject{{"to", rig.bo}, {"kind", "hello"}, {"move", "wink"}, {"place", "bottomRight"},
                                 {"note", "hi"}, {"replyTo", "v1"}}));
    EXPECT_EQ(rig.toasts.toast(), u"Hi back to "_qs + owncard::isolated(u"bo"_qs) + u", on the house"_qs);
    EXPECT_EQ(rig.acted, QStringList{QStringLiteral("wink")});
    EXPECT_EQ(rig.chimes, (std::vector<Chime>{Chime::tap, Chime::whoosh}));  // the press, then the send
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(pill.model().offered());
    EXPECT_TRUE(pill.isEnabled());
    ASSERT_EQ(rig.friends->state.guestbook().size(), 1);
    EXPECT_TRUE(rig.friends->state.guestbook().first().replied.value_or(false));
    EXPECT_FALSE(rig.friends->state.guestbook().first().repliesFree(rig.clock.now()));
}

TEST(FriendDayParts, TheHiBackMovesWithTheFavouriteUnlessItIsASmooch)
{
    struct Case {
        const char* favourite;
        const char* acted;
    };
    for (const Case& c : {Case{"grin", "grin"}, Case{"smooch", "wink"}, Case{"", "wink"}}) {
        SCOPED_TRACE(c.favourite);
        DayPartsRig rig;
        rig.befriendBo();
        Inventory::Wallet owned;
        owned.points = 0;
        owned.owned = {QStringLiteral("move.smooch")};
        rig.inventory.apply(owned);
        rig.defaults.set(platform::keys::favoriteMove, QString::fromLatin1(c.favourite));
        HiBack hi({*rig.state, rig.friends->sending, rig.friends->account, rig.srv().texts, rig.defaults, rig.clock, {}, &rig.acts, nullptr}, rig.visitFromBo(60));
        hi.send();
        rig.settle();
        EXPECT_EQ(rig.acted, QStringList{QString::fromLatin1(c.acted)});
    }
}

TEST(FriendDayParts, AHiBackHeldByQuietHoursSaysWhenItArrivesAndAFailureKeepsTheOffer)
{
    DayPartsRig rig;
    rig.befriendBo();
    // On a whole minute: bo's quiet hours end two minutes on, 61 s past the next minute.
    const QTime now = rig.clock.now().time();
    rig.advance(std::chrono::milliseconds(60000 - now.second() * 1000 - now.msec()), 10s);
    rig.advance(59s, 10s);
    rig.boQuietFor(2);
    HiBack hi({*rig.state, rig.friends->sending, rig.friends->account, rig.srv().texts, rig.defaults, rig.clock, {}, nullptr, &rig.toasts}, rig.visitFromBo(60));
    hi.send();
    rig.settle();
    const Fmt fmt(rig.defaults, rig.translations, rig.words);
    EXPECT_EQ(rig.toasts.toast(),
              QStringLiteral("Quiet hours there: it'll arrive at ") + fmt.time(rig.clock.local(rig.clock.now().addSecs(61))));

    // Someone no longer a friend: told so, nothing sent, still answerable.
    friendsrecords::Visit stranger = rig.visitFromBo(60);
    stranger.from = rig.ca;
    HiBack again({*rig.state, rig.friends->sending, rig.friends->account, rig.srv().texts, rig.defaults, rig.clock, {}, &rig.acts, &rig.toasts}, stranger);
    again.send();
    rig.settle();
    EXPECT_EQ(rig.toasts.toast(), QStringLiteral("You're not friends any more."));
    EXPECT_EQ(rig.social.sends.size(), 1);
    EXPECT_TRUE(again.offered());
    EXPECT_TRUE(rig.acted.isEmpty());
}

// The visit buttons are stock push buttons of the kit's style: Tab reaches them, assistive
// technology reads a name for each (the disc of a hi back shows none), and the replay's disc draws
// the symbol its replay shows at the moment.
TEST(FriendDayParts, VisitButtonsAreNamedKitButtonsAndTheReplayDrawsItsSymbol)
{
    DayPartsRig rig;
    rig.befriendBo();
    const friendsrecords::Visit visit = rig.visitFromBo(60);
    ReplayButton replay(rig.srv(), visit);
    ReplyPill round(rig.srv(), visit, false, true, nullptr);
    ReplyPill pill(rig.srv(), visit, true, false, nullptr);
    for (QPushButton* button : {static_cast<QPushButton*>(&replay), static_cast<QPushButton*>(&round),
                                static_cast<QPushButton*>(&pill)}) {
        EXPECT_TRUE(KitStyle::kindOf(button).has_value());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&round)->text(QAccessible::Name),
              QAccessible::queryAccessibleInterface(&pill)->text(QAccessible::Name));

    const QImage still = replay.grab().toImage();
    replay.model().replay();  // as a click would, without the press's sinking
    ASSERT_TRUE(replay.playing());
    EXPECT_NE(replay.grab().toImage(), still);
    rig.work.advance(9);
    EXPECT_FALSE(replay.playing());
    EXPECT_EQ(replay.grab().toImage(), still);
}

TEST(FriendDayParts, AReplayPlaysAtMostOnceInNineSeconds)
{
    DayPartsRig rig;
    rig.befriendBo();
    ReplayButton replay(rig.srv(), rig.visitFromBo(60));
    EXPECT_EQ(replay.toolTip(), ToolTip::plain(QStringLiteral("watch it again")));
    EXPECT_EQ(replay.model().symbol(), QStringLiteral("play.fill"));
    replay.click();
    EXPECT_EQ(rig.panel.shown.size(), 1);
    EXPECT_TRUE(rig.panel.shown.first().preview);
    EXPECT_EQ(replay.model().symbol(), QStringLiteral("waveform"));
    rig.work.advance(8.999);
    replay.click();
    EXPECT_EQ(rig.panel.shown.size(), 1);
    rig.work.advance(0.001);
    EXPECT_FALSE(replay.playing());
    EXPECT_EQ(replay.model().symbol(), QStringLiteral("play.fill"));
    replay.click();
    EXPECT_EQ(rig.panel.shown.size(), 2);
}

TEST(FriendDayParts, TheAvatarsFigureAndDotFollowItsSizeAndThePresence)
{
    DayPartsRig rig;
    using Where = friendsrecords::Person::Presence::Where;
    struct Case {
        const char* name;
        std::optional<bool> online;
        std::optional<bool> away;
        bool shows;
        std::optional<Where> dot;
        QString tooltip;
    };
    for (const Case& c : {
             Case{"here", true, std::nullopt, true, Where::here, "at their computer now"},
             Case{"away", true, true, true, Where::away, "stepped away"},
             Case{"gone", false, std::nullopt, true, std::nullopt, ""},
             Case{"nothing said", std::nullopt, true, true, std::nullopt, ""},
             Case{"here but not asked for", true, std::nullopt, false, std::nullopt, ""},
         }) {
        SCOPED_TRACE(c.name);
        friendsrecords::Person person = someone(c.online, friendsrecords::Look::fried);
        person.away = c.away;
        const std::unique_ptr<Avatar> made(PersonAvatar::make(rig.theme, person, 36, c.shows,
                                                              QStringLiteral("at their computer now"),
                                                              QStringLiteral("stepped away")));
        Avatar& avatar = *made;
        EXPECT_EQ(avatar.figureRect(), QRectF(1.44, 1.44 + 1.44, 33.12, 33.12));
        EXPECT_EQ(avatar.dotRect().has_value(), c.dot.has_value());
        if (avatar.dotRect()) {
            EXPECT_EQ(avatar.dotRect()->size(), QSizeF(10.8, 10.8));
        }
        EXPECT_EQ(avatar.toolTip(), ToolTip::plain(c.tooltip));
        if (c.dot) {
            const QImage image = renderWidget(avatar, 2);
            const QColor want = Avatar::color(*PersonAvatar::dot({*c.dot, std::nullopt})).resolve(Shade::light);
            EXPECT_EQ(pixelAt(image, avatar.dotRect()->center()), want);
        }
    }
}

TEST(FriendDayParts, TheEmptyStateCopiesAnInviteOnlyOnceTheUserHasAProfile)
{
    DayPartsRig rig;
    {
        NoFriendsYet early(rig.srv());
        EXPECT_TRUE(early.inviteButton()->isHidden());
    }
    rig.befriendBo();
    // A chosen character the collection lacks: the stage shows razare.
    rig.defaults.set(platform::keys::mascot, QStringLiteral("bloop"));
    NoFriendsYet empty(rig.srv());
    EXPECT_FALSE(empty.inviteButton()->isHidden());
    EXPECT_EQ(empty.inviteButton()->sound(), Chime::press);
    EXPECT_EQ(empty.stage()->character(), MascotCharacter::razare);
    EXPECT_TRUE(empty.stage()->costumes().isEmpty());
    for (int round = 0; round < 2; ++round) {
        empty.inviteButton()->click();
        EXPECT_EQ(rig.pasteboard.text(), rig.srv().texts.rendered(owncard::invite(rig.friends->state.me()->code)));
        EXPECT_EQ(rig.toasts.toast(), QStringLiteral("Invite copied: paste it to a friend"));
    }
}

TEST(FriendDayParts, TheSmallViewsKeepTheirMeasures)
{
    DayPartsRig rig;
    FriendToBe toBe(rig.theme, 86);
    EXPECT_NEAR(toBe.outline().width(), 53.32, 0.01);
    EXPECT_NEAR(toBe.outline().height(), 56.76, 0.01);
    EXPECT_NEAR(toBe.cornerRadius(), 18.92, 0.01);
    EXPECT_NEAR(toBe.markSize(), 22.36, 0.01);
    EXPECT_NEAR(86 - toBe.outline().bottom(), 8.6, 0.01);

    SectionTitle bare(rig.theme, Language::english, QStringLiteral("Their day"));
    EXPECT_EQ(bare.detail(), std::nullopt);
    SectionTitle detailed(rig.theme, Language::english, QStringLiteral("Their day"), QStringLiteral("as of 9:41 AM"));
    EXPECT_EQ(detailed.detail(), QStringLiteral("as of 9:41 AM"));

    // A disabled big button is faint and casts no shadow; without a sound, a press plays nothing.
    BigButton quiet(rig.theme, QStringLiteral("Join"), std::nullopt, rig.srv().sound);
    quiet.setEnabled(false);
    const QImage faint = renderWidget(quiet, 2);
    const QPointF under(quiet.capsule().center().x(), quiet.capsule().bottom() + 4);
    EXPECT_EQ(pixelAt(faint, under).alpha(), 0);
    EXPECT_NEAR(pixelAt(faint, quiet.capsule().center() - QPointF(quiet.capsule().width() / 3, 0)).alphaF(), 0.45, 0.02);
    quiet.setEnabled(true);
    EXPECT_GT(pixelAt(renderWidget(quiet, 2), under).alpha(), 0);
    quiet.setDown(true);
    emit quiet.pressed();
    EXPECT_TRUE(rig.chimes.empty());
}

TEST(FriendDayParts, TheStageAvatarButtonsAndEmptyStateLightAndDark)
{
    for (const bool dark : {false, true}) {
        DayPartsRig rig(dark);
        rig.befriendBo();

        QWidget stages;
        auto* row = new QHBoxLayout(&stages);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        friendsrecords::Person tired = someone(true, friendsrecords::Look::tired, QStringLiteral("doubleTake"));
        tired.coins = 12345;
        tired.costumes = {QStringLiteral("topHat")};
        row->addWidget(new FriendStage(rig.srv(), tired, &stages));
        friendsrecords::Person asleep = someone(false, friendsrecords::Look::fried, QStringLiteral("cartwheel"));
        asleep.character = QStringLiteral("noSuchCharacter");
        row->addWidget(new FriendStage(rig.srv(), asleep, &stages));
        row->addWidget(new FriendStage(rig.srv(), someone(true, std::nullopt), &stages));
        const QImage stagesImage = rig.render(stages, QSize(3 * 172 + 48, 174));
        rig.save(stagesImage, QStringLiteral("FriendStage"));
        // Each stage stands a figure in its square, the unknown character's included, and keeps
        // its chips and points inside.
        const QList<FriendStage*> shown = stages.findChildren<FriendStage*>();
        ASSERT_EQ(shown.size(), 3);
        for (const FriendStage* stage : shown)
            EXPECT_GT(screenrig::drawnShare(stagesImage, FriendStage::figureRect().translated(
                                                             screenrig::placeIn(stages, *stage).topLeft())),
                      0.2)
                << stage->person().character.toStdString();
        EXPECT_EQ(screenrig::stickingOut(stages), QStringList());
        EXPECT_EQ(testsupport::cutLabels(stages), QStringList());

        QWidget small;
        auto* column = new QVBoxLayout(&small);
        column->setContentsMargins(12, 12, 12, 12);
        auto* avatars = new QHBoxLayout;
        QList<Avatar*> faces;
        for (const auto& [online, away] : {std::pair<std::optional<bool>, std::optional<bool>>{true, std::nullopt},
                                           {true, true}, {false, std::nullopt}, {std::nullopt, std::nullopt}}) {
            friendsrecords::Person person = someone(online, friendsrecords::Look::tired);
            person.away = away;
            faces.append(
                PersonAvatar::make(rig.theme, person, 42, true, QStringLiteral("here"), QStringLiteral("away"), &small));
            avatars->addWidget(faces.last());
        }
        avatars->addStretch(1);
        column->addLayout(avatars);
        auto* buttons = new QHBoxLayout;
        const friendsrecords::Visit visit = rig.visitFromBo(60);
        buttons->addWidget(new ReplayButton(rig.srv(), visit, &small));
        buttons->addWidget(new ReplyPill(rig.srv(), visit, false, true, &small));
        buttons->addWidget(new ReplyPill(rig.srv(), visit, false, false, &small));
        buttons->addWidget(new ReplyPill(rig.srv(), visit, true, false, &small));
        auto* join = new BigButton(rig.theme, QStringLiteral("Copy an invite"), Chime::press, rig.srv().sound, &small);
        join->setSymbol(QStringLiteral("square.and.arrow.up"));
        buttons->addWidget(join);
        auto* off = new BigButton(rig.theme, QStringLiteral("Join"), Chime::press, rig.srv().sound, &small);
        off->setEnabled(false);
        buttons->addWidget(off);
        buttons->addStretch(1);
        column->addLayout(buttons);
        column->addWidget(new SectionTitle(rig.theme, Language::english, QStringLiteral("Their day"),
                                           QStringLiteral("as of 9:41 AM"), &small));
        column->addWidget(new ProblemLine(rig.theme, QStringLiteral("The server can't be reached."), &small));
        auto* toBe = new QHBoxLayout;
        toBe->addWidget(new FriendsScreenStage(rig.theme, MascotCharacter::razare, {}, 112, &small), 0, Qt::AlignBottom);
        toBe->addWidget(new FriendToBe(rig.theme, 86, &small), 0, Qt::AlignBottom);
        toBe->addStretch(1);
        column->addLayout(toBe);
        const QImage smallImage = rig.render(small, QSize(560, 340));
        rig.save(smallImage, QStringLiteral("SmallViews"));
        // Every avatar shows its figure, and the disabled button is fainter than the one beside it.
        for (const Avatar* avatar : faces)
            EXPECT_GT(screenrig::drawnShare(smallImage, screenrig::placeIn(small, *avatar)), 0.1);
        EXPECT_LT(screenrig::drawnShare(smallImage, screenrig::placeIn(small, *off)),
                  screenrig::drawnShare(smallImage, screenrig::placeIn(small, *join)));
        EXPECT_EQ(screenrig::stickingOut(small), QStringList());
        EXPECT_EQ(testsupport::cutLabels(small), QStringList());

        NoFriendsYet empty(rig.srv());
        const QImage emptyImage = rig.render(empty, QSize(560, 480));
        rig.save(emptyImage, QStringLiteral("NoFriendsYet"));
        EXPECT_GT(screenrig::drawnShare(emptyImage, screenrig::placeIn(empty, *empty.stage())), 0.2);
        ASSERT_TRUE(empty.inviteButton()->isVisibleTo(&empty));
        EXPECT_GT(screenrig::drawnShare(emptyImage, screenrig::placeIn(empty, *empty.inviteButton())), 0.3);
        EXPECT_EQ(screenrig::stickingOut(empty), QStringList());
        EXPECT_EQ(testsupport::cutLabels(empty), QStringList());
    }
}
