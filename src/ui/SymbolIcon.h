#pragma once
#include "ui/ThemedWidget.h"

#include <QImage>

// A named symbol drawn from the icon table in a colour of the theme, at a fixed size.
class SymbolIcon final : public ThemedWidget {
public:
    SymbolIcon(const Theme& theme, QString symbol, qreal size, ThemeColor color, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    void setColor(ThemeColor color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    qreal m_size;
    ThemeColor m_color;
    QImage m_image;  // the tinted symbol; redrawn only when colour, symbol or scale change
    QRgb m_tint = 0;
};
