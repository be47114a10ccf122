#include "ThemeFixture.h"

#include "ui/HoverCard.h"
#include "ui/TextLine.h"

using Placement = HoverCardAnchor::Placement;

TEST(HoverCardAnchor, PlacementByDistanceToTheEdges)
{
    struct Row {
        qreal x, width;
        Placement expected;
    };
    const Row rows[] = {
        {99.9, 400, Placement::leading}, {100, 400, Placement::centred}, {300, 400, Placement::centred},
        {300.1, 400, Placement::trailing}, {0, 400, Placement::leading}, {100, 150, Placement::trailing},
        {140, 199, Placement::trailing},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HoverCardAnchor::placement(row.x, row.width), row.expected) << row.x << " in " << row.width;
}

TEST(HoverCardAnchor, FrameNextToThePoint)
{
    const QSizeF card(120, 40);
    // Near the left edge: extends right, its left edge 16.5 px left of the point; below: 5.5 px down.
    QRectF frame = HoverCardAnchor::frame({50, 80}, 400, true, card);
    EXPECT_DOUBLE_EQ(frame.left(), 50 - 16.5);
    EXPECT_DOUBLE_EQ(frame.top(), 80 + 5.5);
    // Near the right edge: extends left, its right edge 16.5 px right of the point; above.
    frame = HoverCardAnchor::frame({380, 80}, 400, false, card);
    EXPECT_DOUBLE_EQ(frame.right(), 380 + 16.5);
    EXPECT_DOUBLE_EQ(frame.bottom(), 80 - 5.5);
    // Elsewhere centred on the point; no clamping, so it may reach past an edge.
    frame = HoverCardAnchor::frame({100, 10}, 400, false, QSizeF(260, 40));
    EXPECT_DOUBLE_EQ(frame.center().x(), 100);
    EXPECT_LT(frame.left(), 0);
    EXPECT_LT(frame.top(), 0);
}

struct HoverCardRender : RenderTest {};

TEST_P(HoverCardRender, CardAtItsIdealSizePlacedAtTheEdgesAndTransparentToThePointer)
{
    auto* content = new TextLine(theme, "Tuesday 14:00 <b>x</b>", Fonts::ui(12.5), &Palette::text);
    auto* card = new HoverCard(theme, content);
    QWidget area;
    area.resize(400, 200);
    auto* anchor = new HoverCardAnchor(card, &area);
    anchor->setGeometry(area.rect());
    EXPECT_TRUE(anchor->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QSize ideal = card->sizeHint();
    EXPECT_EQ(ideal, content->sizeHint() + QSize(24, 20));

    anchor->showAt({390, 100}, true);
    EXPECT_TRUE(card->isVisibleTo(&area));
    EXPECT_EQ(card->size(), ideal);
    EXPECT_NEAR(card->geometry().right() + 1, 390 + 16.5, 0.6);
    EXPECT_NEAR(card->y(), 105.5, 0.6);
    anchor->showAt({10, 100}, false);
    EXPECT_NEAR(card->x(), 10 - 16.5, 0.6);
    EXPECT_NEAR(card->geometry().bottom() + 1, 94.5, 0.6);

    // The card: card fill, border inside the edge, rounded corners.
    QWidget holder;
    auto* shown = new HoverCard(theme, new TextLine(theme, "Tuesday", Fonts::ui(12.5), &Palette::text), &holder);
    shown->move(20, 20);
    const QImage image = render(holder, QSize(shown->sizeHint().width() + 40, shown->sizeHint().height() + 40));
    EXPECT_TRUE(near(pixelAt(image, {20 + shown->width() / 2.0, 20.25}), colorOf(&Palette::border), 10));
    EXPECT_TRUE(near(pixelAt(image, {20 + 6.0, 20 + shown->height() / 2.0}), colorOf(&Palette::card), 3));
    // The shadow falls below the card, not above it.
    EXPECT_GT(pixelAt(image, {20 + shown->width() / 2.0, 20.0 + shown->height() + 2}).alpha(),
              pixelAt(image, {20 + shown->width() / 2.0, 17.0}).alpha());
}

VANTEL_RENDER_CASES(HoverCardRender);

