#pragma once
#include <QColor>
#include <QWidget>

class QPainter;

// A small drawn coin with a face, in gold or silver; its colours are the metal's, not the palette's.
// It has no name of its own: the view that sets it beside an amount names it with the counted text
// of that amount ("1 point", "25 points"), in the interface language.
class Coin final : public QWidget {
public:
    enum class Metal { gold, silver };
    struct Tones {
        QColor light, face, rim, edge, struck;
    };
    static Tones tones(Metal metal);

    // Draws one coin into `rect`: the smaller side is its size; centred across, at the top.
    static void draw(QPainter& painter, const QRectF& rect, Metal metal);

    explicit Coin(qreal size, Metal metal = Metal::gold, QWidget* parent = nullptr);
    qreal coinSize() const { return m_size; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
    Metal m_metal;
};
