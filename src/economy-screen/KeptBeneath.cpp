#include "economy-screen/KeptBeneath.h"

#include "ui/Bands.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

void ViewChanges::changed(const QWidget& view, const QRegion& area)
{
    emit viewChanged(&view, area);
}

void ViewChanges::changed(const QWidget& view)
{
    emit viewChanged(&view, QRegion(view.rect()));
}

namespace {

// Lays `picture` down through `region` in bands low enough for the pieces of many changes side by
// side: the region a burst's frame repaints holds its own few pieces a row and those of every view
// beneath that told of a change, more than a band of the usual height keeps from Qt's pool.
void layDown(QPainter& painter, const QRegion& region, const QImage& picture)
{
    constexpr int rows = 16;
    bands::paintInBands(painter, QRectF(region.boundingRect()), [&] { painter.drawImage(QPointF(), picture); }, rows);
}

} // namespace

void KeptBeneath::paint(QPainter& painter, const QRegion& region, qreal ratio, bool onWindow)
{
    const QRegion wanted = region & m_over.rect();
    const QSize device = (QSizeF(m_over.size()) * ratio).toSize();
    if (!onWindow) {
        // A picture taken of the widget shows what lies beneath it now, told or not, over what the
        // picture holds there.
        QImage now(device, QImage::Format_ARGB32_Premultiplied);
        now.setDevicePixelRatio(ratio);
        now.fill(Qt::transparent);
        take(now, wanted);
        layDown(painter, wanted, now);
        return;
    }
    picture(wanted, ratio);
    // The picture is the window as it stands there: copied, not blended.
    painter.save();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    layDown(painter, wanted, m_picture);
    painter.restore();
}

const QImage& KeptBeneath::picture(const QRegion& region, qreal ratio)
{
    const QRegion wanted = region & m_over.rect();
    const QSize device = (QSizeF(m_over.size()) * ratio).toSize();
    if (m_picture.size() != device || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(device, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_fresh = QRegion();
        m_redrawn = QRegion(m_picture.rect());
    }
    if (const QRegion stale = wanted - m_fresh; !stale.isEmpty()) {
        // The window's ground first, as the window lays it under its views.
        const QWidget* top = m_over.window();
        QPainter ground(&m_picture);
        ground.setCompositionMode(QPainter::CompositionMode_Source);
        const QBrush brush = top->testAttribute(Qt::WA_TranslucentBackground) ? QBrush(Qt::transparent)
                                                                             : top->palette().brush(QPalette::Window);
        for (const QRect& area : stale)
            ground.fillRect(area, brush);
        ground.end();
        take(m_picture, stale);
        m_fresh += stale;
        for (const QRect& area : stale)
            m_redrawn += QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
    }
    return m_picture;
}

// Drawn as the window draws itself, from the bottom up: the window itself but its ground, then at
// each level from the window down to the widget, the siblings beneath the way there with all they
// hold, and the widget on the way itself without its children, which the next level draws.
void KeptBeneath::take(QImage& picture, const QRegion& area)
{
    m_taking = true;
    QWidget* top = m_over.window();
    std::vector<QWidget*> path;
    for (QWidget* up = &m_over; up != top; up = up->parentWidget())
        path.push_back(up);
    std::reverse(path.begin(), path.end());
    const QPoint origin = m_over.mapTo(top, QPoint());
    const auto draw = [&](QWidget* view, QWidget::RenderFlags flags) {
        const QPoint at = view->mapTo(top, QPoint()) - origin;
        const QRegion part = area.translated(-at) & view->rect();
        if (!part.isEmpty())
            view->render(&picture, at + part.boundingRect().topLeft(), part, flags);
    };
    draw(top, {});
    QWidget* parent = top;
    for (QWidget* onTheWay : path) {
        for (QObject* child : parent->children()) {
            if (child == onTheWay)
                break;
            auto* view = qobject_cast<QWidget*>(child);
            if (view && !view->isWindow() && !view->isHidden())
                draw(view, QWidget::DrawChildren);
        }
        if (onTheWay != &m_over)
            draw(onTheWay, {});
        parent = onTheWay;
    }
    m_taking = false;
}
