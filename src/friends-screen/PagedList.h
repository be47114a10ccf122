#pragma once
#include <QList>

#include <algorithm>

#include <functional>

// How a list that does not scroll is cut into pages that fit the height it is given.
namespace paging {

inline constexpr double controls = 30;  // the page controls' row, under the rows

// The height a run of rows takes: each row's height and one spacing, the last row's included.
double measure(const QList<double>& heights, double spacing);

// The pages of rows of these heights, as lists of row positions: never empty, rows in order, no
// page empty. Everything on one page when it fits whole; otherwise each page leaves room for the
// page controls and one gap above them. A row taller than the room sits alone on its page.
QList<QList<int>> pages(const QList<double>& heights, double spacing, double fitting);

// The same for any items, with a height per item.
template <typename Item>
QList<QList<Item>> pages(const QList<Item>& items, const std::function<double(const Item&)>& height, double spacing,
                         double fitting)
{
    QList<double> heights;
    heights.reserve(items.size());
    for (const Item& item : items)
        heights.append(height(item));
    QList<QList<Item>> out;
    for (const QList<int>& page : pages(heights, spacing, fitting)) {
        QList<Item> rows;
        for (const int at : page)
            rows.append(items[at]);
        out.append(rows);
    }
    return out;
}

// The page shown when the user turned to `page` and there are `count` pages: the last one when
// the list has shrunk since.
inline int shown(int page, int count)
{
    return count <= 0 ? 0 : std::max(0, std::min(page, count - 1));
}

} // namespace paging
