#include "ui/PopupPlace.h"

#include <gtest/gtest.h>

using PopupPlace::Side;

namespace {

// A 1366 x 768 screen with a 30-pixel panel at its bottom, and a 1000-pixel-tall one.
const QRect laptop(0, 0, 1366, 738);
const QRect tall(0, 0, 1920, 1000);

TEST(PopupPlace, StaysOnTheAskedSideWhenItFitsAndFlipsOrSlidesWhenItDoesNot)
{
    const struct Row {
        const char* what;
        QRect anchor;
        QSize size;
        QRect room;
        Side side;
        int gap;
        PopupPlace::Place expected;
    } rows[] = {
        {"fits below: under the anchor, middles aligned", {400, 100, 80, 90}, {280, 300}, laptop, Side::below, 0,
         {{300, 190}, Side::below}},
        {"the gap is kept", {400, 100, 80, 90}, {280, 300}, laptop, Side::below, 6, {{300, 196}, Side::below}},
        // A market tile on the second row: its card would run past the bottom.
        {"too low: flipped above", {400, 520, 80, 90}, {280, 300}, laptop, Side::below, 0,
         {{300, 220}, Side::above}},
        {"fits exactly to the room's last row", {400, 100, 80, 90}, {280, 548}, laptop, Side::below, 0,
         {{300, 190}, Side::below}},
        {"a row more, and less room above: slid up a row", {400, 100, 80, 90}, {280, 549}, laptop, Side::below, 0,
         {{300, 189}, Side::below}},
        {"room on neither side: the bigger one, slid into the room", {400, 300, 80, 90}, {280, 500}, laptop,
         Side::below, 0, {{300, 238}, Side::below}},
        {"taller than the room: starts at its top", {400, 300, 80, 90}, {280, 900}, laptop, Side::below, 0,
         {{300, 0}, Side::below}},
        {"asked above without room: below", {400, 10, 80, 30}, {200, 100}, laptop, Side::above, 0,
         {{340, 40}, Side::below}},
        {"near the right edge: slid left", {1320, 100, 40, 30}, {280, 100}, laptop, Side::below, 0,
         {{1086, 130}, Side::below}},
        {"near the left edge: slid right", {0, 100, 40, 30}, {280, 100}, laptop, Side::below, 0,
         {{0, 130}, Side::below}},
        {"an item popup on a 1000-pixel screen", {900, 760, 240, 30}, {240, 420}, tall, Side::below, 6,
         {{900, 334}, Side::above}},
        {"beside: after, tops level", {400, 100, 300, 200}, {260, 120}, laptop, Side::after, 6,
         {{706, 100}, Side::after}},
        {"beside at the right edge: before", {1000, 100, 300, 200}, {260, 120}, laptop, Side::after, 6,
         {{734, 100}, Side::before}},
        {"beside at the bottom: slid up", {400, 700, 300, 30}, {260, 120}, laptop, Side::after, 6,
         {{706, 618}, Side::after}},
        {"no room known: as asked", {400, 700, 80, 30}, {280, 300}, QRect(), Side::below, 0,
         {{300, 730}, Side::below}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PopupPlace::place(row.anchor, row.size, row.room, row.side, row.gap), row.expected)
            << row.what << ": " << PopupPlace::place(row.anchor, row.size, row.room, row.side, row.gap).topLeft.x()
            << "," << PopupPlace::place(row.anchor, row.size, row.room, row.side, row.gap).topLeft.y();
}

TEST(PopupPlace, EveryPlacementLiesInTheRoomWhenItFits)
{
    for (int y = 0; y < 738; y += 37)
        for (int x = 0; x < 1366; x += 61)
            for (const Side side : {Side::below, Side::above, Side::after, Side::before}) {
                const QSize size(280, 320);
                const PopupPlace::Place at = PopupPlace::place(QRect(x, y, 60, 60), size, laptop, side, 6);
                EXPECT_TRUE(laptop.contains(QRect(at.topLeft, size))) << x << "," << y << " " << int(side);
            }
}

} // namespace
