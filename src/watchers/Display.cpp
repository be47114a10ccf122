#include "watchers/Display.h"

#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace watchers {
namespace {

constexpr size_t kMostDisplays = 16;

qsizetype characters(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The pieces between characters that are neither letters nor numbers.
QSet<QString> words(const QString& text)
{
    QSet<QString> out;
    QString word;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetterOrNumber(c)) {
            word += QString::fromUcs4(&c, 1);
        } else if (!word.isEmpty()) {
            out.insert(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        out.insert(word);
    return out;
}

bool anyOf(const QSet<QString>& words, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* w) { return words.contains(QLatin1String(w)); });
}

} // namespace

QString Display::identity() const
{
    if (kind == Kind::builtIn)
        return QStringLiteral("built-in");
    return QStringLiteral("%1-%2-%3-%4").arg(vendor).arg(model).arg(serial).arg(characters(name));
}

Display::Kind Display::kindOf(const QString& name, bool builtIn, std::optional<double> inches, double aspect,
                            const std::optional<QString>& airplay)
{
    if (builtIn)
        return Kind::builtIn;
    const QString lower = name.toLower();
    const QSet<QString> pieces = words(lower);
    if (lower.contains(QLatin1String("ipad")) || lower.contains(QLatin1String("sidecar")))
        return Kind::sidecar;
    if (lower.contains(QLatin1String("airplay")) || lower.contains(QLatin1String("apple tv")))
        return Kind::airplay;
    if (airplay && !airplay->isEmpty() && lower == airplay->toLower())
        return Kind::airplay;
    if (anyOf(pieces, {"tv", "television", "televizyon", "bravia", "hisense", "tcl", "vestel", "roku", "chromecast"}))
        return Kind::tv;
    if (anyOf(pieces, {"projector", "projektor", "projeksiyon", "beamer", "pj", "epson", "optoma", "infocus", "xgimi",
                       "vivitek"}))
        return Kind::projector;
    if (inches && *inches >= 42 && aspect < 2.0)
        return Kind::tv;
    return Kind::monitor;
}

Display Display::from(const platform::Displays::Reading& r, const std::optional<QString>& airplay)
{
    Display d;
    d.id = r.id;
    d.name = r.name;
    std::vector<platform::Displays::Mode> native;
    std::copy_if(r.modes.begin(), r.modes.end(), std::back_inserter(native), [](const auto& m) { return m.native; });
    if (!native.empty()) {
        d.width = native.front().width;
        d.height = native.front().height;
    } else if (r.current) {
        d.width = r.current->width;
        d.height = r.current->height;
    }
    double fastest = r.current ? r.current->hertz : 0;
    for (const auto& m : native.empty() ? r.modes : native)
        fastest = std::max(fastest, m.hertz);
    d.hertz = int(std::lround(fastest));
    const double diagonal = std::sqrt(r.widthMm * r.widthMm + r.heightMm * r.heightMm) / 25.4;
    if (diagonal >= 5 && diagonal < 400)
        d.inches = diagonal;
    const double aspect = double(std::max(d.width, d.height)) / double(std::max(std::min(d.width, d.height), 1));
    d.kind = kindOf(d.name, r.builtIn, d.inches, aspect, airplay);
    d.vendor = r.vendor;
    d.model = r.model;
    d.serial = r.serial;
    d.main = r.main;
    d.mirrored = r.mirrored;
    return d;
}

std::vector<Display> Display::all(const platform::Displays& displays, const std::optional<QString>& airplay)
{
    std::vector<Display> list;
    const auto readings = displays.read();
    for (size_t i = 0; i < readings.size() && i < kMostDisplays; ++i) {
        const auto& reading = readings[i];
        if (!reading.active && !reading.mirrored && reading.name.isEmpty())
            continue;
        list.push_back(from(reading, airplay));
    }
    std::stable_partition(list.begin(), list.end(), [](const Display& d) { return d.main; });
    return list;
}

QString Display::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::builtIn: return QStringLiteral("builtIn");
    case Kind::monitor: return QStringLiteral("monitor");
    case Kind::tv: return QStringLiteral("tv");
    case Kind::airplay: return QStringLiteral("airplay");
    case Kind::sidecar: return QStringLiteral("sidecar");
    case Kind::projector: return QStringLiteral("projector");
    }
    return {};
}

std::optional<Display::Kind> Display::kindFrom(const QString& raw)
{
    for (Kind k : {Kind::builtIn, Kind::monitor, Kind::tv, Kind::airplay, Kind::sidecar, Kind::projector})
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

} // namespace watchers
