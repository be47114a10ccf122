#include "ui/KitStyle.h"

#include "ui/BigButton.h"
#include "ui/Buttons.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/RoundButton.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/Waveform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include <cmath>

namespace {
constexpr const char* kindProperty = "buttonKind";
constexpr const char* symbolProperty = "buttonSymbol";
constexpr const char* pricedProperty = "buttonPriced";
constexpr const char* dotProperty = "buttonDot";
constexpr const char* faintProperty = "buttonFaint";

// The small pills: the watch pill's symbol, gap and sides; the soft pill's.
constexpr qreal smallSymbol = 11, smallGap = 5, smallPadX = 9, smallPadY = 5;
constexpr qreal softSymbol = 9, softGap = 4, softPadX = 8, softPadY = 3.5;
constexpr qreal discGlyph = 8.5;
// The pick capsule: its sides and the arrow's box after the text.
constexpr qreal pickPadX = 9, pickArrow = 9.5, pickGap = 4;
// The send capsule: its sides, its symbol and the gaps after it and before the price chip.
constexpr int sendPadX = 20, sendSymbol = 15, sendGap = 8, sendHeight = 38;

QString symbolOf(const QWidget& widget)
{
    return widget.property(symbolProperty).toString();
}

// The press a kind sinks with, when its button has one. PressMotion declares no meta-object, so a
// search by its type would take any child for it.
const PressMotion* pressOf(const QWidget& widget)
{
    for (const QObject* child : widget.children())
        if (const auto* press = dynamic_cast<const PressMotion*>(child))
            return press;
    return nullptr;
}

void sink(const QWidget& widget, QPainter& painter, const QRectF& box)
{
    if (const PressMotion* press = pressOf(widget))
        press->apply(painter, box);
}

QColor darkened(const QWidget& widget, const QColor& color)
{
    const PressMotion* press = pressOf(widget);
    return press ? press->darkened(color) : color;
}

// A circle of `side` with a 1-point ring drawn inside it.
void paintDisc(QPainter& painter, qreal side, const QColor& fill, const QColor& ring)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.setPen(QPen(ring, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
}

QFont sendFont()
{
    return Fonts::ui(14, QFont::DemiBold);
}

QFont sendChipFont()
{
    return Fonts::ui(12.5, QFont::DemiBold, Fonts::Design::monospaced);
}

// A hello's price: a coin and "10" on a faint white capsule.
int sendChipWidth()
{
    return 7 + 12 + 3 + int(std::ceil(TextFit::width(sendChipFont(), QStringLiteral("10")))) + 7;
}

const SymbolSwap* swapOf(const QWidget& widget)
{
    for (const QObject* child : widget.children())
        if (const auto* swap = dynamic_cast<const SymbolSwap*>(child))
            return swap;
    return nullptr;
}

// How far a preset is selected: its own moving value, not the press's (a child of the press).
qreal selectionOf(const QWidget& widget)
{
    for (const QObject* child : widget.children())
        if (const auto* value = dynamic_cast<const MovingValue*>(child))
            return std::clamp<qreal>(value->value(), 0, 1);
    return 0;
}

} // namespace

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

void KitStyle::setSymbol(QPushButton* button, const QString& symbol)
{
    button->setProperty(symbolProperty, symbol);
    button->update();
}

QFont KitStyle::smallFont()
{
    return Fonts::ui(11, QFont::DemiBold);
}

QSize KitStyle::smallPillSize(const QString& text)
{
    const QFontMetricsF metrics(smallFont());
    return {int(std::ceil(smallPadX + smallSymbol + smallGap + metrics.horizontalAdvance(text) + smallPadX)),
            int(std::ceil(smallPadY + metrics.height() + smallPadY))};
}

QSize KitStyle::softPillSize(const QString& text)
{
    const QFont font = smallFont();
    const qreal width = softPadX + softSymbol + softGap + TextFit::width(font, text) + softPadX;
    const qreal height = std::max(softSymbol, TextFit::lineHeight(font)) + 2 * softPadY;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

QFont KitStyle::pickFont()
{
    return Fonts::ui(11.5, QFont::Bold);
}

QSize KitStyle::pickSize(const QString& text)
{
    const QFont font = pickFont();
    const qreal width = pickPadX + TextFit::width(font, text) + pickGap + pickArrow + pickPadX;
    return {int(std::ceil(width)), int(TextFit::lineHeight(font)) + 8};
}

void KitStyle::setPriced(QPushButton* button, bool priced)
{
    button->setProperty(pricedProperty, priced);
    button->updateGeometry();
    button->update();
}

QSize KitStyle::sendSize(const QString& text, bool priced, bool least)
{
    int width = sendPadX + sendSymbol + sendPadX;
    if (!least)
        width += sendGap + int(std::ceil(TextFit::width(sendFont(), text)));
    if (priced)
        width += sendGap + sendChipWidth();
    return {width, sendHeight};
}

void KitStyle::setDot(QPushButton* button, bool dot)
{
    button->setProperty(dotProperty, dot);
    button->update();
}

void KitStyle::setFaint(QPushButton* button, bool faint)
{
    button->setProperty(faintProperty, faint);
    button->update();
}

QFont KitStyle::panelTabSymbolFont(bool open)
{
    return Fonts::ui(11, open ? QFont::DemiBold : QFont::Normal);
}

QFont KitStyle::panelTabTitleFont(bool open)
{
    return Fonts::ui(13, open ? QFont::DemiBold : QFont::Normal);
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
    // A symbol's picture is laid down pixel for pixel, as the kit's painted controls lay theirs, not
    // smoothed as the stock painter of a button would.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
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
    case Kind::round:
        drawRound(*option, *painter, *widget);
        break;
    case Kind::more:
        drawMore(*painter, *widget);
        break;
    case Kind::big:
        drawBig(*option, *painter, *widget);
        break;
    case Kind::smallPill:
        drawSmallPill(*option, *painter, *widget);
        break;
    case Kind::softPill:
        drawSoftPill(*option, *painter, *widget);
        break;
    case Kind::softDisc:
    case Kind::smallDisc:
        drawDisc(*option, *painter, *widget, *kind == Kind::softDisc);
        break;
    case Kind::pick:
        drawPick(*option, *painter, *widget);
        break;
    case Kind::locked:
        drawLocked(*option, *painter);
        break;
    case Kind::quietPill:
        drawQuietPill(*option, *painter, *widget);
        break;
    case Kind::menuPill:
        drawMenuPill(*option, *painter);
        break;
    case Kind::segment:
        drawSegment(*option, *painter, *widget);
        break;
    case Kind::send:
        drawSend(*option, *painter, *widget);
        break;
    case Kind::stepTab:
        drawStepTab(*option, *painter, *widget);
        break;
    case Kind::panelTab:
        drawPanelTab(*option, *painter, *widget);
        break;
    case Kind::preset:
        drawPreset(*option, *painter, *widget);
        break;
    case Kind::bareSymbol:
        drawBareSymbol(*option, *painter, *widget);
        break;
    }
    painter->restore();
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

void KitStyle::drawRound(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const auto* button = dynamic_cast<const RoundButton*>(&widget);
    if (!button)
        return;
    const Palette& palette = m_theme.palette();
    const bool enabled = option.state & State_Enabled;
    const PressMotion& press = button->press();
    const qreal size = button->side();
    const RoundButton::Look look = button->look();
    const std::optional<RoundButton::Paint>& own = button->ownPaint();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(!enabled && !(own && own->disabledSymbol) ? 0.45 : 1.0);
    const QRectF disc = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    press.apply(painter, disc);  // sinks a little while held
    QColor tint;
    qreal symbol = 0;
    if (own) {
        painter.setBrush(press.darkened(own->fill.resolve(m_theme)));
        QColor ring = own->ring.resolve(m_theme);
        ring.setAlphaF(ring.alphaF() * own->ringOpacity);
        painter.setPen(QPen(ring, 1));
        tint = (!enabled && own->disabledSymbol ? *own->disabledSymbol : own->symbol).resolve(m_theme);
        symbol = own->symbolSide;
    } else {
        const bool on = look == RoundButton::Look::header && button->isOn();
        QColor fill = press.darkened(m_theme.color(look == RoundButton::Look::filled ? palette.accent : palette.card));
        if (look == RoundButton::Look::header)
            fill.setAlphaF(0.9);
        painter.setBrush(fill);
        if (look == RoundButton::Look::filled) {
            painter.setPen(Qt::NoPen);
        } else {
            QColor ring = m_theme.color(on ? palette.accent : palette.border);
            if (on)
                ring.setAlphaF(0.5);
            painter.setPen(QPen(ring, 1));
        }
        tint = look == RoundButton::Look::filled ? QColor(Qt::white)
               : look == RoundButton::Look::plain ? m_theme.color(palette.secondary)
                                                  : m_theme.color(on ? palette.accent : palette.text);
        symbol = look == RoundButton::Look::header ? 13 : std::round(size * 0.45);
    }
    painter.drawEllipse(disc);
    Icons::draw(painter, button->icon(),
                QRectF(disc.center().x() - symbol / 2, disc.center().y() - symbol / 2, symbol, symbol), tint,
                widget.devicePixelRatioF());
    painter.restore();
}

void KitStyle::drawMore(QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.color(palette.card);
    fill.setAlphaF(0.9);
    painter.setBrush(fill);
    painter.setPen(QPen(m_theme.color(palette.border), 1));
    painter.drawEllipse(QRectF(0.5, 0.5, 27, 27));
    Icons::draw(painter, QStringLiteral("ellipsis"), QRectF(7, 7, 14, 14), m_theme.color(palette.text),
                widget.devicePixelRatioF());
    painter.restore();
}

void KitStyle::drawBig(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const auto* button = dynamic_cast<const BigButton*>(&widget);
    if (!button)
        return;
    const bool enabled = option.state & State_Enabled;
    const QFont& font = button->labelFont();
    const auto* stock = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString text = stock ? stock->text : QString();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = button->capsule();
    const qreal scale = button->pressScale();
    painter.translate(pill.center());
    painter.scale(scale, scale);
    painter.translate(-pill.center());
    const QColor accent = m_theme.color(m_theme.palette().accent);
    if (enabled) {
        // A soft accent shadow 4 points under the capsule, fading out over 10 points.
        QColor shade = accent;
        for (int ring = 10; ring >= 1; --ring) {
            shade.setAlphaF(0.35 * 0.22 * (1 - qreal(ring) / 11));
            const qreal grow = ring;
            painter.fillPath(
                ContinuousCorners::capsule(pill.translated(0, 4).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2)),
                shade);
        }
    }
    painter.setOpacity(enabled ? 1.0 : 0.45);
    painter.fillPath(ContinuousCorners::capsule(pill), accent);
    const QRectF inner = pill.adjusted(BigButton::padX, 0, -BigButton::padX, 0);
    const qreal width = button->labelWidth(text);
    qreal left = inner.left() + std::max(0.0, (inner.width() - width) / 2);
    if (!button->symbol().isEmpty()) {
        const qreal side = TextFit::lineHeight(font) * 0.9;
        painter.drawImage(QRectF(left, pill.center().y() - side / 2 - 1, side, side),
                          Icons::render(button->symbol(), QSizeF(side, side), Qt::white, widget.devicePixelRatioF()));
        left += TextFit::lineHeight(font) + BigButton::symbolGap;
    }
    painter.setPen(Qt::white);
    TextFit::draw(painter, QRectF(left, pill.top(), inner.right() - left, pill.height()), text, font);
    painter.restore();
}

void KitStyle::drawSmallPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = option.rect;
    sink(widget, painter, box);
    painter.fillPath(ContinuousCorners::capsule(box), m_theme.color(palette.card));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box), QPen(m_theme.color(palette.border), 1));
    const QColor ink = m_theme.color(option.state & State_Enabled ? palette.text : palette.tertiary);
    const QFont font = smallFont();
    const QFontMetricsF metrics(font);
    const qreal y = box.center().y();
    const QRectF symbol(box.left() + smallPadX, y - smallSymbol / 2, smallSymbol, smallSymbol);
    painter.drawImage(symbol, Icons::render(symbolOf(widget), symbol.size(), ink, widget.devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(symbol.right() + smallGap, y + (metrics.ascent() - metrics.descent()) / 2),
                     button ? button->text : QString());
    painter.restore();
}

void KitStyle::drawSoftPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QColor accent = m_theme.color(palette.accent);
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    sink(widget, painter, box);
    QColor ring = accent;
    ring.setAlphaF(0.30);
    painter.fillPath(ContinuousCorners::capsule(box), darkened(widget, m_theme.color(palette.accentSoft)));
    painter.setPen(QPen(ring, 1));
    painter.drawPath(ContinuousCorners::insideCapsuleStroke(box));
    const qreal mid = box.center().y();
    painter.drawImage(QRectF(box.left() + softPadX, mid - softSymbol / 2, softSymbol, softSymbol),
                      Icons::render(symbolOf(widget), QSizeF(softSymbol, softSymbol), accent, widget.devicePixelRatioF()));
    painter.setPen(accent);
    const qreal textLeft = box.left() + softPadX + softSymbol + softGap;
    TextFit::draw(painter, QRectF(textLeft, box.top(), box.right() - textLeft - softPadX, box.height()),
                  button ? button->text : QString(), smallFont());
    painter.restore();
}

void KitStyle::drawDisc(const QStyleOption& option, QPainter& painter, const QWidget& widget, bool soft) const
{
    const Palette& palette = m_theme.palette();
    const QColor accent = m_theme.color(palette.accent);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    sink(widget, painter, option.rect);
    QColor ring = soft ? accent : m_theme.color(palette.border);
    if (soft)
        ring.setAlphaF(0.35);
    paintDisc(painter, discSide, darkened(widget, m_theme.color(soft ? palette.accentSoft : palette.card)), ring);
    const QColor ink = soft ? accent : m_theme.color(palette.text);
    painter.drawImage(QRectF((discSide - discGlyph) / 2, (discSide - discGlyph) / 2, discGlyph, discGlyph),
                      Icons::render(symbolOf(widget), QSizeF(discGlyph, discGlyph), ink, widget.devicePixelRatioF()));
    painter.restore();
}

void KitStyle::drawPick(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString label = button ? button->text : QString();
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    sink(widget, painter, box);
    painter.fillPath(ContinuousCorners::capsule(box), darkened(widget, m_theme.color(m_theme.palette().accent)));
    const QFont font = pickFont();
    const qreal textWidth = TextFit::width(font, label);
    const bool rtl = option.direction == Qt::RightToLeft;
    QRectF text(box.left() + pickPadX, box.top() + 4 - 1.5, textWidth, box.height() - 8);
    QRectF arrow(text.left() + textWidth + pickGap, box.top() + (box.height() - pickArrow) / 2.0, pickArrow, pickArrow);
    if (rtl) {
        text.moveRight(box.right() - pickPadX);
        arrow.moveRight(text.left() - pickGap);
    }
    painter.setPen(Qt::white);
    TextFit::draw(painter, text, label, font);
    const QImage image = Icons::render(QStringLiteral("arrow.right"), arrow.size(), Qt::white, widget.devicePixelRatioF());
    if (rtl) {
        // The arrow points the way the text reads.
        painter.translate(arrow.center());
        painter.scale(-1, 1);
        painter.translate(-arrow.center());
    }
    painter.drawImage(arrow, image);
    painter.restore();
}

void KitStyle::drawLocked(const QStyleOption& option, QPainter& painter) const
{
    const Palette& palette = m_theme.palette();
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.color(palette.background);
    fill.setAlphaF(fill.alphaF() * 0.6f);
    painter.fillPath(ContinuousCorners::rect(box, 9), fill);
    QPen dashes(m_theme.color(palette.border), 1);
    dashes.setDashPattern({3, 3});
    painter.strokePath(ContinuousCorners::insideStroke(box, 9, 1), dashes);
    painter.restore();
}

namespace {
// The quiet pill: its sides, the gap after its symbol, and the symbol's side in its font.
constexpr qreal quietPadX = 9, quietGap = 4;
qreal quietSymbol(const QFontMetricsF& metrics)
{
    return std::floor(metrics.height() * 0.85);
}
} // namespace

QSize KitStyle::quietPillSize(const QFont& font, const QString& text)
{
    // The symbol's room is the line's height, a little more than the symbol takes.
    const QFontMetricsF metrics(font);
    return QSizeF(quietPadX + metrics.height() + quietGap + metrics.horizontalAdvance(text) + quietPadX,
                  metrics.height() + 5)
               .toSize()
           + QSize(1, 1);
}

void KitStyle::drawQuietPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QRect box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (option.state & State_Sunken)
        painter.setOpacity(0.8);
    painter.fillPath(ContinuousCorners::capsule(box), m_theme.color(palette.card));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box), QPen(m_theme.color(palette.border), 1));
    const QFont font = widget.font();
    const QColor ink = m_theme.color(palette.secondary);
    const qreal side = quietSymbol(QFontMetricsF(font));
    const QRectF symbol(box.left() + quietPadX, box.top() + (box.height() - side) / 2, side, side);
    painter.drawImage(symbol, Icons::render(symbolOf(widget), symbol.size(), ink, widget.devicePixelRatioF()));
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(QRectF(symbol.right() + quietGap, box.top(), box.width(), box.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, button ? button->text : QString());
    painter.restore();
}

void KitStyle::drawMenuPill(const QStyleOption& option, QPainter& painter) const
{
    const Palette& palette = m_theme.palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme.color(palette.border), 1));
    painter.setBrush(m_theme.color(option.state & State_Sunken ? palette.track : palette.card));
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    painter.restore();
}

void KitStyle::drawSegment(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString text = button ? button->text : QString();
    const bool on = option.state & State_On;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option.rect).adjusted(0, 0, 0, -1);
    if (on) {
        painter.fillPath(ContinuousCorners::capsule(box.translated(0, 1)), QColor(0, 0, 0, 30));
        painter.fillPath(ContinuousCorners::capsule(box), m_theme.color(palette.card));
    }
    painter.setOpacity(option.state & State_Sunken ? 0.8 : 1.0);
    const QFont font = Fonts::ui(12.5, on ? QFont::DemiBold : QFont::Medium);
    const QColor ink = m_theme.color(on ? palette.text : palette.secondary);
    const qreal textWidth = TextFit::width(font, text);
    const qreal left = box.left() + (box.width() - (13 + 5 + textWidth)) / 2;
    const QRectF symbol(left, box.top() + (box.height() - 13) / 2, 13, 13);
    painter.drawImage(symbol, Icons::render(symbolOf(widget), symbol.size(), ink, widget.devicePixelRatioF()));
    painter.setPen(ink);
    TextFit::draw(painter, QRectF(left + 18, box.top(), textWidth + 1, box.height()), text, font);
    painter.restore();
}

void KitStyle::drawSend(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString text = button ? button->text : QString();
    const bool priced = widget.property(pricedProperty).toBool();
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(!(option.state & State_Enabled) ? 0.45 : option.state & State_Sunken ? 0.8 : 1.0);
    painter.fillPath(ContinuousCorners::capsule(box), m_theme.color(m_theme.palette().accent));
    qreal x = box.left() + sendPadX;
    const qreal h = box.height();
    if (const SymbolSwap* swap = swapOf(widget))
        swap->paint(painter, QRectF(x, box.top() + (h - sendSymbol) / 2, sendSymbol, sendSymbol), Qt::white,
                    widget.devicePixelRatioF());
    x += sendSymbol + sendGap;
    painter.setPen(Qt::white);
    const QFont font = sendFont();
    const int chip = sendChipWidth();
    const qreal room = box.right() - sendPadX - x - (priced ? sendGap + chip : 0);
    const qreal textWidth = std::min(TextFit::width(font, text), std::max<qreal>(room, 0));
    if (textWidth > 0)
        TextFit::draw(painter, QRectF(x, box.top(), textWidth + 1, h),
                      QFontMetricsF(font).elidedText(text, Qt::ElideRight, textWidth + 1), font);
    if (priced) {
        x += textWidth + sendGap;
        const QRectF price(x, box.top() + (h - 20) / 2, chip, 20);
        painter.fillPath(ContinuousCorners::capsule(price), QColor(255, 255, 255, 56));
        Coin::draw(painter, QRectF(price.left() + 7, price.top() + 4, 12, 12), Coin::Metal::gold);
        TextFit::draw(painter, QRectF(price.left() + 7 + 12 + 3, price.top(), price.width(), price.height()),
                      QStringLiteral("10"), sendChipFont());
    }
    painter.restore();
}

void KitStyle::drawStepTab(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool on = option.state & State_On;
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (on)
        painter.fillPath(ContinuousCorners::capsule(box), m_theme.color(palette.accentSoft));
    painter.setOpacity(option.state & State_Sunken ? 0.8 : 1.0);
    qreal x = box.left() + 10;
    const QString symbol = symbolOf(widget);
    if (!symbol.isEmpty()) {
        const QRectF icon(x, box.top() + (box.height() - 12) / 2.0, 12, 12);
        painter.drawImage(icon, Icons::render(symbol, icon.size(), m_theme.color(on ? palette.accent : palette.tertiary),
                                              widget.devicePixelRatioF()));
        x += 12 + 6;
    }
    painter.setPen(m_theme.color(on ? palette.text : palette.secondary));
    TextFit::draw(painter, QRectF(x, box.top(), box.right() - x, box.height()), button ? button->text : QString(),
                  Fonts::ui(12.5, QFont::Medium));
    painter.restore();
}

void KitStyle::drawPanelTab(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const QString text = button ? button->text : QString();
    const bool open = option.state & State_On;
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal row = box.top() + (box.height() - panelTabUnderline) / 2;
    // The symbol at the height of a line of its font, as a glyph before the title.
    const qreal side = std::ceil(QFontMetricsF(panelTabSymbolFont(open)).height()) - 2;
    qreal x = box.left() + panelTabPadX;
    const QRectF symbol(x + 1, row - side / 2, side, side);
    painter.drawImage(symbol, Icons::render(symbolOf(widget), symbol.size(),
                                            m_theme.color(open ? palette.accent : palette.secondary),
                                            widget.devicePixelRatioF()));
    x += side + 2 + panelTabGap;
    const QFont title = panelTabTitleFont(open);
    const qreal titleWidth = TextFit::width(title, text);
    painter.setPen(m_theme.color(open ? palette.text : palette.secondary));
    TextFit::draw(painter, QRectF(x, box.top(), titleWidth + 1, box.height() - panelTabUnderline), text, title);
    x += titleWidth + panelTabGap;
    if (widget.property(dotProperty).toBool()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.color(palette.accent));
        painter.drawEllipse(QRectF(x, row - panelTabDot / 2, panelTabDot, panelTabDot));
    }
    if (open)
        painter.fillRect(QRectF(box.left(), box.bottom() - panelTabUnderline, box.width(), panelTabUnderline),
                         m_theme.color(palette.accent));
    painter.restore();
}

void KitStyle::drawPreset(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const qreal on = selectionOf(widget);
    const QRectF box = option.rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    sink(widget, painter, box);
    painter.fillPath(ContinuousCorners::capsule(box),
                     darkened(widget, blended(m_theme.color(palette.background), m_theme.color(palette.accent), on)));
    if (on < 1) {
        QColor border = m_theme.color(palette.border);
        border.setAlphaF(border.alphaF() * (1 - on));
        painter.setPen(QPen(border, 1));
        painter.drawPath(ContinuousCorners::insideCapsuleStroke(box));
    }
    painter.setPen(blended(m_theme.color(palette.text), Qt::white, on));
    TextFit::draw(painter, box, button ? button->text : QString(),
                  Fonts::ui(11.5, on >= 0.5 ? QFont::Bold : QFont::Medium, Fonts::Design::monospaced), Qt::AlignHCenter);
    painter.restore();
}

void KitStyle::drawBareSymbol(const QStyleOption& option, QPainter& painter, const QWidget& widget) const
{
    const Palette& palette = m_theme.palette();
    const QRectF box = option.rect;
    const PressMotion* press = pressOf(widget);
    const qreal side = (std::min(box.width(), box.height()) - 4) * (press ? press->scale() : 1);
    const QRectF symbol(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(symbol,
                      Icons::render(symbolOf(widget), symbol.size(),
                                    m_theme.color(widget.property(faintProperty).toBool() ? palette.tertiary : palette.accent),
                                    widget.devicePixelRatioF()));
    painter.restore();
}
