#include "ui/CoveredView.h"

#include <QWidget>

CoveredView::CoveredView() = default;

CoveredView::~CoveredView() = default;

void CoveredView::changed()
{
    // Without a layer following the window, no one is to be told.
    const QWidget* window = coveredWidget().window();
    if (auto* views = window->findChild<CoveredViews*>(QString(), Qt::FindDirectChildrenOnly))
        emit views->changed();
}

void CoveredView::setCover(Cover cover)
{
    QWidget& widget = coveredWidget();
    const bool had = bool(m_cover.paint);
    m_cover = std::move(cover);
    if (m_cover.paint) {
        if (widget.mask() != m_cover.drawn)
            widget.setMask(m_cover.drawn);
    } else if (had) {
        widget.clearMask();
    }
    widget.update();
}

void CoveredView::groundSet(bool had)
{
    QWidget& widget = coveredWidget();
    const bool has = drawsWhole();
    widget.setAttribute(Qt::WA_OpaquePaintEvent, has);
    if (had != has) {
        if (!has)
            setCover({});
        changed();
    }
    widget.update();
}

CoveredViews& CoveredViews::of(QWidget* window)
{
    if (auto* views = window->findChild<CoveredViews*>(QString(), Qt::FindDirectChildrenOnly))
        return *views;
    return *new CoveredViews(window);
}

CoveredViews::CoveredViews(QWidget* window) : QObject(window) {}
