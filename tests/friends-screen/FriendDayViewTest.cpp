// A friend's day tab and the shared-numbers editor on the real friends client and the test server:
// the tab's parts through what it shows, the lists asked for at most once a minute across
// friends, the editor's switches from what is stored and its sends; each view rendered into the
// gallery, light and dark.
#include "friends/SentRecord.h"
#include "ScreenGallery.h"
#include "ScreenRig.h"

#include "../ui/HoldMotion.h"
#include "activity/KeyStore.h"
#include "friends-screen/DayTile.h"
#include "friends-screen/FriendDay.h"
#include "friends-screen/FriendHours.h"
#include "friends-screen/SharedStatsEditor.h"
#include "friends-screen/StatsSeen.h"
#include "friends-screen/VisitButtons.h"
#include "friends/SharedStat.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace {

struct DayViewRig : screenrig::ScreenRig {
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};
    std::unique_ptr<ScreenServices> s;

    explicit DayViewRig(bool dark)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        model.days = &store;
    }
    const ScreenServices& services()
    {
        if (!s)
            s = std::make_unique<ScreenServices>(ScreenRig::services());
        return *s;
    }
    // This computer's user, joined, with the app's model and so its own day records.
    FriendsClients& ana()
    {
        FriendsClients& client = joined();
        client.upkeep.start(&model);
        return client;
    }
    // Presses at an even pace over the minutes before now.
    void press(int perMinute, int minutes)
    {
        const QDateTime end = clock.now();
        for (int m = minutes; m > 0; --m)
            for (int i = 0; i < perMinute; ++i) {
                const QDateTime at = end.addSecs(-60 * m + i * 60 / perMinute);
                store.record({KeyMonitor::Press{at.toMSecsSinceEpoch(), 0, 0, false}}, at);
            }
        store.publishPending();
    }
    void save(const QImage& image, const QString& name) { screenrig::saveToGallery(image, name, theme); }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
    // The tab as the friend panel holds it: inset on the panel's card colour.
    QImage renderOnPanel(QWidget& tab, QSize size)
    {
        QWidget panel;
        auto* inset = new QVBoxLayout(&panel);
        inset->setContentsMargins(16, 16, 16, 16);
        tab.setParent(&panel);
        inset->addWidget(&tab);
        panel.resize(size);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        const QImage image = renderWidget(panel, 2, size, theme.color(theme.palette().card));
        inset->removeWidget(&tab);
        tab.setParent(nullptr);
        return image;
    }
    int listFetches() const { return int(primary.requests(QStringLiteral("/v1/friends")).size()); }
};

friendsrecords::Person friendOf(const QString& id, const QString& nickname)
{
    friendsrecords::Person p;
    p.id = id;
    p.nickname = nickname;
    p.character = QStringLiteral("razare");
    return p;
}

friendsrecords::SharedStats dayOf(const QDateTime& at)
{
    friendsrecords::SharedStats s;
    s.keys = 18'420;
    s.words = 2'910;
    s.active = 4 * 3600 + 1260;
    s.streak = 12;
    s.week = 64'300;
    s.peak = 212;
    s.wpm = 71;
    s.wpmTop = 96;
    s.app = QStringLiteral("Text Editor");
    s.found = 14;
    s.total = 96;
    s.at = double(at.toMSecsSinceEpoch());
    return s;
}

// A hello from a friend, shown here `ago` seconds back.
friendsrecords::Visit visitFrom(const QString& id, const QString& nickname, const QDateTime& now, qint64 ago)
{
    friendsrecords::Visit v;
    v.nickname = nickname;
    v.character = QStringLiteral("razare");
    v.move = QStringLiteral("wink");
    v.from = id;
    v.id = QStringLiteral("h-%1").arg(ago);
    v.at = ReferenceDate::seconds(now.addSecs(-ago));
    return v;
}

QStringList switchedOn(const SharedStatsEditor& editor)
{
    QStringList on;
    for (int i = 0; i < editor.switches().size(); ++i)
        if (editor.switches()[i]->isChecked())
            on.append(sharedstat::rawValue(SharedStatsEditor::order()[i]));
    return on;
}

} // namespace

TEST(FriendDayView, TheTabInItsLooks)
{
    const QDateTime late(QDate(2026, 3, 2), QTime(23, 30), QTimeZone::utc());
    for (const bool dark : {false, true}) {
        const struct {
            const char* name;
            std::optional<friendsrecords::SharedStats> shared;
            std::optional<qint64> apart;
            std::optional<QString> userShares;  // none: never chosen
            int tiles;
            const char* detail;
            const char* status;
        } cases[] = {
            {"day-shared", dayOf(late.addSecs(-30)), std::nullopt, std::nullopt, 8, "as of 11:29\u202FPM", "quiet now"},
            {"day-nothing", std::nullopt, std::nullopt, QString(), 0, "", "quiet now"},
            {"day-nothing-you-share", std::nullopt, std::nullopt, QStringLiteral("keys"), 0, "", "quiet now"},
            {"day-far-ahead", dayOf(late.addSecs(-3600 * 26)), 600, std::nullopt, 8, "yesterday, 9:30\u202FPM",
             "quiet · 9:30\u202FAM"},
            {"day-far-behind", dayOf(late.addSecs(-300)), -540, std::nullopt, 8, "as of 11:25\u202FPM",
             "quiet · 2:30\u202FPM"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (dark ? " dark" : " light"));
            DayViewRig rig(dark);
            rig.clock.setNow(late);
            rig.press(40, 60);
            FriendsClients& friends = rig.ana();
            friends.state.setGuestbook({visitFrom(rig.bo, QStringLiteral("Bo"), late, 600)});
            if (c.userShares)
                rig.defaults.set(platform::keys::friendsSee, *c.userShares);
            friendsrecords::Person bo = friendOf(rig.bo, QStringLiteral("Bo"));
            bo.shared = c.shared;
            bo.quietStart = 22 * 60;
            bo.quietEnd = 7 * 60;
            bo.apart = c.apart;
            FriendDay day(rig.services(), bo);
            EXPECT_EQ(day.tiles().size(), c.tiles);
            EXPECT_EQ(day.detail(), QString::fromUtf8(c.detail));
            EXPECT_EQ(day.showsNothingCard(), !c.shared);
            ASSERT_TRUE(day.hours()->shown());
            EXPECT_EQ(day.hours()->shown()->status, QString::fromUtf8(c.status));
            if (!c.shared) {
                EXPECT_EQ(day.nothingLine(), c.userShares && c.userShares->isEmpty()
                                                 ? QStringLiteral("Nor do you: the eye on your card picks what your friends see.")
                                                 : QStringLiteral("Whatever they choose to show turns up here."));
            }
            rig.save(rig.renderOnPanel(day, {812, 560}), QString::fromLatin1(c.name));
        }
    }
}

TEST(FriendDayView, TheLeftColumnCountsWhatWentEachWay)
{
    DayViewRig rig(false);
    FriendsClients& friends = rig.ana();
    friendsrecords::Person bo = friendOf(rig.bo, QStringLiteral("Bo"));
    FriendDay day(rig.services(), bo);
    EXPECT_EQ(day.fromYou(), (exchanges::Figures{0, 0, std::nullopt}));
    EXPECT_EQ(day.fromThem(), (exchanges::Figures{0, 0, std::nullopt}));
    // A friend without quiet hours gets no clock card at all.
    EXPECT_FALSE(day.hours()->shown());
    EXPECT_TRUE(day.hours()->isHidden());

    EXPECT_FALSE(day.visitButtons());

    // The newest visit's buttons: the replay, and the hi back while it is free (under 172,200 s).
    for (const auto& [ago, free] : {std::pair(172'199LL, true), std::pair(172'200LL, false)}) {
        friends.state.setGuestbook({visitFrom(rig.bo, QStringLiteral("Bo"), rig.clock.now(), ago),
                              visitFrom(rig.bo, QStringLiteral("Bo"), rig.clock.now(), ago + 50)});
        ASSERT_TRUE(day.visitButtons()) << ago;
        EXPECT_EQ(day.visitButtons()->findChildren<ReplayButton*>().size(), 1) << ago;
        EXPECT_EQ(day.visitButtons()->findChildren<ReplyPill*>().size(), free ? 1 : 0) << ago;
        EXPECT_EQ(day.fromThem().hellos, 2);
    }

    friendsrecords::Sent gift;
    gift.to = rig.bo;
    gift.move = QStringLiteral("wink");
    gift.costume = QStringLiteral("crown");
    gift.at = ReferenceDate::seconds(rig.clock.now().addSecs(-120));
    friends.state.setSentLog({gift});
    EXPECT_EQ(day.fromYou(), (exchanges::Figures{0, 1, rig.clock.now().addSecs(-120)}));
}

TEST(FriendDayView, OpeningTabsAsksForTheListsAtMostOnceAMinute)
{
    DayViewRig rig(false);
    rig.ana();
    const int before = rig.listFetches();
    friendsrecords::Person bo = friendOf(rig.bo, QStringLiteral("Bo")), ca = friendOf(rig.ca, QStringLiteral("Ca"));
    for (friendsrecords::Person* p : {&bo, &ca}) {
        p->shared = dayOf(rig.clock.now());
        EXPECT_TRUE(StatsSeen::isNew(*p, rig.defaults, rig.clock));
    }
    {
        FriendDay first(rig.services(), bo);
        first.show();
        rig.settle();
        rig.clock.advance(std::chrono::seconds(60));
        FriendDay second(rig.services(), ca);
        second.show();
        rig.settle();
        EXPECT_EQ(rig.listFetches(), before + 1);
        // Both friends' numbers are seen, for the rest of the day.
        EXPECT_FALSE(StatsSeen::isNew(bo, rig.defaults, rig.clock));
        EXPECT_FALSE(StatsSeen::isNew(ca, rig.defaults, rig.clock));
    }
    rig.clock.advance(std::chrono::seconds(1));
    FriendDay third(rig.services(), bo);
    third.show();
    rig.settle();
    EXPECT_EQ(rig.listFetches(), before + 2);
}

TEST(FriendDayView, TheKeysTileFloatsItsWordsAboveItself)
{
    for (const bool dark : {false, true}) {
        DayViewRig rig(dark);
        rig.ana();
        friendsrecords::Person bo = friendOf(rig.bo, QStringLiteral("Bo"));
        bo.shared = dayOf(rig.clock.now());
        QWidget window;
        window.resize(780, 660);
        FriendDay day(rig.services(), bo);
        day.setParent(&window);
        day.setGeometry(0, 140, 780, 520);  // room above for the floating card
        window.show();
        rig.render(window, {780, 660});
        DayTile* keys = day.tiles()[0];
        DayTile* app = day.tiles()[6];
        app->setPointerInside(true);
        EXPECT_FALSE(app->hovering());  // nothing more to say
        EXPECT_FALSE(app->card());
        keys->setPointerInside(true);
        ASSERT_TRUE(keys->card());
        // The card fades in over 0.15 s, eased out.
        EXPECT_EQ(keys->cardFade()->motion(), Motion::easeOut(0.15));
        EXPECT_EQ(keys->cardFade()->target(), 1);
        holdMotion(keys->cardFade(), 1);
        EXPECT_EQ(keys->cardFade()->value(), 1);
        const QPoint tileTop = keys->mapTo(&window, QPoint(0, 0));
        EXPECT_EQ(keys->card()->geometry().bottom() + 1, tileTop.y() - 6);
        EXPECT_EQ(keys->card()->x(), tileTop.x());
        // It fades out the same way, and is gone at the end.
        keys->setPointerInside(false);
        ASSERT_TRUE(keys->card());
        holdMotion(keys->cardFade(), 0.5);
        EXPECT_GT(keys->cardFade()->value(), 0);
        EXPECT_LT(keys->cardFade()->value(), 1);
        holdMotion(keys->cardFade(), 1);
        EXPECT_FALSE(keys->card());
        keys->setPointerInside(true);
        holdMotion(keys->cardFade(), 1);
        rig.save(renderWidget(window, 2, {780, 660}, rig.theme.color(rig.theme.palette().card)),
                 QStringLiteral("day-keys-words"));
    }
}

TEST(FriendDayView, TheEditorShowsTheStoredChoiceAndTakesAKindOffTheServerAtOnce)
{
    const QString all = QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online,coins");
    const struct {
        std::optional<QString> see, known;
        QStringList on;
    } cases[] = {
        {std::nullopt, std::nullopt, all.split(u',')},
        // Kinds newer than the choice come on only for who shared everything offered then.
        {QStringLiteral("keys,active,streak,week,peak,app,collection,online"), std::nullopt, all.split(u',')},
        {QStringLiteral("keys,active,streak"), std::nullopt, {"keys", "active", "streak"}},
        {QStringLiteral("keys,speed"), std::nullopt, {"keys", "speed"}},
        {QStringLiteral("keys,,nope,online"), all, {"keys", "online"}},
        {QString(), all, {}},
    };
    for (const auto& c : cases) {
        DayViewRig rig(false);
        rig.make();
        if (c.see)
            rig.defaults.set(platform::keys::friendsSee, *c.see);
        if (c.known)
            rig.defaults.set(platform::keys::friendsSeeKnown, *c.known);
        SharedStatsEditor editor(rig.services());
        EXPECT_EQ(switchedOn(editor), c.on) << c.see.value_or("(none)").toStdString();
    }

    for (const bool dark : {false, true}) {
        DayViewRig rig(dark);
        rig.ana();
        rig.settle();
        const int before = int(rig.server.stats.size());
        SharedStatsEditor editor(rig.services());
        editor.show();
        editor.switches()[1]->click();  // "active" off: gone from the server now, not in a while
        rig.settle();
        EXPECT_EQ(rig.defaults.get(platform::keys::friendsSeeKnown), all);
        EXPECT_EQ(rig.defaults.get(platform::keys::friendsSee),
                  QStringLiteral("keys,streak,week,peak,speed,app,collection,online,coins"));
        EXPECT_EQ(rig.chimes.back(), Chime::switchOff);
        ASSERT_EQ(int(rig.server.stats.size()), before + 1);
        EXPECT_FALSE(rig.server.stats.last().value(u"shared").toObject().contains(u"active"));

        editor.switches()[1]->click();  // back on: waits for the choice to settle ...
        rig.settle();
        EXPECT_EQ(int(rig.server.stats.size()), before + 1);
        editor.hide();  // ... and goes when the editor closes
        rig.settle();
        ASSERT_EQ(int(rig.server.stats.size()), before + 2);
        EXPECT_TRUE(rig.server.stats.last().value(u"shared").toObject().contains(u"active"));
        rig.save(rig.render(editor, {320, editor.sizeHint().height()}), QStringLiteral("shared-editor"));
    }
}

TEST(FriendDayView, TheComparisonBarsFillFromTheRightInARightToLeftLanguage)
{
    DayViewRig rig(false);
    const QColor accent = rig.theme.color(rig.theme.palette().accent);
    const QColor tertiary = rig.theme.color(rig.theme.palette().tertiary);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        DayTileBars bars(rig.theme, friendday::Bars{0.5, 0.25});
        bars.setLayoutDirection(direction);
        QImage image(200, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        bars.resize(image.size());
        bars.render(&image);
        const bool rtl = direction == Qt::RightToLeft;
        const int leading = rtl ? 196 : 3, trailing = rtl ? 3 : 196;
        // Theirs over the user's: each shows its colour at the leading end and the track at the other.
        EXPECT_EQ(image.pixelColor(leading, 1), accent) << rtl;
        EXPECT_NE(image.pixelColor(trailing, 1), accent) << rtl;
        EXPECT_EQ(image.pixelColor(leading, 6), tertiary) << rtl;
        EXPECT_NE(image.pixelColor(rtl ? 130 : 70, 6), tertiary) << rtl;  // a quarter reaches 50 in
    }
}
