#pragma once
#include "ui/ThemedWidget.h"

#include <QList>

// A tiny column chart of counts in which the last column stands out.
class MiniBars final : public ThemedWidget {
public:
    MiniBars(const Theme& theme, QList<int> values, ThemeColor color, qreal height, QWidget* parent = nullptr);

    struct Column {
        QRectF rect;
        bool empty;     // drawn in the track colour
        qreal opacity;  // 1 for the last column, 0.5 before it
    };
    // The columns on a chart `width` wide and `height` high.
    static QList<Column> columns(const QList<int>& values, qreal width, qreal height);

    void setValues(QList<int> values);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_values;
    ThemeColor m_color;
    qreal m_height;
};
