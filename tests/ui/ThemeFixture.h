#pragma once
#include "platform/Defaults.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeUserAccount.h"
#include "ui/Fonts.h"
#include "ui/Settings.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class Inventory;

// A theme over in-memory defaults and a scriptable desktop colour scheme.
struct ThemeWorld {
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account;
    // Made in ThemeFixture.cpp: most tests of looks never touch the wallet and need not include it.
    std::unique_ptr<Inventory> wallet;
    Inventory& inventory;
    Settings settings{defaults, account, inventory};
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};

    ThemeWorld();
    ~ThemeWorld();
    void setDark(bool dark)
    {
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
};

struct ThemeTestBase : ::testing::Test {
    ThemeWorld world;
    const Theme& theme = world.theme;
};

// Lays a widget out at `size` (its size hint when empty) and draws it into an image at a device
// pixel ratio, the way it would reach the screen.
inline QImage renderWidget(QWidget& widget, qreal ratio, QSize size = {}, QColor background = Qt::transparent)
{
    if (size.isEmpty())
        size = widget.sizeHint().expandedTo(widget.minimumSizeHint());
    widget.resize(size);
    widget.ensurePolished();
    if (auto* layout = widget.layout())
        layout->activate();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour of the pixel under a logical point.
inline QColor pixelAt(const QImage& image, QPointF logical)
{
    const QPoint p = (logical * image.devicePixelRatio()).toPoint();
    return image.pixelColor(p);
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// The share of a logical area of a picture that stands more than `tolerance` apart from the colour
// at its top left corner: something drawn there rather than a bare panel.
inline double drawnShare(const QImage& image, const QRectF& area, int tolerance)
{
    const qreal r = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * r, area.size() * r).toAlignedRect() & image.rect();
    if (pixels.isEmpty())
        return 0;
    const QColor bare = image.pixelColor(pixels.topLeft());
    qint64 apart = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            apart += !near(image.pixelColor(x, y), bare, tolerance);
    return double(apart) / (qint64(pixels.width()) * pixels.height());
}

// How tall a chart's bar stands in a picture of it: from the plot's bottom up to the highest pixel of
// the bar's own colour (as it shows near its foot) in the column at `x`. Logical pixels.
inline qreal barHeight(const QImage& image, qreal x, const QRectF& plot)
{
    const QColor bar = pixelAt(image, {x, plot.bottom() - 2});
    for (qreal y = plot.top(); y < plot.bottom(); y += 1 / image.devicePixelRatio())
        if (near(pixelAt(image, {x, y}), bar, 6))
            return plot.bottom() - y;
    return 0;
}

// Whether a colour shows anywhere in a logical area of the image: text or a small mark in its ink.
inline bool shows(const QImage& image, const QRectF& area, const QColor& color, int tolerance = 3)
{
    const qreal r = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * r, area.size() * r).toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance))
                return true;
    return false;
}

// Widgets drawn in light and dark at device pixel ratios 1 and 2.
struct RenderTest : ::testing::TestWithParam<std::tuple<Shade, qreal>> {
    ThemeWorld world;
    const Theme& theme = world.theme;
    Shade shade() const { return std::get<0>(GetParam()); }
    qreal ratio() const { return std::get<1>(GetParam()); }
    void SetUp() override { world.setDark(shade() == Shade::dark); }
    QColor colorOf(Color Palette::*role) const { return theme.color(theme.palette().*role); }
    QImage render(QWidget& widget, QSize size = {}) { return renderWidget(widget, ratio(), size); }
};

inline std::string renderCaseName(const ::testing::TestParamInfo<std::tuple<Shade, qreal>>& info)
{
    return std::string(std::get<0>(info.param) == Shade::dark ? "Dark" : "Light") + "x"
           + std::to_string(int(std::get<1>(info.param)));
}

#define VANTEL_RENDER_CASES(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                                      \
                             ::testing::Combine(::testing::Values(Shade::light, Shade::dark),              \
                                                ::testing::Values(qreal(1), qreal(2))),                    \
                             renderCaseName)

// The bounds of the pixels that are not fully transparent, in logical pixels.
inline QRectF inkBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    const qreal r = image.devicePixelRatio();
    return {left / r, top / r, (right - left + 1) / r, (bottom - top + 1) / r};
}

// Sends a left-button mouse event to a widget at a local point.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF local, bool held);

inline void PrintTo(Shade shade, std::ostream* out)
{
    *out << (shade == Shade::dark ? "dark" : "light");
}
