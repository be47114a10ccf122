#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// Symbols drawn from their SVGs and kept for the next frame, which asks for the same few again. It
// holds at most `capacity` of them and lets the least recently used go first, so sizes and pixel
// ratios that come and go (a window moved between screens) never pile up. One per drawer: it is
// not shared between threads.
class SymbolImages {
public:
    explicit SymbolImages(qsizetype capacity = 16);

    // The symbol fitted to `size` in logical pixels, in `tint` at `ratio` (Icons::render); valid
    // until the next call.
    const QImage& image(const QString& symbol, QSizeF size, const QColor& tint, qreal ratio);
    qsizetype size() const { return m_kept.size(); }

private:
    struct Kept {
        QString symbol;
        QSizeF size;
        QRgb tint;
        qreal ratio;
        QImage image;
    };
    qsizetype m_capacity;
    QList<Kept> m_kept;  // the most recently used first; a few, so a walk is the quickest look-up
};
