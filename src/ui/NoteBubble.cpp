#include "ui/NoteBubble.h"

#include "text/InterfaceText.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

Color rarityColor(Rarity rarity)
{
    switch (rarity) {
    case Rarity::common: return FixedColors::rarityCommon;
    case Rarity::rare: return FixedColors::rarityRare;
    case Rarity::epic: return FixedColors::rarityEpic;
    case Rarity::legendary: return FixedColors::rarityLegendary;
    }
    return FixedColors::rarityCommon;
}

// The legendary notes' gold, the same in every palette.
constexpr Color gold{0xC98F00, 0xF2BE3A};

} // namespace

NoteBubble::Look NoteBubble::look(Note note, bool picked, bool oneLine, const Palette& palette)
{
    Look look;
    const std::optional<Rarity> rarity = note.rarity();
    look.accent = rarity ? rarityColor(*rarity) : palette.secondary;
    look.goldGradient = rarity == Rarity::legendary;
    look.fill = picked ? palette.accentSoft : palette.background;
    if (picked) {
        look.border = palette.accent;
        look.borderWidth = 1.8;
    } else {
        look.border = look.accent;
        look.borderOpacity = rarity ? 0.6 : 0.25;
    }
    look.weight = picked ? QFont::DemiBold : QFont::Medium;
    look.maxLines = oneLine ? 1 : 3;
    return look;
}

NoteBubble::NoteBubble(const Theme& theme, const InterfaceText& texts, Note note, Language language, bool picked,
                       bool oneLine, qreal room, QWidget* parent)
    : ThemedWidget(theme, parent), m_note(note), m_language(language), m_picked(picked), m_oneLine(oneLine),
      m_room(std::max<qreal>(0, room)),
      m_text(note.text(language, texts.translations(), texts.words())),
      m_font(Fonts::ui(fontSize, look(note, picked, oneLine, theme.palette()).weight))
{
    setLocale(QLocale(language.localeIdentifier()));
    QSizePolicy policy(oneLine ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(!oneLine);
    setSizePolicy(policy);
}

QRectF NoteBubble::textRect(const QRectF& bounds) const
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal trailing = leading + m_room;
    return bounds.adjusted(rtl ? trailing : leading, vertical, rtl ? -leading : -trailing, -vertical);
}

QString NoteBubble::shownText(qreal width) const
{
    if (m_oneLine)
        return m_text;
    // Up to three lines, broken at words; the last one elided when the note is longer still.
    QTextLayout layout(m_text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == 2) {
            lines.append(QFontMetricsF(m_font).elidedText(m_text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(u'\n');
}

int NoteBubble::heightForWidth(int width) const
{
    const QRectF inner = textRect(QRectF(0, 0, width, 100));
    const qsizetype lines = shownText(inner.width()).count(u'\n') + 1;
    return int(std::ceil(lines * TextFit::lineHeight(m_font) + 2 * vertical));
}

QSize NoteBubble::sizeHint() const
{
    const qreal lineHeight = TextFit::lineHeight(m_font);
    if (m_oneLine)
        return QSize(int(std::ceil(TextFit::width(m_font, m_text) + 2 * leading + m_room)),
                     int(std::ceil(lineHeight + 2 * vertical)));
    const int width = 220;
    return {width, heightForWidth(width)};
}

QSize NoteBubble::minimumSizeHint() const
{
    // Across, room for a few letters; down, one line: the height for a width comes from the lines.
    return m_oneLine ? sizeHint()
                     : QSize(int(2 * leading + m_room + fontSize * 3),
                             int(std::ceil(TextFit::lineHeight(m_font) + 2 * vertical)));
}

void NoteBubble::paintEvent(QPaintEvent*)
{
    const Look colours = look(m_note, m_picked, m_oneLine, theme().palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    m_shape.update(bounds, radius);
    if (colours.goldGradient) {
        QColor strong = theme().color(gold), faint = strong;
        strong.setAlphaF(0.22f);
        faint.setAlphaF(0.06f);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QLinearGradient gradient(rtl ? bounds.topRight() : bounds.topLeft(), rtl ? bounds.bottomLeft() : bounds.bottomRight());
        gradient.setColorAt(0, strong);
        gradient.setColorAt(1, faint);
        painter.fillPath(m_shape.fill(), gradient);
    } else {
        painter.fillPath(m_shape.fill(), theme().color(colours.fill));
    }
    QColor border = theme().color(colours.border);
    border.setAlphaF(float(colours.borderOpacity));
    painter.setPen(QPen(border, colours.borderWidth));
    painter.drawPath(ContinuousCorners::insideStroke(bounds, radius, colours.borderWidth));

    const QRectF inner = textRect(bounds);
    painter.setPen(role(&Palette::text));
    painter.setFont(m_font);
    const Qt::Alignment align = Qt::AlignLeading | Qt::AlignVCenter;
    painter.drawText(inner, int(QStyle::visualAlignment(layoutDirection(), align)),
                     m_oneLine ? m_text : shownText(inner.width()));
}
