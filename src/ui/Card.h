#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/ThemedWidget.h"

#include <optional>

// The rounded container every dashboard card sits in: its content inset by `padding` at the sides
// and `vertical` (else `padding`) at top and bottom, as wide as offered, as tall as the content.
class Card final : public ThemedWidget {
public:
    static constexpr qreal cornerRadius = 12;

    Card(const Theme& theme, qreal padding, std::optional<qreal> vertical, QWidget* content,
         QWidget* parent = nullptr);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
    ShapeCache m_shape;
};
