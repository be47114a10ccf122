#pragma once
#include "dashboard/HeaderBubble.h"
#include "ui/SoftShadow.h"

// The small accent bubble under the mascot that says what to do with it: say hi, or why it is
// quiet. It reaches `margin` beyond the bubble on every side for the shadow.
class HintBubble final : public HeaderBubble {
public:
    static constexpr qreal margin = 16;

    // The text already rendered, the symbol's name.
    HintBubble(const Theme& theme, QString text, QString symbol, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    const QString& symbol() const { return m_symbol; }
    QRectF bubbleRect() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& painter);
    QString m_text;
    QString m_symbol;
    QFont m_font;
    SoftShadow m_shadow{8, {0, 3}, 0.4};  // in the accent colour
};
