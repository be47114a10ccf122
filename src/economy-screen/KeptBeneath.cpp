#include "economy-screen/KeptBeneath.h"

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

void KeptBeneath::paint(QPainter& painter, const QRegion& region, qreal ratio, bool onWindow)
{
    const QSize device = (QSizeF(m_over.size()) * ratio).toSize();
    if (m_picture.size() != device || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(device, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_fresh = QRegion();
    }
    const QRegion wanted = region & m_over.rect();
    // A picture taken of the widget shows what lies beneath it now, told or not.
    if (const QRegion stale = onWindow ? wanted - m_fresh : wanted; !stale.isEmpty()) {
        QPainter clear(&m_picture);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : stale)
            clear.fillRect(part, Qt::transparent);
        clear.end();
        take(stale);
        m_fresh += stale;
    }
    painter.save();
    painter.setOpacity(1);
    if (onWindow) {
        const QWidget* top = m_over.window();
        const QBrush ground = top->testAttribute(Qt::WA_TranslucentBackground) ? QBrush(Qt::transparent)
                                                                              : top->palette().brush(QPalette::Window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : wanted)
            painter.fillRect(part, ground);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (const QRect& part : wanted)
        painter.drawImage(QRectF(part), m_picture, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    painter.restore();
}

// Drawn as the window draws itself, from the bottom up, on nothing: the window itself but its
// ground, which lies under what the picture is laid on, then at each level
// from the window down to the widget, the siblings beneath the way there with all they hold, and
// the widget on the way itself without its children, which the next level draws.
void KeptBeneath::take(const QRegion& area)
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
            view->render(&m_picture, at + part.boundingRect().topLeft(), part, flags);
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
