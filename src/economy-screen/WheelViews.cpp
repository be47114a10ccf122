#include "economy-screen/WheelViews.h"

#include "economy-screen/BurstLook.h"
#include "economy-screen/WheelTurn.h"
#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotViewModel.h"
#include "mascot/Portraits.h"
#include "motion/LayerPainter.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "text/Fmt.h"
#include "ui/Bands.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/RarityColor.h"
#include "ui/ServerSetting.h"
#include "ui/SoftShadow.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"
#include "ui/WrappedLines.h"

#include <QAbstractAnimation>
#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

Color rarityColour(Rarity rarity)
{
    return rarity::color(rarity);
}

namespace {

constexpr double wheelSide = 350;
constexpr double wheelTop = 16;  // room above the wheel for the pointer
constexpr double faceMargin = 2;  // clear room around the face in its kept picture
// How far from the centre the face, however turned, and the hub cover whole whatever lies beneath.
constexpr double faceOpaque = wheelSide / 2 - 3;
constexpr double hubOpaque = 40;
constexpr double ringOuter = 182;  // the sure-epic ring's outer edge

// Asks the processor, row by row, for the cache lines of the part of a picture that a turned draw of
// it reads for `strip` (in the painter's untransformed coordinates): `toPicture` takes those to the
// picture's pixels. The part is the strip's four corners taken back into the picture, a pixel more
// all round for the smooth sampling.
void prefetchForStrip(const QImage& image, const QTransform& toPicture, const QRectF& strip)
{
    const QPointF corners[4] = {toPicture.map(strip.topLeft()), toPicture.map(strip.topRight()),
                                toPicture.map(strip.bottomRight()), toPicture.map(strip.bottomLeft())};
    double top = corners[0].y(), bottom = top;
    for (const QPointF& p : corners) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const int first = std::max(0, int(std::floor(top)) - 1), last = std::min(image.height() - 1, int(std::ceil(bottom)) + 1);
    const uchar* bits = image.constBits();
    const qsizetype line = image.bytesPerLine();
    for (int y = first; y <= last; ++y) {
        // Where the row's middle meets the quadrilateral's edges, widened by the row's height.
        double from = std::numeric_limits<double>::max(), to = std::numeric_limits<double>::lowest();
        const double at = y + 0.5;
        for (int i = 0; i < 4; ++i) {
            const QPointF a = corners[i], b = corners[(i + 1) % 4];
            const double lo = std::min(a.y(), b.y()) - 1, hi = std::max(a.y(), b.y()) + 1;
            if (at < lo || at > hi)
                continue;
            const double share = b.y() == a.y() ? 0 : std::clamp((at - a.y()) / (b.y() - a.y()), 0.0, 1.0);
            const double x = a.x() + (b.x() - a.x()) * share;
            from = std::min(from, x);
            to = std::max(to, x);
        }
        if (from > to)
            continue;
        const int left = std::max(0, int(std::floor(from)) - 2), right = std::min(image.width() - 1, int(std::ceil(to)) + 2);
        if (right < left)
            continue;
        const uchar* row = bits + y * line;
        // Asked for ahead, not waited for: the lines come in while the rest are asked for and the
        // strip is drawn.
        for (qsizetype x = qsizetype(left) * 4; x <= qsizetype(right) * 4; x += 64)
            __builtin_prefetch(row + x, 0, 2);
        __builtin_prefetch(row + qsizetype(right) * 4, 0, 2);
    }
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

void drawSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour)
{
    const QImage image = Icons::render(name, box.size(), colour, painter.device()->devicePixelRatioF());
    painter.drawImage(box, image);
}

qreal textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A line of text with its vertical centre at `y`, starting at `x`, from its kept layout: the burst
// over these views repaints them at every frame.
void drawLine(QPainter& painter, const QFont& font, const QColor& colour, qreal x, qreal y, const QString& text)
{
    constexpr qreal room = 1e5, box = 100;  // never shrunk nor cut, centred on its line box
    painter.setPen(colour);
    TextFit::draw(painter, QRectF(x, y - box / 2, room, box), text, font);
}

} // namespace

// ---- the wheel ----

WheelPlay::WheelPlay(const CardServices& services, const WheelStageModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It stands on the card's flat middle and lays that ground down itself: a frame of the turn
    // then repaints the wheel alone, and nothing of the card or the window beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&model, &WheelStageModel::changed, this, &WheelPlay::modelChanged);
    connect(&model, &WheelStageModel::turned, this, &WheelPlay::turned);
    const auto hubChanged = [this] {
        m_hub.stale = true;
        m_pointer.stale = true;
        m_stillValid = false;
        redraw(rect());
    };
    connect(&s.inventory, &Inventory::changed, this, hubChanged);
    connect(&s.defaults, &platform::Defaults::changed, this, hubChanged);
    connect(&services.theme, &Theme::changed, this, hubChanged);
    connect(&m_timer, &QTimer::timeout, this, &WheelPlay::step);
    m_swap = new MovingValue(1, [this] { redraw(rect()); }, this);
    m_from = m_to = model.rotation();
    m_shownSpecial = model.special();
    modelChanged();
}

QList<wheeldrawing::Slice> WheelPlay::slices(std::span<const Rarity> layout, Shade shade)
{
    QList<wheeldrawing::Slice> out;
    for (const Rarity rarity : layout) {
        wheeldrawing::Slice slice{rarityColour(rarity).resolve(shade), std::nullopt, std::nullopt};
        if (rarity == Rarity::epic)
            slice.icon = QStringLiteral("star.fill");
        else if (rarity == Rarity::legendary)
            slice.icon = QStringLiteral("crown.fill");
        out.append(slice);
    }
    return out;
}

void WheelPlay::modelChanged()
{
    if (m_model.special() != m_shownSpecial) {
        m_shownSpecial = m_model.special();
        m_swap->moveTo(0, Motion::instant());
        m_swap->moveTo(1, onScreen(this, WheelStageModel::specialMotion()));
    }
    const bool turning = m_turnStart >= 0;
    if (m_model.spinning() || turning)
        m_timer.start(turning ? 16 : lightsDue());
    else
        m_timer.stop();
    redraw(rect());
}

void WheelPlay::turned(double from, double to)
{
    m_from = from;
    m_to = to;
    m_turnStart = s.clock.monotonicMs();
    m_timer.start(16);
    redraw(rect());
}

double WheelPlay::shownRotation() const
{
    if (m_turnStart < 0)
        return m_to;
    const double seconds = double(s.clock.monotonicMs() - m_turnStart) / 1000;
    return m_from + (m_to - m_from) * wheel::progress(seconds);
}

void WheelPlay::step()
{
    if (m_turnStart >= 0 && double(s.clock.monotonicMs() - m_turnStart) / 1000 >= wheel::turnSeconds) {
        m_turnStart = -1;
        redraw(rect());  // the face's last turn
    }
    if (m_turnStart >= 0) {
        redraw(m_swap->value() >= 1 ? turning() : QRegion(rect()));
        return;
    }
    if (!m_model.spinning()) {
        m_timer.stop();
        redraw(rect());
        return;
    }
    // A standing face waiting for its prize: only the rim lights change, ten times a second, and
    // only their small squares are painted again, each time the phase steps.
    m_timer.start(lightsDue());
    if (m_swap->value() >= 1)
        redraw(lights());
    else
        redraw(rect());
}

void WheelPlay::redraw(const QRegion& area)
{
    update(area);
    // Under a burst that keeps a picture of it, it is not repainted by the window.
    if (s.changes)
        s.changes->changed(*this, area);
}

int WheelPlay::lightsDue() const
{
    const qint64 ms = s.clock.now().toMSecsSinceEpoch();
    return int(100 - ms % 100) + 1;
}

QPointF WheelPlay::faceCentre() const
{
    return {width() / 2.0, wheelTop + 185};
}

QRegion WheelPlay::turning() const
{
    // The disc's square, one rectangle: a region cut in bands costs every widget it repaints more
    // than the corners it spares (each fill is then clipped row by row, and handed to Qt's pool).
    const QPointF centre = faceCentre();
    const double radius = wheelSide / 2 + faceMargin + 2;
    return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)).toAlignedRect() & rect();
}

QRegion WheelPlay::lights() const
{
    const QPointF centre = faceCentre();
    const double rotation = shownRotation();
    QRegion region;
    for (int k = 0; k < 24; ++k) {
        const double angle = qDegreesToRadians(k * 15.0 + rotation);
        const QPointF at = centre + 168 * QPointF(std::cos(angle), std::sin(angle));
        region += QRectF(at - QPointF(5, 5), QSizeF(10, 10)).toAlignedRect();
    }
    return region;
}

void WheelPlay::KeptPart::draw(QPainter& painter, QPointF corner, qreal side, qreal ratio,
                               const std::function<void(QPainter&)>& paint, const motion::StripRound* round)
{
    const QPointF device(std::floor(corner.x() * ratio), std::floor(corner.y() * ratio));
    const QPointF at = device / ratio;
    if (stale || image.isNull() || image.devicePixelRatio() != ratio || corner - at != offset) {
        const int pixels = int(std::ceil(side * ratio)) + 2;
        image = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter kept(&image);
        kept.setRenderHint(QPainter::Antialiasing);
        kept.translate(-at);
        paint(kept);
        offset = corner - at;
        stale = false;
    }
    if (round)
        motion::drawInStrips(painter, QRectF(at, image.deviceIndependentSize()), image, *round);
    else
        painter.drawImage(at, image);
}

void WheelPlay::drawHub(QPainter& painter, QPointF centre, qreal ratio)
{
    const qreal reach = 56;  // the hub's 42 and its shadow's reach
    m_hub.draw(painter, centre - QPointF(reach, reach), 2 * reach, ratio,
               [this, centre](QPainter& kept) { paintHub(kept, centre); });
}

void WheelPlay::paintHub(QPainter& painter, QPointF centre)
{
    const QRectF hub(centre - QPointF(42, 42), QSizeF(84, 84));
    m_hubShadow.paint(painter, hub, SoftShadow::capsule, devicePixelRatioF());
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::card));
    painter.drawEllipse(hub);
    painter.setPen(QPen(role(&Palette::border), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(hub.adjusted(1, 1, -1, -1));
    MascotCanvas canvas;
    canvas.character = MascotViewModel::shown(s.defaults, s.inventory);
    canvas.costumes = MascotViewModel::worn(s.inventory);
    canvas.state = Portraits::state(MascotState::Mood::calm);
    painter.save();
    painter.translate(centre - QPointF(27, 27));
    canvas.paint(painter, {54, 54}, theme().palette(), theme().shade());
    painter.restore();
}

const QImage& WheelPlay::face(bool special, int phase, qreal ratio)
{
    const Shade shade = theme().shade();
    if (shade != m_faceShade || &theme().palette() != m_facePalette || ratio != m_faceRatio) {
        m_faces = {};
        m_shadows = {};
        m_grounds = {};
        m_ring.stale = true;
        m_faceShade = shade;
        m_facePalette = &theme().palette();
        m_faceRatio = ratio;
    }
    QImage& face = m_faces[special ? 1 : 0][size_t(phase % 2)];
    if (face.isNull()) {
        const qreal side = wheelSide + 2 * faceMargin;
        face = QImage((QSizeF(side, side) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        wheeldrawing::face(painter, QRectF(faceMargin, faceMargin, wheelSide, wheelSide),
                           slices(wheel::layout(special), shade), phase, ratio);
    }
    return face;
}

void WheelPlay::paintWheel(QPainter& painter, QPointF centre, bool special, int phase, qreal ratio)
{
    const QRectF square(centre - QPointF(wheelSide / 2, wheelSide / 2), QSizeF(wheelSide, wheelSide));
    const QColor epic = theme().color(rarityColour(Rarity::epic));
    const QColor legendary = theme().color(rarityColour(Rarity::legendary));

    const QImage& turned = face(special, phase, ratio);
    // Under a face drawn whole over it, the ground and the shadow show only around the face's rim,
    // and lie there as one picture; a wheel that fades in or out shows its shadow over the ground.
    const bool faceCovers = painter.opacity() >= 1;
    if (faceCovers) {
        layGround(painter, centre, special, ratio);
    } else {
        const QImage& under = shadowPicture(centre, special, ratio);
        motion::drawInStrips(painter, shadowArea(centre, special), under);
    }

    painter.save();
    painter.translate(centre);
    painter.rotate(shownRotation());
    painter.translate(-centre);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture's edges are clear, so its turned outline needs no antialiasing: each device row
    // of it is then one run of pixels, and in bands none is handed to the raster engine's pool.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The face is round, clear outside its disc, and the hub is drawn over its middle.
    // The turned draw reads the picture across its rows, a path the processor's prefetch cannot
    // follow, and a frame later the picture is out of the caches again. Before each strip the part
    // of the picture it reads is asked for row by row, at the memory's pace: it and the strip's
    // pixels then stay in the processor's own cache while they are drawn, where the whole picture
    // read first was pushed out again by the strips drawn before (the picture and the window's
    // pixels it is drawn on are twice that cache).
    const QRectF faceArea = square.adjusted(-faceMargin, -faceMargin, faceMargin, faceMargin);
    const QTransform toPicture = painter.worldTransform().inverted()
                                 * QTransform::fromTranslate(-faceArea.left(), -faceArea.top()) * QTransform::fromScale(ratio, ratio);
    motion::drawInStrips(painter, faceArea, turned, {centre, wheelSide / 2 + faceMargin, hubOpaque},
                         [&](const QRectF& strip) { prefetchForStrip(turned, toPicture, strip); });
    painter.restore();

    if (special) {
        const auto stroke = [&](QPainter& on) {
            const QRectF ring(centre - QPointF(ringOuter, ringOuter), QSizeF(2 * ringOuter, 2 * ringOuter));
            QLinearGradient gold(ring.topLeft(), ring.bottomLeft());
            gold.setColorAt(0, legendary);
            gold.setColorAt(0.5, epic);
            gold.setColorAt(1, legendary);
            on.setPen(QPen(QBrush(gold), 5));
            on.setBrush(Qt::NoBrush);
            on.drawEllipse(ring.adjusted(2.5, 2.5, -2.5, -2.5));
        };
        // Kept as a picture, laid down only about its circle: stroked anew it was outlined whole at
        // every frame of the turn, however little of it the frame repainted. A wheel growing in or
        // shrinking away strokes it at its scale.
        if (painter.worldTransform().type() <= QTransform::TxTranslate) {
            const motion::StripRound round{centre, ringOuter + 2, ringOuter - 8};
            m_ring.draw(painter, centre - QPointF(ringOuter + 2, ringOuter + 2), 2 * ringOuter + 4, ratio, stroke, &round);
        } else {
            stroke(painter);
        }
    }
}

QRectF WheelPlay::shadowArea(QPointF centre, bool special) const
{
    const qreal reach = (special ? m_glow : m_shadow).reach();
    const qreal half = wheelSide / 2 + reach;
    return {centre - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

const QImage& WheelPlay::shadowPicture(QPointF centre, bool special, qreal ratio)
{
    QImage& under = m_shadows[special ? 1 : 0];
    if (under.isNull()) {
        const QRectF square(centre - QPointF(wheelSide / 2, wheelSide / 2), QSizeF(wheelSide, wheelSide));
        const QRectF around = shadowArea(centre, special);
        SoftShadow& shadow = special ? m_glow : m_shadow;
        under = QImage((around.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        under.setDevicePixelRatio(ratio);
        under.fill(Qt::transparent);
        QPainter shading(&under);
        shading.translate(-around.topLeft());
        if (special)
            shadow.setColor(theme().color(rarityColour(Rarity::epic)));
        shadow.paint(shading, square, SoftShadow::capsule, ratio);
    }
    return under;
}

void WheelPlay::layGround(QPainter& painter, QPointF centre, bool special, qreal ratio)
{
    Ground& ground = m_grounds[special ? 1 : 0];
    const QRectF around = shadowArea(centre, special);
    // On whole device pixels, the picture is copied: the shadow in it lies where it would have
    // been blended in place, over the same ground.
    const QPointF corner(std::floor(around.left() * ratio) / ratio, std::floor(around.top() * ratio) / ratio);
    const QRgb colour = role(&Palette::card).rgba();
    if (ground.image.isNull() || ground.corner != corner || ground.image.devicePixelRatio() != ratio
        || ground.colour != colour) {
        const QSize pixels(int(std::ceil(around.right() * ratio)) - int(std::floor(around.left() * ratio)),
                           int(std::ceil(around.bottom() * ratio)) - int(std::floor(around.top() * ratio)));
        // Opaque, it is laid down as a plain copy of its rows.
        ground.image = QImage(pixels, QImage::Format_RGB32);
        ground.image.setDevicePixelRatio(ratio);
        ground.image.fill(QColor::fromRgba(colour));
        QPainter laying(&ground.image);
        laying.translate(-corner);
        laying.drawImage(around.topLeft(), shadowPicture(centre, special, ratio));
        ground.corner = corner;
        ground.colour = colour;
    }
    motion::drawInStrips(painter, QRectF(corner, ground.image.deviceIndependentSize()), ground.image,
                         {centre, motion::StripRound().outer, faceOpaque});
}

QRect WheelPlay::groundCovers() const
{
    // Both layouts' grounds reach at least the shadow's.
    const QRectF around = shadowArea(faceCentre(), false);
    const QPoint from(int(std::ceil(around.left())), int(std::ceil(around.top())));
    const QPoint to(int(std::floor(around.right())), int(std::floor(around.bottom())));
    return QRect(from, to - QPoint(1, 1));
}

void WheelPlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor ground = role(&Palette::card);
    // A wheel that stands whole lays its ground down with the shadow, around its face.
    const QRegion bare = m_swap->value() >= 1 ? event->region() - groundCovers() : event->region();
    for (const QRect& part : bare)
        bands::paintInBands(painter, part, [&] { painter.fillRect(part, ground); });
    painter.setRenderHint(QPainter::Antialiasing);
    const double since2001 =
        double(s.clock.now().toMSecsSinceEpoch() - QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch()) / 1000;
    const int phase = wheeldrawing::phase(m_model.spinning(), since2001);
    // The pixel ratio of what is painted on, which an offscreen render may make finer than the screen's.
    const QTransform device = painter.deviceTransform();
    const qreal onDevice = std::sqrt(std::abs(device.determinant()));

    // A wheel that stands as it stood last frame is laid down from a picture of it: a burst over
    // it repaints it many times a second. Only where the picture's pixels fall on the device's.
    const bool aligned = device.type() <= QTransform::TxScale && device.m11() == device.m22()
                         && device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy());
    if (aligned && m_swap->value() >= 1) {
        const Still key{shownRotation(), m_model.special(), phase, onDevice, size()};
        if (m_stillValid && key == m_stillKey) {
            motion::drawInStrips(painter, QRectF(QPointF(0, 0), QSizeF(size())), m_still);
            return;
        }
        if (key == m_lastFrame) {
            m_still = QImage((QSizeF(size()) * onDevice).toSize(), QImage::Format_ARGB32_Premultiplied);
            m_still.setDevicePixelRatio(onDevice);
            m_still.fill(Qt::transparent);
            QPainter still(&m_still);
            still.setRenderHint(QPainter::Antialiasing);
            paintFrame(still, phase, onDevice);
            still.end();
            m_stillKey = key;
            m_stillValid = true;
            motion::drawInStrips(painter, QRectF(QPointF(0, 0), QSizeF(size())), m_still);
            return;
        }
        m_lastFrame = key;
    }
    paintFrame(painter, phase, onDevice);
}

void WheelPlay::paintFrame(QPainter& painter, int phase, qreal onDevice)
{
    const QPointF centre = faceCentre();
    const bool special = m_model.special();
    // The pictures are made for the pixels painted on, finer than the screen's in a fine render.
    const qreal ratio = onDevice;

    const qreal swap = m_swap->value();
    if (swap >= 1) {
        paintWheel(painter, centre, special, phase, ratio);
    } else {
        // The wheel of the old layout leaves, the new one comes in, both scaled about the centre.
        const auto scaled = [&](bool which, qreal amount) {
            const qreal scale = WheelStageModel::wheelScale + (1 - WheelStageModel::wheelScale) * amount;
            painter.save();
            painter.setOpacity(std::clamp(amount, 0.0, 1.0));
            painter.translate(centre);
            painter.scale(scale, scale);
            painter.translate(-centre);
            paintWheel(painter, centre, which, phase, ratio);
            painter.restore();
        };
        scaled(!special, 1 - std::clamp(swap, 0.0, 1.0));
        scaled(special, swap);
    }

    drawHub(painter, centre, onDevice);
    drawPointer(painter, centre, onDevice);
}

// The pointer: a filled triangle just above the rim, pointing down at it, with its shadow.
void WheelPlay::paintPointer(QPainter& painter, QPointF centre)
{
    const QPointF tip = centre + QPointF(0, -185 + 12);
    QPainterPath pointer;
    pointer.moveTo(tip);
    pointer.lineTo(tip + QPointF(-12, -20));
    pointer.lineTo(tip + QPointF(12, -20));
    pointer.closeSubpath();
    painter.fillPath(pointer.translated(0, 2), QColor::fromRgbF(0, 0, 0, 0.25f));
    painter.fillPath(pointer, role(&Palette::text));
}

// Laid down from its picture like the hub: its soft edges, filled anew, would be handed to the raster
// engine's pool on every frame of a turn.
void WheelPlay::drawPointer(QPainter& painter, QPointF centre, qreal ratio)
{
    m_pointer.draw(painter, centre + QPointF(-14, -185 - 10), 28, ratio,
                   [this, centre](QPainter& kept) { paintPointer(kept, centre); });
}

// ---- the burst ----

namespace {

// Calls `tick` at each tick of Qt's animations, in the same turn as every animation running then,
// until stopped.
class AnimationTicks final : public QAbstractAnimation {
public:
    AnimationTicks(std::function<void()> tick, QObject* parent) : QAbstractAnimation(parent), m_tick(std::move(tick)) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_tick(); }

private:
    std::function<void()> m_tick;
};

} // namespace

PrizeBurst::PrizeBurst(const Theme& theme, const platform::Clock& clock, Rarity rarity, QWidget* parent,
                       ViewChanges* changes)
    : ThemedWidget(theme, parent), m_clock(clock), m_rarity(rarity), m_start(clock.monotonicMs()),
      m_fade(new MovingValue(1, [this] { frame(); }, this))
{
    if (changes) {
        // Beneath a transparent burst every view it lies over was repainted with each of its
        // frames, eighty of them and more over the card; kept as one picture, they are drawn again
        // only where one of them says it changed.
        m_beneath.emplace(*this);
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(changes, &ViewChanges::viewChanged, this, &PrizeBurst::beneathChanged);
    }
    connect(m_fade, &QAbstractAnimation::finished, this, [this] {
        if (m_leaving)
            deleteLater();
    });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its frames come at the animations' ticks: on a timer of its own, out of step with its fade's
    // ticks, every frame of the flash was painted twice while the burst faded in, and its twin's too.
    m_frames = new AnimationTicks(
        [this] {
            if (elapsed() >= burst::seconds)
                m_frames->stop();
            frame();
            if (over())
                hide();
        },
        this);
    m_frames->start();
}

bool PrizeBurst::over() const
{
    return elapsed() >= burst::seconds && burst::settlesBare(m_rarity);
}

void PrizeBurst::frame()
{
    const double t = std::min(elapsed(), burst::seconds);
    const double fade = m_fade->value();
    // A change of opacity shows all the burst drew and all it draws now.
    QRegion changed = burst::changed(m_rarity, size(), m_shown, t);
    if (fade != m_shownFade)
        changed += burst::drawn(m_rarity, size(), m_shown) + burst::drawn(m_rarity, size(), t);
    m_shown = t;
    m_shownFade = fade;
    if (m_covered)
        changed -= m_covered();
    update(changed);
}

double PrizeBurst::elapsed() const
{
    return std::max(0.0, double(m_clock.monotonicMs() - m_start) / 1000);
}

void PrizeBurst::enter(const Motion& motion)
{
    if (over())
        return;
    const Motion moving = onScreen(parentWidget(), motion);
    m_fade->moveTo(0, Motion::instant());
    m_fade->moveTo(1, moving);
    show();
}

void PrizeBurst::leave(const Motion& motion)
{
    const Motion moving = onScreen(this, motion);
    if (moving.curve == Motion::Curve::instant) {
        delete this;
        return;
    }
    m_leaving = true;
    m_fade->moveTo(0, moving);
}

void PrizeBurst::beneathChanged(const QWidget* view, const QRegion& area)
{
    if (!isVisible() || view->window() != window())
        return;
    QRegion here = area.translated(view->mapTo(window(), QPoint()) - mapTo(window(), QPoint())) & rect();
    if (!mask().isEmpty())
        here &= mask();
    if (here.isEmpty())
        return;
    m_beneath->stale(here);
    update(here);
}

void PrizeBurst::moveEvent(QMoveEvent* event)
{
    ThemedWidget::moveEvent(event);
    if (m_beneath)
        m_beneath->staleAll();
}

void PrizeBurst::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    if (m_beneath)
        m_beneath->staleAll();
}

void PrizeBurst::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    // Hidden, it heard of no change beneath it.
    if (m_beneath) {
        m_beneath->staleAll();
        watchBeneath(false);
    }
}

namespace {

// Whether the window lays `view` down before `over`, a widget of its own that is neither an
// ancestor of the other: the two ways down from the window part at siblings, in stacking order.
bool laidBefore(const QWidget* view, const QWidget* over)
{
    std::vector<const QWidget*> down, overDown;
    for (const QWidget* up = view; up; up = up->parentWidget())
        down.push_back(up);
    for (const QWidget* up = over; up; up = up->parentWidget())
        overDown.push_back(up);
    std::reverse(down.begin(), down.end());
    std::reverse(overDown.begin(), overDown.end());
    size_t same = 0;
    while (same < down.size() && same < overDown.size() && down[same] == overDown[same])
        ++same;
    if (same == 0 || same == down.size() || same == overDown.size())
        return false;
    const QObjectList& siblings = down[same - 1]->children();
    return siblings.indexOf(const_cast<QWidget*>(down[same])) < siblings.indexOf(const_cast<QWidget*>(overDown[same]));
}

// Where `view` can show on its window: its square cut by its ancestors', in the window's coordinates.
QRect shownOnWindow(const QWidget* view)
{
    const QWidget* top = view->window();
    QRect shown(view->mapTo(top, QPoint()), view->size());
    for (const QWidget* up = view->parentWidget(); up && up != top; up = up->parentWidget())
        shown &= QRect(up->mapTo(top, QPoint()), up->size());
    return shown;
}

} // namespace

// A view partly out from under the burst that changes without saying so is still repainted by the
// window where the burst leaves it: a paint of it, other than the burst's own taking of its picture,
// tells the burst that the rest of it changed too. Views that hold others leave that to them, but
// tell of views coming into them: one made or shown beneath the burst while it plays, which the
// window does not paint there, is watched from then on and taken into the picture. A view beneath
// that is shown, hidden, moved or resized changes the picture where it was and where it is.
void PrizeBurst::watchBeneath(bool taking)
{
    // Another burst beneath this one paints at each of its own frames, and keeps its own picture.
    QRegion here(shownOnWindow(this));
    if (!mask().isEmpty())
        here &= mask().translated(mapTo(window(), QPoint()));
    std::erase_if(m_watched, [](const QPointer<QWidget>& view) { return view.isNull(); });
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        up->installEventFilter(this);
    for (QWidget* view : window()->findChildren<QWidget*>()) {
        if (view == this || view->isWindow() || dynamic_cast<PrizeBurst*>(view) || !here.intersects(shownOnWindow(view))
            || !laidBefore(view, this))
            continue;
        if (std::find(m_watched.begin(), m_watched.end(), view) != m_watched.end())
            continue;
        view->installEventFilter(this);
        m_watched.emplace_back(view);
        if (taking && view->isVisibleTo(window()))
            beneathChanged(view, view->rect());
    }
}

bool PrizeBurst::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QWidget*>(watched);
    if (!m_beneath || m_beneath->taking() || !isVisible() || !view)
        return ThemedWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ChildPolished:
        // Placed by the time the events posted now are handled.
        if (static_cast<QChildEvent*>(event)->child()->isWidgetType() && !std::exchange(m_watchAgain, true))
            QTimer::singleShot(0, this, [this] {
                m_watchAgain = false;
                if (isVisible() && m_beneath)
                    watchBeneath(true);
            });
        break;
    case QEvent::Paint:
        if (view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            beneathChanged(view, view->rect());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (!view->isAncestorOf(this))
            beneathChanged(view, view->rect());
        break;
    case QEvent::Move:
        if (!view->isAncestorOf(this)) {
            const auto* move = static_cast<QMoveEvent*>(event);
            beneathChanged(view, QRegion(view->rect()) + QRect(move->oldPos() - move->pos(), view->size()));
        }
        break;
    case QEvent::Resize:
        if (!view->isAncestorOf(this))
            beneathChanged(view, QRect(QPoint(), view->size().expandedTo(static_cast<QResizeEvent*>(event)->oldSize())));
        break;
    default:
        break;
    }
    return ThemedWidget::eventFilter(watched, event);
}

void PrizeBurst::paintEvent(QPaintEvent* event)
{
    const qreal fade = std::clamp(m_fade->value(), 0.0, 1.0);
    QPainter painter(this);
    const QColor colour = theme().color(rarityColour(m_rarity)), gold = theme().color(pointsGold),
                 accent = role(&Palette::accent);
    if (m_beneath) {
        // On its window, over the window's own ground; in a picture taken of it (a render of the
        // card), over what the picture holds there, as the burst's light was.
        QPaintDevice* device = painter.paintEngine()->paintDevice();
        const bool onWindow = window()->backingStore() && device == window()->backingStore()->paintDevice();
        const qreal ratio = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        // While it moves, the picture and the light over it go straight into the window's pixels
        // in one pass, where they were copied, doubled and blended in four.
        const QTransform placed = painter.deviceTransform();
        auto* pixels = onWindow && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        const QPoint at(qRound(placed.dx()), qRound(placed.dy()));
        if (pixels && pixels->isDetached() && fade > 0 && m_shown < burst::seconds
            && placed.type() <= QTransform::TxScale && placed.m11() > 0 && placed.m11() == placed.m22()
            && QPointF(at) == QPointF(placed.dx(), placed.dy())
            && (pixels->format() == QImage::Format_ARGB32_Premultiplied || pixels->format() == QImage::Format_RGB32)) {
            const QImage& picture = m_beneath->picture(event->region(), ratio);
            m_held.fresh -= m_beneath->takeRedrawn();
            // What the window repaints of the burst, in its pixels.
            const QRegion clip = painter.paintEngine()->systemClip();
            const QRegion repainted = clip.isEmpty() ? QRegion(picture.rect()) : clip.translated(-at);
            const wheeldrawing::Beneath beneath{picture, *pixels, at, repainted, &m_held};
            painter.setOpacity(fade);
            wheeldrawing::burst(painter, rect(), m_rarity, m_shown, colour, gold, accent, event->rect(), event->region(),
                                &beneath);
            return;
        }
        m_beneath->paint(painter, event->region(), ratio, onWindow);
    }
    if (fade <= 0)
        return;
    painter.setOpacity(fade);
    if (m_shown >= burst::seconds) {
        // Settled, the burst stands still: its last frame is kept as a picture, for whatever moves
        // under it (the mascot beside the wheel) repaints it many times a second. The light held
        // for its turning rays is of no more use.
        m_held = wheeldrawing::HeldLight();
        const qreal ratio = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        const QImage& still = m_still.picture(size(), ratio, {colour.rgba(), gold.rgba(), accent.rgba()}, [&](QPainter& kept) {
            wheeldrawing::burst(kept, rect(), m_rarity, burst::seconds, colour, gold, accent, rect());
        });
        motion::drawInStrips(painter, QRectF(rect()), still);
        return;
    }
    wheeldrawing::burst(painter, rect(), m_rarity, m_shown, colour, gold, accent, event->rect(), event->region());
}

// ---- the spin button ----

SpinButton::SpinButton(const CardServices& services, const WheelStageModel& model, QWidget* parent)
    : QAbstractButton(parent), s(services), m_model(model), m_press(Chime::press, services.sound)
{
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_press);  // its look is its own; its keyboard, sound and name are the kit's
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

void SpinButton::refresh()
{
    m_text = s.texts.rendered(m_model.buttonText());
    setEnabled(m_model.ready());
    setAccessibleName(m_text);
    update();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    const Theme& theme = s.theme;
    const bool ready = m_model.ready();
    const bool special = m_model.special();
    const QColor first = special ? theme.color(rarityColour(Rarity::epic)) : theme.color(theme.palette().accent);
    const QColor second = special ? theme.color(rarityColour(Rarity::legendary))
                                  : withAlpha(theme.color(theme.palette().accent), 0.8);
    const Look look{m_text, ready, special,
                    {first.rgba(), second.rgba(), theme.color(theme.palette().track).rgba(),
                     theme.color(theme.palette().secondary).rgba()}};
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void SpinButton::paintLook(QPainter& painter, const Look& look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool ready = look.ready;
    const bool special = look.special;
    const QColor first = QColor::fromRgba(look.colours[0]), second = QColor::fromRgba(look.colours[1]);
    // The capsule is 300 × 50 in the middle; the rest is room for its shadow.
    const QRectF box = capsule();
    const QPainterPath shape = ContinuousCorners::capsule(box);
    if (ready) {
        SoftShadow shadow(12, {0, 5}, 0.45);
        shadow.setColor(first);
        shadow.paint(painter, box, SoftShadow::capsule, devicePixelRatioF());
        QLinearGradient fill = special ? QLinearGradient(box.topLeft(), box.topRight())
                                       : QLinearGradient(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, first);
        fill.setColorAt(1, second);
        painter.fillPath(shape, fill);
    } else {
        painter.fillPath(shape, QColor::fromRgba(look.colours[2]));
    }
    const QColor ink = ready ? QColor(Qt::white) : QColor::fromRgba(look.colours[3]);
    const QFont title = Fonts::ui(17, QFont::Bold, Fonts::Design::rounded);
    const QFont pillFont = Fonts::ui(13, QFont::DemiBold, Fonts::Design::monospaced);
    const QString price = QString::number(Inventory::spinPrice);
    const qreal pillWidth = ready ? textWidth(pillFont, price) + 16 : 0;
    const qreal width = 16 + 10 + textWidth(title, look.text) + (ready ? 10 + pillWidth : 0);
    qreal x = box.center().x() - width / 2;
    const qreal y = box.center().y();
    drawSymbol(painter, special ? QStringLiteral("star.fill") : QStringLiteral("arrow.clockwise"),
               QRectF(x, y - 8, 16, 16), ink);
    x += 26;
    drawLine(painter, title, ink, x, y, look.text);
    x += textWidth(title, look.text) + 10;
    if (ready) {
        const QRectF pill(x, y - 11, pillWidth, 22);
        painter.fillPath(ContinuousCorners::capsule(pill), QColor::fromRgbF(1, 1, 1, 0.22f));
        drawLine(painter, pillFont, ink, x + 8, y, price);
    }
}

void SpinButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // The keyboard's ring runs round the capsule, not round the room left for its shadow.
    setProperty("focusRect", capsule().toAlignedRect());
}

bool SpinButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(capsule()).contains(pos);
}

// ---- the points badge ----

PointsBadge::PointsBadge(const CardServices& services, bool saysPoints, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_saysPoints(saysPoints), m_figure(new TextRoll(this))
{
    m_figure->setText(shown().figure);
    const auto changed = [this] {
        m_figure->setText(shown().figure);
        updateGeometry();
        update();
    };
    connect(&s.inventory, &Inventory::changed, this, changed);
    connect(&s.inventory, &Inventory::ownedChanged, this, changed);
    connect(&s.inventory, &Inventory::serverBackedChanged, this, changed);
    connect(m_figure->roll(), &QAbstractAnimation::finished, this, &QWidget::updateGeometry);
    // Without a server no points come in: the badge says where to set one, as the wheel does.
    const auto server = [this] {
        const QString notice = serversetting::isSet(s.defaults)
                                   ? QString()
                                   : s.texts.rendered(serversetting::notice(s.settingsFile, s.texts.direction(),
                                                                            s.defaults.get(platform::keys::primaryHost)));
        setToolTip(ToolTip::plain(notice));
        setAccessibleDescription(notice);
    };
    server();
    connect(&s.defaults, &platform::Defaults::changed, this, [server](const QString& key) {
        if (key == serversetting::key())
            server();
    });
}

QSize PointsBadge::minimumSizeHint() const
{
    return sizeHint();
}

spinfigures::Balance PointsBadge::balance() const
{
    return spinfigures::balance(s.inventory.points(), s.texts.language(), s.texts.translations(), s.texts.words());
}

// The number and its word come as one text; the number keeps its large figures, the words around
// it the small ones.
spinfigures::Balance PointsBadge::shown() const
{
    spinfigures::Balance said = balance();
    if (!m_saysPoints)
        said.before = said.after = QString();
    if (!m_saysPoints || said.figure.isEmpty())
        said.figure = Fmt(s.texts.defaults(), s.texts.translations(), s.texts.words()).integer(s.inventory.points());
    return said;
}

QSize PointsBadge::sizeHint() const
{
    const QFont wordFont = Fonts::ui(13, QFont::Medium);
    qreal width = 14 + 28 + 10 + m_figure->width(Fonts::ui(24, QFont::DemiBold, Fonts::Design::monospaced)) + 14;
    const spinfigures::Balance said = shown();
    for (const QString& words : {said.before, said.after})
        if (!words.isEmpty())
            width += 10 + textWidth(wordFont, words);
    return {int(std::ceil(width)), 48};
}

void PointsBadge::paintEvent(QPaintEvent*)
{
    // The balance as it is now, whichever change brought it.
    const spinfigures::Balance said = shown();
    if (said.figure != m_figure->text()) {
        m_figure->setText(said.figure);
        updateGeometry();
    }
    const Look look{said.before, said.figure, said.after, m_figure->roll()->value(),
                    {role(&Palette::background).rgba(), role(&Palette::border).rgba(), role(&Palette::secondary).rgba(),
                     role(&Palette::text).rgba()}};
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void PointsBadge::paintLook(QPainter& painter, const Look& look) const
{
    const auto colour = [&](int i) { return QColor::fromRgba(look.colours[size_t(i)]); };
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(ContinuousCorners::capsule(box), colour(0));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(QRectF(rect())), QPen(colour(1), 1));
    const qreal y = height() / 2.0;
    Coin::draw(painter, QRectF(14, y - 14, 28, 28), Coin::Metal::gold);
    const QFont figureFont = Fonts::ui(24, QFont::DemiBold, Fonts::Design::monospaced);
    const QFont wordFont = Fonts::ui(13, QFont::Medium);
    qreal x = 14 + 28 + 10;
    // The small words sit a little low, nearer the figures' baseline.
    if (!look.before.isEmpty()) {
        drawLine(painter, wordFont, colour(2), x, y + 2, look.before);
        x += textWidth(wordFont, look.before) + 10;
    }
    const qreal figureWidth = m_figure->width(figureFont);
    m_figure->paint(painter, x, y, figureFont, colour(3), QRectF(x, 4, figureWidth, height() - 8));
    x += figureWidth;
    if (!look.after.isEmpty())
        drawLine(painter, wordFont, colour(2), x + 10, y + 2, look.after);
}

// ---- the game switch ----

GameSwitch::GameSwitch(const CardServices& services, WheelStageModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model),
      m_slide(new MovingValue(int(model.kind()), [this] { update(); }, this)),
      m_sink(new MovingValue(0, [this] { update(); }, this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setProperty("focusRadius", 1000);  // a capsule, whatever its height: the ring follows it
    connect(&model, &WheelStageModel::changed, this, [this] {
        setEnabled(!m_model.spinning());
        if (m_slide->target() != int(m_model.kind()))
            m_slide->moveTo(int(m_model.kind()), onScreen(this, motion()));
        update();
    });
}

QList<std::pair<QString, QString>> GameSwitch::halves() const
{
    return {{s.texts.rendered(Phrase("Items")), QStringLiteral("gift.fill")},
            {s.texts.rendered(Phrase("Darts")), QStringLiteral("target")}};
}

QRectF GameSwitch::half(int index) const
{
    const QFont font = Fonts::ui(13.5, QFont::DemiBold);
    qreal x = 4;
    const auto list = halves();
    for (int i = 0; i < list.size(); ++i) {
        const qreal width = 14 + 14 + 6 + textWidth(font, list[i].first) + 14;
        if (i == index)
            return {x, 4, width, 36};
        x += width + 4;
    }
    return {};
}

QSize GameSwitch::minimumSizeHint() const
{
    return sizeHint();
}

QSize GameSwitch::sizeHint() const
{
    return {int(std::ceil(half(1).right() + 4)), 44};
}

void GameSwitch::paintEvent(QPaintEvent*)
{
    Look look;
    for (const auto& [title, symbol] : halves())
        look.titles << title;
    look.at = std::clamp<qreal>(m_slide->value(), 0, 1);
    look.pressed = m_pressed;
    look.sink = m_pressed >= 0 ? m_sink->value() : 0;
    look.colours = {role(&Palette::background).rgba(), role(&Palette::border).rgba(), role(&Palette::accent).rgba(),
                    role(&Palette::secondary).rgba()};
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void GameSwitch::paintLook(QPainter& painter, const Look& look) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::capsule(rect()), QColor::fromRgba(look.colours[0]));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(QRectF(rect())), QPen(QColor::fromRgba(look.colours[1]), 1));
    const QFont font = Fonts::ui(13.5, QFont::DemiBold);
    const auto list = halves();
    const QColor accent = QColor::fromRgba(look.colours[2]);
    // The selection slides from one half to the other, taking each one's size on the way.
    const qreal at = look.at;
    const QRectF first = half(0), second = half(1);
    const QRectF selection(first.left() + (second.left() - first.left()) * at, first.top(),
                           first.width() + (second.width() - first.width()) * at, first.height());
    SoftShadow shadow(6, {0, 2}, 0.35);
    shadow.setColor(accent);
    shadow.paint(painter, selection, SoftShadow::capsule, devicePixelRatioF());
    QLinearGradient fill(selection.topLeft(), selection.bottomLeft());
    fill.setColorAt(0, withAlpha(accent, 0.85));
    fill.setColorAt(1, accent);
    painter.fillPath(ContinuousCorners::capsule(selection), fill);
    for (int i = 0; i < list.size(); ++i) {
        const QRectF box = half(i);
        const qreal selected = i == 0 ? 1 - at : at;
        const QColor ink = blended(QColor::fromRgba(look.colours[3]), Qt::white, selected);
        painter.save();
        if (i == look.pressed) {
            // The half held down sinks a little.
            const qreal scale = 1 - 0.07 * look.sink;
            painter.translate(box.center());
            painter.scale(scale, scale);
            painter.translate(-box.center());
        }
        drawSymbol(painter, list[i].second, QRectF(box.left() + 14, box.center().y() - 7, 14, 14), ink);
        drawLine(painter, font, ink, box.left() + 34, box.center().y(), look.titles.value(i));
        painter.restore();
    }
}

void GameSwitch::mouseReleaseEvent(QMouseEvent*)
{
    m_sink->moveTo(0, onScreen(this, PressMotion::motion()));
}

void GameSwitch::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (!ContinuousCorners::capsule(half(i)).contains(event->position()))
            continue;
        choose(i);
        return;
    }
}

void GameSwitch::choose(int index)
{
    if (s.sound)
        s.sound(Chime::flip);
    m_pressed = index;
    m_sink->moveTo(1, onScreen(this, PressMotion::motion()));
    m_model.setKind(WheelStageModel::Kind(index));
}

void GameSwitch::keyPressEvent(QKeyEvent* event)
{
    // From the keyboard: Space or Enter takes the other half, an arrow the half it points to.
    const int now = int(m_model.kind());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int chosen = -1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: chosen = 1 - now; break;
    case Qt::Key_Left: chosen = rtl ? 1 : 0; break;
    case Qt::Key_Right: chosen = rtl ? 0 : 1; break;
    default: ThemedWidget::keyPressEvent(event); return;
    }
    if (!event->isAutoRepeat() && chosen != now)
        choose(chosen);
}

void GameSwitch::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && m_sink->target() != 0)
        m_sink->moveTo(0, onScreen(this, PressMotion::motion()));
    ThemedWidget::keyReleaseEvent(event);
}

void GameSwitch::changeEvent(QEvent* event)
{
    ThemedWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateGeometry();
}

// ---- the footer of the wheel ----

EpicMeterView::EpicMeterView(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_lit(new MovingValue(0, [this] { update(); }, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_lit->moveTo(litNow(), Motion::instant());
    const auto changed = [this] {
        if (m_lit->target() != litNow())
            m_lit->moveTo(litNow(), onScreen(this, motion()));
        updateGeometry();  // the line may take another line
        update();
    };
    connect(&s.inventory, &Inventory::changed, this, changed);
    connect(&s.inventory, &Inventory::ownedChanged, this, changed);
}

int EpicMeterView::litNow() const
{
    return spinfigures::epicMeter(s.inventory.spinsSinceEpic(), s.inventory.epicFindable()).lit;
}

QString EpicMeterView::line() const
{
    return s.texts.rendered(spinfigures::epicMeter(s.inventory.spinsSinceEpic(), s.inventory.epicFindable()).text);
}

int EpicMeterView::heightForWidth(int width) const
{
    const QFont font = Fonts::ui(11.5, QFont::Bold);  // the widest of its two weights
    const int lines = std::max<int>(1, int(wrappedLines(font, line(), width, 2).size()));
    return 52 + int(std::ceil((lines - 1) * QFontMetricsF(font).lineSpacing()));
}

QStringList EpicMeterView::cutLines() const
{
    QStringList cut;
    const QFont small = Fonts::ui(11.5);
    qreal names = 12 * 3;
    for (const Rarity rarity : rarity::allCases)
        names += 7 + 4 + textWidth(small, rarity::name(rarity, s.texts));
    if (names > width())
        cut << QStringLiteral("rarities");
    const QString text = line();
    if (wrappedLines(Fonts::ui(11.5, QFont::Bold), text, width(), 3).size() > 2 || height() < heightForWidth(width()))
        cut << text;
    return cut;
}

void EpicMeterView::paintEvent(QPaintEvent*)
{
    Look look;
    for (const Rarity rarity : rarity::allCases)
        look.names << rarity::name(rarity, s.texts);
    const spinfigures::EpicMeter meter = spinfigures::epicMeter(s.inventory.spinsSinceEpic(), s.inventory.epicFindable());
    look.text = s.texts.rendered(meter.text);
    look.lit = std::clamp<qreal>(m_lit->value(), 0, 9);
    look.anyLeft = meter.anyLeft;
    look.sure = meter.sure;
    for (size_t i = 0; i < rarity::allCases.size(); ++i)
        look.colours[i] = theme().color(rarityColour(rarity::allCases[i])).rgba();
    look.colours[4] = role(&Palette::secondary).rgba();
    look.colours[5] = role(&Palette::tertiary).rgba();
    look.colours[6] = role(&Palette::track).rgba();
    m_look.paint(*this, look, [&](QPainter& kept) { paintLook(kept, look); });
}

void EpicMeterView::paintLook(QPainter& painter, const Look& look) const
{
    const auto colour = [&](size_t i) { return QColor::fromRgba(look.colours[i]); };
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal centreX = width() / 2.0;
    // The four rarities, each a dot and its name.
    const QFont small = Fonts::ui(11.5);
    qreal total = 0;
    for (const QString& name : look.names)
        total += 7 + 4 + textWidth(small, name);
    total += 12 * 3;
    qreal x = centreX - total / 2;
    for (qsizetype i = 0; i < look.names.size(); ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(size_t(i)));
        painter.drawEllipse(QPointF(x + 3.5, 9), 3.5, 3.5);
        drawLine(painter, small, colour(4), x + 11, 9, look.names[i]);
        x += 11 + textWidth(small, look.names[i]) + 12;
    }

    const QString& text = look.text;
    // The line, centred, on as many lines as it takes (two at most) from its first line's middle.
    const auto centred = [&](const QFont& font, const QColor& ink, qreal y) {
        const qreal spacing = QFontMetricsF(font).lineSpacing();
        const QStringList lines = wrappedLines(font, text, width(), 2);
        for (int i = 0; i < lines.size(); ++i)
            drawLine(painter, font, ink, centreX - textWidth(font, lines[i]) / 2, y + i * spacing, lines[i]);
    };
    if (!look.anyLeft) {
        centred(small, colour(5), 32);
        return;
    }
    const QColor epic = colour(size_t(Rarity::epic));
    const QColor legendary = colour(size_t(Rarity::legendary));
    const qreal rowWidth = 9 * 18 + 8 * 4 + 4 + 2 + 12;
    x = centreX - rowWidth / 2;
    // A segment on its way to lit fills from the left; the one the count has passed is full.
    for (int i = 0; i < 9; ++i) {
        const QRectF segment(x, 26, 18, 6);
        const qreal filled = std::clamp<qreal>(look.lit - i, 0, 1);
        if (filled < 1)
            painter.fillPath(ContinuousCorners::capsule(segment), colour(6));
        if (filled > 0) {
            QLinearGradient fill(segment.topLeft(), segment.topRight());
            fill.setColorAt(0, withAlpha(epic, 0.75));
            fill.setColorAt(1, epic);
            painter.save();
            if (filled < 1)
                painter.setClipRect(QRectF(segment.left(), segment.top(), segment.width() * filled, segment.height()));
            painter.fillPath(ContinuousCorners::capsule(segment), fill);
            painter.restore();
        }
        x += 22;
    }
    drawSymbol(painter, QStringLiteral("star.fill"), QRectF(x + 2, 23, 12, 12),
               look.sure ? legendary : withAlpha(colour(5), 0.6));
    centred(Fonts::ui(11.5, look.sure ? QFont::Bold : QFont::Normal), look.sure ? epic : colour(5), 45);
}

// ---- the darts hint ----

DartsHintView::DartsHintView(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    connect(&s.inventory, &Inventory::changed, this, qOverload<>(&QWidget::update));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        update();
        showEvent(nullptr);
    });
}

void DartsHintView::showEvent(QShowEvent*)
{
    // The next redraw falls on the next dart's refill when one is due within the minute.
    const QDateTime now = s.clock.now();
    qint64 wait = 60'000;
    if (const auto next = s.inventory.hand(now).next)
        wait = std::clamp<qint64>(now.msecsTo(*next), 1, 60'000);
    m_timer.start(std::chrono::milliseconds(wait));
}

void DartsHintView::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

spinfigures::DartsHint DartsHintView::hint() const
{
    const QDateTime now = s.clock.now();
    const bool done = s.inventory.dartsDayDone();
    const int darts = done ? 0 : s.inventory.hand(now).darts;
    std::optional<qint64> net;
    if (s.memory) {
        const QString day = s.clock.local(now).date().toString(QStringLiteral("yyyy-MM-dd"));
        for (const MascotMemory::Event& event : s.memory->events(day)) {
            if (event.kind == MascotMemory::Event::Kind::gambled) {
                net = event.values[0];
                break;
            }
        }
    }
    return spinfigures::dartsHint(s.inventory.points(), done, s.inventory.freeTosses(), darts, net);
}

void DartsHintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    using Look = spinfigures::DartsHint::Look;
    const spinfigures::DartsHint h = hint();
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor gold = theme().color(pointsGold);
    if (h.look == Look::free) {
        painter.strokePath(ContinuousCorners::capsule(box), QPen(withAlpha(gold, 0.7), 1.5));
    } else if (h.look != Look::empty) {
        QPen dashed(role(&Palette::border), 1);
        dashed.setDashPattern({5, 4});
        painter.strokePath(ContinuousCorners::capsule(box), dashed);
    }
    if (!h.text)
        return;
    const QColor ink = h.look == Look::free ? role(&Palette::text)
                       : h.look == Look::shortOf ? role(&Palette::tertiary)
                                                 : role(&Palette::secondary);
    const QFont font = Fonts::ui(15, QFont::DemiBold, Fonts::Design::rounded);
    const QFont pillFont = Fonts::ui(13, QFont::DemiBold, Fonts::Design::monospaced);
    const QString text = s.texts.rendered(*h.text);
    const QString price = QString::number(Inventory::tossPrice);
    const qreal pillWidth = h.pill ? textWidth(pillFont, price) + 16 : 0;
    const qreal width = 15 + 10 + textWidth(font, text) + (h.pill ? 10 + pillWidth : 0);
    qreal x = width < box.width() ? box.center().x() - width / 2 : box.left() + 8;
    const qreal y = box.center().y();
    drawSymbol(painter, h.symbol, QRectF(x, y - 7.5, 15, 15), ink);
    x += 25;
    drawLine(painter, font, ink, x, y, text);
    x += textWidth(font, text) + 10;
    if (h.pill) {
        const QRectF pill(x, y - 11, pillWidth, 22);
        const bool free = h.look == Look::free;
        painter.fillPath(ContinuousCorners::capsule(pill), free ? gold : withAlpha(role(&Palette::accent), 0.16));
        const QColor number = free ? QColor(Qt::white) : ink;
        drawLine(painter, pillFont, number, x + 8, y, price);
        if (free) {
            painter.setPen(QPen(Qt::white, 1.2));
            painter.drawLine(QPointF(x + 6, y), QPointF(pill.right() - 6, y));
        }
    }
}
