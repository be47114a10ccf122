#pragma once
// The friends screen's views rendered into the gallery: laid out as on screen first (the rows a
// list made since, and the ones it dropped, settled), then saved by name and shade.
#include "../ui/ThemeFixture.h"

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

inline void saveToGallery(const QImage& image, const QString& name, const Theme& theme)
{
    const QString file = QDir(testsupport::TestEnvironment::galleryFolder())
                             .filePath(QStringLiteral("Friends-%1-%2.png")
                                           .arg(name, theme.shade() == Shade::dark ? QStringLiteral("dark")
                                                                                    : QStringLiteral("light")));
    ASSERT_TRUE(image.save(file));
}

} // namespace screenrig
