#pragma once
#include "platform/ColorScheme.h"
#include "platform/TrayLook.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

// The tray icon: trays show a square picture and no title, so the logo is drawn above the count,
// in IBM Plex Mono, at every size a tray asks for. Without a text the logo fills the square. The ink
// follows the tray's own background, and a thin halo in the other tone keeps the icon visible
// should the tray's background not be what it seemed.
namespace TrayFace {

inline const QList<int> sizes{16, 22, 24, 32, 48};
// The smallest tray that still shows a count: the 22 px of most panels.
inline constexpr int smallestCounting = 22;

// Draws the logo into a square (the still logo, or a frame of the press mark).
using DrawLogo = std::function<void(QPainter& painter, const QRectF& square, const QColor& ink)>;

// Dark ink on a light desktop, light ink on a dark one.
QColor ink(platform::ColorScheme::Scheme scheme);
// The ink for the tray: the colour it asks for, else the one that stands out from its background,
// else the desktop's scheme's.
QColor ink(const platform::TrayLook::Reading& tray, platform::ColorScheme::Scheme scheme);
// Whether `text` can be drawn under the logo of a `size` square with digits at least legible.
bool fits(int size, const QString& text);
QImage render(int size, const QString& text, const QColor& ink, const DrawLogo& logo, qreal devicePixelRatio = 1);
QIcon icon(const QString& text, const QColor& ink, const DrawLogo& logo);

} // namespace TrayFace
