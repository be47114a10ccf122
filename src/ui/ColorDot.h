#pragma once
#include "ui/ThemedWidget.h"

// A small filled circle in a colour of the theme, such as a rarity's mark.
class ColorDot final : public ThemedWidget {
public:
    ColorDot(const Theme& theme, ThemeColor color, int diameter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeColor m_color;
};
