#include "ui/KitStyle.h"

#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Icons.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/Waveform.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <cmath>

namespace {
constexpr const char* kindProperty = "buttonKind";
}

KitStyle::KitStyle(const Theme& theme) : m_theme(theme)
{
}

KitStyle* KitStyle::of(const Theme& theme)
{
    if (auto* style = theme.findChild<KitStyle*>(QString(), Qt::FindDirectChildrenOnly))
        return style;
    auto* style = new KitStyle(theme);
    // The theme is handed round as const; the style is its child only so that it dies with it.
    style->setParent(const_cast<Theme*>(&theme));
    return style;
}

void KitStyle::dress(QPushButton* button, const Theme& theme, Kind kind)
{
    button->setProperty(kindProperty, int(kind));
    button->setStyle(of(theme));
    button->setAutoDefault(false);
    QObject::connect(&theme, &Theme::changed, button, qOverload<>(&QWidget::update));
}

std::optional<KitStyle::Kind> KitStyle::kindOf(const QWidget* widget)
{
    const QVariant kind = widget ? widget->property(kindProperty) : QVariant();
    if (!kind.isValid())
        return std::nullopt;
    return Kind(kind.toInt());
}

qreal KitStyle::pillSymbolSide(const QFont& font)
{
    // The symbol at the size of the font's capitals and a little more, like a glyph of the text.
    return std::round(TextFit::lineHeight(font) * 0.85);
}

QSize KitStyle::pillSize(const QFont& font, const QString& text, bool symbolOnly, bool leading)
{
    qreal content = symbolOnly ? TextFit::lineHeight(font) : TextFit::width(font, text);
    if (!symbolOnly && leading)
        content += pillSymbolSide(font) + pillLeadingGap;
    return {int(std::ceil(content + 24)), int(TextFit::lineHeight(font) + 12)};
}

void KitStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const std::optional<Kind> kind = kindOf(widget);
    if (element != CE_PushButton || !kind) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (*kind) {
    case Kind::pill:
    case Kind::prominentPill:
        drawPill(*option, *painter, *widget, *kind == Kind::prominentPill);
        break;
    case Kind::row:
        if (option->state & State_MouseOver) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->fillPath(ContinuousCorners::rect(option->rect, 6), m_theme.color(m_theme.palette().accentSoft));
            painter->restore();
        }
        break;
    case Kind::bare:
        break;
    case Kind::chip:
        drawChip(*option, *painter, *widget);
        break;
    }
}

void KitStyle::drawChip(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const bool selected = option.state & State_On;
    const bool disabled = !(option.state & State_Enabled);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    QFont font = widget.font();
    if (selected)
        font.setWeight(QFont::DemiBold);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(option.state & State_Sunken ? 0.8 : 1.0);
    if (selected)
        painter.fillPath(ContinuousCorners::capsule(option.rect), m_theme.color(palette.accentSoft));
    QColor ink = m_theme.color(selected ? palette.accent : disabled ? palette.tertiary : palette.secondary);
    if (disabled)
        ink.setAlphaF(0.6f);
    painter.setPen(ink);
    TextFit::draw(painter, QRectF(option.rect).adjusted(0, 4, 0, -4), button ? button->text : QString(), font,
                  Qt::AlignHCenter, chipMinimumScale);
    painter.restore();
}

void KitStyle::drawPill(const QStyleOption& option, QPainter& painter, const QWidget& widget, bool prominent) const
{
    const Palette& palette = m_theme.palette();
    const auto* pill = dynamic_cast<const PillButton*>(&widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString text = button ? button->text : QString();
    const QFont font = widget.font();
    const qreal ratio = widget.devicePixelRatioF();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A symbol's picture is laid down pixel for pixel, as the kit's painted controls lay theirs,
    // not smoothed as the stock painter of a button would.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setOpacity(option.state & State_Sunken ? 0.7 : 1.0);
    const QRectF bounds = option.rect;
    ShapeCache own;
    const ShapeCache& shape = pill ? pill->shape() : own;
    if (!pill)
        own.update(bounds, ShapeCache::capsule);
    painter.fillPath(shape.fill(), m_theme.color(prominent ? palette.accent : palette.card));
    if (!prominent) {
        painter.setPen(QPen(m_theme.color(palette.border), 1.0));
        painter.drawPath(shape.outline());
    }
    const QColor ink = prominent ? QColor(Qt::white) : m_theme.color(palette.text);
    const qreal side = pillSymbolSide(font);
    if (pill && !pill->symbol().isEmpty()) {
        // One symbol in place of a text, with the accent dot on its top-trailing corner.
        const QRectF icon(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
        painter.drawImage(icon, Icons::render(pill->symbol(), icon.size(), pill->symbolInk(), ratio));
        if (pill->hasDot()) {
            const QRectF dot(icon.right() - 2.5 + 4, icon.top() - 2.5 - 2, 5, 5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme.color(palette.accent));
            painter.drawEllipse(dot);
        }
    } else if (pill && !pill->leadingSymbol().isEmpty()) {
        // The leading symbol and the text after it, centred together.
        const QRectF content = bounds.adjusted(12, 6, -12, -6);
        const qreal textWidth = std::min(TextFit::width(font, text), content.width() - side - pillLeadingGap);
        const qreal left = content.center().x() - (side + pillLeadingGap + textWidth) / 2;
        const QRectF icon(left, bounds.center().y() - side / 2, side, side);
        if (pill->leadingSymbol() == QLatin1String("waveform"))
            waveform::paint(painter, icon.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06), ink,
                            pill->leadingLevels());
        else
            painter.drawImage(icon, Icons::render(pill->leadingSymbol(), icon.size(), ink, ratio));
        painter.setPen(ink);
        TextFit::draw(painter, QRectF(icon.right() + pillLeadingGap, content.top(), textWidth, content.height()), text,
                      font, Qt::AlignLeft);
    } else {
        painter.setPen(ink);
        TextFit::draw(painter, bounds.adjusted(12, 6, -12, -6), text, font, Qt::AlignHCenter);
    }
    painter.restore();
}
