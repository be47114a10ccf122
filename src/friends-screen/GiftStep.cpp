#include "friends-screen/GiftStep.h"

#include "friends/FriendsSending.h"
#include "catalog/Collectible.h"
#include "economy/Inventory.h"
#include "catalog/SlotSymbol.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/ScreenServices.h"
#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "ui/ContinuousCorners.h"
#include "ui/FlowGrid.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/RarityColor.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr qreal tileRadius = 10;
constexpr int captionGap = 3;

QFont captionFont(bool picked) { return Fonts::ui(10, picked ? QFont::DemiBold : QFont::Normal); }

// The small round mark of a costume the user's own mascot is wearing.
class WearingBadge final : public ThemedWidget {
public:
    static constexpr int symbol = 8;
    WearingBadge(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
    {
        setFixedSize(symbol + 6, symbol + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(role(&Palette::accent));
        painter.drawEllipse(QRectF(rect()));
        const QRectF box(3, 3, symbol, symbol);
        painter.drawImage(box, Icons::render(QStringLiteral("tshirt.fill"), box.size(), Qt::white, devicePixelRatioF()));
    }
};

} // namespace

// ---- GiftTile

GiftTile::GiftTile(const ScreenServices& services, Costume costume, MascotCharacter character, bool picked, bool worn,
                   QWidget* parent)
    : QAbstractButton(parent), s(services), m_costume(costume), m_character(character), m_picked(picked),
      m_sound(Chime::tap, services.sound),
      m_title(Collectible(costume).title(services.texts.language(), services.texts.translations(),
                                         services.texts.words()))
{
    setText(m_title);
    setCursor(Qt::PointingHandCursor);
    setProperty("focusRadius", tileRadius);
    setFixedSize(sizeHint());
    setToolTip(ToolTip::plain(steps::giftHelp(costume, s.texts)));
    if (worn) {
        m_badge = new WearingBadge(s.theme, this);
        m_badge->setToolTip(ToolTip::plain(s.texts.rendered("you're wearing it: it comes off if you give it")));
        const int left = (width - picture.width()) / 2;
        const QRect corner(left + picture.width() - 3 - m_badge->width(), 3, m_badge->width(), m_badge->height());
        m_badge->setGeometry(QStyle::visualRect(layoutDirection(), rect(), corner));
    }
    m_press = new PressMotion(this);
    sinkWithPress(this, m_press);
    kitButton(this, m_sound);  // named after the costume it shows
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

QSize GiftTile::sizeHint() const
{
    return {width, picture.height() + captionGap + int(TextFit::lineHeight(captionFont(true)))};
}

void GiftTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette& palette = s.theme.palette();
    const QRectF box((width - picture.width()) / 2.0, 0, picture.width(), picture.height());
    painter.fillPath(ContinuousCorners::rect(box, tileRadius), s.theme.color(m_picked ? palette.accentSoft : palette.background));
    const QColor rarityColor = s.theme.color(rarity::color(rarityOf(m_costume)));
    if (m_costume.slot() == Costume::Slot::lamp) {
        const QRectF symbol(box.center().x() - 12, box.center().y() - 12, 24, 24);
        painter.drawImage(symbol, Icons::render(m_costume.symbol(), symbol.size(), rarityColor, devicePixelRatioF()));
    } else {
        MascotCanvas canvas;
        canvas.character = m_character;
        canvas.state = Portraits::state(MascotState::Mood::calm);
        canvas.costumes = {m_costume};
        canvas.moves = true;
        canvas.sparkles = true;
        const QRectF drawing = box.adjusted(4, 8, -4, 0);
        const qreal side = std::min(drawing.width(), drawing.height());
        painter.save();
        painter.translate(drawing.center().x() - side / 2, drawing.top());
        canvas.paint(painter, QSizeF(side, side), palette, s.theme.shade());
        painter.restore();
    }
    if (m_picked) {
        painter.strokePath(ContinuousCorners::insideStroke(box, tileRadius, 2), QPen(s.theme.color(palette.accent), 2));
    } else {
        QColor edge = rarityColor;
        edge.setAlphaF(edge.alphaF() * 0.55f);
        painter.strokePath(ContinuousCorners::insideStroke(box, tileRadius, 1), QPen(edge, 1));
    }
    painter.setPen(s.theme.color(m_picked ? palette.text : palette.secondary));
    const QRectF caption(0, picture.height() + captionGap, width, height() - picture.height() - captionGap);
    TextFit::draw(painter, caption, m_title, captionFont(m_picked), Qt::AlignHCenter, 0.8);
}

// ---- GiftStep

GiftStep::GiftStep(const ScreenServices& services, MascotCharacter on, std::optional<Costume> picked,
                   std::function<void(Costume)> pick, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_groups = steps::giftGroups(services.sending.giftable());
    if (m_groups.isEmpty()) {
        auto* block = new QVBoxLayout;
        block->setSpacing(6);
        block->addWidget(new PlainText(services.theme, services.texts.rendered("Nothing of yours to give yet"),
                                       Fonts::ui(13.5, QFont::DemiBold), &Palette::text, true, this));
        block->addWidget(new PlainText(
            services.theme,
            services.texts.rendered(
                "Only what you've found yourself can go as a gift: hats, glasses and more come off the wheel."),
            Fonts::ui(12), &Palette::secondary, true, this));
        column->addLayout(block);
    }
    const auto& equipped = services.inventory.equipped();
    for (const steps::GiftGroup& group : m_groups) {
        auto* part = new QVBoxLayout;
        part->setSpacing(7);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(6);
        heading->addWidget(new SymbolIcon(services.theme, slotSymbol(group.slot), 11, &Palette::secondary, this));
        const QString title = Costume::slotTitle(group.slot, services.texts);
        const QString count = QString::number(group.costumes.size());
        heading->addWidget(new PlainText(services.theme, title, Fonts::ui(12, QFont::DemiBold), &Palette::text, false, this));
        heading->addWidget(new PlainText(services.theme, count, Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced),
                                         &Palette::tertiary, false, this));
        heading->addStretch(1);
        m_headings.append(title + QLatin1Char(' ') + count);
        part->addLayout(heading);
        auto* grid = new FlowGrid({.minimumColumn = 70, .columns = 0, .columnSpacing = 6, .rowSpacing = 8, .stretch = false});
        for (const Costume costume : group.costumes) {
            auto* tile = new GiftTile(services, costume, on, picked == costume, steps::wearing(equipped, costume), this);
            connect(tile, &QAbstractButton::clicked, this, [pick, costume] {
                if (pick)
                    pick(costume);
            });
            grid->addWidget(tile);
            m_tiles.append(tile);
        }
        part->addLayout(grid);
        column->addLayout(part);
    }
    column->addStretch(1);
}
