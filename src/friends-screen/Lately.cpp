#include "friends-screen/Lately.h"

#include "friends-screen/ComposerPreview.h"
#include "friends/FriendsState.h"

#include "friends-screen/PagedList.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/VisitButtons.h"
#include "mascot/EntranceScenery.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotPortrait.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/Icons.h"
#include "ui/ModalPresenter.h"
#include "ui/NoteBubble.h"
#include "ui/RarityColor.h"
#include "ui/Settings.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr qreal arrowSize = 9.5;

// A still figure drawn in a box, moved down a little, as the lately views show every mascot.
void paintFigure(QPainter& painter, const MascotCanvas& canvas, QRectF box, const Theme& theme)
{
    painter.save();
    painter.translate(box.topLeft());
    canvas.paint(painter, box.size(), theme.palette(), theme.shade());
    painter.restore();
}

// Text pieces and symbols one after the other on a line, from the leading edge, cut off at the
// trailing one.
struct Run {
    QString icon;
    QString text;
    QColor color;
    QColor iconColor;
    QFont font;
    qreal iconSize = 0;
};

qreal runWidth(const QList<Run>& runs, qreal spacing)
{
    qreal width = 0;
    for (const Run& run : runs) {
        if (!run.icon.isEmpty())
            width += run.iconSize + (run.text.isEmpty() ? 0 : 3);
        width += QFontMetricsF(run.font).horizontalAdvance(run.text) + spacing;
    }
    return std::max<qreal>(0, width - spacing);
}

// `left` and `right` bound the line; right to left, it starts at `right` and its arrows are
// mirrored, so that they point the way the line reads.
void paintRuns(QPainter& painter, const QList<Run>& runs, qreal y, qreal left, qreal right, qreal spacing, qreal ratio,
               Qt::LayoutDirection direction)
{
    const bool rtl = direction == Qt::RightToLeft;
    qreal room = right - left;
    qreal at = rtl ? right : left;  // the leading edge of what is still to draw
    const auto place = [&](qreal width) {
        const qreal x = rtl ? at - width : at;
        at += rtl ? -width : width;
        room -= width;
        return x;
    };
    for (const Run& run : runs) {
        const QFontMetricsF metrics(run.font);
        if (!run.icon.isEmpty()) {
            QImage icon = Icons::render(run.icon, QSizeF(run.iconSize, run.iconSize), run.iconColor, ratio);
            if (rtl && run.icon.startsWith(QLatin1String("arrow.")))
                icon = icon.transformed(QTransform::fromScale(-1, 1));
            painter.drawImage(QRectF(place(run.iconSize), y - run.iconSize / 2, run.iconSize, run.iconSize), icon);
            place(run.text.isEmpty() ? 0 : 3);
        }
        if (room <= 0)
            return;
        const QString shown = metrics.elidedText(run.text, Qt::ElideRight, room);
        const qreal width = metrics.horizontalAdvance(shown);
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(place(width), y + (metrics.ascent() - metrics.descent()) / 2), shown);
        place(spacing);
    }
}

QList<Run> routeRuns(const Exchange& exchange, const ScreenServices& s, const QFont& font)
{
    QList<Run> runs;
    for (const Exchange::RoutePiece& piece : exchange.route(s.texts, s.theme.palette())) {
        const QColor color = s.theme.color(piece.color);
        if (piece.kind == Exchange::RoutePiece::Kind::arrow)
            runs.append({piece.text, {}, color, color, font, arrowSize});
        else
            runs.append({{}, piece.text, color, color, font, 0});
    }
    return runs;
}

// The route as a line of its own, for the card's header.
class RouteLine final : public ThemedWidget {
public:
    RouteLine(const ScreenServices& s, const Exchange& exchange, QFont font, QWidget* parent)
        : ThemedWidget(s.theme, parent), m_s(s), m_exchange(exchange), m_font(std::move(font))
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        return {int(std::ceil(runWidth(routeRuns(m_exchange, m_s, m_font), 4))),
                int(std::ceil(QFontMetricsF(m_font).height()))};
    }
    QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintRuns(painter, routeRuns(m_exchange, m_s, m_font), height() / 2.0, 0, width(), 4, devicePixelRatioF(),
                  layoutDirection());
    }

private:
    const ScreenServices& m_s;
    Exchange m_exchange;
    QFont m_font;
};

// A 64-point disc tinted in a colour with a still picture on it.
class Medallion final : public ThemedWidget {
public:
    Medallion(const Theme& theme, Color tint, qreal opacity, std::function<void(QPainter&, QRectF)> draw, QWidget* parent)
        : ThemedWidget(theme, parent), m_tint(tint), m_opacity(opacity), m_draw(std::move(draw))
    {
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = theme().color(m_tint);
        tint.setAlphaF(float(m_opacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(QRectF(0, 0, 64, 64));
        m_draw(painter, QRectF(3, 7, 58, 58));  // the 58-point box, 4 points down
    }

private:
    Color m_tint;
    qreal m_opacity;
    std::function<void(QPainter&, QRectF)> m_draw;
};

QLabel* plainLabel(const ScreenServices& s, const QString& text, const QFont& font, ThemeColor color, QWidget* parent)
{
    return new PlainText(s.theme, text, font, color, false, parent);
}

// A symbol and a text side by side.
QWidget* symbolLabel(const ScreenServices& s, const QString& icon, const QString& text, const QFont& font,
                     ThemeColor color, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const qreal side = QFontMetricsF(font).ascent();
    auto* symbol = new QLabel(box);
    QImage image = Icons::render(icon, QSizeF(side, side), color.resolve(s.theme), 2.0);
    image.setDevicePixelRatio(2.0);
    symbol->setPixmap(QPixmap::fromImage(image));
    row->addWidget(symbol);
    row->addWidget(plainLabel(s, text, font, color, box));
    row->addStretch();
    return box;
}

} // namespace

// ---- DirectionBadge

DirectionBadge::DirectionBadge(const Theme& theme, const Exchange& exchange, QWidget* parent)
    : ThemedWidget(theme, parent), m_exchange(exchange)
{
    setFixedSize(sizeHint());
}

QSize DirectionBadge::sizeHint() const
{
    return {int(std::ceil(side + 6)), int(std::ceil(side + 6))};
}

void DirectionBadge::paint(QPainter& painter, QPointF centre, const Exchange::Badge& badge, const Theme& theme,
                           qreal ratio)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = theme.color(badge.color);
    const QColor card = theme.color(theme.palette().card);
    const QRectF disc(centre.x() - side / 2, centre.y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge.filled ? color : card);
    painter.drawEllipse(disc);
    if (!badge.filled) {
        QPen ring(color, 1.5);
        if (badge.dashed)
            ring.setDashPattern({2 / 1.5, 2 / 1.5});
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    const qreal glyph = 7;
    painter.drawImage(QRectF(centre.x() - glyph / 2, centre.y() - glyph / 2, glyph, glyph),
                      Icons::render(badge.glyph, QSizeF(glyph, glyph), badge.filled ? QColor(Qt::white) : color, ratio));
    // Sets the badge off from the portrait under it.
    painter.setPen(QPen(card, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(-1.5 + 0.75, -1.5 + 0.75, 1.5 - 0.75, 1.5 - 0.75));
    painter.restore();
}

void DirectionBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QPointF(width() / 2.0, height() / 2.0), m_exchange.badge(theme().palette()), theme(),
          devicePixelRatioF());
}

// ---- VisitActions

VisitActions::VisitActions(const ScreenServices& services, const friendsrecords::Visit& visit, bool compact, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_replay = new ReplayButton(services, visit, this);
    row->addWidget(m_replay, 0, Qt::AlignVCenter);
    if (visit.repliesFree(services.clock.now())) {
        m_reply = new ReplyPill(services, visit, compact, false, this);
        // Once answered, the visit offers no free answer any more.
        connect(m_reply, &ReplyPill::answered, this, [this] {
            m_reply->hide();
            m_reply->deleteLater();
            m_reply = nullptr;
        });
        row->addWidget(m_reply, 0, Qt::AlignVCenter);
    }
}

// ---- ExchangeCard

ExchangeCard::ExchangeCard(const ScreenServices& services, const Exchange& exchange, QWidget* parent)
    : QWidget(parent), s(services), m_exchange(exchange)
{
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new RouteLine(s, exchange, Fonts::ui(13, QFont::Bold), this), 1);
    header->addSpacing(12);
    const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
    auto* when = plainLabel(s, fmt.dayTime(s.clock.local(exchange.at)), Fonts::ui(11), &Palette::tertiary, this);
    when->setObjectName(QStringLiteral("when"));
    header->addWidget(when);
    column->addLayout(header);

    if (const auto progress = exchange.progress(s.texts, fmt, [this](const QDateTime& at) { return s.clock.local(at); })) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, -4, 0, 0);
        row->setSpacing(6);
        row->addWidget(new DirectionBadge(s.theme, exchange, this));
        const ThemeColor color = exchange.state == Exchange::State::seen ? ThemeColor(exchange.color(s.theme.palette()))
                                                                         : ThemeColor(&Palette::secondary);
        row->addWidget(symbolLabel(s, progress->icon, progress->words, Fonts::ui(11.5, QFont::Medium), color, this), 1);
        column->addLayout(row);
    }
    column->addWidget(exchange.found ? foundOn(*exchange.found) : visit());
}

QWidget* ExchangeCard::visit()
{
    const Exchange& e = m_exchange;
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    MascotCanvas canvas;
    if (e.mine) {
        const MascotCharacter own = s.settings.mascot();
        canvas.character = own;
        canvas.costumes = MascotPortrait(s.inventory, own, MascotState{}, std::nullopt, 0, 58).costumes();
    } else {
        canvas.character = e.character;
        canvas.costumes = e.costumes;
    }
    const Theme& theme = s.theme;
    row->addWidget(new Medallion(theme, e.color(theme.palette()), 0.12,
                                 [canvas, &theme](QPainter& p, QRectF r) { paintFigure(p, canvas, r, theme); }, box),
                   0, Qt::AlignBottom);
    if (e.note) {
        auto* bubble = new NoteBubble(s.theme, s.texts, *e.note, s.texts.language(), false, false, 0, box);
        bubble->setMaximumWidth(190);
        row->addWidget(bubble, 0, Qt::AlignBottom | Qt::AlignLeft);
    } else if (!e.gift) {
        auto* words = plainLabel(s, s.texts.rendered(Phrase("no words, just the move")), Fonts::ui(11.5), &Palette::tertiary, box);
        words->setContentsMargins(0, 0, 0, 10);
        row->addWidget(words, 0, Qt::AlignBottom);
    }
    row->addStretch();
    column->addLayout(row);
    if (e.gift) {
        auto* giftRow = new QHBoxLayout;
        giftRow->setSpacing(10);
        giftRow->addWidget(new GiftPreview(s.theme, *e.gift, e.mine ? e.character : s.settings.mascot(), 40, box));
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        const Collectible item(*e.gift);
        lines->addWidget(plainLabel(s, item.title(s.texts.language(), s.texts.translations(), s.texts.words()),
                                    Fonts::ui(12.5, QFont::DemiBold), rarity::color(item.rarity()), box));
        const QString rarityName = rarity::name(item.rarity(), s.texts);
        lines->addWidget(plainLabel(s,
                                    s.texts.rendered(e.mine ? Phrase::of("a gift from you · ", rarityName)
                                                            : Phrase::of("a gift for you · ", rarityName)),
                                    Fonts::ui(11), &Palette::secondary, box));
        giftRow->addLayout(lines, 1);
        column->addLayout(giftRow);
    } else if (e.move) {
        column->addWidget(symbolLabel(s, QStringLiteral("hand.wave.fill"),
                                      Mascot::title(*e.move, s.texts.language(), s.texts.translations(), s.texts.words()),
                                      Fonts::ui(12, QFont::Medium), &Palette::secondary, box));
    }
    return box;
}

QWidget* ExchangeCard::foundOn(const Collectible& item)
{
    const Exchange& e = m_exchange;
    const Color tint = rarity::color(item.rarity());
    const Theme& theme = s.theme;
    std::function<void(QPainter&, QRectF)> draw;
    MascotCanvas canvas;
    canvas.character = e.character;
    canvas.costumes = e.costumes;
    const Collectible::Payload& payload = item.payload();
    if (const auto* move = std::get_if<MascotAct>(&payload)) {
        canvas.act = *move;
    } else if (const auto* costume = std::get_if<Costume>(&payload)) {
        if (costume->slot() == Costume::Slot::lamp) {
            const Costume lamp = *costume;
            draw = [lamp, tint, &theme](QPainter& p, QRectF r) {
                const qreal side = 26;
                const QRectF at(r.center().x() - side / 2, r.center().y() - 4 - side / 2, side, side);
                p.drawImage(at, Icons::render(lamp.symbol(), QSizeF(side, side), theme.color(tint), 2.0));
            };
        } else {
            canvas.costumes.removeIf([slot = costume->slot()](const Costume& worn) { return worn.slot() == slot; });
            canvas.costumes.append(*costume);
        }
    } else if (const auto* character = std::get_if<MascotCharacter>(&payload)) {
        canvas.character = *character;
        canvas.costumes.clear();
        canvas.state.mood = MascotState::Mood::celebrating;
    } else if (const auto* entrance = std::get_if<Entrance>(&payload)) {
        EntrancePortrait portrait{*entrance, e.character, e.costumes};
        draw = [portrait, &theme](QPainter& p, QRectF r) {
            p.save();
            p.translate(r.topLeft());
            portrait.paint(p, r.size(), theme.palette(), theme.shade());
            p.restore();
        };
    }
    if (!draw)
        draw = [canvas, &theme](QPainter& p, QRectF r) { paintFigure(p, canvas, r, theme); };

    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new Medallion(theme, tint, 0.14, draw, box), 0, Qt::AlignBottom);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    lines->setContentsMargins(0, 0, 0, 6);
    if (const auto* note = std::get_if<Note>(&payload)) {
        auto* bubble = new NoteBubble(s.theme, s.texts, *note, s.texts.language(), false, false, 0, box);
        bubble->setMaximumWidth(180);
        lines->addWidget(bubble, 0, Qt::AlignLeft);
    } else {
        lines->addWidget(plainLabel(s, item.title(s.texts.language(), s.texts.translations(), s.texts.words()),
                                    Fonts::ui(13, QFont::Bold), tint, box));
    }
    lines->addWidget(plainLabel(s, s.texts.rendered(Phrase::of("off the wheel · ", rarity::name(item.rarity(), s.texts))),
                                Fonts::ui(11), &Palette::secondary, box));
    row->addLayout(lines, 1);
    row->setAlignment(lines, Qt::AlignBottom);
    return box;
}

QStringList ExchangeCard::texts() const
{
    QStringList out;
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->text().isEmpty())
            out.append(label->text());
    for (const QWidget* child : findChildren<QWidget*>())  // the bubble has no meta-object of its own
        if (const auto* bubble = dynamic_cast<const NoteBubble*>(child))
            out.append(bubble->text());
    return out;
}

// ---- ExchangeRow

ExchangeRow::ExchangeRow(const ScreenServices& services, BubbleGate& bubbles, const Exchange& exchange,
                         Qt::Edge cardEdge, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_bubbles(bubbles), m_exchange(exchange),
      m_cardEdge(cardEdge)
{
    setFixedHeight(height);
    setAttribute(Qt::WA_Hover);
    if (exchange.visit) {
        m_actions = new VisitActions(s, *exchange.visit, true, this);
        m_actions->installEventFilter(this);
        m_actions->hide();
    }
}

ExchangeRow::~ExchangeRow()
{
    delete m_card;  // it lives in the window, beside the row
}

QSize ExchangeRow::sizeHint() const
{
    return {234, height};
}

QString ExchangeRow::age() const
{
    return s.texts.rendered(exchange::shortAge(m_exchange.at, s.clock.now()));
}

bool ExchangeRow::showsCard() const
{
    return m_card && m_card->isVisible();
}

QWidget* ExchangeRow::card() const
{
    return m_card;
}

void ExchangeRow::enter()
{
    if (m_hovering)
        return;
    keepHover();
    if (m_bubbles.pass(s.clock.monotonicMs()))
        s.sound(Chime::bubble);
}

void ExchangeRow::keepHover()
{
    m_hovering = true;
    setShowsCard(true);
    if (m_actions) {
        placeActions();
        m_actions->show();
    }
    update();
}

void ExchangeRow::leave()
{
    m_hovering = false;
    setShowsCard(false);
    if (m_actions)
        m_actions->hide();
    update();
}

void ExchangeRow::setShowsCard(bool shows)
{
    if (!shows) {
        if (m_card)
            m_card->hide();
        return;
    }
    QWidget* host = window();
    if (!m_card) {
        m_card = new HoverCard(s.theme, new ExchangeCard(s, m_exchange), host);
        m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_card->adjustSize();
    }
    // Beside the row on its card edge, kept inside the window.
    const QRect row(mapTo(host, QPoint(0, 0)), size());
    const QSize size = m_card->sizeHint();
    QPoint at;
    switch (m_cardEdge) {
    case Qt::LeftEdge:
        at = QPoint(row.left() - size.width() - 8, row.center().y() - size.height() / 2);
        break;
    case Qt::RightEdge:
        at = QPoint(row.right() + 8, row.center().y() - size.height() / 2);
        break;
    case Qt::TopEdge:
        at = QPoint(row.center().x() - size.width() / 2, row.top() - size.height() - 8);
        break;
    case Qt::BottomEdge:
        at = QPoint(row.center().x() - size.width() / 2, row.bottom() + 8);
        break;
    }
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - size.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, host->height() - size.height())));
    m_card->setGeometry(QRect(at, size));
    m_card->raise();
    m_card->show();
}

void ExchangeRow::placeActions()
{
    if (!m_actions)
        return;
    const QSize size = m_actions->sizeHint();
    m_actions->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(width() - 6 - size.width(), (height - size.height()) / 2,
                                                    size.width(), size.height())));
}

void ExchangeRow::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    placeActions();
}

void ExchangeRow::enterEvent(QEnterEvent* event)
{
    ThemedWidget::enterEvent(event);
    enter();
}

void ExchangeRow::leaveEvent(QEvent* event)
{
    ThemedWidget::leaveEvent(event);
    leave();
}

void ExchangeRow::hideEvent(QHideEvent* event)
{
    ThemedWidget::hideEvent(event);
    if (m_hovering)
        leave();
}

bool ExchangeRow::eventFilter(QObject* watched, QEvent* event)
{
    // Over the buttons the card would cover them: it steps aside, and comes back off them.
    if (watched == m_actions) {
        if (event->type() == QEvent::Enter)
            setShowsCard(false);
        else if (event->type() == QEvent::Leave)
            setShowsCard(m_hovering);
    }
    return ThemedWidget::eventFilter(watched, event);
}

void ExchangeRow::paintEvent(QPaintEvent*)
{
    const Palette& palette = theme().palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_hovering)
        painter.fillPath(ContinuousCorners::rect(bounds, 9), role(&Palette::background));
    const qreal ratio = devicePixelRatioF();
    // Laid out from the leading edge; right to left, every place is mirrored.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto mirrored = [&](const QRectF& box) {
        return rtl ? QRectF(bounds.width() - box.right(), box.top(), box.width(), box.height()) : box;
    };

    // The portrait, its badge on the rim at the bottom trailing corner.
    const QRectF leadingAvatar(6, (bounds.height() - 30) / 2, 30, 30);
    const QRectF avatar = mirrored(leadingAvatar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::background));
    painter.drawEllipse(avatar);
    MascotCanvas canvas;
    canvas.character = m_exchange.character;
    canvas.costumes = m_exchange.costumes;
    paintFigure(painter, canvas, QRectF(avatar.right() - 24, avatar.bottom() - 24 + 2, 24, 24), theme());
    const QRectF badge = mirrored(QRectF(leadingAvatar.right() + 3 - DirectionBadge::side, avatar.bottom() + 2 - DirectionBadge::side,
                                         DirectionBadge::side, DirectionBadge::side));
    DirectionBadge::paint(painter, badge.center(), m_exchange.badge(palette), theme(), ratio);

    // The trailing age, unless the buttons stand there.
    qreal trailing = bounds.width() - 6;  // from the leading edge
    if (!(m_hovering && m_actions)) {
        const QFont font = Fonts::ui(10.5);
        const QString text = age();
        const qreal w = QFontMetricsF(font).horizontalAdvance(text);
        painter.setFont(font);
        painter.setPen(role(&Palette::tertiary));
        painter.drawText(mirrored(QRectF(trailing - w, 0, w, bounds.height())), Qt::AlignVCenter | Qt::AlignHCenter, text);
        trailing -= w + 4;
    } else {
        const QRect actions = m_actions->geometry();
        trailing = (rtl ? bounds.width() - actions.right() - 1 : actions.left()) - 4;
    }

    // The two lines: who to whom, then what went across.
    const QRectF line = mirrored(QRectF(leadingAvatar.right() + 9, 0, trailing - leadingAvatar.right() - 9, 1));
    const qreal left = line.left(), right = line.right();
    const QFont routeFont = Fonts::ui(12, QFont::DemiBold);
    const QFont whatFont = Fonts::ui(11);
    const qreal routeHeight = QFontMetricsF(routeFont).height();
    const qreal whatHeight = QFontMetricsF(whatFont).height();
    const qreal top = (bounds.height() - routeHeight - 1 - whatHeight) / 2;
    paintRuns(painter, routeRuns(m_exchange, s, routeFont), top + routeHeight / 2, left, right, 4, ratio, layoutDirection());
    QList<Run> what;
    for (const Exchange::WhatPiece& piece : m_exchange.what(s.texts, palette)) {
        QFont font = whatFont;
        if (piece.semibold)
            font.setWeight(QFont::DemiBold);
        what.append({piece.icon, piece.text, theme().color(piece.color), theme().color(piece.iconColor), font, 9.5});
    }
    paintRuns(painter, what, top + routeHeight + 1 + whatHeight / 2, left, right, 4, ratio, layoutDirection());
}

// ---- LatelyCard

LatelyCard::LatelyCard(const ScreenServices& services, QWidget* parent) : ThemedWidget(services.theme, parent), s(services)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("Lately")), Fonts::ui(15, QFont::Bold), &Palette::text, this));
    header->addStretch(1);
    auto* legend = new QWidget(this);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->setSpacing(8);
    const QFont legendFont = Fonts::ui(10.5, QFont::DemiBold);
    legendRow->addWidget(symbolLabel(s, QStringLiteral("arrow.down.left"), s.texts.rendered(Phrase("in")), legendFont,
                                     &Palette::accent, legend));
    legendRow->addWidget(symbolLabel(s, QStringLiteral("arrow.up.right"), s.texts.rendered(Phrase("out")), legendFont,
                                     &Palette::highlight, legend));
    legend->setMinimumWidth(legend->sizeHint().width());  // never shortened
    legend->setToolTip(ToolTip::plain(
        s.texts.rendered(Phrase("filled: seen · ring: arrived, not seen yet · dashed: still on its way"))));
    header->addWidget(legend);
    column->addLayout(header);
    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(2);
    column->addWidget(m_body, 1);

    for (auto signal : {&FriendsState::guestbookChanged, &FriendsState::waitingChanged, &FriendsState::sentLogChanged,
                        &FriendsState::friendsChanged})
        connect(&s.friends, signal, this, [this] { rebuild(); });
    rebuild();
}

bool LatelyCard::showsEmpty() const
{
    return m_empty != nullptr;
}

void LatelyCard::turn(int by)
{
    m_page = paging::shown(m_page + by, pageCount());
    rebuild(true);
}

void LatelyCard::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    layout()->activate();
    if (m_body->height() != m_laidOutFor)
        rebuild(true);
}

void LatelyCard::rebuild(bool always)
{
    // A refresh that changes nothing shown (a friend's presence, say) leaves the rows, and the
    // card of the hovered one, where they are.
    const QList<Exchange> all = Exchange::lately(s.friends, shown, s.texts);
    QStringList states;
    for (const Exchange& e : all)
        states.append(QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(e.id, e.name, QString::number(int(e.state)),
                               e.stateAt ? e.stateAt->toString(Qt::ISODateWithMs) : QString(),
                               QString::number(int(e.character)) + u'/' + QString::number(e.costumes.size())));
    if (!always && states == m_shownStates && (m_empty || !m_rows.isEmpty()))
        return;
    m_shownStates = states;
    std::optional<QString> hovered;
    for (const ExchangeRow* row : std::as_const(m_rows))
        if (row->isHovering())
            hovered = row->exchange().id;
    emptyLater(m_bodyLayout);
    m_rows.clear();
    m_empty = nullptr;
    m_laidOutFor = m_body->height();
    m_all = all;
    if (m_all.isEmpty()) {
        m_pages.clear();
        m_page = 0;
        m_empty = new QWidget(m_body);
        auto* stack = new QVBoxLayout(m_empty);
        stack->setSpacing(8);
        stack->addStretch(1);
        auto* symbol = new QLabel(m_empty);
        QImage image = Icons::render(QStringLiteral("arrow.left.arrow.right"), QSizeF(22, 22),
                                     s.theme.color(s.theme.palette().tertiary), 2.0);
        image.setDevicePixelRatio(2.0);
        symbol->setPixmap(QPixmap::fromImage(image));
        stack->addWidget(symbol, 0, Qt::AlignHCenter);
        auto* text = new PlainText(s.theme, s.texts.rendered(Phrase("Nothing's come or gone yet. Send the first hello.")),
                                   Fonts::ui(12.5), &Palette::secondary, true, m_empty);
        text->setAlignment(Qt::AlignHCenter);
        stack->addWidget(text);
        stack->addStretch(1);
        m_bodyLayout->addWidget(m_empty, 1);
        return;
    }
    m_pages = paging::pages<Exchange>(m_all, [](const Exchange&) { return double(ExchangeRow::height); }, 2,
                                      std::max(m_laidOutFor, ExchangeRow::height));
    m_page = paging::shown(m_page, int(m_pages.size()));
    for (const Exchange& exchange : m_pages[m_page]) {
        auto* row = new ExchangeRow(s, m_bubbles, exchange, Qt::LeftEdge, m_body);
        row->setObjectName(exchange.id);
        m_rows.append(row);
        m_bodyLayout->addWidget(row);
    }
    m_bodyLayout->addStretch(1);
    if (m_pages.size() > 1)
        m_bodyLayout->addWidget(pageControls(s.theme, s.sound, m_page, int(m_pages.size()), [this](int by) { turn(by); }, m_body));
    // The entry under the pointer keeps its card through the rebuild.
    if (hovered) {
        layout()->activate();
        for (ExchangeRow* row : std::as_const(m_rows))
            if (row->exchange().id == *hovered && row->rect().contains(row->mapFromGlobal(QCursor::pos())))
                row->keepHover();
    }
}

void LatelyCard::paintEvent(QPaintEvent*)
{
    paintScreenCard(this, theme());
}
