#pragma once
#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

// A paint device that draws nothing and logs every fill and stroke: the path's bounds as drawn
// (in the painter's coordinates at that moment) and on the device, the colour, and for a stroke
// the pen. Lets a test read the order and the paint of a drawing without looking at pixels.
struct Recorded {
    enum class Kind { fill, stroke };
    Kind kind;
    QRectF bounds;        // the path's own bounds
    QRectF deviceBounds;  // after the painter's transform
    QColor colour;
    QPen pen;             // for a stroke
    QPainterPath path;    // as given, untransformed
    QTransform transform;
};

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
    Type type() const override { return QPaintEngine::User; }

    QList<Recorded> log;
    int texts = 0;  // text drawn as text, not as paths

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Recorded>& log() const { return m_engine.log; }
    int texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};
