#include "economy-screen/BurstLook.h"

#include <QList>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace burst {

Strength of(Rarity rarity)
{
    switch (rarity) {
    case Rarity::common: return {0.35, 0, 0, 0};
    case Rarity::rare: return {0.55, 12, 10, 26};
    case Rarity::epic: return {0.8, 16, 10, 56};
    case Rarity::legendary: return {1.0, 20, 18, 100};
    }
    return {};
}

bool settlesBare(Rarity rarity)
{
    return of(rarity).rays == 0;
}

bool flash(Rarity rarity, double t, Flash& out)
{
    if (t >= flashEnds)
        return false;
    const double p = t / flashEnds;
    out.radius = 80 + 420 * std::min(p, 1.0);
    out.opacity = of(rarity).glow * 0.6 * (1 - p);
    return true;
}

double rayLength(double t)
{
    return 340 * std::min(2 * t, 1.0);
}

double rayAngle(Rarity rarity, double t)
{
    return t * of(rarity).raySpeed * std::numbers::pi / 180;
}

Piece piece(int i, double t, QPointF centre)
{
    PieceRandom random(i);
    const double u1 = random.next(), u2 = random.next(), u3 = random.next(), u4 = random.next();
    const double direction = 2 * std::numbers::pi * u1;
    const double speed = 220 + 320 * u2;
    const double drop = 260 * t * t;
    Piece out;
    out.at = {centre.x() + t * speed * std::cos(direction), centre.y() + t * speed * std::sin(direction) + drop};
    out.size = 4 + 5 * u3;
    out.angle = t * (4 + 8 * u4);
    out.opacity = std::max(0.0, 1 - t / confettiEnds);
    out.colour = i % 4;
    return out;
}

namespace {

// The parts of a frame that change, marked on a grid of square cells and read back as a region.
class Cells {
public:
    static constexpr int side = 8;
    // Runs of a row this few cells apart are read as one: a region cut in many short runs has
    // every fill beneath it split into more pieces than the raster engine draws on one thread.
    static constexpr int joined = 4;
    static constexpr qsizetype most = 3;
    explicit Cells(QSize size)
        : m_columns((size.width() + side - 1) / side), m_rows((size.height() + side - 1) / side),
          m_size(size), m_marks(std::size_t(std::max(0, m_columns * m_rows)), 0)
    {
    }
    // Marks every cell `area` touches, grown by two pixels for the smoothing of edges.
    void mark(QRectF area)
    {
        area.adjust(-2, -2, 2, 2);
        const int left = std::max(0, int(std::floor(area.left() / side)));
        const int top = std::max(0, int(std::floor(area.top() / side)));
        const int right = std::min(m_columns - 1, int(std::floor(area.right() / side)));
        const int bottom = std::min(m_rows - 1, int(std::floor(area.bottom() / side)));
        for (int row = top; row <= bottom && left <= right; ++row)
            std::fill_n(m_marks.begin() + row * m_columns + left, right - left + 1, 1);
    }
    // Marks every cell a disc touches, row by row: each row's band is given two pixels inside its
    // top and bottom, which mark's growth brings back to that row alone.
    void markDisc(QPointF centre, double radius)
    {
        for (int row = 0; row < m_rows; ++row) {
            const double top = row * side, nearest = std::clamp(centre.y(), top, top + side) - centre.y();
            if (std::abs(nearest) >= radius)
                continue;
            const double half = std::sqrt(radius * radius - nearest * nearest);
            mark(QRectF(centre.x() - half, top + 2, 2 * half, side - 4));
        }
    }
    void markPoints(std::initializer_list<QPointF> points)
    {
        // Their box by hand: a union of empty rectangles leaves out the points they stand on.
        double left = points.begin()->x(), right = left, top = points.begin()->y(), bottom = top;
        for (const QPointF& point : points) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
        mark(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
    // Each row's runs of marked cells as rectangles, rows alike joined into one band.
    QRegion region() const
    {
        QList<QRect> rects;
        QList<QPair<int, int>> band, runs;  // runs of the band above, runs of this row
        int bandTop = 0;
        const auto close = [&](int bottom) {
            for (const auto& [from, to] : band)
                rects.append(QRect(QPoint(from * side, bandTop * side),
                                   QPoint(std::min(to * side, m_size.width()) - 1, std::min(bottom * side, m_size.height()) - 1)));
        };
        for (int row = 0; row < m_rows; ++row) {
            runs.clear();
            for (int column = 0; column < m_columns;) {
                if (!m_marks[std::size_t(row * m_columns + column)]) {
                    ++column;
                    continue;
                }
                const int from = column;
                while (column < m_columns && m_marks[std::size_t(row * m_columns + column)])
                    ++column;
                if (!runs.isEmpty() && from - runs.last().second <= joined)
                    runs.last().second = column;
                else
                    runs.append({from, column});
            }
            // No row in more than three pieces: beneath a region that cuts its rows in more, the
            // raster engine hands even a strip of a picture to Qt's pool, waking its threads at
            // every frame. The closest runs are joined first.
            while (runs.size() > most) {
                qsizetype closest = 0;
                for (qsizetype i = 1; i + 1 < runs.size(); ++i)
                    if (runs[i + 1].first - runs[i].second < runs[closest + 1].first - runs[closest].second)
                        closest = i;
                runs[closest].second = runs[closest + 1].second;
                runs.removeAt(closest + 1);
            }
            if (runs != band) {
                close(row);
                band = runs;
                bandTop = row;
            }
        }
        close(m_rows);
        QRegion out;
        out.setRects(rects.constData(), int(rects.size()));
        return out;
    }

private:
    int m_columns, m_rows;
    QSize m_size;
    std::vector<unsigned char> m_marks;  // bytes, not bits: a frame marks thousands of cells
};

// How far out the light reaches at `t`: the flash's disc while it shines, the rays' as they grow.
double lit(Rarity rarity, double t)
{
    Flash shining;
    const double flashing = flash(rarity, t, shining) ? shining.radius : 0;
    return std::max(flashing, of(rarity).rays > 0 ? rayLength(t) : 0);
}

void markConfetti(Cells& cells, Rarity rarity, QPointF centre, double t)
{
    if (t >= confettiEnds)
        return;
    for (int i = 0; i < of(rarity).confetti; ++i) {
        const Piece p = piece(i, t, centre);
        const double reach = p.size * 0.56;  // half the diagonal of a piece, turned any way
        cells.mark(QRectF(p.at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
    }
}

} // namespace

QRegion drawn(Rarity rarity, QSize size, double t)
{
    const QRect whole(QPoint(), size);
    if (whole.isEmpty())
        return {};
    t = std::clamp(t, 0.0, seconds);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    Cells cells(size);
    if (const double reach = lit(rarity, t); reach > 0)
        cells.markDisc(c, reach + 2);
    markConfetti(cells, rarity, c, t);
    return cells.region() & whole;
}

QRegion changed(Rarity rarity, QSize size, double from, double to)
{
    const QRect whole(QPoint(), size);
    from = std::max(from, 0.0);
    to = std::min(to, seconds);
    if (!(to > from) || whole.isEmpty())
        return {};
    // A long leap turns the rays too far for thin wedges to be worth working out.
    if (to - from > 0.25)
        return whole;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const Strength strength = of(rarity);
    Cells cells(size);
    const auto at = [&](double radius, double angle) { return c + radius * QPointF(std::cos(angle), std::sin(angle)); };
    // The flash fades all over its disc and the growing rays change their light all along: all of
    // the light's disc, at its widest of the two times (the flash gone at the later one, its disc at
    // the earlier). Beyond it nothing of the light shows.
    const bool growing = from < flashEnds || from < 0.5;
    if (growing)
        cells.markDisc(c, std::max(lit(rarity, from), lit(rarity, to)) + 2);
    if (strength.rays > 0 && !growing) {
        // Each ray is a triangle from the centre: as it turns, its two sides sweep thin wedges and
        // its far side moves between its tips. Inside a ray its light stays as it was.
        const double length = rayLength(to);
        const double half = 0.45 * std::numbers::pi / strength.rays;
        constexpr double step = 8;
        for (int i = 0; i < strength.rays; ++i) {
            const double turn = 2 * std::numbers::pi * i / strength.rays;
            const double before = rayAngle(rarity, from) + turn, after = rayAngle(rarity, to) + turn;
            for (const double side : {-half, half})
                for (double r = 0; r < length; r += step) {
                    const double out = std::min(r + step, length);
                    cells.markPoints({at(r, before + side), at(out, before + side), at(r, after + side), at(out, after + side)});
                }
            cells.markPoints({at(length, before - half), at(length, before + half), at(length, after - half), at(length, after + half)});
        }
    }
    for (const double t : {from, to})
        markConfetti(cells, rarity, c, t);
    return cells.region() & whole;
}

} // namespace burst
