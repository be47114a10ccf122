#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/ThemedWidget.h"

#include <QImage>

// A small capsule label with an optional symbol before its text.
class Chip final : public ThemedWidget {
public:
    enum class Style { outline, accent, highlight };

    Chip(const Theme& theme, QString text, std::optional<QString> icon = std::nullopt,
         Style style = Style::outline, QWidget* parent = nullptr);

    // The colours of a style: the text and symbol, the fill and the rim (transparent: none).
    struct Look {
        QColor ink, fill, rim;
    };
    static Look look(const Theme& theme, Style style);

    void setText(const QString& text);
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF contentSize() const;

    QString m_text;
    std::optional<QString> m_icon;
    Style m_style;
    QFont m_font;
    QFont m_iconFont;
    QImage m_iconImage;  // tinted symbol, rebuilt only when colour or scale change
    QRgb m_iconTint = 0;
    ShapeCache m_shape;
};
