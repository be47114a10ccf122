#include "friends-screen/FriendStage.h"

#include "mascot/LampStage.h"
#include "mascot/MascotCanvas.h"
#include "friends-screen/ScreenParts.h"
#include "platform/Bound.h"
#include "text/Fmt.h"
#include "ui/CoinAmount.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/TextLine.h"
#include "ui/Theme.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal figure = 92;          // the mascot's square
constexpr qreal corner = 14;          // the panel's corner radius
constexpr qreal inset = 7;            // the corner row's padding
constexpr qreal chipGap = 3;          // between the chips of the column
constexpr qreal stageChipPadX = 6, stageChipPadY = 2.5, stageChipIconGap = 3;

QFont stageChipFont()
{
    return Fonts::ui(10, QFont::DemiBold);
}

qreal stageChipIcon()
{
    return 10;
}

MascotCharacter stageCharacter(const friendsrecords::Person& person)
{
    return Mascot::characterFromRaw(person.character).value_or(MascotCharacter::razare);
}

// The points pill: the friend's points and a coin on a card-coloured capsule.
class PointsPill final : public ThemedWidget {
public:
    PointsPill(const Theme& theme, CoinAmount* amount, QWidget* parent) : ThemedWidget(theme, parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(5, 3, 8, 3);
        row->addWidget(amount);
        amount->setParent(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = role(&Palette::card);
        fill.setAlphaF(0.92);
        painter.fillPath(ContinuousCorners::capsule(rect()), fill);
    }
};

} // namespace

// ---- StageChip

StageChip::StageChip(const Theme& theme, FriendStageLook::Chip chip, QWidget* parent)
    : ThemedWidget(theme, parent), m_chip(std::move(chip))
{
    setAccessibleName(m_chip.text);
}

void StageChip::setChip(const FriendStageLook::Chip& chip)
{
    m_chip = chip;
    setAccessibleName(chip.text);
    fit(fullWidth());
}

qreal StageChip::fullWidth() const
{
    return stageChipPadX + stageChipIcon() + stageChipIconGap + TextFit::width(stageChipFont(), m_chip.text)
           + stageChipPadX;
}

void StageChip::fit(qreal room)
{
    m_iconOnly = fullWidth() > room;
    setToolTip(m_iconOnly ? ToolTip::plain(m_chip.text) : QString());
    setFixedSize(sizeHint());
    update();
}

QSize StageChip::sizeHint() const
{
    const qreal width = m_iconOnly ? stageChipPadX + stageChipIcon() + stageChipPadX : fullWidth();
    return {int(std::ceil(width)), int(std::ceil(TextFit::lineHeight(stageChipFont()) + 2 * stageChipPadY))};
}

void StageChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = role(&Palette::card);
    fill.setAlphaF(0.92);
    painter.fillPath(ContinuousCorners::capsule(rect()), fill);
    const QColor ink = role(&Palette::secondary);
    const qreal icon = stageChipIcon();
    painter.drawImage(QRectF(stageChipPadX, (height() - icon) / 2, icon, icon),
                      Icons::render(m_chip.icon, QSizeF(icon, icon), ink, devicePixelRatioF()));
    if (m_iconOnly)
        return;
    painter.setPen(ink);
    const qreal left = stageChipPadX + icon + stageChipIconGap;
    TextFit::draw(painter, QRectF(left, 0, width() - left - stageChipPadX + 1, height()), m_chip.text, stageChipFont());
}

// ---- FriendStage

QRectF FriendStage::figureRect()
{
    // The stage's 120-point frame sits in the middle of the panel, moved 14 right and 16 down; the
    // figure stands at the bottom of it, in the middle.
    const qreal frame = 120;
    const QPointF origin((box.width() - frame) / 2 + 14, (box.height() - frame) / 2 + 16);
    return {origin.x() + (frame - figure) / 2, origin.y() + frame - figure, figure, figure};
}

FriendStage::FriendStage(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent)
    : QAbstractButton(parent), s(services), m_person(person), m_sound(std::nullopt, services.sound)
{
    setFixedSize(box);
    setCursor(Qt::PointingHandCursor);
    if (s.borrowed)
        m_lamp = s.borrowed->lampStage(figure, this);
    if (m_lamp) {
        // The panel is one button: the pointer's clicks go to it, not to the mascot.
        m_lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The live mascot lays the panel under it down from a kept picture on each of its frames,
        // instead of the panel's clipped fills being made anew beneath it.
        m_lamp->setGround([this](QPainter& painter) {
            QRectF square = figureRect();
            if (layoutDirection() == Qt::RightToLeft)
                square.moveLeft(width() - square.right());
            painter.translate(-QPointF(m_lamp->pos()));
            paintPanel(painter, square);
        });
        connect(this, &QAbstractButton::pressed, m_lamp, &LampStage::groundChanged);
        connect(this, &QAbstractButton::released, m_lamp, &LampStage::groundChanged);
        connect(&s.theme, &Theme::changed, m_lamp, &LampStage::groundChanged);
    }
    m_points = new CoinAmount(s.theme, QString(), 11.5, QFont::DemiBold);
    m_pill = new PointsPill(s.theme, m_points, this);
    m_lookChip = new StageChip(s.theme, {}, this);
    m_favouriteChip = new StageChip(s.theme, {}, this);
    kitButton(this, m_sound);  // named after the friend below
    connect(this, &QAbstractButton::clicked, this, &FriendStage::again);
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

void FriendStage::setPerson(const friendsrecords::Person& person)
{
    const bool another = person.id != m_person.id;
    m_person = person;
    refresh();
    if (another) {
        // Whoever was asked for before is forgotten; the new friend's move plays in a moment.
        ++m_round;
        m_started = false;
        if (isVisible())
            startFirstPlay();
    }
}

QList<StageChip*> FriendStage::chips() const
{
    QList<StageChip*> shown;
    for (StageChip* chip : {m_lookChip, m_favouriteChip})
        if (!chip->isHidden())
            shown.append(chip);
    return shown;
}

void FriendStage::refresh()
{
    const std::optional<MascotAct> favourite = FriendStageLook::favourite(m_person);
    m_sound = PressSound(favourite ? std::optional(Chime::tap) : std::nullopt, s.sound);
    setToolTip(ToolTip::plain(FriendStageLook::tooltip(m_person, s.texts)));
    setAccessibleName(m_person.nickname);

    if (m_person.coins) {
        const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
        m_points->setAmount(fmt.integer(*m_person.coins));
        m_pill->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("their points"))));
    }
    m_pill->setVisible(m_person.coins.has_value());
    m_pill->adjustSize();

    const auto showChip = [](StageChip* chip, const std::optional<FriendStageLook::Chip>& value) {
        chip->setVisible(value.has_value());
        if (value)
            chip->setChip(*value);
    };
    showChip(m_lookChip, FriendStageLook::lookChip(m_person, s.texts));
    showChip(m_favouriteChip, FriendStageLook::favouriteChip(m_person, s.texts));

    if (m_lamp) {
        std::optional<MascotHost::Cue> cue;
        if (favourite)
            cue = MascotHost::Cue{.act = *favourite, .take = m_take};
        m_lamp->set(stageCharacter(m_person), m_person.outfit(), m_person.lampStyle(),
                    friendsrecords::look::state(FriendStageLook::look(m_person)), cue);
    }
    placeCorner();
    update();
}

void FriendStage::placeCorner()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto at = [&](QWidget* widget, qreal x, qreal y) {
        const qreal left = rtl ? width() - x - widget->width() : x;
        widget->move(int(std::round(left)), int(std::round(y)));
    };
    at(m_pill, inset, inset);
    // The chips take what is left of the row beside the points.
    const qreal room = width() - 2 * inset - (m_pill->isHidden() ? 0 : m_pill->width() + 4);
    qreal y = inset;
    for (StageChip* chip : chips()) {
        chip->fit(room);
        at(chip, width() - inset - chip->width(), y);
        y += chip->height() + chipGap;
    }
    if (m_lamp) {
        // The lamp's widget reaches beside and above the figure's square.
        const QRect square = m_lamp->mascotRect();
        const QRectF target = figureRect();
        const qreal left = rtl ? width() - target.right() - square.x() : target.x() - square.x();
        m_lamp->move(int(std::round(left)), int(std::round(target.y() - square.y())));
        m_lamp->lower();
    }
}

void FriendStage::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    placeCorner();
}

bool FriendStage::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::rect(rect(), corner).contains(pos);
}

void FriendStage::again()
{
    ++m_take;
    emit takeChanged(m_take);
    refresh();
}

void FriendStage::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    startFirstPlay();
}

void FriendStage::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    // Each showing plays the favourite anew; one that ends early plays nothing.
    ++m_round;
    m_started = false;
}

void FriendStage::startFirstPlay()
{
    if (m_started || !FriendStageLook::favourite(m_person))
        return;
    m_started = true;
    const quint64 round = m_round;
    s.later(std::chrono::duration_cast<std::chrono::milliseconds>(firstPlay), platform::bound<>(this, [this, round] {
        if (m_round == round)
            again();
    }));
}

void FriendStage::paintPanel(QPainter& painter, const QRectF& square) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath panel = ContinuousCorners::rect(rect(), corner);
    painter.setClipPath(panel, Qt::IntersectClip);
    painter.fillPath(panel, s.theme.color(s.theme.palette().background));
    if (isDown())
        painter.setOpacity(0.8);
    paintStageGround(painter, s.theme, QPointF(square.center().x(), square.bottom()), figure);
}

void FriendStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRectF square = figureRect();
    if (layoutDirection() == Qt::RightToLeft)
        square.moveLeft(width() - square.right());
    paintPanel(painter, square);
    if (m_lamp)
        return;
    // Without a live mascot: the figure drawn still, as tired as the friend is.
    MascotCanvas canvas;
    canvas.character = stageCharacter(m_person);
    canvas.state = friendsrecords::look::state(FriendStageLook::look(m_person));
    canvas.costumes = m_person.outfit();
    canvas.margin = 0;
    painter.translate(square.topLeft());
    canvas.paint(painter, square.size(), s.theme.palette(), s.theme.shade());
}
