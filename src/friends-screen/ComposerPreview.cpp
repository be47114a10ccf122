#include "friends-screen/ComposerPreview.h"

#include "catalog/Collectible.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/FriendHours.h"
#include "friends-screen/ScreenParts.h"
#include "friends/FriendsState.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotLayerView.h"
#include "mascot/MascotOnStage.h"
#include "mascot/StageMascots.h"
#include "mascot/Portraits.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Motion.h"
#include "ui/MotionViews.h"
#include "ui/RarityColor.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

void paintFigureIn(QPainter& painter, const MascotCanvas& canvas, const QRectF& box, const Theme& theme)
{
    painter.save();
    painter.translate(box.topLeft());
    canvas.paint(painter, box.size(), theme.palette(), theme.shade());
    painter.restore();
}

// The change of mode moves the stage with this spring.
Motion modeSpring()
{
    return Motion::spring(0.3, 1);
}

} // namespace

// ---- GiftPreview

GiftPreview::GiftPreview(const Theme& theme, Costume costume, MascotCharacter on, qreal size, QWidget* parent)
    : ThemedWidget(theme, parent), m_costume(costume), m_on(on), m_size(size)
{
    // Room for the glow around the disc.
    const int side = int(std::ceil(size * 1.3));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GiftPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = theme().color(rarity::color(Collectible(m_costume).rarity()));
    painter.translate((width() - m_size) / 2, (height() - m_size) / 2);
    const QRectF disc(0, 0, m_size, m_size);
    // The glow: soft rings of the rarity colour fading out to 15 % of the size beyond the disc.
    const qreal glow = 0.15 * m_size;
    QRadialGradient halo(disc.center(), m_size / 2 + glow);
    QColor faint = tint;
    faint.setAlphaF(0.6 * 0.5);
    halo.setColorAt(m_size / 2 / (m_size / 2 + glow), faint);
    faint.setAlphaF(0);
    halo.setColorAt(1, faint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(disc.center(), m_size / 2 + glow, m_size / 2 + glow);
    painter.setBrush(role(&Palette::card));
    painter.drawEllipse(disc);
    if (m_costume.slot() == Costume::Slot::lamp) {
        const qreal side = 0.45 * m_size;
        painter.drawImage(QRectF((m_size - side) / 2, (m_size - side) / 2, side, side),
                          Icons::render(m_costume.symbol(), QSizeF(side, side), tint, devicePixelRatioF()));
    } else {
        QPainterPath clip;
        clip.addEllipse(disc);
        painter.save();
        painter.setClipPath(clip);
        const qreal side = 0.9 * m_size;
        paintFigureIn(painter, Portraits::still(m_on, {m_costume}),
                      QRectF((m_size - side) / 2, (m_size - side) / 2 + 0.08 * m_size, side, side), theme());
        painter.restore();
    }
    QColor ring = tint;
    ring.setAlphaF(0.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, 1.5));
    painter.drawEllipse(disc.adjusted(0.75, 0.75, -0.75, -0.75));
}

// ---- PlayingStage

PlayingStage::PlayingStage(const Theme& theme, StageMascots* mascots, MascotActBus* acts, QWidget* parent)
    : ThemedWidget(theme, parent), m_act(new QVariantAnimation(this))
{
    setFixedSize(120, 120);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (mascots) {
        m_live = mascots->onStage(this);
        m_live->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_live->setGeometry(int(std::lround((width() - figure) / 2)), int(std::lround(height() - figure)),
                            int(figure), int(figure));
        // It is the user's own mascot: after a send it performs the move with the others.
        if (acts)
            m_live->layerView().host().listen(*acts);
    }
    m_act->setStartValue(0.0);
    m_act->setEndValue(1.0);
    connect(m_act, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_act, &QVariantAnimation::finished, this, [this] {
        m_playing.reset();
        update();
    });
}

void PlayingStage::set(MascotCharacter character, QList<Costume> costumes, std::optional<Cue> cue)
{
    m_character = character;
    m_costumes = std::move(costumes);
    if (m_live)
        m_live->set(m_character, m_costumes, cue ? std::optional(MascotHost::Cue{cue->act, cue->take}) : std::nullopt,
                    Portraits::state(MascotState::Mood::calm));
    if (cue && cue->take != m_lastTake) {
        m_lastTake = cue->take;
        m_playing = cue->act;
        m_act->stop();
        m_act->setDuration(std::max(1, int(std::lround(Mascot::length(cue->act) * 1000))));
        m_act->start();
    } else if (!cue) {
        m_act->stop();
        m_playing.reset();
    }
    update();
}

std::optional<MascotAct> PlayingStage::playing() const
{
    return m_playing;
}

void PlayingStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal size = figure;
    const QPointF bottom(width() / 2.0, height());
    // The glow behind the mascot, a little below its middle.
    const QPointF middle(bottom.x(), bottom.y() - size / 2 + 0.06 * size);
    QColor accent = role(&Palette::accent);
    QRadialGradient glow(middle, 0.55 * size);
    accent.setAlphaF(0.22);
    glow.setColorAt(0, accent);
    accent.setAlphaF(0);
    glow.setColorAt(1, accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(middle, 0.55 * size, 0.55 * size);
    // The floor's shadow under the feet.
    QColor shadow = role(&Palette::text);
    shadow.setAlphaF(0.1);
    painter.setBrush(shadow);
    const QSizeF floor(0.56 * size, 0.09 * size);
    painter.drawEllipse(QRectF(bottom.x() - floor.width() / 2, bottom.y() - floor.height() - 0.07 * size,
                               floor.width(), floor.height()));
    if (m_live)
        return;  // the live mascot stands on the floor drawn here
    MascotCanvas canvas = Portraits::still(m_character, m_costumes);
    if (m_playing) {
        canvas.act = m_playing;
        canvas.progress = m_act->currentValue().toDouble();
    }
    paintFigureIn(painter, canvas, QRectF(bottom.x() - size / 2, bottom.y() - size, size, size), theme());
}

// ---- PreviewStage

PreviewStage::PreviewStage(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model), m_stage(new PlayingStage(s.theme, s.stages, s.acts, this)),
      m_replay(new RoundButton(s.theme, QStringLiteral("arrow.counterclockwise"), RoundButton::Look::plain, 26,
                               s.texts.rendered(Phrase("play it again")), s.sound, this)),
      m_watch(new RoundButton(s.theme, QStringLiteral("macwindow"), RoundButton::Look::plain, 26,
                              s.texts.rendered(Phrase("watch it on your screen, as they'll see it")), s.sound, this)),
      m_aside(new MovingValue(0, [this] { arrange(); }, this))
{
    setFixedSize(172, 150);
    connect(m_replay, &QAbstractButton::clicked, &m_model, &ComposerModel::replay);
    connect(m_watch, &QAbstractButton::clicked, &m_model, &ComposerModel::watch);
    connect(&m_model, &ComposerModel::changed, this, &PreviewStage::follow);
    follow();
    m_aside->moveTo(m_aside->target(), Motion::instant());
}

void PreviewStage::follow()
{
    const bool gift = m_model.mode() == ComposerModel::Mode::gift && m_model.gift();
    const double aside = gift ? 24 : 0;
    if (m_aside->target() != aside)
        m_aside->moveTo(aside, onScreen(this, modeSpring()));
    const std::optional<ComposerModel::Cue> cue = m_model.cue();
    m_stage->set(m_model.ownCharacter(), m_model.ownCostumes(),
                 cue ? std::optional(PlayingStage::Cue{cue->act, cue->take}) : std::nullopt);
    // The gift beside the mascot, on the friend's character.
    const std::optional<Costume> shownGift = gift ? m_model.gift() : std::nullopt;
    if (shownGift != m_shownGift || m_model.friendCharacter() != m_shownOn) {
        m_shownGift = shownGift;
        m_shownOn = m_model.friendCharacter();
        delete m_giftBox;
        m_giftBox = nullptr;
        m_gift = nullptr;
        if (shownGift) {
            m_giftBox = new QWidget(this);
            m_giftBox->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* column = new QVBoxLayout(m_giftBox);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(2);
            m_gift = new GiftPreview(s.theme, *shownGift, m_shownOn, 40, m_giftBox);
            column->addWidget(m_gift, 0, Qt::AlignHCenter);
            auto* box = new QLabel(m_giftBox);
            const QColor tint = s.theme.color(rarity::color(Collectible(*shownGift).rarity()));
            QImage symbol = Icons::render(QStringLiteral("gift.fill"), QSizeF(28, 28), tint, 2.0);
            symbol.setDevicePixelRatio(2.0);
            box->setPixmap(QPixmap::fromImage(symbol));
            column->addWidget(box, 0, Qt::AlignHCenter);
            m_giftBox->show();
        }
    }
    // The note over the stage, unless the gift is missing.
    const std::optional<Note> note = m_model.giftMissing() ? std::nullopt : m_model.saying();
    if (note != m_shownNote) {
        m_shownNote = note;
        delete m_bubble;
        // Lowered by the interface language's rules: a Turkish İ stays a letter of its own.
        m_bubble = note ? new PreviewBubble(s.theme,
                                            s.texts.lower(note->text(s.texts.language(), s.texts.translations(), s.texts.words())),
                                            *note, this)
                        : nullptr;
        if (m_bubble)
            m_bubble->show();
    }
    const bool missing = m_model.giftMissing();
    m_replay->setEnabled(!missing);
    m_watch->setEnabled(!missing && !m_model.watching());
    arrange();
    m_replay->raise();
    m_watch->raise();
}

void PreviewStage::arrange()
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double aside = m_aside->value();
    m_stage->move(int(std::lround(middle.x() - 60 - aside)), int(std::lround(middle.y() - 60 + 16)));
    if (m_giftBox) {
        const QSize box = m_giftBox->sizeHint();
        m_giftBox->setGeometry(int(std::lround(middle.x() + 48 - box.width() / 2.0)),
                               int(std::lround(middle.y() + 28 - box.height() / 2.0)), box.width(), box.height());
    }
    if (m_bubble) {
        m_bubble->setGeometry(m_bubble->placed(QPoint(8, 8), width() - 16));
    }
    m_replay->move(8, height() - 8 - m_replay->height());
    m_watch->move(width() - 8 - m_watch->width(), height() - 8 - m_watch->height());
}

void PreviewStage::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    arrange();
}

void PreviewStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(QRectF(rect()), 14), role(&Palette::background));
}

// ---- ExchangeSummary

ExchangeSummary::ExchangeSummary(const ScreenServices& services, const QString& icon, ThemeColor color,
                                 const QString& title, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_icon(icon), m_color(color), m_title(title)
{
    setFixedWidth(172);
    setToolTip(ToolTip::plain(s.texts.rendered(Phrase("lately: as far back as this computer remembers"))));
}

void ExchangeSummary::set(const exchanges::Figures& figures)
{
    const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
    m_hellos = QString::number(figures.hellos);
    m_gifts = QString::number(figures.gifts);
    m_last = figures.last ? fmt.ago(*figures.last, s.clock.now()) : s.texts.rendered(Phrase("nothing yet"));
    setFixedHeight(sizeHint().height());
    update();
}

QString ExchangeSummary::countsText() const
{
    return m_hellos + QStringLiteral(" · ") + m_gifts;
}

QSize ExchangeSummary::sizeHint() const
{
    const qreal text = TextFit::lineHeight(Fonts::ui(10.5, QFont::DemiBold)) + 2 +
                       TextFit::lineHeight(Fonts::ui(12, QFont::DemiBold, Fonts::Design::monospaced)) + 2 +
                       TextFit::lineHeight(Fonts::ui(11));
    return {172, int(std::ceil(std::max(42.0, text))) + 20};
}

void ExchangeSummary::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(QRectF(rect()), 12), role(&Palette::background));
    const QColor tint = color(m_color);
    QColor disc = tint;
    disc.setAlphaF(0.14);
    const QRectF circle(10, (height() - 42) / 2.0, 42, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(circle);
    painter.drawImage(QRectF(circle.center().x() - 8, circle.center().y() - 8, 16, 16),
                      Icons::render(m_icon, QSizeF(16, 16), tint, devicePixelRatioF()));
    const QFont titleFont = Fonts::ui(10.5, QFont::DemiBold);
    const QFont countFont = Fonts::ui(12, QFont::DemiBold, Fonts::Design::monospaced);
    const QFont lastFont = Fonts::ui(11);
    const qreal x = circle.right() + 9;
    const qreal room = width() - 10 - x;
    const qreal total = TextFit::lineHeight(titleFont) + 2 + TextFit::lineHeight(countFont) + 2 +
                        TextFit::lineHeight(lastFont);
    qreal y = (height() - total) / 2;
    painter.setPen(role(&Palette::tertiary));
    TextFit::draw(painter, QRectF(x, y, room, TextFit::lineHeight(titleFont)), m_title, titleFont);
    y += TextFit::lineHeight(titleFont) + 2;
    const QColor ink = role(&Palette::text);
    const qreal line = TextFit::lineHeight(countFont);
    qreal cx = x;
    const auto count = [&](const QString& symbol, const QString& number) {
        painter.drawImage(QRectF(cx, y + (line - 11) / 2, 11, 11), Icons::render(symbol, QSizeF(11, 11), ink, devicePixelRatioF()));
        cx += 11 + 3;
        painter.setPen(ink);
        const qreal w = TextFit::width(countFont, number);
        TextFit::draw(painter, QRectF(cx, y, w + 1, line), number, countFont);
        cx += w + 8;
    };
    count(QStringLiteral("hand.wave.fill"), m_hellos);
    count(QStringLiteral("gift.fill"), m_gifts);
    y += line + 2;
    painter.setPen(role(&Palette::secondary));
    TextFit::draw(painter, QRectF(x, y, room, TextFit::lineHeight(lastFont)), m_last, lastFont);
}

// ---- PreviewColumn

PreviewColumn::PreviewColumn(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model), m_stage(new PreviewStage(s, model, this)),
      m_mine(new ExchangeSummary(s, QStringLiteral("arrow.up.right"), &Palette::highlight,
                                 s.texts.rendered(Phrase("From you")), this)),
      m_theirs(new ExchangeSummary(s, QStringLiteral("arrow.down.left"), &Palette::accent,
                                   s.texts.rendered(Phrase("From them")), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_stage, 0, Qt::AlignHCenter);
    if (model.person()) {
        m_hours = new FriendHours(s, *model.person(), this);
        column->addWidget(m_hours, 0, Qt::AlignHCenter);
    }
    column->addWidget(m_mine, 0, Qt::AlignHCenter);
    column->addWidget(m_theirs, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(&model, &ComposerModel::changed, this, &PreviewColumn::follow);
    connect(&s.friends, &FriendsState::sentLogChanged, this, &PreviewColumn::follow);
    connect(&s.friends, &FriendsState::guestbookChanged, this, &PreviewColumn::follow);
    follow();
}

void PreviewColumn::follow()
{
    const QString id = m_model.person() ? m_model.person()->id : QString();
    if (m_hours && m_model.person())
        m_hours->setPerson(*m_model.person());
    const exchanges::Between between = exchanges::between(id, s.friends.sentLog(), s.friends.guestbook());
    m_mine->set(between.mine);
    m_theirs->set(between.theirs);
}
