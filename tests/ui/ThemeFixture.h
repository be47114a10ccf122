#pragma once
#include "app/Settings.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeUserAccount.h"
#include "ui/Fonts.h"
#include "ui/Theme.h"

#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

// A theme over in-memory defaults and a scriptable desktop colour scheme.
struct ThemeWorld {
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account;
    Inventory inventory;
    Settings settings{defaults, account, inventory};
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, settings, scheme};

    ThemeWorld() { Fonts::registerAll(); }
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
