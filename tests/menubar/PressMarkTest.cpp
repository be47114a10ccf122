#include "menubar/Logo.h"
#include "menubar/MarkLayers.h"
#include "menubar/MenuBarPress.h"

#include "motion/MediaClock.h"
#include "platform/fake/FakeClock.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

void expectTransform(const motion::Transform& t, double tx, double ty, double sx, double sy)
{
    EXPECT_NEAR(t.tx, tx, 1e-6);
    EXPECT_NEAR(t.ty, ty, 1e-6);
    EXPECT_NEAR(t.sx, sx, 1e-6);
    EXPECT_NEAR(t.sy, sy, 1e-6);
    EXPECT_NEAR(t.rotation, 0, 1e-9);
}

motion::Transform fingerAt(const MarkLayers& mark, double t)
{
    return std::get<motion::Transform>(motion::valueAt(mark.finger(), QStringLiteral("transform"), t));
}

} // namespace

TEST(Logo, DesignUnitsMapOntoTheSixteenPointSquare)
{
    struct Case {
        QPointF design;
        QPointF points;
    };
    for (const Case& c : {Case{{23, 28}, {0, 0}}, Case{{97, 102}, {16, 16}}, Case{{60, 75}, {37 * 16.0 / 74, 47 * 16.0 / 74}},
                          Case{{30, 73}, {7 * 16.0 / 74, 45 * 16.0 / 74}}}) {
        const QPointF p = Logo::toPoints(c.design);
        EXPECT_NEAR(p.x(), c.points.x(), 1e-9) << c.design.x();
        EXPECT_NEAR(p.y(), c.points.y(), 1e-9) << c.design.y();
    }
    // Pressed down, the key keeps its bottom edge; widened, it grows on both sides alike.
    const QRectF rest = Logo::key().boundingRect(), pressed = Logo::key(1.7, 0.6).boundingRect();
    EXPECT_NEAR(pressed.bottom(), rest.bottom(), 1e-6);
    EXPECT_NEAR(pressed.top(), rest.top() + 1.7, 1e-6);
    EXPECT_NEAR(pressed.left(), rest.left() - 0.6, 1e-6);
    EXPECT_NEAR(pressed.right(), rest.right() + 0.6, 1e-6);
    // The nail is a hole in the finger.
    const QPainterPath finger = Logo::fingerShape();
    EXPECT_TRUE(finger.contains(Logo::toPoints(QPointF(49, 70))));
    const auto [body, nail] = Logo::finger();
    EXPECT_FALSE(finger.contains(Logo::toPoints(nail.boundingRect().center())));
}

TEST(MarkLayers, TapFollowsItsTracks)
{
    platform::fake::FakeClock clock;
    const motion::MediaClock media(clock);
    MarkLayers mark(media);
    const double t0 = media.now();
    EXPECT_FALSE(mark.running());
    mark.press();
    EXPECT_TRUE(mark.running());
    expectTransform(fingerAt(mark, t0 + 0.045), 0, 1.7, 1.07, 0.92);
    expectTransform(fingerAt(mark, t0 + 0.2), 0, -2.1, 0.96, 1.05);
    // The strokes are wiped away by 0.19 s, stay away, and are drawn in again by 0.46 s.
    const auto stroke = [&](const char* key, double t) {
        return std::get<double>(motion::valueAt(mark.strokes(), QString::fromLatin1(key), t0 + t));
    };
    EXPECT_NEAR(stroke("strokeStart", 0.19), 1, 1e-9);
    EXPECT_NEAR(stroke("strokeStart", 0.5), 0, 1e-9);
    EXPECT_NEAR(stroke("strokeEnd", 0.34), 0, 1e-9);
    EXPECT_NEAR(stroke("strokeEnd", 0.46), 1, 1e-9);
    EXPECT_NEAR(stroke("lineWidth", 0.045), 1.8, 1e-9);
    // The key is down at 0.045 s.
    const auto keyPath = std::get<QPainterPath>(motion::valueAt(mark.key(), QStringLiteral("path"), t0 + 0.045));
    EXPECT_NEAR(keyPath.boundingRect().top(), Logo::key(1.7, 0.6).boundingRect().top(), 1e-6);

    // A press during the tap starts from where the finger is on screen: no jump.
    clock.advance(100ms);
    const motion::Transform before = fingerAt(mark, media.now());
    mark.press();
    const motion::Transform after = fingerAt(mark, media.now());
    expectTransform(after, before.tx, before.ty, before.sx, before.sy);
    expectTransform(fingerAt(mark, media.now() + 0.045), 0, 1.7, 1.07, 0.92);

    clock.advance(1001ms);
    EXPECT_FALSE(mark.running());
    expectTransform(fingerAt(mark, media.now()), 0, 0, 1, 1);
}

TEST(MarkLayers, StillMarkIsTheLogoAndTheTapIsAStripOfFrames)
{
    platform::fake::FakeClock clock;
    const motion::MediaClock media(clock);
    MarkLayers mark(media);
    const QColor ink(0x22, 0x22, 0x22);
    mark.tint(ink);
    const int side = 64;
    const auto frame = [&](const auto& draw) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        return image;
    };
    const QImage still = frame([&](QPainter& p) { mark.paint(p, QRectF(0, 0, side, side)); });
    const QImage logo = frame([&](QPainter& p) { Logo::draw(p, QRectF(0, 0, side, side), ink); });
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            differing += qAbs(qAlpha(still.pixel(x, y)) - qAlpha(logo.pixel(x, y))) > 40;
    EXPECT_LT(differing, side * side / 100) << "the still mark looks like the logo";

    // Fifteen frames a second over the tap, as the tray gets them.
    const int frames = 16;
    QImage strip(side * frames, side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    mark.press();
    for (int i = 0; i < frames; ++i) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        mark.paint(painter, QRectF(i * side, 0, side, side));
        painter.restore();
        clock.advance(std::chrono::milliseconds(1000 / 15));
    }
    painter.end();
    EXPECT_FALSE(mark.running());
    strip.save(QDir(testsupport::TestEnvironment::galleryFolder()).filePath(QStringLiteral("menubar-press-mark-strip.png")));
}

TEST(MenuBarPress, ThousandPressesFromAnotherThreadMakeOneHop)
{
    MenuBarPress press;
    int hops = 0;
    QObject::connect(&press, &MenuBarPress::press, [&] { ++hops; });
    std::thread capture([&] {
        for (int i = 0; i < 1000; ++i)
            press.pressed();
    });
    capture.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return hops > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(hops, 1);
    // After the hop, the next press makes the next one; switched off, none.
    press.pressed();
    ASSERT_TRUE(testsupport::waitUntil([&] { return hops == 2; }));
    press.setEnabled(false);
    press.pressed();
    QCoreApplication::processEvents();
    EXPECT_EQ(hops, 2);
}
