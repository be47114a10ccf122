#pragma once
// The friends screen's views rendered into the gallery: laid out as on screen first (the rows a
// list made since, and the ones it dropped, settled), then saved by name and shade; and what a
// picture of them must show.
#include "../ui/ThemeFixture.h"

#include "support/CutLabels.h"
#include "support/TestEnvironment.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace screenrig {

inline QImage rendered(QWidget& widget, QSize size, const Theme& theme)
{
    widget.resize(size);
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return renderWidget(widget, 2, size, theme.color(theme.palette().background));
}

// The share of a logical area of a picture that stands clearly apart from the colour at its top left
// corner: a figure, a text or a mark drawn there rather than a bare panel.
inline double drawnShare(const QImage& image, const QRectF& area)
{
    return ::drawnShare(image, area, 40);
}

// Where `part` stands in a picture of `root`, in logical pixels.
inline QRectF placeIn(const QWidget& root, const QWidget& part)
{
    return {QPointF(part.mapTo(&root, QPoint())), QSizeF(part.size())};
}

// The visible widgets under `root` that reach more than a pixel past their parent's edges, the
// contents of scroll areas too.
inline QStringList stickingOut(const QWidget& root)
{
    return testsupport::overflowing(root, testsupport::ScrolledContents::cut);
}

inline void saveToGallery(const QImage& image, const QString& name, const Theme& theme)
{
    const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                             .filePath(QStringLiteral("Friends-%1-%2.png")
                                           .arg(name, theme.shade() == Shade::dark ? QStringLiteral("dark")
                                                                                    : QStringLiteral("light")));
    ASSERT_TRUE(image.save(file));
}

} // namespace screenrig
