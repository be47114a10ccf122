// Compares two sets of gallery renders pixel by pixel: render_compare BEFORE AFTER [AGAIN].
// With $RENDER_COMPARE_SHOW a folder, each picture that differs leaves there the area that differs,
// before beside after, four times over, to look at.
// AGAIN is a second set from the build that made BEFORE; a picture that differs between BEFORE and
// AGAIN moves from one run to the next (a clock, a timer's phase), and AFTER may differ from the
// nearer of the two by as much as they differ from each other. Every other picture must be the same
// to the pixel. Prints one line per picture that differs and a summary; exits 1 when any picture is
// missing, new, of another size or differs beyond what two runs differ by.

#include <QDirIterator>
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

struct Difference {
    qint64 pixels = 0;  // pixels where any channel differs
    int most = 0;       // the largest difference of one channel, 0 to 255
    bool sized = true;  // both pictures have the same size
    QRect where;        // the pixels that differ lie inside
    bool same() const { return sized && pixels == 0; }
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.sized = false;
        return d;
    }
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == q[col])
                continue;
            ++d.pixels;
            d.where |= QRect(col, row, 1, 1);
            d.most = std::max({d.most, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                               std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return d;
}

// The area that differs, with a margin, before on the left and after on the right, scaled up.
void show(const QString& folder, const QString& name, const QImage& a, const QImage& b, const QRect& where)
{
    const QRect area = where.adjusted(-8, -8, 8, 8) & a.rect();
    QImage both(area.width() * 2 + 4, area.height(), QImage::Format_ARGB32);
    both.fill(Qt::magenta);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            both.setPixel(x, y, a.pixel(area.x() + x, area.y() + y));
            both.setPixel(area.width() + 4 + x, y, b.pixel(area.x() + x, area.y() + y));
        }
    QString file = name;
    file.replace('/', '-');
    QDir().mkpath(folder);
    both.scaled(both.size() * 4).save(folder + '/' + file);
}

void showDifference(const QString& name, const QImage& a, const QImage& b, const Difference& d)
{
    if (const QString folder = qEnvironmentVariable("RENDER_COMPARE_SHOW"); !folder.isEmpty() && d.sized)
        show(folder, name, a, b, d.where);
}

QStringList pictures(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

QString describe(const Difference& d)
{
    if (!d.sized)
        return QStringLiteral("another size");
    if (d.pixels == 0)
        return QStringLiteral("the same");
    return QStringLiteral("%1 pixels, up to %2, in %3x%4 at %5,%6")
        .arg(d.pixels)
        .arg(d.most)
        .arg(d.where.width())
        .arg(d.where.height())
        .arg(d.where.x())
        .arg(d.where.y());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        out << "usage: render_compare BEFORE AFTER [AGAIN]\n";
        return 2;
    }
    const QString before = args[1], after = args[2];
    const std::optional<QString> again = args.size() == 4 ? std::optional(args[3]) : std::nullopt;

    const QStringList names = pictures(before);
    QStringList afterNames = pictures(after);
    int same = 0, unsteady = 0, faults = 0;
    for (const QString& name : names) {
        afterNames.removeOne(name);
        const QImage a(before + '/' + name), b(after + '/' + name);
        if (b.isNull()) {
            out << "missing  " << name << '\n';
            ++faults;
            continue;
        }
        const Difference d = compare(a, b);
        if (again) {
            const QImage c(*again + '/' + name);
            if (const Difference n = c.isNull() ? Difference{} : compare(a, c); !n.same()) {
                // AFTER against the nearer of the two runs.
                const Difference other = compare(c, b);
                const Difference nearer = other.sized && (!d.sized || other.pixels < d.pixels) ? other : d;
                const bool within = nearer.sized && nearer.pixels <= n.pixels && nearer.most <= n.most;
                ++unsteady;
                out << (within ? "unsteady " : "DIFFERS  ") << name << ": " << describe(nearer) << " (two runs: "
                    << describe(n) << ")\n";
                if (!within) {
                    ++faults;
                    showDifference(name, a, b, nearer);
                }
                continue;
            }
        }
        if (d.same()) {
            ++same;
            continue;
        }
        out << "DIFFERS  " << name << ": " << describe(d) << '\n';
        showDifference(name, a, b, d);
        ++faults;
    }
    for (const QString& name : std::as_const(afterNames)) {
        out << "new      " << name << '\n';
        ++faults;
    }
    out << names.size() << " pictures: " << same << " the same to the pixel, " << unsteady
        << " that differ between two runs, " << faults << " that differ beyond that\n";
    return faults ? 1 : 0;
}
