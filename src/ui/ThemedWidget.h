#pragma once
#include "ui/Theme.h"

#include <QWidget>

// A colour a widget draws in: a role of the current palette, or a fixed light/dark pair.
class ThemeColor {
public:
    ThemeColor(Color Palette::*role) : m_role(role) {}  // NOLINT: roles read naturally as colours
    ThemeColor(Color fixed) : m_fixed(fixed) {}         // NOLINT
    QColor resolve(const Theme& theme) const
    {
        return theme.color(m_role ? theme.palette().*m_role : m_fixed);
    }
    bool operator==(const ThemeColor&) const = default;

private:
    Color Palette::*m_role = nullptr;
    Color m_fixed{};
};

// Base of the shared widgets: they read their colours from the theme at every paint and repaint
// when the palette or the appearance changes.
class ThemedWidget : public QWidget {
public:
    explicit ThemedWidget(const Theme& theme, QWidget* parent = nullptr) : QWidget(parent), m_theme(theme)
    {
        connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    }
    const Theme& theme() const { return m_theme; }

protected:
    QColor color(const ThemeColor& color) const { return color.resolve(m_theme); }
    QColor role(Color Palette::*role) const { return m_theme.color(m_theme.palette().*role); }

private:
    const Theme& m_theme;
};
