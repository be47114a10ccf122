#include "ThemeFixture.h"

#include "ui/Card.h"

struct CardRender : RenderTest {};

TEST_P(CardRender, PaddingOnFourSidesWidthOfTheContainerContentTopLeft)
{
    auto* content = new QWidget;
    content->setFixedSize(40, 20);
    Card card(theme, 16, std::nullopt, content);
    const QImage image = render(card, QSize(300, card.sizeHint().height()));
    EXPECT_EQ(card.sizeHint().height(), 20 + 2 * 16);
    EXPECT_EQ(content->geometry(), QRect(16, 16, 40, 20));  // top-left, the card far wider
    EXPECT_EQ(card.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Fill and 1 px border inside the edge; the corners are cut round.
    EXPECT_TRUE(near(pixelAt(image, {150, 10}), colorOf(&Palette::card)));
    EXPECT_TRUE(near(pixelAt(image, {150, 0.25}), colorOf(&Palette::border), 8));
    EXPECT_EQ(pixelAt(image, {0.5, 0.5}).alpha(), 0);

    auto* other = new QWidget;
    other->setFixedSize(40, 20);
    Card tall(theme, 22, 10, other);
    render(tall, QSize(200, tall.sizeHint().height()));
    EXPECT_EQ(other->geometry(), QRect(22, 10, 40, 20));
}

TEST_P(CardRender, ZeroPaddingLetsTheContentTouchTheRim)
{
    auto* content = new QWidget;
    content->setMinimumHeight(30);
    Card card(theme, 0, std::nullopt, content);
    render(card, QSize(120, 30));
    EXPECT_EQ(content->geometry(), QRect(0, 0, 120, 30));
}

VANTEL_RENDER_CASES(CardRender);
