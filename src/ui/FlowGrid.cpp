#include "ui/FlowGrid.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

FlowGrid::FlowGrid(Spec spec, QWidget* parent) : QLayout(parent), m_spec(spec)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowGrid::~FlowGrid()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int FlowGrid::columnsFor(const Spec& spec, int width)
{
    if (spec.columns > 0)
        return spec.columns;
    const int step = spec.minimumColumn + spec.columnSpacing;
    if (step <= 0)
        return 1;
    return std::max(1, (width + spec.columnSpacing) / step);
}

qreal FlowGrid::columnWidth(const Spec& spec, int width, int columns)
{
    return std::max(0.0, (width - qreal(columns - 1) * spec.columnSpacing) / columns);
}

void FlowGrid::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowGrid::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    invalidate();
    return m_items.takeAt(index);
}

int FlowGrid::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false) + margins.top() + margins.bottom();
}

QSize FlowGrid::minimumSize() const
{
    // As narrow as one column of the widest cell allows; its height comes from heightForWidth.
    int width = m_spec.columns > 0 ? 0 : m_spec.minimumColumn;
    for (const QLayoutItem* item : m_items)
        if (!m_spec.stretch)
            width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), margins.top() + margins.bottom()};
}

QSize FlowGrid::sizeHint() const
{
    const int width = std::max(minimumSize().width(), 2 * m_spec.minimumColumn + m_spec.columnSpacing);
    return {width, heightForWidth(width)};
}

void FlowGrid::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

int FlowGrid::arrange(const QRect& rect, bool place) const
{
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown.append(item);
    if (shown.isEmpty())
        return 0;
    const int columns = columnsFor(m_spec, rect.width());
    const qreal column = columnWidth(m_spec, rect.width(), columns);
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    int y = rect.y();
    for (qsizetype first = 0; first < shown.size(); first += columns) {
        const qsizetype last = std::min(shown.size(), first + columns);
        // Each cell's width in its column, then the row's height at those widths.
        QList<int> widths;
        int height = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* item = shown[i];
            const int width = m_spec.stretch ? int(std::floor(column))
                                             : std::min(int(std::floor(column)), item->sizeHint().width());
            widths.append(width);
            height = std::max(height, item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height());
        }
        if (place) {
            for (qsizetype i = first; i < last; ++i) {
                const int index = int(i - first);
                const qreal x = rect.x() + index * (column + m_spec.columnSpacing);
                QLayoutItem* item = shown[i];
                const int cellHeight = m_spec.stretch ? height : (item->hasHeightForWidth()
                                                                      ? item->heightForWidth(widths[index])
                                                                      : item->sizeHint().height());
                const QRect cell(int(std::round(x)), y, widths[index], cellHeight);
                item->setGeometry(QStyle::visualRect(direction, rect, cell));
            }
        }
        y += height;
        if (last < shown.size())
            y += m_spec.rowSpacing;
    }
    return y - rect.y();
}
