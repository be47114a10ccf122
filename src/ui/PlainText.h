#pragma once
#include "ui/Theme.h"
#include "ui/ThemedWidget.h"

#include <QLabel>

// Text in one font and colour of the theme, always plain (names and server texts are data, never
// markup), wrapped onto as many lines as it needs when asked.
class PlainText final : public QLabel {
public:
    PlainText(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, bool wraps,
              QWidget* parent = nullptr);
    void setColor(ThemeColor color);

private:
    void recolor();
    const Theme& m_theme;
    ThemeColor m_color;
};
