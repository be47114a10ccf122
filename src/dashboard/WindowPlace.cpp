#include "dashboard/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace {

const QString xKey = QStringLiteral("x"), yKey = QStringLiteral("y"), widthKey = QStringLiteral("width"),
              heightKey = QStringLiteral("height"), maximizedKey = QStringLiteral("maximized");

// A whole number of pixels within the reach of any screen: the JSON file keeps numbers as doubles.
std::optional<int> pixels(const QVariant& value)
{
    constexpr double reach = 1 << 20;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Checked for its reach before it is made an int: a hand-written 1e300 or nan has no int.
    if (!ok || value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Bool || !std::isfinite(number)
        || std::abs(number) > reach || number != std::trunc(number))
        return std::nullopt;
    return int(number);
}

} // namespace

std::optional<WindowPlace::Saved> WindowPlace::read(const QVariantMap& stored)
{
    const auto x = pixels(stored.value(xKey)), y = pixels(stored.value(yKey));
    const auto width = pixels(stored.value(widthKey)), height = pixels(stored.value(heightKey));
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const QVariant maximized = stored.value(maximizedKey);
    if (maximized.isValid() && maximized.typeId() != QMetaType::Bool)
        return std::nullopt;
    return Saved{QRect(*x, *y, *width, *height), maximized.toBool()};
}

QVariantMap WindowPlace::written(const Saved& saved)
{
    return {{xKey, saved.frame.x()},
            {yKey, saved.frame.y()},
            {widthKey, saved.frame.width()},
            {heightKey, saved.frame.height()},
            {maximizedKey, saved.maximized}};
}

std::optional<QRect> WindowPlace::onScreens(const QRect& frame, const QList<QRect>& screens, QSize least)
{
    if (screens.isEmpty())
        return std::nullopt;
    const auto overlap = [&frame](const QRect& screen) {
        const QRect common = screen.intersected(frame);
        return qint64(common.width()) * common.height();
    };
    QRect screen = screens.first();
    for (const QRect& other : screens)
        if (overlap(other) > overlap(screen))
            screen = other;
    // The screen's free area wins over the least size: a window larger than its screen can only be cut.
    const int width = std::min(std::max(frame.width(), least.width()), screen.width());
    const int height = std::min(std::max(frame.height(), least.height()), screen.height());
    const int left = std::clamp(frame.left(), screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(frame.top(), screen.top(), screen.top() + screen.height() - height);
    return QRect(left, top, width, height);
}
