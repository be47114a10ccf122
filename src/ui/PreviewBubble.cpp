#include "ui/PreviewBubble.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/RarityColor.h"
#include "ui/TextLine.h"
#include "ui/WrappedLines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

PreviewBubble::PreviewBubble(const Theme& theme, QString text, Note note, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(std::move(text)), m_note(note)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool PreviewBubble::semibold(Note note)
{
    return note.rarity() == Rarity::legendary;
}

std::optional<Rarity> PreviewBubble::borderRarity(Note note)
{
    return note.rarity();
}

QFont PreviewBubble::font() const
{
    return Fonts::ui(11.5, semibold(m_note) ? QFont::DemiBold : QFont::Medium);
}

int PreviewBubble::bubbleHeight(int width) const
{
    const int lines = std::max<int>(1, int(wrappedLines(font(), m_text, width - 18, 3).size()));
    return int(std::ceil(lines * QFontMetricsF(font()).lineSpacing() + 12));
}

int PreviewBubble::heightForWidth(int width) const
{
    const int across = shadowRoom.left() + shadowRoom.right(), upright = shadowRoom.top() + shadowRoom.bottom();
    return bubbleHeight(width - across) + upright;
}

QSize PreviewBubble::sizeHint() const
{
    const int width = 156 + shadowRoom.left() + shadowRoom.right();
    return {width, heightForWidth(width)};
}

QRect PreviewBubble::placed(QPoint topLeft, int width) const
{
    return QRect(topLeft, QSize(width, bubbleHeight(width))).marginsAdded(shadowRoom);
}

QRect PreviewBubble::bubbleRect() const
{
    return rect().marginsRemoved(shadowRoom);
}

void PreviewBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(bubbleRect());
    m_shadow.paint(painter, box, 10, devicePixelRatioF());
    const QPainterPath shape = ContinuousCorners::rect(box, 10);
    painter.fillPath(shape, role(&Palette::card));
    QColor border = role(&Palette::border);
    if (const std::optional<Rarity> rarity = borderRarity(m_note)) {
        border = theme().color(rarity::color(*rarity));
        border.setAlphaF(0.7);
    }
    painter.strokePath(ContinuousCorners::insideStroke(box, 10, 1), QPen(border, 1));
    painter.setPen(role(&Palette::text));
    const QFont font = this->font();
    const qreal line = QFontMetricsF(font).lineSpacing();
    const QStringList lines = wrappedLines(font, m_text, box.width() - 18, 3);
    for (int i = 0; i < lines.size(); ++i)
        TextFit::draw(painter, QRectF(box.left() + 9, box.top() + 6 + i * line, box.width() - 18, line), lines[i], font,
                      Qt::AlignHCenter);
}
