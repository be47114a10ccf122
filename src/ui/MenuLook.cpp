#include "ui/MenuLook.h"

#include "ui/Theme.h"

#include <QMenu>

namespace MenuLook {

void dress(QMenu& menu, const Theme& theme)
{
    const Palette& p = theme.palette();
    const auto hex = [&theme](const Color& colour) { return theme.color(colour).name(QColor::HexRgb); };
    QPalette colours = menu.palette();
    colours.setColor(QPalette::Window, theme.color(p.card));
    colours.setColor(QPalette::Base, theme.color(p.card));
    colours.setColor(QPalette::WindowText, theme.color(p.text));
    colours.setColor(QPalette::Text, theme.color(p.text));
    colours.setColor(QPalette::ButtonText, theme.color(p.text));
    colours.setColor(QPalette::Highlight, theme.color(p.accentSoft));
    colours.setColor(QPalette::HighlightedText, theme.color(p.text));
    colours.setColor(QPalette::Disabled, QPalette::Text, theme.color(p.tertiary));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, theme.color(p.tertiary));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, theme.color(p.tertiary));
    menu.setPalette(colours);
    menu.setAutoFillBackground(true);
    menu.setStyleSheet(QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px; }"
                                      "QMenu::item { padding: 4px 18px 4px 10px; border-radius: 5px; }"
                                      "QMenu::item:selected { background: %4; }"
                                      "QMenu::item:disabled { color: %5; }"
                                      "QMenu::separator { height: 1px; background: %6; margin: 4px 6px; }"
                                      "QMenu::icon { padding-left: 6px; }")
                           .arg(hex(p.card), hex(p.text), hex(p.border), hex(p.accentSoft), hex(p.tertiary),
                                hex(p.divider)));
}

} // namespace MenuLook
