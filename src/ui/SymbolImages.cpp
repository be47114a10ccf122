#include "ui/SymbolImages.h"

#include "ui/Icons.h"

#include <algorithm>

SymbolImages::SymbolImages(qsizetype capacity) : m_capacity(std::max<qsizetype>(capacity, 1)) {}

const QImage& SymbolImages::image(const QString& symbol, QSizeF size, const QColor& tint, qreal ratio)
{
    const QRgb rgba = tint.rgba();
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) {
        return k.size == size && k.ratio == ratio && k.tint == rgba && k.symbol == symbol;
    });
    if (found != m_kept.end()) {
        m_kept.move(found - m_kept.begin(), 0);
        return m_kept.first().image;
    }
    if (m_kept.size() >= m_capacity)
        m_kept.removeLast();
    m_kept.prepend({symbol, size, rgba, ratio, Icons::render(symbol, size, tint, ratio)});
    return m_kept.first().image;
}
