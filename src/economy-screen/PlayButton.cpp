#include "economy-screen/PlayButton.h"

#include "economy-screen/CollectionParts.h"
#include "economy-screen/HeartButton.h"
#include "economy-screen/WheelViews.h"
#include "friends/FriendsAccount.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

PlayButton::PlayButton(const CardServices& services, MascotAct act, PlayChipModel& model, QWidget* parent)
    : QAbstractButton(parent), s(services), m_act(act), m_model(model), m_sound(Chime::tap, services.sound),
      m_press(new PressMotion(this)),
      // Lit with a lively spring at a tap; the light fades out once the move is over.
      m_playing(new FlagLook(this, model.playing(), {QStringLiteral("waveform"), QStringLiteral("play.fill")},
                             Motion::spring(0.25, 0.6), Motion::easeOut(0.3))),
      m_wave(new QVariantAnimation(this))
{
    m_wave->setStartValue(0.0);
    m_wave->setEndValue(1.0);
    m_wave->setDuration(1200);
    m_wave->setLoopCount(-1);
    connect(m_wave, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(Qt::PointingHandCursor);
    setToolTip(ToolTip::plain(market::playTooltip(act, s.texts)));
    // The chip's glow and running light are a picture of its own; the rest is the kit's. Assistive
    // technology reads the move's title it shows, which its help does not say.
    setAccessibleName(title());
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, &m_model, &PlayChipModel::tap);
    connect(&m_model, &PlayChipModel::changed, this, &PlayButton::follow);
    auto* heart = new HeartButton(s.theme, this);
    m_heart = heart;
    connect(heart, &QAbstractButton::clicked, this, [this] {
        const Chime chime = market::toggleFavorite(s.defaults, m_act);
        if (s.effects.play)
            s.effects.play(chime, 0);
        if (s.account)
            s.account->profileChanged();
    });
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::favoriteMove.name)
            refresh();
    });
    refresh();
}

MovingValue* PlayButton::glow() const
{
    return m_playing->amount();
}

SymbolSwap* PlayButton::icon() const
{
    return m_playing->symbol();
}

void PlayButton::follow()
{
    const bool playing = m_model.playing();
    m_playing->follow(playing);
    if (playing && m_wave->state() != QAbstractAnimation::Running)
        m_wave->start();
    else if (!playing)
        m_wave->stop();
    update();
}

bool PlayButton::heartShown() const { return m_hovering || market::isFavorite(s.defaults, m_act); }

void PlayButton::refresh()
{
    const bool favorite = market::isFavorite(s.defaults, m_act);
    static_cast<HeartButton*>(m_heart)->setFavorite(favorite);
    m_heart->setVisible(heartShown());
    m_heart->setToolTip(ToolTip::plain(market::heartTooltip(favorite, s.texts)));
    update();
}

void PlayButton::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    refresh();
}

QSize PlayButton::sizeHint() const { return {130, 30}; }
QSize PlayButton::minimumSizeHint() const { return {10, 30}; }

void PlayButton::enterEvent(QEnterEvent*) { setHovering(true); }
void PlayButton::leaveEvent(QEvent*) { setHovering(false); }
void PlayButton::resizeEvent(QResizeEvent*) { m_heart->move(width() - 4 - 22, (height() - 22) / 2); }

namespace {
QFont playTitleFont(bool lit) { return Fonts::ui(12.5, lit ? QFont::DemiBold : QFont::Medium); }
constexpr qreal playTitleShrink = 0.8;
} // namespace

QRectF PlayButton::titleRect() const
{
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal left = box.left() + 5 + 20 + 8;  // after the icon's disc
    const qreal right = box.right() - 26 - (market::isArrival(m_act) ? 14 : 0);  // before the heart and the window
    return {left, box.top(), right - left, box.height()};
}

QString PlayButton::title() const
{
    return Mascot::title(m_act, s.texts.language(), s.texts.translations(), s.texts.words());
}

bool PlayButton::titleFits() const
{
    return TextFit::fits(playTitleFont(false), title(), titleRect().width(), playTitleShrink);
}

void PlayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter, rect());
    const qreal shine = glow()->value();  // a lively spring: it may pass 1 a little
    const qreal lit = std::clamp<qreal>(shine, 0, 1);
    const QColor colour = s.theme.color(rarityColour(Collectible(m_act).rarity()));
    const QColor text = s.theme.color(s.theme.palette().text);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (lit > 0) {
        // The glow of the performance.
        for (int i = 3; i >= 1; --i)
            painter.strokePath(ContinuousCorners::capsule(box), QPen(collection::faded(colour, lit * 0.45 / (i + 1)), i * 2.5));
    }
    const QColor rest = m_hovering ? collection::faded(colour, 0.14) : s.theme.color(s.theme.palette().card);
    painter.fillPath(ContinuousCorners::capsule(box), m_press->darkened(blended(rest, collection::faded(colour, 0.24), lit)));
    const qreal line = 1 + 0.5 * lit;
    const QColor restLine = m_hovering ? collection::faded(colour, 0.6) : s.theme.color(s.theme.palette().border);
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(box, line), QPen(blended(restLine, colour, lit), line));
    // The icon on its disc.
    const QRectF disc(box.left() + 5, box.center().y() - 10, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    paintIcon(painter, QRectF(disc.center() - QPointF(4.5, 4.5), QSizeF(9, 9)));
    // The title, and the arrival moves' window.
    const QRectF titleBox = titleRect();
    if (market::isArrival(m_act)) {
        const QImage window = Icons::render(QStringLiteral("macwindow"), QSizeF(10.5, 10.5),
                                            s.theme.color(s.theme.palette().tertiary), devicePixelRatioF());
        painter.drawImage(QRectF(titleBox.right() + 14 - 10.5, box.center().y() - 5.25, 10.5, 10.5), window);
    }
    painter.setPen(blended(text, colour, lit));
    TextFit::draw(painter, titleBox, title(), playTitleFont(shine >= 0.5), Qt::AlignLeft, playTitleShrink);
}

// The play symbol gives way to the waveform; while the move plays, a light runs across the waveform
// again and again, the rest of it dimmed.
void PlayButton::paintIcon(QPainter& painter, const QRectF& box) const
{
    if (!m_model.playing() || icon()->progress()->value() < 1) {
        icon()->paint(painter, box, Qt::white, devicePixelRatioF());
        return;
    }
    const QImage wave = Icons::render(QStringLiteral("waveform"), box.size(), Qt::white, devicePixelRatioF());
    painter.save();
    painter.setOpacity(painter.opacity() * 0.45);
    painter.drawImage(box, wave);
    painter.restore();
    const qreal at = m_wave->currentValue().toReal();
    const qreal band = box.width() / 3;
    const QRectF lit(box.left() - band + at * (box.width() + band), box.top(), band, box.height());
    painter.save();
    painter.setClipRect(lit.intersected(box));
    painter.drawImage(box, wave);
    painter.restore();
}
