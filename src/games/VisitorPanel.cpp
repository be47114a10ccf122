#include "games/VisitorPanel.h"

#include "catalog/Collectible.h"
#include "friends/HelloRecord.h"
#include "games/VisitorLines.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "platform/Clock.h"
#include "platform/VisitorWindow.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "ui/BubbleShape.h"
#include "ui/ChangedArea.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/RarityColor.h"
#include "ui/SoftShadow.h"
#include "ui/Theme.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace Visitor {

namespace {

constexpr double contentWidth = 230;

struct BubbleText {
    QString outcome;  // empty: no outcome row
    QString outcomeSymbol;
    QSizeF content;
    double nameHeight = 0, lineHeight = 0, outcomeHeight = 0;
};

QFont nameFont() { return Fonts::ui(11, QFont::DemiBold); }
QFont lineFont(const std::optional<Rarity>& rarity)
{
    return Fonts::ui(13, rarity == Rarity::legendary ? QFont::DemiBold : QFont::Medium);
}
QFont outcomeFont() { return Fonts::ui(11.5, QFont::DemiBold); }
constexpr double outcomeIndent = 13 + 4;  // the outcome's symbol and the space after it

BubbleText measure(const SceneFrame::Bubble& b, const Stage& stage)
{
    BubbleText t;
    if (b.gift && b.outcome) {
        const Language language = Language::mascot(stage.talk.defaults);
        const QString title = Collectible(*b.gift).title(language, stage.talk.translations, stage.talk.words);
        t.outcome = said(*b.outcome, title, language, stage.talk.words);
        t.outcomeSymbol = *b.outcome == friendsrecords::GiftOutcome::sentBack ? QStringLiteral("arrow.uturn.backward")
                                                                               : QStringLiteral("gift.fill");
    }
    const QFontMetricsF name(nameFont());
    const QFontMetricsF line(lineFont(b.rarity));
    const QRectF lineRect = line.boundingRect(QRectF(0, 0, contentWidth, 1e5), Qt::TextWordWrap, b.line);
    t.nameHeight = name.height();
    t.lineHeight = std::max(lineRect.height(), line.height());
    double width = std::max(std::min(name.horizontalAdvance(b.name), contentWidth), lineRect.width());
    double height = t.nameHeight + 2 + t.lineHeight;
    if (!t.outcome.isEmpty()) {
        // A long title's outcome takes a second line beside its symbol rather than run out of the bubble.
        const QFontMetricsF outcome(outcomeFont());
        const QRectF outcomeRect = outcome.boundingRect(QRectF(0, 0, contentWidth - outcomeIndent, 1e5), Qt::TextWordWrap,
                                                        t.outcome);
        t.outcomeHeight = std::max(outcomeRect.height(), outcome.height());
        width = std::max(width, std::min(contentWidth, outcomeIndent + outcomeRect.width()));
        height += 2 + 2 + t.outcomeHeight;
    }
    t.content = QSizeF(std::ceil(width), std::ceil(height));
    return t;
}

} // namespace

QStringList cutBubbleTexts(const SceneFrame::Bubble& bubble, const Stage& stage)
{
    const BubbleText text = measure(bubble, stage);
    const auto fits = [](const QFont& font, const QString& line, double width, double height) {
        const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e5), Qt::TextWordWrap, line);
        return needed.width() <= width + 0.5 && needed.height() <= height + 0.5;
    };
    QStringList cut;
    if (!fits(lineFont(bubble.rarity), bubble.line, contentWidth, text.lineHeight))
        cut << bubble.line;
    if (!text.outcome.isEmpty() && !fits(outcomeFont(), text.outcome, contentWidth - outcomeIndent, text.outcomeHeight))
        cut << text.outcome;
    return cut;
}

namespace {

// Where the bubble stands at full size, and the point it grows from.
struct BubbleGeometry {
    BubbleText text;
    QRectF rect;
    QPointF anchor;
    QTransform scaled;  // about the anchor
};

BubbleGeometry bubbleGeometry(const SceneFrame::Bubble& b, const Stage& stage)
{
    BubbleGeometry g;
    g.text = measure(b, stage);
    const double top = b.tailUp ? 16 : 8;
    const double bottom = b.tailUp ? 8 : 16;
    const QSizeF size(g.text.content.width() + 26, g.text.content.height() + top + bottom);
    const double x = b.tailCenter ? (panelWidth - size.width()) / 2
                     : b.tailRight ? panelWidth - b.inset - size.width()
                                   : b.inset;
    const double y = b.tailUp ? b.edge : b.edge - size.height();
    g.rect = QRectF(QPointF(x, y), size);
    g.anchor = QPointF(b.tailCenter ? g.rect.center().x() : b.tailRight ? g.rect.right() : g.rect.left(), g.rect.bottom());
    g.scaled.translate(g.anchor.x(), g.anchor.y());
    g.scaled.scale(b.scale, b.scale);
    g.scaled.translate(-g.anchor.x(), -g.anchor.y());
    return g;
}

SoftShadow makeBubbleShadow() { return SoftShadow(8, QPointF(0, 3), 0.14); }

// The bubble at full opacity; the caller lays it down at its own.
void paintBubble(QPainter& p, const SceneFrame::Bubble& b, const Stage& stage, SoftShadow& shadow)
{
    const Palette& palette = stage.theme.palette();
    const Shade shade = stage.theme.shade();
    const BubbleGeometry g = bubbleGeometry(b, stage);
    const BubbleText& text = g.text;
    const QRectF rect = g.rect;
    const double top = b.tailUp ? 16 : 8;

    p.save();
    p.setTransform(g.scaled, true);

    const BubbleShape shape{b.tailRight, b.tailCenter, b.tailUp};
    const QPainterPath path = shape.path(rect);
    shadow.paint(p, shape.body(rect), BubbleShape::cornerRadius, p.device()->devicePixelRatioF());
    p.fillPath(path, palette.card.resolve(shade));
    const bool framed = b.rarity == Rarity::epic || b.rarity == Rarity::legendary;
    QColor stroke = framed ? rarity::color(*b.rarity).resolve(shade) : palette.border.resolve(shade);
    if (framed)
        stroke.setAlphaF(0.8f);
    QPen pen(stroke, framed ? 1.6 : 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.strokePath(path, pen);

    double row = rect.top() + top;
    const double left = rect.left() + 13;
    p.setFont(nameFont());
    p.setPen(palette.accent.resolve(shade));
    const QString name = QFontMetricsF(nameFont()).elidedText(b.name, Qt::ElideRight, contentWidth);
    p.drawText(QRectF(left, row, contentWidth, text.nameHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               name);
    row += text.nameHeight + 2;
    p.setFont(lineFont(b.rarity));
    p.setPen(palette.text.resolve(shade));
    p.drawText(QRectF(left, row, contentWidth, text.lineHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.line);
    row += text.lineHeight + 4;
    if (!text.outcome.isEmpty()) {
        const QColor tint = rarity::color(rarityOf(*b.gift)).resolve(shade);
        const QRectF icon(left, row + (QFontMetricsF(outcomeFont()).height() - 13) / 2, 13, 13);
        if (*b.outcome == friendsrecords::GiftOutcome::points)
            Coin::draw(p, icon, Coin::Metal::gold);
        else
            p.drawImage(icon, Icons::render(text.outcomeSymbol, icon.size(), tint, p.device()->devicePixelRatioF()));
        p.setFont(outcomeFont());
        p.setPen(tint);
        p.drawText(QRectF(left + outcomeIndent, row, contentWidth - outcomeIndent, text.outcomeHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.outcome);
    }
    p.restore();
}

// The present glows this far around its own square.
constexpr double presentGlow = 10;
constexpr double presentSize = 46;

void paintBox(QPainter& p, const SceneFrame::Box& box, const Stage& stage)
{
    const Shade shade = stage.theme.shade();
    const QColor color = rarity::color(rarityOf(box.gift)).resolve(shade);
    QColor soft = color;
    soft.setAlphaF(0.85f);
    const QColor ribbon(255, 255, 255, 217);
    p.save();
    p.setOpacity(p.opacity() * box.opacity);
    const double centre = box.frame.center().x();
    const double bottom = box.frame.bottom();

    // The present rises out of the box, grows and glows as it opens.
    if (box.open > 0) {
        MascotCanvas present;
        present.character = stage.ownMascot ? stage.ownMascot() : MascotCharacter::razare;
        present.costumes = {box.gift};
        const double size = presentSize;
        // Over the box, from the same bottom edge, lifted as it opens.
        const QPointF c(centre, bottom - size / 2 - (30 + 30 * box.open));
        p.save();
        p.setOpacity(p.opacity() * box.open);
        QColor glow = color;
        glow.setAlphaF(0.7f);
        SoftShadow shadow(presentGlow * box.open, QPointF(), 1);
        shadow.setColor(glow);
        p.translate(c);
        p.scale(0.4 + 0.6 * box.open, 0.4 + 0.6 * box.open);
        shadow.paint(p, QRectF(-size / 4, -size / 4, size / 2, size / 2), SoftShadow::capsule, p.device()->devicePixelRatioF());
        p.translate(-size / 2, -size / 2);
        present.paint(p, QSizeF(size, size), stage.theme.palette(), shade);
        p.restore();
    }
    // The body, then the lid tipping open about its bottom leading corner.
    const QRectF body(centre - 19, bottom - 30, 38, 30);
    p.fillPath(ContinuousCorners::rect(body, 4), soft);
    p.fillRect(QRectF(centre - 3, body.top(), 6, body.height()), ribbon);
    const QRectF lid(centre - 22, body.top() - 10, 44, 10);
    p.save();
    p.translate(lid.bottomLeft());
    p.translate(0, -10 * box.open);
    p.rotate(-18 * box.open);
    p.translate(-lid.bottomLeft());
    p.fillPath(ContinuousCorners::rect(lid, 3), color);
    p.fillRect(QRectF(centre - 3, lid.top(), 6, lid.height()), ribbon);
    p.restore();
    p.restore();
}

void paintScenery(QPainter& p, const SceneFrame::Scenery& s)
{
    EntranceScenery scenery{s.entrance, s.state, mascotBox};
    scenery.paint(p, s.bottomCentre);
}

// From the figure's square, its top left corner at the origin, to the panel: grown about the feet,
// spun about the centre, tilted and stretched about the feet.
QTransform mascotTransform(const SceneFrame& f)
{
    const Moment& m = f.moment;
    QTransform t;
    const QPointF feet = f.feet;
    t.translate(feet.x(), feet.y());
    t.scale(m.scale, m.scale);
    t.translate(-feet.x(), -feet.y());
    const QPointF centre = f.figure.center();
    t.translate(centre.x(), centre.y());
    t.rotate(m.spin);
    t.translate(-centre.x(), -centre.y());
    t.translate(feet.x(), feet.y());
    t.rotate(m.tilt);
    t.scale(1 - 0.5 * m.stretch, 1 + m.stretch);
    t.translate(-feet.x(), -feet.y());
    t.translate(f.figure.left(), f.figure.top());
    return t;
}

MascotCanvas canvasOf(const SceneFrame& f)
{
    const Moment& m = f.moment;
    MascotCanvas canvas;
    canvas.character = f.character;
    canvas.state = f.state;
    canvas.costumes = f.costumes;
    canvas.act = m.act;
    canvas.progress = m.progress;
    canvas.moves = m.moves;
    canvas.margin = 0.35;
    return canvas;
}

void paintMascot(QPainter& p, const SceneFrame& f, const Stage& stage)
{
    const MascotCanvas canvas = canvasOf(f);
    p.save();
    p.setTransform(mascotTransform(f), true);
    canvas.paint(p, f.figure.size(), stage.theme.palette(), stage.theme.shade());
    p.restore();
}

QFont rewardFont() { return Fonts::ui(15, QFont::Black, Fonts::Design::rounded); }
QString rewardLabel(const Stage& stage)
{
    return translated(Phrase::of("+", 5), Language::interface(stage.talk.defaults), stage.talk.translations,
                      stage.talk.words);
}
// The coin and the label, on their bottom centre.
QRectF rewardBox(const SceneFrame::Reward& r, const QString& label)
{
    const double width = 17 + 4 + QFontMetricsF(rewardFont()).horizontalAdvance(label);
    return QRectF(r.bottomCentre.x() - width / 2, r.bottomCentre.y() - 20, width, 20);
}

void paintReward(QPainter& p, const SceneFrame::Reward& r, const Stage& stage)
{
    const QColor gold = Color{0xC98F00, 0xF2BE3A}.resolve(stage.theme.shade());
    const QFont font = rewardFont();
    const QString label = rewardLabel(stage);
    const QRectF box = rewardBox(r, label);
    const double width = box.width();
    p.save();
    p.setOpacity(p.opacity() * r.opacity);
    Coin::draw(p, QRectF(box.left(), box.center().y() - 8.5, 17, 17), Coin::Metal::gold);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 64));
    const QRectF text(box.left() + 21, box.top(), width - 21, box.height());
    p.drawText(text.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, label);
    p.setPen(gold);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    p.restore();
}

// What a layer's picture depends on besides the frame: the look and the pixels.
struct SceneLook {
    const Palette* palette = nullptr;
    Shade shade = Shade::light;
    qreal ratio = 1;
    bool operator==(const SceneLook&) const = default;
};

// One layer of the scene through a kept picture. A layer drawn alike twice running is drawn a third
// time into a picture of the panel, which stands in for it from then on; one that changes every
// frame is drawn live and costs nothing more. The picture is laid down at the painter's opacity
// times `opacity`, so a fade of the layer as a whole keeps its picture.
template <class Key>
class KeptLayer {
public:
    template <class Draw>
    void paint(QPainter& p, const QSizeF& area, const Key& key, double opacity, const Draw& draw)
    {
        // Only an untransformed painter lays the picture down pixel for pixel.
        if (!p.worldTransform().isIdentity() || area.isEmpty()) {
            p.save();
            p.setOpacity(p.opacity() * opacity);
            draw(p);
            p.restore();
            return;
        }
        const qreal ratio = p.device()->devicePixelRatioF();
        if (m_key != key || m_area != area || m_ratio != ratio) {
            m_key = key;
            m_area = area;
            m_ratio = ratio;
            m_picture = {};
            p.save();
            p.setOpacity(p.opacity() * opacity);
            draw(p);
            p.restore();
            return;
        }
        if (m_picture.isNull()) {
            m_picture = QImage((area * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            m_picture.setDevicePixelRatio(ratio);
            m_picture.fill(Qt::transparent);
            QPainter picture(&m_picture);
            picture.setRenderHints(p.renderHints());
            draw(picture);
            picture.end();
            m_used = usedArea(m_picture);
        }
        if (m_used.isEmpty())
            return;
        // Only the part of the picture that holds anything is laid down.
        p.save();
        p.setOpacity(p.opacity() * opacity);
        p.drawImage(QRectF(QPointF(m_used.topLeft()) / ratio, QSizeF(m_used.size()) / ratio), m_picture, m_used);
        p.restore();
    }

private:
    std::optional<Key> m_key;
    QSizeF m_area;
    qreal m_ratio = 0;
    QImage m_picture;
    QRect m_used;  // the picture's pixels that are not transparent, and all between them
};

struct BubbleKey {
    SceneFrame::Bubble bubble;  // at opacity 1
    SceneLook look;
    bool operator==(const BubbleKey&) const = default;
};

struct BoxKey {
    SceneFrame::Box box;
    MascotCharacter wearer = MascotCharacter::razare;
    SceneLook look;
    bool operator==(const BoxKey&) const = default;
};

struct SceneryKey {
    SceneFrame::Scenery scenery;
    qreal ratio = 1;
    bool operator==(const SceneryKey&) const = default;
};

// What the figure's drawing depends on, at full opacity: not the bubble's or the box's moment.
struct Figure {
    std::optional<MascotAct> act;
    std::optional<double> progress;
    bool moves = true;
    double scale = 1, spin = 0, tilt = 0, stretch = 0;
    MascotCharacter character = MascotCharacter::razare;
    MascotState state;
    QList<Costume> costumes;
    QRectF figure;
    QPointF feet;
    bool operator==(const Figure&) const = default;
};

Figure figureOf(const SceneFrame& f)
{
    const Moment& m = f.moment;
    return Figure{m.act, m.progress, m.moves, m.scale, m.spin, m.tilt, m.stretch, f.character, f.state, f.costumes,
                  f.figure, f.feet};
}

struct MascotKey {
    Figure figure;
    SceneLook look;
    bool operator==(const MascotKey&) const = default;
};

} // namespace

struct KeptScene::Layers {
    SoftShadow bubbleShadow = makeBubbleShadow();
    KeptLayer<BubbleKey> bubble;
    KeptLayer<BoxKey> box;
    KeptLayer<SceneryKey> scenery;
    KeptLayer<MascotKey> mascot;
};

KeptScene::KeptScene() : layers(std::make_unique<Layers>()) {}
KeptScene::~KeptScene() = default;

namespace {

// The scene's layers back to front; with `bounds`, only those that reach into `within`.
void paintLayers(QPainter& p, const SceneFrame& f, const Stage& stage, double height, KeptScene* kept,
                 const ScenePicture::Bounds* bounds, const QRectF& within)
{
    // Drawn without a keeper, every layer is drawn live.
    KeptScene::Layers local;
    KeptScene::Layers& layers = kept ? *kept->layers : local;
    const QSizeF area(panelWidth, height);
    const SceneLook look{&stage.theme.palette(), stage.theme.shade(), p.device()->devicePixelRatioF()};
    const auto reaches = [&](ScenePicture::Layer layer) { return !bounds || (*bounds)[layer].intersects(within); };

    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (f.bubble.opacity > 0 && reaches(ScenePicture::bubble)) {
        SceneFrame::Bubble opaque = f.bubble;
        opaque.opacity = 1;
        layers.bubble.paint(p, area, BubbleKey{opaque, look}, f.bubble.opacity,
                            [&](QPainter& q) { paintBubble(q, opaque, stage, layers.bubbleShadow); });
    }
    if (f.box && reaches(ScenePicture::box)) {
        const MascotCharacter wearer = stage.ownMascot ? stage.ownMascot() : MascotCharacter::razare;
        layers.box.paint(p, area, BoxKey{*f.box, wearer, look}, 1, [&](QPainter& q) { paintBox(q, *f.box, stage); });
    }
    const auto scenery = [&] {
        if (!reaches(ScenePicture::scenery))
            return;
        // The scenery fades in and out as a whole: its picture is kept through the fade.
        SceneFrame::Scenery whole = *f.scenery;
        whole.state.way = 1;
        layers.scenery.paint(p, area, SceneryKey{whole, look.ratio}, std::clamp(f.scenery->state.way, 0.0, 1.0),
                             [&](QPainter& q) { paintScenery(q, whole); });
    };
    if (f.scenery && !f.scenery->inFront)
        scenery();
    if (reaches(ScenePicture::mascot))
        layers.mascot.paint(p, area, MascotKey{figureOf(f), look}, f.moment.shown,
                            [&](QPainter& q) { paintMascot(q, f, stage); });
    if (f.scenery && f.scenery->inFront)
        scenery();
    if (f.reward && reaches(ScenePicture::reward))
        paintReward(p, *f.reward, stage);
}

// Whether a layer shows alike in two frames.
bool alike(ScenePicture::Layer layer, const SceneFrame& a, const SceneFrame& b)
{
    switch (layer) {
    case ScenePicture::bubble: return (a.bubble.opacity <= 0 && b.bubble.opacity <= 0) || a.bubble == b.bubble;
    case ScenePicture::box: return a.box == b.box;
    case ScenePicture::scenery: return a.scenery == b.scenery;
    case ScenePicture::mascot: return a.moment.shown == b.moment.shown && figureOf(a) == figureOf(b);
    case ScenePicture::reward: return a.reward == b.reward;
    case ScenePicture::layerCount: break;
    }
    return false;
}

} // namespace

void paintScene(QPainter& p, const SceneFrame& f, const Stage& stage, double height, KeptScene* kept)
{
    paintLayers(p, f, stage, height, kept, nullptr, {});
}

ScenePicture::ScenePicture() = default;
ScenePicture::~ScenePicture() = default;

QRectF ScenePicture::bounds(Layer layer, const SceneFrame& f, const Stage& stage)
{
    // Each a little wider than the layer's drawing reaches: antialiased edges and strokes.
    constexpr double edge = 2;
    switch (layer) {
    case bubble:
        if (f.bubble.opacity > 0) {
            const BubbleGeometry g = bubbleGeometry(f.bubble, stage);
            const double reach = makeBubbleShadow().reach() + edge;
            return g.scaled.mapRect(g.rect.adjusted(-reach, -reach, reach, reach));
        }
        break;
    case box:
        if (f.box) {
            // The present rises from the box up to 130 above its bottom, and the lid tips over its sides.
            const QRectF frame = f.box->frame;
            const double present = presentSize + 1.5 * presentGlow + edge;
            return QRectF(QPointF(frame.center().x() - present, frame.bottom() - 120 - present),
                          QPointF(frame.center().x() + present, frame.bottom() + edge));
        }
        break;
    case scenery:
        if (f.scenery) {
            const double margin = 0.45 * mascotBox + edge;
            return EntranceScenery::frame(mascotBox, f.scenery->bottomCentre).adjusted(-margin, -margin, margin, margin);
        }
        break;
    case mascot:
        if (f.moment.shown > 0)
            return mascotTransform(f).mapRect(canvasOf(f).reach(f.figure.size(), 0.1)).adjusted(-edge, -edge, edge, edge);
        break;
    case reward:
        if (f.reward && f.reward->opacity > 0)
            return rewardBox(*f.reward, rewardLabel(stage)).adjusted(-edge, -edge, edge, edge + 1);
        break;
    case layerCount: break;
    }
    return {};
}

ScenePicture::Bounds ScenePicture::bounds(const SceneFrame& f, const Stage& stage)
{
    Bounds b;
    for (int layer = 0; layer < layerCount; ++layer)
        b[layer] = bounds(Layer(layer), f, stage);
    return b;
}

QRegion ScenePicture::draw(const SceneFrame& frame, const Stage& stage, double height, QSize size, qreal ratio)
{
    const QSize pixels = size * ratio;
    const Palette* palette = &stage.theme.palette();
    const Shade shade = stage.theme.shade();
    const MascotCharacter wearer = stage.ownMascot ? stage.ownMascot() : MascotCharacter::razare;
    const bool whole = !m_shown || m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio ||
                       palette != m_palette || shade != m_shade || wearer != m_wearer;
    if (!whole && frame == *m_shown)
        return {};

    if (whole) {
        const Bounds now = bounds(frame, stage);
        m_palette = palette;
        m_shade = shade;
        m_wearer = wearer;
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        m_before = QImage();
        QPainter painter(&m_picture);
        paintLayers(painter, frame, stage, height, &m_kept, nullptr, {});
        m_shown = frame;
        m_bounds = now;
        return QRegion(m_picture.rect());
    }

    // Drawn again: where each layer that changed was and where it is now, in whole points.
    Bounds now = m_bounds;
    QRegion again;
    for (int layer = 0; layer < layerCount; ++layer) {
        if (alike(Layer(layer), *m_shown, frame))
            continue;
        now[layer] = bounds(Layer(layer), frame, stage);
        again += (m_bounds[layer] | now[layer]).toAlignedRect();
    }
    again &= QRect(QPoint(), size);
    m_shown = frame;
    m_bounds = now;
    if (again.isEmpty())
        return {};

    // The pixels each part covers, kept as they were to find what changed.
    const auto pixelsOf = [&](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect() & m_picture.rect();
    };
    if (m_before.size() != m_picture.size())
        m_before = QImage(m_picture.size(), m_picture.format());
    for (const QRect& part : again) {
        const QRect r = pixelsOf(part);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(m_before.scanLine(y) + size_t(r.left()) * 4, m_picture.constScanLine(y) + size_t(r.left()) * 4,
                        size_t(r.width()) * 4);
    }

    QPainter painter(&m_picture);
    painter.setClipRegion(again);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(QPointF(), QSizeF(size)), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintLayers(painter, frame, stage, height, &m_kept, &now, again.boundingRect());
    painter.end();

    QRegion changed;
    for (const QRect& part : again)
        changed += changedArea(m_before, m_picture, pixelsOf(part));
    return changed;
}

QRegion ScenePicture::drawnShape() const
{
    if (m_picture.isNull())
        return {};
    const QRegion pixels(QBitmap::fromImage(m_picture.createAlphaMask(Qt::ThresholdAlphaDither)));
    const qreal ratio = m_picture.devicePixelRatio();
    if (ratio == 1)
        return pixels;
    QRegion points;
    for (const QRect& part : pixels)
        points += QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio).toAlignedRect();
    return points;
}

VisitorPanel::VisitorPanel(const Stage& stage, Visit& visit, std::function<double()> elapsed)
    : m_stage(stage), m_visit(visit), m_elapsed(std::move(elapsed))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(1000 / framesPerSecond);
    connect(&m_frames, &QTimer::timeout, this, &VisitorPanel::nextFrame);
}

void VisitorPanel::nextFrame()
{
    const QRegion changed = m_scene.draw(frame(), m_stage, m_visit.height(), size(), devicePixelRatioF());
    const qreal ratio = devicePixelRatioF();
    QRegion points;
    for (const QRect& part : changed)
        points += QRectF(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio).toAlignedRect();
    if (!points.isEmpty())
        update(points);
    if (!changed.isEmpty() || m_shape.isEmpty() != m_stage.theme.windowsBlend())
        followShape();
}

void VisitorPanel::followShape()
{
    QRegion shape;
    if (!m_stage.theme.windowsBlend()) {
        shape = m_scene.drawnShape();
        // Nothing drawn yet: a pixel stands in, since an empty shape would show the whole panel.
        if (shape.isEmpty())
            shape = QRegion(0, 0, 1, 1);
    }
    if (shape == m_shape)
        return;
    m_shape = shape;
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
}

SceneFrame VisitorPanel::frame() const
{
    std::optional<double> paid;
    if (const std::optional<QDateTime>& at = m_visit.paidAt())
        paid = double(at->msecsTo(m_stage.talk.clock.now())) / 1000;
    return SceneFrame::at(m_visit, m_elapsed(), paid);
}

void VisitorPanel::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_scene.picture().size() != size() * ratio || m_scene.picture().devicePixelRatio() != ratio)
        m_scene.draw(frame(), m_stage, m_visit.height(), size(), ratio);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), m_scene.picture());
    ++m_painted;
}

void VisitorPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    nextFrame();  // the first frame's shape before it is painted
    m_frames.start();
}

void VisitorPanel::hideEvent(QHideEvent* event)
{
    m_frames.stop();
    QWidget::hideEvent(event);
}

void VisitorPanel::mousePressEvent(QMouseEvent* event)
{
    const Moment moment = momentOf(m_elapsed(), m_visit.hello(), m_visit.waits(), m_visit.height());
    if (moment.catchable &&
        catchBox(placeOf(m_visit.hello().place), m_visit.height(), moment).contains(event->position()))
        m_visit.catchIt();
    event->accept();
}

// ---- one visit ----

VisitorShow::VisitorShow(const Stage& stage, const friendsrecords::Hello& hello,
                         std::optional<friendsrecords::GiftOutcome> outcome, bool preview, bool shushed,
                         std::function<void()> done)
    : m_stage(stage),
      m_visit(stage.talk, hello, outcome, preview, frame(hello, stage.window.availableArea()).height(), shushed),
      m_done(std::move(done))
{
    const QRectF where = frame(hello, stage.window.availableArea());
    m_length = Visitor::length(hello, m_visit.waits(), m_visit.height());
    m_start = stage.talk.clock.monotonicMs();

    auto* panel = new VisitorPanel(stage, m_visit, [this] { return elapsed(); });
    m_panel = panel;
    panel->setGeometry(where.toAlignedRect());
    panel->winId();
    stage.window.prepare(*panel->windowHandle());
    panel->show();

    // The coin rings once the server has paid for the catch, over the panel while it is there.
    connect(&m_visit, &Visit::paid, this, [this] {
        if (m_panel && m_stage.play)
            m_stage.play(Chime::coin, 0, m_panel->windowHandle());
    });
    connect(&m_visit, &Visit::caughtChanged, this, [this] { tick(); });
    scheduleSounds();

    m_ticks.setInterval(1000 / 15);
    connect(&m_ticks, &QTimer::timeout, this, &VisitorShow::tick);
    m_ticks.start();
    m_end.setSingleShot(true);
    connect(&m_end, &QTimer::timeout, this, &VisitorShow::end);
    m_end.start(int(std::lround((m_length + 0.1) * 1000)));
}

VisitorShow::~VisitorShow()
{
    if (m_panel)
        delete m_panel.data();
}

double VisitorShow::elapsed() const
{
    return double(m_stage.talk.clock.monotonicMs() - m_start) / 1000;
}

void VisitorShow::scheduleSounds()
{
    QWindow* over = m_panel ? m_panel->windowHandle() : nullptr;
    const friendsrecords::Hello& hello = m_visit.hello();
    const Sounds due = sounds(hello, m_visit.waits(), m_visit.height());
    if (m_stage.play) {
        m_stage.play(Chime::pop, due.pop, over);
        if (due.tada)
            m_stage.play(Chime::tada, *due.tada, over);
    }
    if (m_stage.babble) {
        const MascotCharacter voice = Mascot::characterFromRaw(hello.from.character).value_or(MascotCharacter::razare);
        m_stage.babble(m_visit.waitLine().value_or(m_visit.line()), voice, due.firstBabble, over);
        if (due.secondBabble)
            m_stage.babble(m_visit.line(), voice, *due.secondBabble, over);
    }
}

void VisitorShow::tick()
{
    if (!m_panel || m_ended || !m_panel->windowHandle())
        return;
    // The panel's shape first: where the desktop does not blend it is cut to the frame of this
    // moment, and a click can land only within it.
    m_panel->nextFrame();
    const std::optional<QRectF> area =
        clickable(m_visit.hello(), m_visit.preview(), m_visit.caught(), m_visit.waits(), m_visit.height(), elapsed());
    m_stage.window.setClickable(*m_panel->windowHandle(),
                                area ? std::optional(area->toAlignedRect()) : std::nullopt);
}

void VisitorShow::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_ticks.stop();
    m_end.stop();
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    const std::function<void()> done = std::move(m_done);
    deleteLater();
    if (done)
        done();
}

} // namespace Visitor
