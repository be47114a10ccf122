// The neck pieces read only the neck line and the neck's half-width, so characters with equal
// values wear them alike. Whatever hangs below the neck is held above fixed limits near the bottom
// of the box. Most lie on the chest and are hidden while the mascot turns its back; the cape's
// body alone lies behind it.
#include "mascot/CostumeDrawing.h"

#include <cmath>

namespace CostumeDrawing {
namespace {

using Parts = QList<CostumePart>;
using CostumeShapes::along;
using CostumeShapes::frontOnly;
using CostumeShapes::star;

QPainterPath circles(const QList<QPointF>& centres, qreal d)
{
    QPainterPath path;
    for (const QPointF c : centres)
        path.addPath(circle(d, c));
    return path;
}

Parts scarf(qreal y, qreal n)
{
    const qreal T = std::min(92 - y, 14.0);  // the hanging end's length
    QPainterPath end;
    end.moveTo(50 + 0.35 * n, y + 2);
    end.lineTo(59 + 0.35 * n, y + 2);
    end.lineTo(61 + 0.35 * n, y + 2 + T);
    end.lineTo(52 + 0.35 * n, y + 3 + T);
    end.closeSubpath();
    QPainterPath stripes;
    for (int k = 0; 54 - n + 7 * k <= 46 + n; ++k) {
        const qreal x = 54 - n + 7 * k;
        segment(stripes, {x, y - 4}, {x + 3, y + 4});
    }
    return {
        front(filled(end, rgb(0.74, 0.2, 0.2))),
        filled(rounded(48.5 - n, y - 4.5, 2 * n + 3, 9, 4.5), rgb(0.84, 0.27, 0.27)),
        stroked(stripes, rgb(0.96, 0.89, 0.83, 0.85), 1.8),
    };
}

Parts bowtie(qreal y)
{
    QPainterPath wing;
    wing.moveTo(48.5, y - 1);
    wing.lineTo(40, y - 6.5);
    wing.quadTo(38.5, y - 1, 40, y + 4.5);
    wing.closeSubpath();
    return frontOnly({
        filled(together({wing, mirrored(wing)}), rgb(0.84, 0.25, 0.42)),
        filled(rounded(47.5, y - 4, 5, 6, 1.8), rgb(0.7, 0.18, 0.33)),
    });
}

Parts cape(qreal y, qreal n)
{
    QPainterPath body;
    body.moveTo(52 - n, y - 7);
    body.lineTo(48 + n, y - 7);
    body.quadTo(62 + n, y - 1, 66 + n, 94);  // the hem sits at a fixed height
    body.quadTo(50, 97, 34 - n, 94);
    body.quadTo(38 - n, y - 1, 52 - n, y - 7);
    body.closeSubpath();
    CostumePart cloth = filled(body, rgb(0.75, 0.22, 0.17));
    cloth.behind = true;
    return {cloth, front(filled(circle(4.8, 50, y - 0.5), Ink::gold()))};
}

Parts tie(qreal y)
{
    const qreal L = std::min(94 - y, 18.0);  // the blade's length below y − 2
    QPainterPath blade;
    blade.moveTo(47.5, y);
    blade.lineTo(45, y - 6 + L);
    blade.lineTo(50, y - 2 + L);
    blade.lineTo(55, y - 6 + L);
    blade.lineTo(52.5, y);
    blade.closeSubpath();
    QPainterPath stripes;
    for (const qreal o : {5.0, 10.0})
        if (L - 4 > o)
            segment(stripes, {46, y + o}, {54, y + o - 3});
    QPainterPath knot;
    knot.moveTo(46.5, y - 5);
    knot.lineTo(53.5, y - 5);
    knot.lineTo(52.5, y);
    knot.lineTo(47.5, y);
    knot.closeSubpath();
    return frontOnly({
        filled(blade, rgb(0.18, 0.36, 0.66)),
        stroked(stripes, Ink::gold(), 1.3),
        filled(knot, rgb(0.14, 0.29, 0.55)),
    });
}

Parts lei(qreal y, qreal n)
{
    const int count = std::max(int(std::floor(n / 4)), 6);
    const std::array<QColor, 3> colours{rgb(1, 0.44, 0.65), rgb(1, 0.62, 0.26), rgb(0.65, 0.42, 1)};
    Parts parts;
    int i = 0;
    for (const QPointF p : along({52 - n, y - 4}, {50, y + 9}, {48 + n, y - 4}, count)) {
        QPainterPath petals;
        for (int k = 0; k < 5; ++k) {
            const qreal a = qDegreesToRadians(72.0 * k);
            petals.addPath(circle(3.8, p + 2 * QPointF(std::cos(a), std::sin(a))));
        }
        parts.append(filled(petals, colours[size_t(i++ % 3)]));
        parts.append(filled(circle(2, p), Ink::gold()));
    }
    return parts;
}

Parts goldChain(qreal y, qreal n)
{
    return frontOnly({
        stroked(circles(along({50 - 0.55 * n, y - 5}, {50, y + 8}, {50 + 0.55 * n, y - 5}, 11), 3), Ink::gold(),
                1.1),
        outlined(circle(8.8, 50, y + 5.5), Ink::gold(), rgb(0.78, 0.55, 0.1), 1),
        filled(star(50, y + 5.5, 2.4), white(0.85)),
    });
}

Parts nazarBead(qreal y, qreal n)
{
    const qreal c = std::min(87.0, y + 3.5);  // the bead's centre
    QPainterPath cord;
    cord.moveTo(50 - 0.6 * n, y - 5);
    cord.quadTo(50, y + 9, 50 + 0.6 * n, y - 5);
    return frontOnly({
        stroked(cord, rgb(0.25, 0.2, 0.15), 1.1),
        filled(circle(10, 50, c), rgb(0.05, 0.24, 0.62)),
        filled(circle(6.8, 50, c), Ink::white()),
        filled(circle(4.4, 50, c), rgb(0.42, 0.72, 0.95)),
        filled(circle(2.2, 50, c), Ink::dark()),
    });
}

Parts medal(qreal y, qreal n)
{
    const qreal c = std::min(86.0, y + 7);  // the medal's centre
    QPainterPath ribbon;
    segment(ribbon, {50 - 0.55 * n, y - 6}, {48.5, c - 3});
    segment(ribbon, {50 + 0.55 * n, y - 6}, {51.5, c - 3});
    return frontOnly({
        stroked(ribbon, rgb(0.2, 0.42, 0.85), 4),
        stroked(ribbon, rgb(0.9, 0.2, 0.25), 1.4),
        outlined(circle(11.2, 50, c), Ink::gold(), rgb(0.78, 0.55, 0.1), 1),
        filled(star(50, c, 3), rgb(1, 0.95, 0.7)),
    });
}

Parts featherBoa(qreal y, qreal n)
{
    const int count = std::max(int(std::floor(n + 2)), 12);
    const QList<QPointF> q = along({48 - n, y - 7}, {50, y + 8}, {52 + n, y - 7}, count);
    QList<QPointF> odd, even;
    for (int i = 0; i < q.size(); ++i)
        (i % 2 ? odd : even).append(q[i]);
    QPainterPath light = circles(even, 6.8);
    for (const qreal x : {47 - n, 53 + n})
        for (const qreal dy : {-2.5, 2.0, 6.5})
            light.addPath(circle(6, x, y + dy));
    return {
        filled(circles(odd, 6.8), rgb(0.92, 0.32, 0.62)),
        filled(light, rgb(1, 0.56, 0.79)),
    };
}

Parts lanyard(qreal y, qreal n)
{
    const qreal c = std::min(82.0, y + 1);  // the top of the card
    const QColor blue = rgb(0.16, 0.5, 0.9);
    QPainterPath straps;
    segment(straps, {50 - 0.6 * n, y - 6}, {47.5, c});
    segment(straps, {50 + 0.6 * n, y - 6}, {52.5, c});
    QPainterPath text;
    segment(text, {46.5, c + 5.5}, {53.5, c + 5.5});
    segment(text, {46.5, c + 7.6}, {51.5, c + 7.6});
    return frontOnly({
        stroked(straps, blue, 1.6),
        outlined(rounded(44, c, 12, 10, 1.8), Ink::white(), rgb(0.75, 0.77, 0.8), 0.7),
        filled(rounded(44, c, 12, 3, 1.5), blue),
        stroked(text, black(0.35), 0.9),
    });
}

// The silver and gold coins are one drawing in two metals: chain, face and detail.
Parts coin(qreal y, qreal n, const QColor& K, const QColor& F, const QColor& D)
{
    const qreal c = std::min(86.0, y + 7.5);  // the coin's centre
    return frontOnly({
        stroked(circles(along({50 - 0.55 * n, y - 5}, {50, y + 7}, {50 + 0.55 * n, y - 5}, 13), 2.2), K, 0.9),
        outlined(circle(10.8, 50, c), F, K, 1.1),
        stroked(circle(7.8, 50, c), faded(D, 0.35), 0.5),
        filled(rounded(47.7, c - 2, 4.6, 4.6, 1.5), faded(D, 0.55)),
        filled(united({circle(1.1, 49, c - 0.1), circle(1.1, 51, c - 0.1)}), F),
    });
}

} // namespace

QList<CostumePart> neck(Costume costume, const CostumeFit& fit)
{
    const qreal y = fit.neckY, n = fit.neck;
    switch (costume) {
    case Costume::scarf: return scarf(y, n);
    case Costume::bowtie: return bowtie(y);
    case Costume::cape: return cape(y, n);
    case Costume::tie: return tie(y);
    case Costume::lei: return lei(y, n);
    case Costume::goldChain: return goldChain(y, n);
    case Costume::nazarBead: return nazarBead(y, n);
    case Costume::medal: return medal(y, n);
    case Costume::featherBoa: return featherBoa(y, n);
    case Costume::lanyard: return lanyard(y, n);
    case Costume::silverCoin: return coin(y, n, rgb(0.6, 0.64, 0.69), rgb(0.86, 0.88, 0.91), rgb(0.4, 0.44, 0.5));
    case Costume::goldCoin: return coin(y, n, rgb(0.78, 0.55, 0.1), Ink::gold(), rgb(0.6, 0.36, 0.02));
    default: return {};
    }
}

} // namespace CostumeDrawing
