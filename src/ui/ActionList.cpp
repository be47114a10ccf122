#include "ui/ActionList.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"
#include "ui/WrappedLines.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal listWidth = 250, listMargin = 6, rowGap = 2;
constexpr qreal rowPadX = 10, rowPadY = 8, iconWidth = 18, iconGap = 10, lineGap = 1;

QFont actionTitleFont() { return Fonts::ui(13, QFont::Medium); }
QFont actionDetailFont() { return Fonts::ui(11); }
constexpr qreal textWidth = listWidth - 2 * listMargin - 2 * rowPadX - iconWidth - iconGap;
constexpr int mostDetailLines = 3;

// A detail line too long for the row goes on under itself, word by word, rather than being cut:
// "friends and what you sent go; your points stay" is longer than the row in most languages.
QStringList detailLines(const QString& text)
{
    return wrappedLines(actionDetailFont(), text, textWidth, mostDetailLines);
}

// Lines that end in an ellipsis the text does not have: more would have followed.
bool elided(const QStringList& lines, const QString& text)
{
    const QChar ellipsis(0x2026);
    return !lines.isEmpty() && lines.last().endsWith(ellipsis) && !text.endsWith(ellipsis);
}

} // namespace

ActionList::ActionList(const Theme& theme, QList<Item> items, QString sure, PressSound::Player player,
                       std::function<void()> close, QWidget* parent)
    : ThemedWidget(theme, parent), m_menu(std::move(items), std::move(player), std::move(close)),
      m_sure(std::move(sure)), m_arming(1, [this] { update(); }, this)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

qreal ActionList::rowHeight(int row) const
{
    qreal h = 2 * rowPadY + QFontMetricsF(actionTitleFont()).height();
    if (m_menu.showsDetail(row))
        h += (lineGap + QFontMetricsF(actionDetailFont()).height()) * detailLines(*m_menu.items()[row].detail).size();
    return std::ceil(h);
}

QRectF ActionList::rowRect(int row) const
{
    qreal y = listMargin;
    for (int i = 0; i < row; ++i)
        y += rowHeight(i) + rowGap;
    return {listMargin, y, listWidth - 2 * listMargin, rowHeight(row)};
}

int ActionList::rowAt(QPointF at) const
{
    for (int i = 0; i < m_menu.items().size(); ++i)
        if (rowRect(i).contains(at))
            return i;
    return -1;
}

QStringList ActionList::cutLines() const
{
    QStringList cut;
    for (int i = 0; i < m_menu.items().size(); ++i) {
        if (!TextFit::fits(actionTitleFont(), shownTitle(i), textWidth))
            cut << shownTitle(i);
        if (!m_menu.showsDetail(i))
            continue;
        const QString& detail = *m_menu.items()[i].detail;
        const QStringList lines = detailLines(detail);
        for (const QString& line : lines)
            if (!TextFit::fits(actionDetailFont(), line, textWidth))
                cut << line;
        if (elided(lines, detail))
            cut << lines.last();
    }
    return cut;
}

QSize ActionList::sizeHint() const
{
    const qsizetype count = m_menu.items().size();
    const qreal h = count == 0 ? 2 * listMargin : rowRect(int(count) - 1).bottom() + listMargin;
    return {int(listWidth), int(std::ceil(h))};
}

void ActionList::click(int row)
{
    const QPointer<ActionList> self(this);
    const std::optional<int> before = m_menu.armed();
    m_menu.click(row);
    if (!self)
        return;
    if (const std::optional<int> now = m_menu.armed(); now && now != before) {
        m_letGo = before;
        m_arming.moveTo(0, Motion::instant());
        m_arming.moveTo(1, onScreen(this, Motion::easeOut(0.15)));
    }
    // An armed row drops its detail line: the list takes its new height.
    updateGeometry();
    if (auto* window = this->window(); window != this)
        window->adjustSize();
    update();
}

QColor ActionList::armedFill(int row) const
{
    if (!m_menu.items()[row].destructive)
        return role(&Palette::accentSoft);
    QColor red = color(Theme::red);
    red.setAlphaF(0.14);
    return red;
}

void ActionList::follow(int row)
{
    if (row >= 0)
        m_menu.enter(row);
    else if (const auto hovered = m_menu.hovered())
        m_menu.leave(*hovered);
    update();
}

void ActionList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        click(rowAt(event->position()));
}

void ActionList::mouseMoveEvent(QMouseEvent* event)
{
    follow(rowAt(event->position()));
}

void ActionList::leaveEvent(QEvent*)
{
    follow(-1);
}

void ActionList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont title = actionTitleFont(), detail = actionDetailFont();
    const qreal titleHeight = QFontMetricsF(title).height(), detailHeight = QFontMetricsF(detail).height();
    for (int i = 0; i < m_menu.items().size(); ++i) {
        const Item& item = m_menu.items()[i];
        const QRectF row = rowRect(i);
        QColor fill = item.destructive ? color(Theme::red) : QColor();
        switch (m_menu.fill(i)) {
        case ActionMenu::Fill::clear: fill = QColor(); break;
        case ActionMenu::Fill::armedRed:
        case ActionMenu::Fill::armed: fill = armedFill(i); break;
        case ActionMenu::Fill::hoverRed: fill.setAlphaF(0.08); break;
        case ActionMenu::Fill::hover: fill = role(&Palette::track); break;
        }
        const qreal arming = m_arming.value();
        if (fill.isValid() && m_menu.armed() == i)
            fill.setAlphaF(fill.alphaF() * arming);
        if (fill.isValid())
            painter.fillPath(ContinuousCorners::rect(row, 8), fill);
        if (m_letGo == i && m_menu.armed() != i && arming < 1) {
            QColor was = armedFill(i);
            was.setAlphaF(was.alphaF() * (1 - arming));
            painter.fillPath(ContinuousCorners::rect(row, 8), was);
        }
        painter.setOpacity(item.enabled ? 1 : 0.45);
        const QColor ink = item.destructive ? color(Theme::red) : role(&Palette::text);
        const bool detailShows = m_menu.showsDetail(i);
        const QStringList details = detailShows ? detailLines(*item.detail) : QStringList();
        const qreal textHeight = titleHeight + (lineGap + detailHeight) * details.size();
        const qreal top = row.top() + (row.height() - textHeight) / 2;
        Icons::draw(painter, m_menu.icon(i), QRectF(row.left() + rowPadX + 2, row.center().y() - 7, 14, 14), ink,
                   devicePixelRatioF());
        const qreal textLeft = row.left() + rowPadX + iconWidth + iconGap;
        painter.setPen(ink);
        TextFit::draw(painter, QRectF(textLeft, top, textWidth, titleHeight), shownTitle(i), title);
        painter.setPen(role(&Palette::secondary));
        for (qsizetype line = 0; line < details.size(); ++line)
            TextFit::draw(painter,
                          QRectF(textLeft, top + titleHeight + lineGap + line * (lineGap + detailHeight), textWidth,
                                 detailHeight),
                          details.at(line), detail);
        painter.setOpacity(1);
    }
}
