#include "friends-screen/ScreenParts.h"

#include "mascot/MascotCanvas.h"
#include "mascot/Portraits.h"
#include "friends-screen/PagedList.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

void playOnPress(QAbstractButton* button, PressSound& sound)
{
    QObject::connect(button, &QAbstractButton::pressed, button, [&sound] { sound.pressedChanged(true); });
    QObject::connect(button, &QAbstractButton::released, button, [&sound] { sound.pressedChanged(false); });
}

namespace {

void drawSymbol(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& tint, qreal ratio)
{
    painter.drawImage(box, Icons::render(symbol, box.size(), tint, ratio));
}

} // namespace

// ---- PlainText

PlainText::PlainText(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, bool wraps,
                     QWidget* parent)
    : QLabel(parent), m_theme(theme), m_color(color)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    setWordWrap(wraps);
    recolor();
    connect(&theme, &Theme::changed, this, &PlainText::recolor);
}

void PlainText::setColor(ThemeColor color)
{
    m_color = color;
    recolor();
}

void PlainText::recolor()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_color.resolve(m_theme));
    setPalette(p);
}

// ---- FriendsScreenStage

FriendsScreenStage::FriendsScreenStage(const Theme& theme, MascotCharacter character, QList<Costume> costumes,
                                       qreal size, QWidget* parent)
    : ThemedWidget(theme, parent), m_character(character), m_costumes(std::move(costumes)),
      m_state(Portraits::state(MascotState::Mood::calm)), m_size(size)
{
    setFixedSize(sizeHint());
}

void FriendsScreenStage::setFigure(MascotCharacter character, QList<Costume> costumes)
{
    m_character = character;
    m_costumes = std::move(costumes);
    update();
}

void FriendsScreenStage::setPose(const MascotState& state, std::optional<MascotAct> act, std::optional<double> progress)
{
    m_state = state;
    m_act = act;
    m_progress = progress;
    update();
}

QSize FriendsScreenStage::sizeHint() const
{
    const int side = int(std::ceil(m_size * 1.1));
    return {side, side};
}

QRectF FriendsScreenStage::figureRect() const
{
    const QSizeF box = sizeHint();
    return {(box.width() - m_size) / 2, box.height() - m_size, m_size, m_size};
}

void FriendsScreenStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = m_size;
    const QRectF figure = figureRect();
    // The glow: the accent fading out from the middle, its square moved down a little.
    const qreal side = s * 1.1;
    const QRectF glow(figure.center().x() - side / 2, figure.bottom() - side + s * 0.06, side, side);
    QRadialGradient light(glow.center(), s * 0.55);
    QColor accent = role(&Palette::accent);
    accent.setAlphaF(0.22);
    light.setColorAt(0, accent);
    accent.setAlphaF(0);
    light.setColorAt(1, accent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(glow);
    QColor shadow = role(&Palette::text);
    shadow.setAlphaF(0.10);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(figure.center().x() - s * 0.28, figure.bottom() - s * 0.07 - s * 0.09, s * 0.56, s * 0.09));
    MascotCanvas canvas;
    canvas.character = m_character;
    canvas.state = m_state;
    canvas.costumes = m_costumes;
    canvas.act = m_act;
    canvas.progress = m_progress;
    canvas.margin = 0;
    painter.translate(figure.topLeft());
    canvas.paint(painter, figure.size(), theme().palette(), theme().shade());
}

// ---- FriendToBe

FriendToBe::FriendToBe(const Theme& theme, qreal size, QWidget* parent) : ThemedWidget(theme, parent), m_size(size)
{
    setFixedSize(sizeHint());
}

QSize FriendToBe::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

QRectF FriendToBe::outline() const
{
    const qreal s = m_size, w = s * 0.62, h = s * 0.66;
    return {(s - w) / 2, s - s * 0.1 - h, w, h};
}

void FriendToBe::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = m_size;
    QColor shadow = role(&Palette::text);
    shadow.setAlphaF(0.07);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(s * 0.22, s - s * 0.07 - s * 0.09, s * 0.56, s * 0.09));
    // Somebody, not yet anybody: a dashed outline, drawn inside its frame.
    QColor ink = role(&Palette::secondary);
    ink.setAlphaF(0.45);
    QPen pen(ink, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({7.0 / 2, 6.0 / 2});  // in pen widths
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = outline();
    painter.drawPath(ContinuousCorners::rect(frame.adjusted(1, 1, -1, -1), cornerRadius() - 1));
    QColor mark = role(&Palette::secondary);
    mark.setAlphaF(0.55);
    const qreal side = markSize();
    painter.drawImage(QRectF(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side),
                      Icons::render(QStringLiteral("questionmark"), QSizeF(side, side), mark, devicePixelRatioF()));
}

// ---- BigButton

namespace {

constexpr qreal bigPadX = 16, bigPadY = 9, bigSymbolGap = 6;

} // namespace

BigButton::BigButton(const Theme& theme, const QString& text, std::optional<Chime> sound, PressSound::Player player,
                     QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_font(Fonts::ui(13.5, QFont::DemiBold)),
      m_sound(sound, std::move(player)), m_press(new MovingValue(0, [this] { update(); }, this))
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    playOnPress(this, m_sound);
    const auto follow = [this](bool down) { m_press->moveTo(down ? 1 : 0, onScreen(this, Motion::spring(0.18, 0.6))); };
    connect(this, &QAbstractButton::pressed, this, [follow] { follow(true); });
    connect(this, &QAbstractButton::released, this, [follow] { follow(false); });
}

qreal BigButton::labelWidth(const QString& label) const
{
    const qreal symbol = m_symbol.isEmpty() ? 0 : TextFit::lineHeight(m_font) + bigSymbolGap;
    return symbol + TextFit::width(m_font, label);
}

QSize BigButton::sizeHint() const
{
    const QMargins room = shadowRoom;
    return {int(std::ceil(labelWidth(text()) + 2 * bigPadX)) + room.left() + room.right(),
            int(std::ceil(TextFit::lineHeight(m_font) + 2 * bigPadY)) + room.top() + room.bottom()};
}

void BigButton::fitLabels(const QStringList& labels)
{
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, labelWidth(label));
    setMinimumWidth(int(std::ceil(widest + 2 * bigPadX)) + shadowRoom.left() + shadowRoom.right());
}

void BigButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    updateGeometry();
    update();
}

QRectF BigButton::capsule() const
{
    return QRectF(rect()).marginsRemoved(QMarginsF(shadowRoom));
}

qreal BigButton::pressScale() const
{
    return 1 - 0.04 * m_press->value();
}

bool BigButton::hitButton(const QPoint& pos) const
{
    return ContinuousCorners::capsule(capsule()).contains(pos);
}

void BigButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = capsule();
    const qreal scale = pressScale();
    painter.translate(pill.center());
    painter.scale(scale, scale);
    painter.translate(-pill.center());
    const QColor accent = m_theme.color(m_theme.palette().accent);
    if (isEnabled()) {
        // A soft accent shadow 4 points under the capsule, fading out over 10 points.
        QColor shade = accent;
        for (int ring = 10; ring >= 1; --ring) {
            shade.setAlphaF(0.35 * 0.22 * (1 - qreal(ring) / 11));
            const qreal grow = ring;
            painter.fillPath(ContinuousCorners::capsule(pill.translated(0, 4).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2)),
                             shade);
        }
    }
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    painter.fillPath(ContinuousCorners::capsule(pill), accent);
    const QRectF inner = pill.adjusted(bigPadX, 0, -bigPadX, 0);
    const qreal width = labelWidth(text());
    qreal left = inner.left() + std::max(0.0, (inner.width() - width) / 2);
    if (!m_symbol.isEmpty()) {
        const qreal side = TextFit::lineHeight(m_font) * 0.9;
        painter.drawImage(QRectF(left, pill.center().y() - side / 2 - 1, side, side),
                          Icons::render(m_symbol, QSizeF(side, side), Qt::white, devicePixelRatioF()));
        left += TextFit::lineHeight(m_font) + bigSymbolGap;
    }
    painter.setPen(Qt::white);
    TextFit::draw(painter, QRectF(left, pill.top(), inner.right() - left, pill.height()), text(), m_font);
}

// ---- RoundButton

RoundButton::RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                         PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_icon(icon), m_look(look), m_size(size),
      m_sound(Chime::tap, std::move(player)), m_press(new PressMotion(this))
{
    setHelp(help);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    playOnPress(this, m_sound);
}

void RoundButton::setIcon(const QString& icon)
{
    m_icon = icon;
    update();
}

void RoundButton::setOn(bool on)
{
    m_on = on;
    update();
}

void RoundButton::setHelp(const QString& help)
{
    setToolTip(ToolTip::plain(help));
    setAccessibleName(help);
}

QSize RoundButton::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

bool RoundButton::hitButton(const QPoint& pos) const
{
    const QPointF c = QRectF(rect()).center();
    return std::hypot(pos.x() + 0.5 - c.x(), pos.y() + 0.5 - c.y()) <= m_size / 2;
}

void RoundButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(!isEnabled() ? 0.45 : 1.0);
    const QRectF disc = QRectF(0, 0, m_size, m_size).adjusted(0.5, 0.5, -0.5, -0.5);
    m_press->apply(painter, disc);  // sinks a little while held
    QColor fill = m_press->darkened(m_theme.color(m_look == Look::filled ? palette.accent : palette.card));
    if (m_look == Look::header)
        fill.setAlphaF(0.9);
    painter.setBrush(fill);
    if (m_look == Look::filled) {
        painter.setPen(Qt::NoPen);
    } else {
        QColor ring = m_theme.color(m_look == Look::header && m_on ? palette.accent : palette.border);
        if (m_look == Look::header && m_on)
            ring.setAlphaF(0.5);
        painter.setPen(QPen(ring, 1));
    }
    painter.drawEllipse(disc);
    const QColor tint = m_look == Look::filled ? QColor(Qt::white)
                        : m_look == Look::plain ? m_theme.color(palette.secondary)
                        : m_theme.color(m_on ? palette.accent : palette.text);
    const qreal symbol = m_look == Look::header ? 13 : std::round(m_size * 0.45);
    drawSymbol(painter, m_icon, QRectF(disc.center().x() - symbol / 2, disc.center().y() - symbol / 2, symbol, symbol),
               tint, devicePixelRatioF());
}

// ---- ProblemLine

ProblemLine::ProblemLine(const Theme& theme, const QString& text, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(text), m_font(Fonts::ui(12))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ProblemLine::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

QSize ProblemLine::sizeHint() const
{
    return {int(std::ceil(TextFit::width(m_font, m_text) + 20)), int(TextFit::lineHeight(m_font) + 4)};
}

void ProblemLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red = color(Theme::red);
    const qreal h = height();
    drawSymbol(painter, QStringLiteral("exclamationmark.circle"), QRectF(0, (h - 14) / 2, 14, 14), red,
               devicePixelRatioF());
    painter.setPen(red);
    TextFit::draw(painter, QRectF(20, 0, width() - 20, h), m_text, m_font);
}

// ---- Avatar

Avatar::Avatar(const Theme& theme, const Friends::Person& person, qreal size, bool showsPresence,
               const QString& hereHelp, const QString& awayHelp, QWidget* parent)
    : ThemedWidget(theme, parent), m_person(person), m_size(size), m_showsPresence(showsPresence)
{
    setFixedSize(sizeHint());
    if (const auto where = dot())
        setToolTip(ToolTip::plain(*where == Friends::Person::Presence::Where::here ? hereHelp : awayHelp));
}

std::optional<Friends::Person::Presence::Where> Avatar::dot() const
{
    const auto presence = m_person.presence();
    if (!m_showsPresence || !presence || presence->where == Friends::Person::Presence::Where::gone)
        return std::nullopt;
    return presence->where;
}

std::optional<Color> Avatar::color(const Friends::Person::Presence& presence)
{
    switch (presence.where) {
    case Friends::Person::Presence::Where::here: return Theme::green;
    case Friends::Person::Presence::Where::away: return Color{0xC98F00, 0xF2BE3A};  // amber, made afresh
    case Friends::Person::Presence::Where::gone: return std::nullopt;
    }
    return std::nullopt;
}

QSize Avatar::sizeHint() const
{
    return {int(std::ceil(m_size)), int(std::ceil(m_size))};
}

void Avatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0, 0, m_size, m_size);
    QPainterPath clip;
    clip.addEllipse(disc);
    painter.fillPath(clip, role(&Palette::accentSoft));
    painter.save();
    painter.setClipPath(clip);
    MascotCanvas canvas;
    canvas.character = Mascot::characterFromRaw(m_person.character).value_or(MascotCharacter::razare);
    canvas.state = Portraits::state(MascotState::Mood::calm);
    canvas.costumes = m_person.outfit();
    painter.translate(disc.width() * 0.08, disc.height() * 0.14);
    canvas.paint(painter, disc.size() * 0.84, theme().palette(), theme().shade());
    painter.restore();
    const auto presence = m_person.presence();
    if (const auto fill = m_showsPresence && presence ? color(*presence) : std::nullopt) {
        const qreal d = std::max(8.0, m_size * 0.28);
        const QRectF mark(m_size - d, m_size - d, d, d);
        painter.setPen(QPen(role(&Palette::card), 2));
        painter.setBrush(color(*fill));
        painter.drawEllipse(mark.adjusted(1, 1, -1, -1));
    }
}

// ---- ActionList

namespace {

constexpr qreal listWidth = 250, listMargin = 6, rowGap = 2;
constexpr qreal rowPadX = 10, rowPadY = 8, iconWidth = 18, iconGap = 10, lineGap = 1;

QFont actionTitleFont() { return Fonts::ui(13, QFont::Medium); }
QFont actionDetailFont() { return Fonts::ui(11); }

} // namespace

ActionList::ActionList(const Theme& theme, QList<Item> items, QString sure, PressSound::Player player,
                       std::function<void()> close, QWidget* parent)
    : ThemedWidget(theme, parent), m_menu(std::move(items), std::move(player), std::move(close)),
      m_sure(std::move(sure)), m_arming(1, [this] { update(); }, this)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

qreal ActionList::rowHeight(int row) const
{
    qreal h = 2 * rowPadY + QFontMetricsF(actionTitleFont()).height();
    if (m_menu.showsDetail(row))
        h += lineGap + QFontMetricsF(actionDetailFont()).height();
    return std::ceil(h);
}

QRectF ActionList::rowRect(int row) const
{
    qreal y = listMargin;
    for (int i = 0; i < row; ++i)
        y += rowHeight(i) + rowGap;
    return {listMargin, y, listWidth - 2 * listMargin, rowHeight(row)};
}

int ActionList::rowAt(QPointF at) const
{
    for (int i = 0; i < m_menu.items().size(); ++i)
        if (rowRect(i).contains(at))
            return i;
    return -1;
}

QSize ActionList::sizeHint() const
{
    const qsizetype count = m_menu.items().size();
    const qreal h = count == 0 ? 2 * listMargin : rowRect(int(count) - 1).bottom() + listMargin;
    return {int(listWidth), int(std::ceil(h))};
}

void ActionList::click(int row)
{
    const QPointer<ActionList> self(this);
    const std::optional<int> before = m_menu.armed();
    m_menu.click(row);
    if (!self)
        return;
    if (const std::optional<int> now = m_menu.armed(); now && now != before) {
        m_letGo = before;
        m_arming.moveTo(0, Motion::instant());
        m_arming.moveTo(1, onScreen(this, Motion::easeOut(0.15)));
    }
    // An armed row drops its detail line: the list takes its new height.
    updateGeometry();
    if (auto* window = this->window(); window != this)
        window->adjustSize();
    update();
}

QColor ActionList::armedFill(int row) const
{
    if (!m_menu.items()[row].destructive)
        return role(&Palette::accentSoft);
    QColor red = color(Theme::red);
    red.setAlphaF(0.14);
    return red;
}

void ActionList::follow(int row)
{
    if (row >= 0)
        m_menu.enter(row);
    else if (const auto hovered = m_menu.hovered())
        m_menu.leave(*hovered);
    update();
}

void ActionList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        click(rowAt(event->position()));
}

void ActionList::mouseMoveEvent(QMouseEvent* event)
{
    follow(rowAt(event->position()));
}

void ActionList::leaveEvent(QEvent*)
{
    follow(-1);
}

void ActionList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont title = actionTitleFont(), detail = actionDetailFont();
    const qreal titleHeight = QFontMetricsF(title).height(), detailHeight = QFontMetricsF(detail).height();
    for (int i = 0; i < m_menu.items().size(); ++i) {
        const Item& item = m_menu.items()[i];
        const QRectF row = rowRect(i);
        QColor fill = item.destructive ? color(Theme::red) : QColor();
        switch (m_menu.fill(i)) {
        case ActionMenu::Fill::clear: fill = QColor(); break;
        case ActionMenu::Fill::armedRed:
        case ActionMenu::Fill::armed: fill = armedFill(i); break;
        case ActionMenu::Fill::hoverRed: fill.setAlphaF(0.08); break;
        case ActionMenu::Fill::hover: fill = role(&Palette::track); break;
        }
        const qreal arming = m_arming.value();
        if (fill.isValid() && m_menu.armed() == i)
            fill.setAlphaF(fill.alphaF() * arming);
        if (fill.isValid())
            painter.fillPath(ContinuousCorners::rect(row, 8), fill);
        if (m_letGo == i && m_menu.armed() != i && arming < 1) {
            QColor was = armedFill(i);
            was.setAlphaF(was.alphaF() * (1 - arming));
            painter.fillPath(ContinuousCorners::rect(row, 8), was);
        }
        painter.setOpacity(item.enabled ? 1 : 0.45);
        const QColor ink = item.destructive ? color(Theme::red) : role(&Palette::text);
        const bool detailShows = m_menu.showsDetail(i);
        const qreal textHeight = titleHeight + (detailShows ? lineGap + detailHeight : 0);
        const qreal top = row.top() + (row.height() - textHeight) / 2;
        drawSymbol(painter, m_menu.icon(i), QRectF(row.left() + rowPadX + 2, row.center().y() - 7, 14, 14), ink,
                   devicePixelRatioF());
        const qreal textLeft = row.left() + rowPadX + iconWidth + iconGap;
        const qreal textWidth = row.right() - rowPadX - textLeft;
        painter.setPen(ink);
        TextFit::draw(painter, QRectF(textLeft, top, textWidth, titleHeight), shownTitle(i), title);
        if (detailShows) {
            painter.setPen(role(&Palette::secondary));
            TextFit::draw(painter, QRectF(textLeft, top + titleHeight + lineGap, textWidth, detailHeight), *item.detail,
                          detail);
        }
        painter.setOpacity(1);
    }
}

// ---- MoreButton

MoreButton::MoreButton(const Theme& theme, std::function<QList<Item>()> items, QString sure,
                       PressSound::Player player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_items(std::move(items)), m_sure(std::move(sure)),
      m_sound(Chime::tap, player), m_player(std::move(player))
{
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, this, &MoreButton::toggle);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void MoreButton::toggle()
{
    if (m_popup && m_popup->isVisible()) {
        m_popup->close();  // deletes itself later; it counts as gone now
        m_popup = nullptr;
        return;
    }
    // A list made anew each time: nothing armed, nothing under the pointer.
    auto* list = new ActionList(m_theme, m_items(), m_sure, m_player, [this] {
        if (m_popup)
            m_popup->close();
        m_popup = nullptr;
    });
    m_popup = openPopover(m_theme, this, list);
}

ActionList* MoreButton::list() const
{
    return m_popup && m_popup->isVisible() ? m_popup->findChild<ActionList*>() : nullptr;
}

void MoreButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.color(palette.card);
    fill.setAlphaF(0.9);
    painter.setBrush(fill);
    painter.setPen(QPen(m_theme.color(palette.border), 1));
    painter.drawEllipse(QRectF(0.5, 0.5, 27, 27));
    drawSymbol(painter, QStringLiteral("ellipsis"), QRectF(7, 7, 14, 14), m_theme.color(palette.text), devicePixelRatioF());
}

// ---- Popovers

QFrame* openPopover(const Theme& theme, QWidget* anchor, QWidget* content)
{
    auto* popup = new QFrame(anchor, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = popup->palette();
    palette.setColor(QPalette::Window, theme.color(theme.palette().card));
    popup->setPalette(palette);
    popup->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(popup);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    content->setParent(popup);
    box->addWidget(content);
    popup->adjustSize();
    // Under the button, its middle over the button's middle; the window manager keeps it on screen.
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() + 6));
    popup->move(below.x() - popup->width() / 2, below.y());
    popup->show();
    return popup;
}

// ---- CapsuleField

CapsuleField::CapsuleField(const Theme& theme, const std::optional<QString>& icon, const QString& placeholder,
                           const QFont& font, ThemeColor ring, QMargins padding, QWidget* parent)
    : ThemedWidget(theme, parent), m_edit(new QLineEdit(this)), m_ring(ring)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(8);
    if (icon) {
        auto* symbol = new SymbolIcon(theme, *icon, 14, &Palette::secondary, this);
        row->addWidget(symbol);
    }
    m_edit->setFrame(false);
    m_edit->setFont(font);
    m_edit->setPlaceholderText(placeholder);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    recolor();
    connect(&theme, &Theme::changed, this, &CapsuleField::recolor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CapsuleField::addTrailing(QWidget* widget)
{
    layout()->addWidget(widget);
}

void CapsuleField::setTextFont(const QFont& font)
{
    if (m_edit->font() != font)
        m_edit->setFont(font);
}

void CapsuleField::recolor()
{
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, role(&Palette::text));
    p.setColor(QPalette::PlaceholderText, role(&Palette::tertiary));
    p.setColor(QPalette::Highlight, role(&Palette::accent));
    m_edit->setPalette(p);
    update();
}

bool CapsuleField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && onEscape) {
        onEscape();
        return true;
    }
    return ThemedWidget::eventFilter(watched, event);
}

void CapsuleField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(rect(), ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), role(&Palette::background));
    QColor ring = color(m_ring);
    ring.setAlphaF(ring.alphaF() * m_ringOpacity);
    painter.setPen(QPen(ring, 1));
    painter.drawPath(m_shape.outline());
}

namespace {

// An arrow of the page controls: a symbol in a 26-point circle.
class PageTurn final : public QAbstractButton {
public:
    PageTurn(const Theme& theme, PressSound::Player player, const QString& symbol, bool enabled, QWidget* parent)
        : QAbstractButton(parent), m_theme(theme), m_symbol(symbol), m_sound(Chime::tap, std::move(player)),
          m_press(new PressMotion(this))
    {
        setEnabled(enabled);
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
        playOnPress(this, m_sound);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Palette& palette = m_theme.palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_press->apply(painter, QRectF(0, 0, 26, 26));
        painter.setBrush(m_press->darkened(m_theme.color(palette.background)));
        painter.setPen(QPen(m_theme.color(palette.border), 1));
        painter.drawEllipse(QRectF(0.5, 0.5, 25, 25));
        painter.drawImage(QRectF(7, 7, 12, 12),
                          Icons::render(m_symbol, QSizeF(12, 12),
                                        m_theme.color(isEnabled() ? palette.text : palette.tertiary), devicePixelRatioF()));
    }

private:
    const Theme& m_theme;
    QString m_symbol;
    PressSound m_sound;
    PressMotion* m_press;
};

} // namespace

QWidget* pageControls(const Theme& theme, const PressSound::Player& player, int shown, int count,
                      const std::function<void(int)>& turn, QWidget* parent)
{
    auto* controls = new QWidget(parent);
    controls->setFixedHeight(int(paging::controls));
    auto* box = new QHBoxLayout(controls);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);
    box->addStretch();
    auto* back = new PageTurn(theme, player, QStringLiteral("chevron.left"), shown > 0, controls);
    QObject::connect(back, &QAbstractButton::clicked, controls, [turn] { turn(-1); });
    box->addWidget(back);
    box->addWidget(new TextLine(theme, QString::number(shown + 1) + QStringLiteral(" / ") + QString::number(count),
                                Fonts::ui(11.5, QFont::Medium, Fonts::Design::monospaced), &Palette::secondary, controls));
    auto* forward = new PageTurn(theme, player, QStringLiteral("chevron.right"), shown + 1 < count, controls);
    QObject::connect(forward, &QAbstractButton::clicked, controls, [turn] { turn(1); });
    box->addWidget(forward);
    box->addStretch();
    return controls;
}

void paintScreenCard(QWidget* widget, const Theme& theme)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(widget->rect(), 12), theme.color(theme.palette().card));
    painter.setPen(QPen(theme.color(theme.palette().border), 1));
    painter.drawPath(ContinuousCorners::insideStroke(widget->rect(), 12));
}

void emptyLater(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}
