#include "dashboard/StatFlow.h"

#include <QGridLayout>

#include <algorithm>

StatFlow::StatFlow(QWidget* parent) : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(spacing);
    m_grid->setVerticalSpacing(spacing);
}

void StatFlow::setCells(const QList<QWidget*>& cells)
{
    qDeleteAll(m_cells);
    m_cells = cells;
    for (QWidget* cell : m_cells)
        cell->setParent(this);
    m_columns = 0;
    fit();
}

void StatFlow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void StatFlow::fit()
{
    arrange(columnsFor(width()));
}

// A cell needs the width its lines take at their own size, the button's included, whose hint is
// that of its label rather than of what it holds.
int StatFlow::need(const QWidget& cell)
{
    return std::max(cell.sizeHint().width(), cell.layout() ? cell.layout()->sizeHint().width() : 0);
}

int StatFlow::columnsFor(int width) const
{
    const int all = int(m_cells.size());
    int widest = 0;
    for (const QWidget* cell : m_cells)
        widest = std::max(widest, need(*cell));
    for (const int columns : {all, (all + 1) / 2, (all + 2) / 3})
        if (columns >= 1 && (width - (columns - 1) * spacing) / columns >= widest)
            return columns;
    return std::max(1, (all + 2) / 3);
}

void StatFlow::arrange(int columns)
{
    if (columns == m_columns && m_grid->count() == m_cells.size())
        return;
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    m_columns = columns;
    for (int i = 0; i < m_cells.size(); ++i)
        m_grid->addWidget(m_cells[i], i / columns, i % columns, Qt::AlignTop);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
}
