#pragma once
#include "dashboard/HeaderBubble.h"
#include "ui/SoftShadow.h"

// The bubble with the mascot's line: dark text on the card colour, a thin rim and a soft shadow.
// The widget reaches `margin` beyond the bubble on every side for the shadow.
class SpeechBubble final : public HeaderBubble {
public:
    static constexpr qreal margin = 16;
    static constexpr int maxTextWidth = 250;

    // `turkish`: the mascot speaks Turkish, so names get the dotted-i fix.
    SpeechBubble(const Theme& theme, const QString& text, bool tailRight, bool turkish, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    QRectF bubbleRect() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& painter);
    QSizeF textSize() const;

    QString m_text;
    bool m_tailRight;
    QFont m_font;
    SoftShadow m_shadow{8, {0, 3}, 0.14};
};
