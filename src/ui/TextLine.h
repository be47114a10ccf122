#pragma once
#include "ui/ThemedWidget.h"

#include <QFont>

class QPainter;

// Drawing one line of outside text: always plain text, never wrapped; when too wide it shrinks
// down to a minimum scale, then is cut with an ellipsis.
namespace TextFit {
qreal width(const QFont& font, const QString& text);
qreal lineHeight(const QFont& font);  // ascent + descent, whole pixels up
// Whether `text` shows whole in `width`, shrunk at most to `minimumScale` of its size: what draw
// would otherwise cut.
bool fits(const QFont& font, const QString& text, qreal width, qreal minimumScale = 1.0);
// The font `text` is drawn in within `width`: its own, or shrunk as far as it needs and may.
QFont shrunk(const QFont& font, const QString& text, qreal width, qreal minimumScale);
// Draws `text` in `rect`, vertically centred on the font's line box.
void draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
          Qt::Alignment alignment = Qt::AlignLeft, qreal minimumScale = 1.0);
}

// A single line of text in one font and one colour.
class TextLine final : public ThemedWidget {
public:
    TextLine(const Theme& theme, QString text, QFont font, ThemeColor color, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(ThemeColor color);
    void setOpacity(qreal opacity);
    void setAlignment(Qt::Alignment alignment);
    void setMinimumScale(qreal scale);  // 1 = never shrink
    const QFont& textFont() const { return m_font; }
    bool fits() const;  // the whole text shows at the current width
    bool fitsIn(qreal width) const;  // the whole text would show `width` wide

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    ThemeColor m_color;
    qreal m_opacity = 1.0;
    qreal m_minimumScale = 1.0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
