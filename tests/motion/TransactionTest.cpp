#include "motion/Layer.h"
#include "motion/MediaClock.h"
#include "motion/Transaction.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

using namespace motion;
using namespace std::chrono_literals;

namespace {

struct TransactionFixture : ::testing::Test {
    platform::fake::FakeClock clock;
    MediaClock media{clock};
    std::shared_ptr<ShapeLayer> layer = std::make_shared<ShapeLayer>();
    Layer root;

    TransactionFixture()
    {
        root.setClock(&media);
        root.addSublayer(layer);
        clock.advance(10s);
    }
    double now() const { return media.now(); }
};

QPainterPath triangle(double x)
{
    QPainterPath p;
    p.moveTo(x, 0);
    p.lineTo(x + 10, 0);
    p.lineTo(x, 10);
    p.closeSubpath();
    return p;
}

} // namespace

TEST_F(TransactionFixture, WithActionsDisabledChangesTakeEffectAtOnce)
{
    {
        Transaction still;
        layer->setOpacity(0.2);
    }
    layer->setPosition(QPointF(3, 4));  // outside any transaction: at once too
    EXPECT_TRUE(layer->animationNames().isEmpty());
    EXPECT_EQ(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), now())), 0.2);
}

TEST_F(TransactionFixture, ADurationAnimatesEachChangeLinearlyFromWhatIsOnScreen)
{
    {
        Transaction moving(1.0);
        layer->setOpacity(0.0);
        layer->setPosition(QPointF(10, 20));
    }
    const double t0 = now();
    EXPECT_NEAR(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), t0 + 0.25)), 0.75, 1e-9);
    EXPECT_EQ(std::get<QPointF>(valueAt(*layer, QStringLiteral("position"), t0 + 0.5)), QPointF(5, 10));
    EXPECT_EQ(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), t0 + 1)), 0.0);

    // Half-way, a new change starts from the value on screen, not from the old target.
    clock.advance(500ms);
    {
        Transaction again(1.0);
        layer->setOpacity(1.0);
    }
    const double t1 = now();
    EXPECT_NEAR(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), t1)), 0.5, 1e-9);
    EXPECT_NEAR(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), t1 + 0.5)), 0.75, 1e-9);
}

TEST_F(TransactionFixture, InnermostTransactionDecides)
{
    Transaction outer(2.0);
    {
        Transaction inner;
        layer->setLineWidth(4);
    }
    layer->setOpacity(0.5);
    EXPECT_FALSE(layer->has(QStringLiteral("lineWidth")));
    EXPECT_TRUE(layer->has(QStringLiteral("opacity")));
}

TEST_F(TransactionFixture, PathsMorphPointByPointWhenTheirElementsMatchElseJump)
{
    layer->setPath(triangle(0));
    {
        Transaction moving(1.0);
        layer->setPath(triangle(20));
    }
    const auto mid = std::get<QPainterPath>(valueAt(*layer, QStringLiteral("path"), now() + 0.5));
    EXPECT_EQ(mid.elementAt(0).x, 10);
    EXPECT_EQ(mid.elementAt(1).x, 20);

    QPainterPath square;
    square.addRect(0, 0, 5, 5);
    {
        Transaction moving(1.0);
        layer->setPath(square);
    }
    // A square has other elements than a triangle: no morph, the new path shows at once.
    EXPECT_EQ(std::get<QPainterPath>(valueAt(*layer, QStringLiteral("path"), now() + 0.1)), square);
}

TEST_F(TransactionFixture, ATransformComponentChangeStartsFromTheMidFlightWhole)
{
    {
        Transaction turning(1.0);
        layer->setTransform(Transform::rotationZ(1.0));
    }
    clock.advance(500ms);
    {
        Transaction turning(1.0);
        layer->set(QStringLiteral("transform.translation.x"), 8.0);
    }
    const auto at = std::get<Transform>(valueAt(*layer, QStringLiteral("transform"), now() + 0.5));
    EXPECT_NEAR(at.rotation, 0.75, 1e-9);
    EXPECT_NEAR(at.tx, 4, 1e-9);
}

TEST_F(TransactionFixture, ColoursFadeThroughTransparencyWithoutDarkening)
{
    layer->setFill(QColor(255, 0, 0, 0));
    {
        Transaction fading(1.0);
        layer->setFill(QColor(255, 0, 0));
    }
    const QColor mid = std::get<QColor>(valueAt(*layer, QStringLiteral("fillColor"), now() + 0.5));
    EXPECT_EQ(mid.red(), 255);
    EXPECT_NEAR(mid.alphaF(), 0.5, 0.01);
}

TEST_F(TransactionFixture, SettingWhatALayerHoldsChangesItOnlyWhileItMoves)
{
    layer->setFill(Qt::red);
    layer->setPath(triangle(0));
    const quint64 version = root.version();
    for (const bool animated : {false, true}) {
        Transaction maybe(animated ? 1.0 : 0.0);
        layer->setFill(Qt::red);
        layer->setPath(triangle(0));
        layer->setOpacity(1);
    }
    EXPECT_EQ(root.version(), version);
    EXPECT_TRUE(layer->animationNames().isEmpty());

    // Mid-glide, the target set again starts the glide afresh from what is on screen.
    {
        Transaction gliding(1.0);
        layer->setOpacity(0);
    }
    clock.advance(500ms);
    {
        Transaction gliding(1.0);
        layer->setOpacity(0);
    }
    EXPECT_GT(root.version(), version);
    EXPECT_NEAR(std::get<double>(valueAt(*layer, QStringLiteral("opacity"), now() + 0.5)), 0.25, 1e-9);
}
