#include "dashboard/VantelButton.h"

#include "economy/Inventory.h"
#include "economy/SpinFigures.h"
#include "text/Fmt.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/PlainText.h"
#include "ui/ServerSetting.h"
#include "ui/Transition.h"

#include <QEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr Color gold{0xC98F00, 0xF2BE3A};
constexpr qreal coinSize = 15;

QFont figureFont()
{
    return Fonts::ui(12.5, QFont::DemiBold, Fonts::Design::monospaced);
}

// The flame's colours, hot at the top.
QLinearGradient flameFill(const QRectF& box)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor::fromRgbF(1.0f, 0.62f, 0.2f));
    fill.setColorAt(1, QColor::fromRgbF(0.93f, 0.33f, 0.16f));
    return fill;
}

void drawFilledSymbol(QPainter& painter, const QString& name, const QRectF& box, qreal ratio)
{
    // The symbol as a mask, filled with the flame's gradient.
    QImage mask = Icons::render(name, box.size(), Qt::white, ratio);
    QPainter fill(&mask);
    fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
    fill.fillRect(QRectF(QPointF(0, 0), box.size()), flameFill(QRectF(QPointF(0, 0), box.size())));
    fill.end();
    painter.drawImage(box, mask);
}

} // namespace

VantelButton::VantelButton(Services services, QWidget* parent)
    : QAbstractButton(parent), s(std::move(services)), m_press(Chime::tap, s.sound), m_roll(new TextRoll(this)),
      m_flame(new MovingValue(0, [this] {
          updateGeometry();
          update();
      }, this))
{
    m_flame->moveTo(showsFlame() ? 1 : 0, Motion::instant());
    connect(m_roll->roll(), &QAbstractAnimation::finished, this, &QWidget::updateGeometry);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Its coin, rolling balance and growing flame are a picture of its own; the rest is the kit's.
    kitButton(this, m_press);
    // The your-mascot card opens over the window: the hover card must not stay above it, nor be
    // found there with its old figures once the card is closed.
    connect(this, &QAbstractButton::pressed, this, &VantelButton::hideTooltip);
    connect(&s.inventory, &Inventory::changed, this, &VantelButton::changed);
    connect(&s.inventory, &Inventory::ownedChanged, this, &VantelButton::changed);
    connect(&s.inventory, &Inventory::serverBackedChanged, this, &VantelButton::changed);
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    changed();
}

QString VantelButton::figure() const
{
    return Fmt(s.texts.defaults(), s.texts.translations(), s.texts.words()).integer(s.inventory.points());
}

bool VantelButton::showsFlame() const
{
    return s.inventory.hot();
}

bool VantelButton::showsDot() const
{
    return s.inventory.serverBacked() && s.inventory.points() > Inventory::spinPrice - 1 && !s.inventory.allFound();
}

QWidget* VantelButton::tooltip() const
{
    return m_tooltip.data();
}

QSize VantelButton::sizeHint() const
{
    qreal width = 12 + coinSize + 5 + m_roll->width(figureFont()) + 12;
    // The hot mark's room opens and closes with it.
    width += (5 + 8.5 + 10.5) * std::clamp<qreal>(m_flame->value(), 0, 1);
    // Room beyond the pill's top-right corner for the dot that stands out of it.
    return {int(std::ceil(width)) + 3, 30 + 3};
}

void VantelButton::changed()
{
    setAccessibleName(figure());
    m_roll->setText(figure());
    const qreal flame = showsFlame() ? 1 : 0;
    if (m_flame->target() != flame)
        m_flame->moveTo(flame, onScreen(this, flameMotion()));
    updateGeometry();
    update();
    // What the hover card says follows the points: it is made again in place.
    if (m_tooltip)
        showTooltip(false);
}

void VantelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Theme& theme = s.theme;
    painter.setOpacity(isDown() ? 0.7 : 1.0);
    const QRectF pill(0, 3, width() - 3, 30);
    painter.fillPath(ContinuousCorners::capsule(pill), theme.color(theme.palette().card));
    painter.strokePath(ContinuousCorners::insideCapsuleStroke(pill), QPen(theme.color(theme.palette().border), 1));
    qreal x = pill.left() + 12;
    const qreal y = pill.center().y();
    Coin::draw(painter, QRectF(x, y - coinSize / 2, coinSize, coinSize), Coin::Metal::gold);
    x += coinSize + 5;
    // The balance as it is now, whichever change brought it.
    if (const QString now = figure(); now != m_roll->text()) {
        m_roll->setText(now);
        updateGeometry();
    }
    const QFont font = figureFont();
    const qreal figureWidth = m_roll->width(font);
    m_roll->paint(painter, x, y, font, theme.color(theme.palette().text), QRectF(x, pill.top() + 2, figureWidth, pill.height() - 4));
    x += figureWidth + 5;
    if (const qreal flame = std::clamp<qreal>(m_flame->value(), 0, 1); flame > 0) {
        const qreal opacity = painter.opacity();
        const QRectF mark(x, y - 5.25, 8.5 + 10.5, 10.5);
        painter.save();
        painter.setOpacity(opacity * flame);
        const qreal scale = 0.5 + 0.5 * flame;
        painter.translate(mark.center());
        painter.scale(scale, scale);
        painter.translate(-mark.center());
        drawFilledSymbol(painter, QStringLiteral("arrow.up"), QRectF(x, y - 4.25, 8.5, 8.5), devicePixelRatioF());
        drawFilledSymbol(painter, QStringLiteral("flame.fill"), QRectF(x + 8.5, y - 5.25, 10.5, 10.5), devicePixelRatioF());
        painter.restore();
    }
    painter.setOpacity(1);
    if (showsDot()) {
        const QRectF dot(pill.right() + 3 - 10, pill.top() - 3, 10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.color(gold));
        painter.drawEllipse(dot);
        painter.setPen(QPen(theme.color(theme.palette().card), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

bool VantelButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(0, 3, width() - 3, 30)).contains(pos);
}

void VantelButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    if (!m_tooltip)
        showTooltip(true);
}

void VantelButton::showTooltip(bool fade)
{
    // The card hangs over whatever lies below the header, so it belongs to the window.
    if (m_tooltip && !fade)
        delete std::exchange(m_tooltip, nullptr).data();
    m_tooltip = new HoverCard(s.theme, new PointsTooltip(s), window());
    m_tooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tooltip->adjustSize();
    place();
    m_tooltip->raise();
    if (fade)
        Transition::enter(m_tooltip, 1, tooltipMotion());
    else
        m_tooltip->show();
}

void VantelButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    hideTooltip();
}

void VantelButton::hideTooltip()
{
    // The card fades out on its own; a new hover brings a new one.
    if (m_tooltip)
        Transition::leave(std::exchange(m_tooltip, nullptr), 1, tooltipMotion());
}

void VantelButton::place()
{
    if (!m_tooltip)
        return;
    // Right-aligned with the button, 40 points below its top.
    const QPoint topRight = mapTo(window(), QPoint(width(), 0));
    m_tooltip->move(topRight.x() - m_tooltip->width(), topRight.y() + 40);
}

PointsTooltip::PointsTooltip(const VantelButton::Services& s, QWidget* parent) : QWidget(parent)
{
    const Theme& theme = s.theme;
    const Palette& p = theme.palette();
    const qint64 points = s.inventory.points();
    const DayPoints today = spinfigures::today(s.store, s.inventory);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    setMinimumWidth(280);

    auto* balance = new QHBoxLayout;
    balance->setSpacing(8);
    auto* coin = new Coin(20, Coin::Metal::gold, this);
    balance->addWidget(coin);
    const QString said = spinfigures::balance(points, s.texts.language(), s.texts.translations(), s.texts.words()).said;
    coin->setAccessibleName(said);
    balance->addWidget(new PlainText(theme, said, Fonts::ui(15, QFont::DemiBold, Fonts::Design::monospaced),
                                     &Palette::text, false, this));
    balance->addStretch(1);
    balance->addSpacing(16);
    const spinfigures::SpinStatus status =
        spinfigures::spinStatus(points, s.inventory.serverBacked(), !s.inventory.allFound());
    balance->addWidget(new PlainText(theme, s.texts.rendered(status.text), Fonts::ui(11.5, QFont::DemiBold),
                                     status.waiting ? ThemeColor(gold) : ThemeColor(&Palette::tertiary), false, this));
    column->addLayout(balance);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1").arg(theme.color(p.divider).name()));
    column->addWidget(divider);

    auto* total = new QHBoxLayout;
    total->addWidget(new PlainText(theme, s.texts.rendered(Phrase("Today so far")), Fonts::ui(13, QFont::DemiBold),
                                   &Palette::text, false, this),
                     0, Qt::AlignBaseline);
    total->addStretch(1);
    total->addSpacing(16);
    total->addWidget(new PlainText(theme, QStringLiteral("+%1").arg(today.total()),
                                   Fonts::ui(17, QFont::Medium, Fonts::Design::monospaced), &Palette::accent, false, this),
                     0, Qt::AlignBaseline);
    column->addLayout(total);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (const spinfigures::Row& line : spinfigures::breakdown(today, points)) {
        grid->addWidget(
            new PlainText(theme, s.texts.rendered(line.label), Fonts::ui(12), &Palette::secondary, false, this), row, 0);
        grid->addWidget(
            new PlainText(theme, s.texts.rendered(line.rule), Fonts::ui(11), &Palette::tertiary, false, this), row, 1);
        grid->addWidget(new PlainText(theme, QStringLiteral("+%1").arg(line.amount),
                                      Fonts::ui(12, QFont::Medium, Fonts::Design::monospaced),
                                      line.amount >= 1 ? &Palette::text : &Palette::tertiary, false, this),
                        row, 2, Qt::AlignRight);
        ++row;
    }
    column->addLayout(grid);

    if (s.inventory.hot()) {
        auto* hot = new QHBoxLayout;
        hot->setSpacing(5);
        const QColor flame = QColor::fromRgbF(0.93f, 0.40f, 0.16f);
        const Color flameInk{flame.rgb() & 0xFFFFFFu, flame.rgb() & 0xFFFFFFu};  // the same in light and dark
        auto* mark = new QLabel(this);
        mark->setPixmap(QPixmap::fromImage(Icons::render(QStringLiteral("flame.fill"), {12, 12}, flame, devicePixelRatioF())));
        hot->addWidget(mark);
        hot->addWidget(new PlainText(theme, s.texts.rendered(Phrase("Coming in fast: a busy last hour at the keys")),
                                     Fonts::ui(11.5, QFont::DemiBold), flameInk, false, this));
        hot->addStretch(1);
        column->addLayout(hot);
    }

    // Points are paid by a server: without one the card says where to set it rather than when they come.
    const Phrase footnote = serversetting::isSet(s.texts.defaults()) ? spinfigures::footnote()
                                                                     : serversetting::notice({}, s.texts.direction(),
                                                                                             s.texts.defaults().get(platform::keys::primaryHost));
    auto* foot = new PlainText(theme, s.texts.rendered(footnote), Fonts::ui(11), &Palette::tertiary, true, this);
    foot->setFixedWidth(300);
    column->addWidget(foot);
}
