#include "dashboard/KeyChip.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr qreal radius = 6, margin = 6, edge = 2;
}

KeyChip::KeyChip(const Theme& theme, QString label, qreal size, QWidget* parent)
    : ThemedWidget(theme, parent), m_label(std::move(label)), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont KeyChip::font(const QString& label)
{
    // Counted in characters as the user sees them: "⌘" or "F5" is short, "esc" or "Space" long.
    return Fonts::ui(label.size() <= 2 ? 12.5 : 10.5, QFont::DemiBold);
}

QSizeF KeyChip::chipSize(const QString& label, qreal size)
{
    const QFont f = font(label);
    return {std::max(size, TextFit::width(f, label) + 2 * margin), std::max(size, TextFit::lineHeight(f))};
}

QSize KeyChip::sizeHint() const
{
    const QSizeF s = chipSize(m_label, m_size);
    // The edge below the cap is part of the widget, so rows of chips do not clip it.
    return {int(std::ceil(s.width())), int(std::ceil(s.height() + edge))};
}

void KeyChip::paint(QPainter& painter, const QRectF& rect, const QString& label, const Theme& theme)
{
    const Palette& palette = theme.palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(rect.translated(0, edge), radius), theme.color(palette.border));
    painter.fillPath(ContinuousCorners::rect(rect, radius), theme.color(palette.card));
    painter.setPen(theme.color(palette.text));
    painter.setFont(font(label));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, label);
    painter.strokePath(ContinuousCorners::insideStroke(rect, radius), QPen(theme.color(palette.border), 1));
    painter.restore();
}

void KeyChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, width(), height() - edge), m_label, theme());
}
