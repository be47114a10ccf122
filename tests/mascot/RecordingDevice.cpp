#include "RecordingDevice.h"

#include <QPolygonF>

void RecordingEngine::updateState(const QPaintEngineState& state)
{
    if (state.state() & QPaintEngine::DirtyPen)
        m_pen = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush)
        m_brush = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform)
        m_transform = state.transform();
}

void RecordingEngine::drawPath(const QPainterPath& path)
{
    const QRectF device = m_transform.map(path).boundingRect();
    if (m_brush.style() != Qt::NoBrush)
        log.append({Recorded::Kind::fill, path.boundingRect(), device, m_brush.color(), {}, path, m_transform});
    if (m_pen.style() != Qt::NoPen)
        log.append({Recorded::Kind::stroke, path.boundingRect(), device, m_pen.color(), m_pen, path, m_transform});
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    drawPath(path);
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    case PdmWidthMM: return m_size.width() * 254 / 960;
    case PdmHeightMM: return m_size.height() * 254 / 960;
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
}
