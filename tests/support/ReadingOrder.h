#pragma once
// The lines a widget paints, each as it reads on the screen from left to right: what a test reads
// to tell that a file's path or an address set inside a right-to-left line keeps its own order
// ("~/.config/…", not "config/….json./~"), whatever the text handed to the label holds.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace testsupport {

namespace reading_detail {

// Draws nothing; keeps each text item where it lands and whether it runs right to left.
class TextItems final : public QPaintEngine {
public:
    struct Item {
        qreal x;
        QString text;  // as it reads on the screen
    };

    TextItems() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        QString shown;
        for (const QChar c : item.text())
            if (c.category() != QChar::Other_Format)  // isolates, marks and joiners take no room
                shown += c;
        if (item.renderFlags() & QTextItem::RightToLeft)
            std::reverse(shown.begin(), shown.end());
        if (shown.isEmpty())
            return;
        const QPointF on = m_transform.map(at);
        lines[qRound(on.y())].push_back({on.x(), shown});
    }
    Type type() const override { return QPaintEngine::User; }

    std::map<int, std::vector<Item>> lines;  // by baseline, top to bottom

private:
    QTransform m_transform;
};

class Device final : public QPaintDevice {
public:
    explicit Device(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextItems engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM: return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return qRound(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
};

} // namespace reading_detail

// The text `widget` paints (its children's too), one string a line, top to bottom, each read from
// left to right as it stands on the screen.
inline QStringList paintedLines(QWidget& widget)
{
    reading_detail::Device device(widget.size());
    widget.render(&device);
    QStringList out;
    for (auto& [baseline, items] : device.engine.lines) {
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        QString line;
        for (const auto& item : items)
            line += item.text;
        out << line;
    }
    return out;
}

// Whether `text` stands in `lines` reading left to right: whole on one line, or broken where a line
// wraps into pieces on lines that follow each other, each piece at least three characters long
// (or the rest of the text).
inline bool readsLeftToRight(const QStringList& lines, const QString& text)
{
    if (text.isEmpty())
        return true;
    for (qsizetype first = 0; first < lines.size(); ++first) {
        QString rest = text;
        for (qsizetype at = first; at < lines.size() && !rest.isEmpty(); ++at) {
            qsizetype piece = rest.size();
            while (piece > 0 && !lines[at].contains(QStringView(rest).first(piece)))
                --piece;
            if (piece < std::min<qsizetype>(3, rest.size()))
                break;
            rest.remove(0, piece);
        }
        if (rest.isEmpty())
            return true;
    }
    return false;
}

} // namespace testsupport
