#include "app/Appearance.h"

#include <QApplication>
#include <QStyle>

namespace Appearance {

QPalette palette(AppearanceMode mode)
{
    if (mode == AppearanceMode::system)
        return QApplication::style()->standardPalette();
    const bool dark = mode == AppearanceMode::dark;
    const QColor window = dark ? QColor(0x1e, 0x1f, 0x24) : QColor(0xf6, 0xf6, 0xf4);
    const QColor base = dark ? QColor(0x26, 0x27, 0x2d) : QColor(0xff, 0xff, 0xff);
    const QColor text = dark ? QColor(0xec, 0xec, 0xee) : QColor(0x1c, 0x1c, 0x1e);
    const QColor button = dark ? QColor(0x30, 0x31, 0x38) : QColor(0xee, 0xee, 0xec);
    QPalette p(button, window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    p.setColor(QPalette::Highlight, QColor(0x4f, 0x6b, 0xed));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x4f, 0x6b, 0xed));
    p.setColor(QPalette::Disabled, QPalette::Text, dark ? QColor(0x6e, 0x6e, 0x73) : QColor(0xae, 0xae, 0xb2));
    p.setColor(QPalette::Disabled, QPalette::WindowText, dark ? QColor(0x6e, 0x6e, 0x73) : QColor(0xae, 0xae, 0xb2));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, dark ? QColor(0x6e, 0x6e, 0x73) : QColor(0xae, 0xae, 0xb2));
    return p;
}

void apply(AppearanceMode mode)
{
    QApplication::setPalette(palette(mode));
}

} // namespace Appearance
