#include "friends-screen/LockedChip.h"

#include "friends-screen/ScreenParts.h"
#include "friends-screen/StepLists.h"
#include "ui/ContinuousCorners.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/LockedLook.h"
#include "ui/MotionViews.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>

#include <cmath>

// ---- LockedChip

LockedChip::LockedChip(const ScreenServices& services, Collectible item, std::optional<Rarity> rarity, QWidget* label,
                       QWidget* parent)
    : QPushButton(parent), s(services), m_item(std::move(item)), m_label(label), m_sound(Chime::tap, services.sound)
{
    KitStyle::dress(this, s.theme, KitStyle::Kind::locked);
    setCursor(Qt::PointingHandCursor);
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
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // One card at a time; pressing again while it is open leaves it as it is.
        if (m_card || !s.borrowed)
            return;
        m_card = s.borrowed->openMarket(this, m_item);
    });
}

QSize LockedChip::sizeHint() const { return layout()->sizeHint(); }
QSize LockedChip::minimumSizeHint() const { return layout()->minimumSize(); }

// ---- ChooseButton

ChooseButton::ChooseButton(const Theme& theme, const InterfaceText& texts, PressSound::Player sound,
                           std::function<void()> action, QWidget* parent)
    : QPushButton(parent), m_sound(Chime::onward, std::move(sound))
{
    KitStyle::dress(this, theme, KitStyle::Kind::pick);
    setText(texts.rendered("pick"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(ToolTip::plain(texts.rendered("this one")));
    m_press = new PressMotion(this);
    kitButton(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QSize ChooseButton::sizeHint() const
{
    return KitStyle::pickSize(text());
}

bool ChooseButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(QRectF(rect())).contains(QPointF(pos));
}
