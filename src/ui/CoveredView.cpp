#include "ui/CoveredView.h"

#include <algorithm>

namespace {

std::vector<CoveredView*>& views()
{
    static std::vector<CoveredView*> all;
    return all;
}

} // namespace

CoveredView::CoveredView()
{
    views().push_back(this);
}

CoveredView::~CoveredView()
{
    std::erase(views(), this);
    changed();
}

const std::vector<CoveredView*>& CoveredView::all()
{
    return views();
}

void CoveredView::changed()
{
    emit CoveredViews::instance().changed();
}

CoveredViews& CoveredViews::instance()
{
    static CoveredViews notifier;
    return notifier;
}
