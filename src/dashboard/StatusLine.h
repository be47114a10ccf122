#pragma once
#include "ui/PaintedLines.h"
#include "ui/ThemedWidget.h"

#include <QFont>

// The header's status line: one line in its font while it has the room, broken at its words onto
// a second line beneath where a narrow window leaves it less, rather than shrunk past reading; what
// two lines cannot hold ends in an ellipsis.
class StatusLine final : public ThemedWidget, public PaintedLines {
public:
    static constexpr int mostLines = 2;

    StatusLine(const Theme& theme, QFont font, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(ThemeColor color);
    void setOpacity(qreal opacity);
    // The lines the text shows in at a width, and at the present one.
    QStringList linesAt(qreal width) const;
    QStringList lines() const { return linesAt(width()); }
    QStringList cutLines() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    ThemeColor m_color;
    qreal m_opacity = 1.0;
};
