#pragma once
#include "ui/Color.h"
#include "ui/ThemedWidget.h"

#include <memory>
#include <optional>

class QPainter;

// A round portrait: a figure on an accentSoft disc, with a presence dot when it is given one.
class Avatar final : public ThemedWidget {
public:
    enum class Presence { here, away };

    // What the disc shows, drawn anew at each paint in the theme of the moment.
    class Figure {
    public:
        virtual ~Figure() = default;
        // Paints into a square of `size` at the painter's origin.
        virtual void paint(QPainter& painter, QSizeF size, const Palette& palette, Shade shade) const = 0;
    };

    // The tooltip says `hereHelp` or `awayHelp` after the dot; without a dot there is none.
    Avatar(const Theme& theme, std::unique_ptr<const Figure> figure, qreal size, std::optional<Presence> dot,
           const QString& hereHelp, const QString& awayHelp, QWidget* parent = nullptr);
    ~Avatar() override;
    QSize sizeHint() const override;
    // The presence dot's colour: green while they are here, amber while away.
    static Color color(Presence presence);
    using ThemedWidget::color;
    std::optional<Presence> dot() const { return m_dot; }
    // The figure's square: 0.92 of the size, a little below the middle.
    QRectF figureRect() const;
    // The presence dot at the lower trailing corner, 0.3 of the size across; none without a dot.
    std::optional<QRectF> dotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<const Figure> m_figure;
    qreal m_size;
    std::optional<Presence> m_dot;
};
