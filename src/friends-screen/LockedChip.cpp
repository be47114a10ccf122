#include "friends-screen/LockedChip.h"

#include "friends-screen/ScreenParts.h"
#include "friends-screen/StepLists.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/LockedLook.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

// ---- LockedChip

LockedChip::LockedChip(const ScreenServices& services, Collectible item, std::optional<Rarity> rarity, QWidget* label,
                       QWidget* parent)
    : QAbstractButton(parent), s(services), m_item(std::move(item)), m_label(label), m_sound(Chime::tap, services.sound)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setBackgroundRole(QPalette::Window);  // the label takes the window's roles, not a button's
    setToolTip(ToolTip::plain(steps::lockedHelp(s.texts, rarity)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(6);
    m_label->setParent(this);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (auto* text = dynamic_cast<PlainText*>(m_label))
        text->setColor(&Palette::tertiary);
    lockedLook(m_label, true);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addSpacerItem(new QSpacerItem(4, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (s.borrowed) {
        m_tag = s.borrowed->priceTag(m_item, this);
        if (m_tag) {
            m_tag->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(m_tag, 0, Qt::AlignVCenter);
        }
    }
    m_press = new PressMotion(this);
    sinkWithPress(this, m_press);
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // One card at a time; pressing again while it is open leaves it as it is.
        if (m_card || !s.borrowed)
            return;
        m_card = s.borrowed->openMarket(this, m_item);
    });
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize LockedChip::sizeHint() const { return layout()->sizeHint(); }
QSize LockedChip::minimumSizeHint() const { return layout()->minimumSize(); }

void LockedChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = s.theme.palette();
    QColor fill = s.theme.color(palette.background);
    fill.setAlphaF(fill.alphaF() * 0.6f);
    painter.fillPath(ContinuousCorners::rect(QRectF(rect()), 9), fill);
    QPen dashes(s.theme.color(palette.border), 1);
    dashes.setDashPattern({3, 3});
    painter.strokePath(ContinuousCorners::insideStroke(QRectF(rect()), 9, 1), dashes);
}

// ---- ChooseButton

namespace {

constexpr qreal chooseArrow = 9.5;  // the arrow's box
constexpr int chooseGap = 4;

QFont chooseFont() { return Fonts::ui(11.5, QFont::Bold); }

} // namespace

ChooseButton::ChooseButton(const Theme& theme, const InterfaceText& texts, PressSound::Player sound,
                           std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_text(texts.rendered("pick")), m_sound(Chime::onward, std::move(sound))
{
    setText(m_text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(ToolTip::plain(texts.rendered("this one")));
    m_press = new PressMotion(this);
    playOnPress(this, m_sound);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QSize ChooseButton::sizeHint() const
{
    const QFont font = chooseFont();
    const qreal width = 9 + TextFit::width(font, m_text) + chooseGap + chooseArrow + 9;
    return {int(std::ceil(width)), int(TextFit::lineHeight(font)) + 8};
}

void ChooseButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    m_press->apply(painter, box);
    painter.fillPath(ContinuousCorners::capsule(box), m_press->darkened(m_theme.color(m_theme.palette().accent)));
    const QFont font = chooseFont();
    const qreal textWidth = TextFit::width(font, m_text);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF text(9, 4 - 1.5, textWidth, height() - 8);
    QRectF arrow(9 + textWidth + chooseGap, (height() - chooseArrow) / 2.0, chooseArrow, chooseArrow);
    if (rtl) {
        text.moveRight(width() - 9);
        arrow.moveRight(text.left() - chooseGap);
    }
    painter.setPen(Qt::white);
    TextFit::draw(painter, text, m_text, font);
    const QImage image = Icons::render(QStringLiteral("arrow.right"), arrow.size(), Qt::white, devicePixelRatioF());
    if (rtl) {
        // The arrow points the way the text reads.
        painter.translate(arrow.center());
        painter.scale(-1, 1);
        painter.translate(-arrow.center());
    }
    painter.drawImage(arrow, image);
}

bool ChooseButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(rect())).contains(QPointF(pos));
}
