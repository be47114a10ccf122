// The composer's pickers headless: the place drawing's sizes and marks, which ways in show and
// which is chosen, and the exchanges counted each way with the time of the newest.
#include "catalog/Collectible.h"
#include "catalog/Note.h"
#include "friends-screen/PickerRules.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"
#include "platform/ReferenceDate.h"
#include "text/Fmt.h"
#include "text/Language.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Place = Visitor::Place;

} // namespace

TEST(PlaceDrawing, SizesAndMarkCentresFollowTheWidth)
{
    const struct {
        double width;
        double h, r, d, m, bar;
        double selected, symbol;
        std::array<double, 3> xs;  // left, middle, right
        std::array<double, 3> ys;  // top, middle, bottom
    } cases[] = {
        {320, 200, 11.2, 22.4, 22.4, 13, 31.36, 14.56, {22.4, 160, 297.6}, {30.92, 106.5, 182.08}},
        // Every size at its floor.
        {200, 125, 10, 20, 18, 9, 28, 13, {18, 100, 182}, {23.4, 67, 110.6}},
        // The marks stop at 30 while the inset keeps growing.
        {480, 300, 16.8, 30, 33.6, 19.5, 42, 19.5, {33.6, 240, 446.4}, {46.38, 159.75, 273.12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const auto drawing = placedrawing::Drawing::of(c.width);
        EXPECT_NEAR(drawing.h, c.h, 1e-9);
        EXPECT_NEAR(drawing.r, c.r, 1e-9);
        EXPECT_NEAR(drawing.d, c.d, 1e-9);
        EXPECT_NEAR(drawing.m, c.m, 1e-9);
        EXPECT_NEAR(drawing.bar, c.bar, 1e-9);
        EXPECT_NEAR(drawing.side(true), c.selected, 1e-9);
        EXPECT_NEAR(drawing.side(false), c.d, 1e-9);
        EXPECT_NEAR(drawing.symbol(), c.symbol, 1e-9);
        // The eight marks on the three columns and rows, none in the middle.
        const Place places[] = {Place::topLeft, Place::top,        Place::topRight, Place::left,
                                Place::right,   Place::bottomLeft, Place::bottom,   Place::bottomRight};
        const int columns[] = {0, 1, 2, 0, 2, 0, 1, 2};
        const int rows[] = {0, 0, 0, 1, 1, 2, 2, 2};
        for (int i = 0; i < 8; ++i) {
            const QPointF centre = drawing.centre(places[i]);
            EXPECT_NEAR(centre.x(), c.xs[columns[i]], 1e-9) << i;
            EXPECT_NEAR(centre.y(), c.ys[rows[i]], 1e-9) << i;
        }
    }
}

TEST(PlaceDrawing, TheLargestDrawingThatFitsTheRoom)
{
    EXPECT_EQ(placedrawing::Drawing::fitting({320, 400}), QSizeF(320, 200));  // tall room: the width rules
    EXPECT_EQ(placedrawing::Drawing::fitting({480, 100}), QSizeF(160, 100));  // low room: the height
    EXPECT_EQ(placedrawing::Drawing::fitting({0, 100}), QSizeF(0, 0));
}

TEST(WaysIn, WhatShowsAndWhichIsChosen)
{
    const QString puff = QStringLiteral("entrance.puff"), door = QStringLiteral("entrance.door"),
                  portal = QStringLiteral("entrance.portal");
    const struct {
        const char* name;
        QSet<QString> owned;
        QString stored;
        QList<Entrance> usable;
        QList<Entrance> locked;
        Entrance shown;
    } cases[] = {
        {"nothing bought", {}, QStringLiteral("beam"), {Entrance::beam}, {Entrance::puff, Entrance::door, Entrance::portal},
         Entrance::beam},
        {"everything bought", {portal, puff, door}, QStringLiteral("door"),
         {Entrance::beam, Entrance::puff, Entrance::door, Entrance::portal}, {}, Entrance::door},
        {"a stored portal not owned", {door}, QStringLiteral("portal"), {Entrance::beam, Entrance::door},
         {Entrance::puff, Entrance::portal}, Entrance::beam},
        {"nothing stored", {puff}, QString(), {Entrance::beam, Entrance::puff}, {Entrance::door, Entrance::portal},
         Entrance::beam},
        {"letter case counts", {portal}, QStringLiteral("Portal"), {Entrance::beam, Entrance::portal},
         {Entrance::puff, Entrance::door}, Entrance::beam},
        {"an owned id of no way in", {QStringLiteral("entrance.slide")}, QStringLiteral("slide"), {Entrance::beam},
         {Entrance::puff, Entrance::door, Entrance::portal}, Entrance::beam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(waysin::usable(c.owned), c.usable);
        EXPECT_EQ(waysin::locked(c.owned), c.locked);
        EXPECT_EQ(waysin::shown(c.stored, c.owned), c.shown);
    }
    // The light has no rarity to show; the others theirs, with their symbols.
    EXPECT_EQ(waysin::look(Entrance::beam).rarity, std::nullopt);
    EXPECT_EQ(waysin::look(Entrance::beam).symbol, QStringLiteral("light.max"));
    EXPECT_EQ(waysin::look(Entrance::puff).rarity, Rarity::common);
    EXPECT_EQ(waysin::look(Entrance::door).rarity, Rarity::rare);
    EXPECT_EQ(waysin::look(Entrance::portal).rarity, Rarity::epic);
    EXPECT_EQ(waysin::look(Entrance::portal).symbol, QStringLiteral("circle.dashed"));
}

TEST(Exchanges, CountedEachWayWithTheNewestTime)
{
    const QTimeZone berlin("Europe/Berlin");
    // The night the clocks go forward: 01:30 is an hour before 03:30.
    const QDateTime beforeTheJump(QDate(2026, 3, 29), QTime(1, 30), berlin);
    const QDateTime afterTheJump(QDate(2026, 3, 29), QTime(3, 30), berlin);
    const QDateTime lateEvening(QDate(2026, 3, 28), QTime(23, 50), berlin);
    const QDateTime pastMidnight(QDate(2026, 3, 29), QTime(0, 10), berlin);
    const auto sent = [](const char* to, QDateTime at, bool gift) {
        friendsrecords::Sent one;
        one.to = QString::fromLatin1(to);
        one.move = QStringLiteral("wink");
        one.at = ReferenceDate::seconds(at);
        if (gift)
            one.costume = QStringLiteral("beanie");
        return one;
    };
    const auto visit = [](std::optional<QString> from, QDateTime at, bool gift) {
        friendsrecords::Visit one;
        one.from = std::move(from);
        one.at = ReferenceDate::seconds(at);
        if (gift)
            one.costume = QStringLiteral("scarf");
        return one;
    };
    const QString bo = QStringLiteral("bo");
    // Newest first, as both logs keep them.
    const QList<friendsrecords::Sent> log{sent("bo", beforeTheJump, true), sent("ca", pastMidnight, false),
                                          sent("bo", lateEvening, false), sent("bo", lateEvening.addDays(-3), true)};
    const QList<friendsrecords::Visit> book{visit(std::nullopt, afterTheJump, false),  // no sender: never counted
                                            visit(QStringLiteral("ca"), afterTheJump, true),
                                            visit(bo, lateEvening, true), visit(bo, lateEvening.addSecs(-60), false)};
    const exchanges::Between between = exchanges::between(bo, log, book);
    EXPECT_EQ(between.mine, (exchanges::Figures{1, 2, beforeTheJump}));
    EXPECT_EQ(between.theirs, (exchanges::Figures{1, 1, lateEvening}));

    // How long ago, counted in real time across the jump and across midnight.
    const auto ago = [](const QDateTime& then, const QDateTime& now) {
        return Fmt::ago(then, now, Language::english, QStringLiteral("just now"));
    };
    EXPECT_EQ(ago(*between.mine.last, afterTheJump), QStringLiteral("1 hour ago"));
    EXPECT_EQ(ago(*between.theirs.last, pastMidnight), QStringLiteral("20 minutes ago"));

    // Someone with nothing either way, and a friend whose id is empty.
    const exchanges::Between none = exchanges::between(QStringLiteral("da"), log, book);
    EXPECT_EQ(none.mine, exchanges::Figures{});
    EXPECT_EQ(none.theirs, exchanges::Figures{});
    EXPECT_EQ(exchanges::between(QString(), log, book).theirs, exchanges::Figures{});
}
