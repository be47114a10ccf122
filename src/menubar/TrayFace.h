#pragma once
#include "platform/ColorScheme.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

// The tray icon: trays show a square picture and no title, so the logo is drawn above the count,
// in IBM Plex Mono, at every size a tray asks for. Without a text the logo fills the square.
namespace TrayFace {

inline const QList<int> sizes{16, 22, 24, 32, 48};

// Draws the logo into a square (the still logo, or a frame of the press mark).
using DrawLogo = std::function<void(QPainter& painter, const QRectF& square, const QColor& ink)>;

// Dark ink on a light desktop, light ink on a dark one.
QColor ink(platform::ColorScheme::Scheme scheme);
QImage render(int size, const QString& text, const QColor& ink, const DrawLogo& logo, qreal devicePixelRatio = 1);
QIcon icon(const QString& text, const QColor& ink, const DrawLogo& logo);

} // namespace TrayFace
