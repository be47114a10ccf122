#include "friends-screen/PagedList.h"

namespace paging {

double measure(const QList<double>& heights, double spacing)
{
    double total = 0;
    for (const double height : heights)
        total += height + spacing;
    return total;
}

QList<QList<int>> pages(const QList<double>& heights, double spacing, double fitting)
{
    QList<int> all;
    for (int i = 0; i < heights.size(); ++i)
        all.append(i);
    if (heights.isEmpty() || measure(heights, spacing) <= fitting)
        return {all};
    const double room = fitting - controls - spacing;
    QList<QList<int>> out{{}};
    double used = 0;
    for (int i = 0; i < heights.size(); ++i) {
        const double h = heights[i];
        if (room < used + spacing + h && !out.last().isEmpty()) {
            out.append(QList<int>());
            used = 0;
        }
        out.last().append(i);
        used += spacing + h;
    }
    return out;
}

} // namespace paging
