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

CoveredViews& CoveredViews::of(QWidget* window)
{
    if (auto* views = window->findChild<CoveredViews*>(QString(), Qt::FindDirectChildrenOnly))
        return *views;
    return *new CoveredViews(window);
}

CoveredViews::CoveredViews(QWidget* window) : QObject(window) {}
