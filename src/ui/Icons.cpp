#include "ui/Icons.h"

#include <QCache>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>

namespace Icons {
namespace {

struct Entry {
    const char* symbol;  // the symbol name the screens ask for
    const char* file;    // the icon in resources/icons, without ".svg"
};

// The one table from symbol names to icons; the outline icon serves the ".fill" variants too.
// Sorted by symbol, for the binary search below.
constexpr Entry table[] = {
    {"arrow.clockwise", "rotate-cw"},
    {"arrow.counterclockwise", "rotate-ccw"},
    {"arrow.down", "arrow-down"},
    {"arrow.down.circle", "circle-arrow-down"},
    {"arrow.down.circle.fill", "circle-arrow-down"},
    {"arrow.down.left", "arrow-down-left"},
    {"arrow.down.right", "arrow-down-right"},
    {"arrow.left.arrow.right", "arrow-left-right"},
    {"arrow.right", "arrow-right"},
    {"arrow.right.circle.fill", "circle-arrow-right"},
    {"arrow.triangle.2.circlepath", "rotate-cw"},
    {"arrow.up", "arrow-up"},
    {"arrow.up.right", "arrow-up-right"},
    {"arrow.uturn.backward", "undo-2"},
    {"arrowshape.turn.up.left.fill", "reply"},
    {"arrowtriangle.down.fill", "triangle"},
    {"bag.fill", "shopping-bag"},
    {"battery.25percent", "battery-low"},
    {"bell", "bell"},
    {"bolt", "zap"},
    {"bolt.fill", "zap"},
    {"bubble.left", "message-circle"},
    {"calendar", "chart-column"},
    {"chart.bar", "chart-column"},
    {"chart.bar.fill", "chart-column"},
    {"chart.bar.xaxis", "chart-no-axes-column"},
    {"checkmark", "check"},
    {"checkmark.circle.fill", "circle-check"},
    {"checkmark.seal.fill", "badge-check"},
    {"chevron.left", "chevron-left"},
    {"chevron.right", "chevron-right"},
    {"chevron.up.chevron.down", "chevrons-up-down"},
    {"circle.circle.fill", "circle-dot"},
    {"circle.dashed", "circle-dashed"},
    {"circle.hexagongrid.fill", "hexagon"},
    {"clock", "clock"},
    {"cloud.rain.fill", "cloud-rain"},
    {"command", "command"},
    {"crown.fill", "crown"},
    {"desktopcomputer", "circle-user"},
    {"doc.on.doc", "copy"},
    {"door.left.hand.open", "door-open"},
    {"ellipsis", "ellipsis"},
    {"ellipsis.circle.fill", "circle-ellipsis"},
    {"equal", "equal"},
    {"exclamationmark", "exclamation-mark"},
    {"exclamationmark.circle", "circle-alert"},
    {"exclamationmark.triangle.fill", "triangle-alert"},
    {"eye", "eye"},
    {"eye.fill", "eye"},
    {"eye.slash", "eye-off"},
    {"eyeglasses", "glasses"},
    {"face.smiling.inverse", "smile"},
    {"figure.dance", "person-standing"},
    {"figure.walk", "footprints"},
    {"figure.walk.arrival", "footprints"},
    {"flag.checkered", "flag"},
    {"flame.fill", "flame"},
    {"gearshape", "settings"},
    {"gift", "gift"},
    {"gift.fill", "gift"},
    {"globe", "globe"},
    {"graduationcap.fill", "graduation-cap"},
    {"hand.raised.fill", "hand"},
    {"hand.wave", "hand"},
    {"hand.wave.fill", "hand"},
    {"heart", "heart"},
    {"heart.fill", "heart"},
    {"hourglass", "timer"},
    {"info.circle", "info"},
    {"keyboard", "keyboard"},
    {"lamp.ceiling.fill", "lamp-ceiling"},
    {"lamp.floor.fill", "lamp-floor"},
    {"lamp.table.fill", "lamp-desk"},
    {"leaf.fill", "leaf"},
    {"light.beacon.max.fill", "siren"},
    {"light.beacon.min.fill", "siren"},
    {"light.cylindrical.ceiling.fill", "lamp-ceiling"},
    {"light.max", "sun"},
    {"lightbulb.led.fill", "lightbulb"},
    {"list.bullet.rectangle", "list"},
    {"list.number", "list-ordered"},
    {"lock.fill", "lock"},
    {"lock.shield", "shield"},
    {"macwindow", "app-window"},
    {"moon", "moon"},
    {"moon.fill", "moon"},
    {"moon.zzz.fill", "moon-star"},
    {"mustache.fill", "smile"},
    {"paperplane.fill", "send"},
    {"pause.fill", "pause"},
    {"pencil", "pencil"},
    {"person.2", "users"},
    {"person.2.fill", "users"},
    {"person.badge.key.fill", "key-round"},
    {"person.badge.minus", "user-minus"},
    {"person.badge.plus", "user-plus"},
    {"person.crop.circle", "circle-user"},
    {"person.crop.circle.badge.checkmark", "user-check"},
    {"person.fill", "user"},
    {"play.fill", "play"},
    {"power", "power"},
    {"questionmark", "circle-question-mark"},
    {"quote.bubble.fill", "message-square-quote"},
    {"rainbow", "rainbow"},
    {"rectangle.inset.bottomright.filled", "panel-bottom-close"},
    {"rectangle.portrait.and.arrow.right", "log-out"},
    {"scope", "crosshair"},
    {"smoke.fill", "cloud-fog"},
    {"snowflake", "snowflake"},
    {"speaker.slash", "volume-x"},
    {"speaker.slash.fill", "volume-x"},
    {"speaker.wave.1", "volume-1"},
    {"speaker.wave.2", "volume-2"},
    {"speedometer", "timer"},
    {"square.and.arrow.up", "share"},
    {"square.grid.2x2", "layout-grid"},
    {"star.circle.fill", "star"},
    {"star.fill", "star"},
    {"sun.max", "sun"},
    {"sun.max.fill", "sun"},
    {"sunrise", "sunrise"},
    {"target", "target"},
    {"text.bubble", "message-square-text"},
    {"text.bubble.fill", "message-square-text"},
    {"timer", "timer"},
    {"touchid", "fingerprint"},
    {"trophy.fill", "trophy"},
    {"tshirt.fill", "shirt"},
    {"waveform", "audio-waveform"},
    {"wifi.slash", "wifi-off"},
    {"wind", "wind"},
    {"xmark", "x"},
};

const Entry* find(QLatin1StringView symbol)
{
    const auto* end = std::end(table);
    const auto* it = std::lower_bound(std::begin(table), end, symbol, [](const Entry& entry, QLatin1StringView name) {
        return QLatin1StringView(entry.symbol) < name;
    });
    return it != end && QLatin1StringView(it->symbol) == symbol ? it : nullptr;
}

} // namespace

QString resourcePath(const QString& symbol)
{
    const QByteArray latin = symbol.toLatin1();
    const Entry* entry = find(QLatin1StringView(latin));
    return entry ? QStringLiteral(":/icons/") + QLatin1String(entry->file) + QStringLiteral(".svg") : QString();
}

QStringList symbols()
{
    QStringList names;
    for (const Entry& entry : table)
        names << QLatin1String(entry.symbol);
    return names;
}

namespace {

QImage drawn(const QString& symbol, const QSizeF& size, const QSize& pixels, const QColor& tint, qreal devicePixelRatio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    const QString path = resourcePath(symbol);
    if (path.isEmpty())
        return image;  // an unknown symbol draws nothing
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    // Tint: keep the drawn shape's coverage, take the colour of the role.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), size), tint);
    return image;
}

// The symbols drawn so far, by name, size, tint and ratio: a screen draws the same few on every
// paint, and reading an SVG costs far more than laying its picture down. Up to 4 MiB, the least
// recently used going first; shared by every thread that draws.
struct Drawn {
    QMutex lock;
    QCache<QString, QImage> images{4096};  // in KiB
    qint64 made = 0;
};

Drawn& drawnSymbols()
{
    static Drawn kept;
    return kept;
}

} // namespace

QImage render(const QString& symbol, const QSizeF& size, const QColor& tint, qreal devicePixelRatio)
{
    const QSize pixels = (size * devicePixelRatio).toSize();
    if (pixels.isEmpty())
        return {};
    const QString key = symbol + u'/' + QString::number(size.width()) + u'x' + QString::number(size.height()) + u'/'
        + QString::number(tint.rgba(), 16) + u'/' + QString::number(devicePixelRatio);
    Drawn& kept = drawnSymbols();
    QMutexLocker locker(&kept.lock);
    if (const QImage* image = kept.images.object(key))
        return *image;
    locker.unlock();
    QImage image = drawn(symbol, size, pixels, tint, devicePixelRatio);
    locker.relock();
    ++kept.made;
    kept.images.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

qint64 rendered()
{
    QMutexLocker locker(&drawnSymbols().lock);
    return drawnSymbols().made;
}

void draw(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& tint, qreal devicePixelRatio)
{
    painter.drawImage(box, render(symbol, box.size(), tint, devicePixelRatio));
}

} // namespace Icons
