#include "friends-screen/FriendList.h"

#include "friends-screen/OwnCardModel.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/PagedList.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/QuickHi.h"
#include "games/DuelViews.h"
#include "games/Duels.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "ui/CapsLabel.h"
#include "ui/CoinAmount.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/MotionViews.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double rowSpacing = 6;

Avatar* avatarOf(const ScreenServices& s, const Friends::Person& person, qreal size, bool presence, QWidget* parent)
{
    return new Avatar(s.theme, person, size, presence, s.texts.rendered(Phrase("at their computer now")),
                      s.texts.rendered(Phrase("stepped away")), parent);
}

} // namespace

// ---- FriendRow

FriendRow::FriendRow(const ScreenServices& services, const Friends::Person& person, bool picked,
                     std::optional<QString> pointsRoom, QWidget* parent)
    : QAbstractButton(parent), s(services), m_person(person), m_picked(picked), m_sound(Chime::tap, services.sound)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(person.nickname);
    playOnPress(this, m_sound);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    row->addWidget(avatarOf(s, person, 36, true, this));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    m_name = new TextLine(s.theme, owncard::isolated(person.nickname), Fonts::ui(13.5, QFont::DemiBold), &Palette::text,
                          this);
    nameLine->addWidget(m_name, 1);
    if (person.coins) {
        auto* points = new CoinAmount(s.theme, Fmt(s.defaults, s.texts.translations(), s.texts.words()).integer(*person.coins),
                                      11, QFont::DemiBold, pointsRoom, this);
        points->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("their points"))));
        nameLine->addSpacing(6);
        nameLine->addWidget(points);
        m_points = points;
    }
    lines->addLayout(nameLine);
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    if (const std::optional<Duels::Duel> duel = s.duels ? s.duels->duelWith(person.id) : std::nullopt;
        duel && duel->yourMove()) {
        m_badge = new DuelWaiting(s.theme, s.texts, *duel, this);
        status->addWidget(m_badge);
    }
    m_subtitle = new TextLine(s.theme, QString(), Fonts::ui(11.5), &Palette::secondary, this);
    m_subtitle->setText(subtitleText());
    status->addWidget(m_subtitle, 1);
    status->addStretch();  // the badge alone keeps to the leading edge
    auto* statusBox = new QWidget(this);
    statusBox->setFixedHeight(18);
    statusBox->setLayout(status);
    status->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(statusBox);
    row->addLayout(lines, 1);
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Over the row, not in its layout: it covers the points, which keep their place.
    m_quickHi = new QuickHiButton(s, person, this);
    m_quickHi->hide();
}

QString FriendRow::subtitleText() const
{
    Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
    return friendlist::subtitle(
        m_person, s.clock.now(), s.lastSeen, [&](const QDateTime& at) { return fmt.time(s.clock.local(at)); },
        [&](const Phrase& phrase) { return s.texts.rendered(phrase); });
}

QSize FriendRow::sizeHint() const
{
    return {234, 50};
}

void FriendRow::fit()
{
    // Narrow, the points give way before the nickname is cut; the badge alone before the subtitle.
    const qreal lines = width() - 8 - 8 - 36 - 10;  // beside the portrait, inside the padding
    if (m_points)
        m_points->setVisible(TextFit::width(m_name->textFont(), m_name->text()) + 4 + 6
                                 + m_points->sizeHint().width() <= lines);
    if (m_badge)
        m_subtitle->setVisible(m_badge->sizeHint().width() + 6 + TextFit::width(m_subtitle->textFont(), m_subtitle->text()) <= lines);
    // Under the pointer the points turn invisible but keep their place.
    if (m_points) {
        QGraphicsOpacityEffect* fade = m_hovering ? new QGraphicsOpacityEffect(m_points) : nullptr;
        if (fade)
            fade->setOpacity(0);
        m_points->setGraphicsEffect(fade);
    }
}

void FriendRow::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    m_quickHi->move(width() - 8 - m_quickHi->width(), (height() - m_quickHi->height()) / 2);
    fit();
}

void FriendRow::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    m_quickHi->show();
    fit();
    update();
}

void FriendRow::leaveEvent(QEvent*)
{
    m_hovering = false;
    m_quickHi->hide();
    fit();
    update();
}

void FriendRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = ContinuousCorners::rect(rect(), 10);
    if (m_picked) {
        painter.fillPath(shape, s.theme.color(s.theme.palette().accentSoft));
        QColor ring = s.theme.color(s.theme.palette().accent);
        ring.setAlphaF(0.35);
        painter.setPen(QPen(ring, 1));
        painter.drawPath(ContinuousCorners::insideStroke(rect(), 10));
    } else if (m_hovering) {
        painter.fillPath(shape, s.theme.color(s.theme.palette().background));
    }
}

// ---- QuickHiButton

QuickHiButton::QuickHiButton(const ScreenServices& s, const Friends::Person& person, QWidget* parent)
    : QAbstractButton(parent),
      m_theme(s.theme),
      m_model(new QuickHi({s.friends, s.inventory, s.texts, s.defaults, s.clock, s.sound, s.acts, s.modals}, person, this)),
      m_sound(Chime::tap, s.sound), m_press(new PressMotion(this))
{
    setFixedSize(26, 26);
    setCursor(Qt::PointingHandCursor);
    setToolTip(ToolTip::plain(m_model->helpText()));
    setAccessibleName(m_model->helpText());
    playOnPress(this, m_sound);
    connect(this, &QAbstractButton::clicked, m_model, &QuickHi::send);
    connect(m_model, &QuickHi::sendingChanged, this, [this](bool sending) { setEnabled(!sending); });
}

void QuickHiButton::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(!isEnabled() ? 0.45 : 1.0);
    m_press->apply(painter, QRectF(0, 0, 26, 26));  // sinks a little while held
    QColor ring = m_theme.color(palette.accent);
    ring.setAlphaF(0.35);
    painter.setBrush(m_press->darkened(m_theme.color(palette.card)));
    painter.setPen(QPen(ring, 1));
    painter.drawEllipse(QRectF(0.5, 0.5, 25, 25));
    painter.drawImage(QRectF(7, 7, 12, 12), Icons::render(QStringLiteral("hand.wave.fill"), QSizeF(12, 12),
                                                          m_theme.color(palette.accent), devicePixelRatioF()));
}

// ---- RequestRow

RequestRow::RequestRow(const ScreenServices& s, OwnCardModel& card, const Friends::Person& person, QWidget* parent)
    : ThemedWidget(s.theme, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    row->addWidget(avatarOf(s, person, 36, false, this));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(new TextLine(s.theme, owncard::isolated(person.nickname), Fonts::ui(13.5, QFont::DemiBold),
                                  &Palette::text, this));
    lines->addWidget(new TextLine(s.theme, s.texts.rendered(Phrase("added you")), Fonts::ui(11.5, QFont::Medium),
                                  &Palette::accent, this));
    row->addLayout(lines, 1);
    row->addSpacing(4);
    m_yes = new RoundButton(s.theme, QStringLiteral("checkmark"), RoundButton::Look::filled, 30,
                            s.texts.rendered(Phrase("say yes")), s.sound, this);
    m_no = new RoundButton(s.theme, QStringLiteral("xmark"), RoundButton::Look::plain, 30,
                           s.texts.rendered(Phrase("turn it down")), s.sound, this);
    row->addWidget(m_yes);
    row->addWidget(m_no);
    const bool answering = card.answering(person.id);
    m_yes->setEnabled(!answering);
    m_no->setEnabled(!answering);
    connect(m_yes, &QAbstractButton::clicked, &card, [&card, person] { card.sayYes(person); });
    connect(m_no, &QAbstractButton::clicked, &card, [&card, person] { card.turnDown(person); });
}

void RequestRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = role(&Palette::accentSoft);
    fill.setAlphaF(fill.alphaF() * 0.7);
    painter.fillPath(ContinuousCorners::rect(rect(), 10), fill);
}

// ---- PendingRow

PendingRow::PendingRow(const ScreenServices& s, OwnCardModel& card, const Friends::Person& person, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(10);
    auto* avatar = avatarOf(s, person, 30, false, this);
    auto* faint = new QGraphicsOpacityEffect(avatar);
    faint->setOpacity(0.7);
    avatar->setGraphicsEffect(faint);
    row->addWidget(avatar);
    row->addWidget(new TextLine(s.theme, owncard::isolated(person.nickname), Fonts::ui(12.5, QFont::Medium),
                                &Palette::secondary, this),
                   1);
    row->addSpacing(4);
    m_back = new RoundButton(s.theme, QStringLiteral("xmark"), RoundButton::Look::plain, 24,
                             s.texts.rendered(Phrase("take it back")), s.sound, this);
    m_back->setEnabled(!card.answering(person.id));
    row->addWidget(m_back);
    connect(m_back, &QAbstractButton::clicked, &card, [&card, person] { card.takeBack(person); });
}

// ---- FriendList

FriendList::FriendList(const ScreenServices& services, OwnCardModel& card, std::optional<QString> picked,
                       std::function<void(const QString&)> pick, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_card(card), m_picked(std::move(picked)),
      m_pick(std::move(pick))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_header = new QWidget(this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    header->addWidget(new CapsLabel(s.theme, s.texts.rendered(Phrase("Friends")), s.texts.language(), m_header));
    struct Count final : ThemedWidget {
        TextLine* line;
        Count(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent)
        {
            auto* box = new QHBoxLayout(this);
            box->setContentsMargins(7, 2, 7, 2);
            line = new TextLine(theme, QStringLiteral("0"), Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced),
                                &Palette::accent, this);
            box->addWidget(line);
        }
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(ContinuousCorners::capsule(rect()), role(&Palette::accentSoft));
        }
    };
    auto* count = new Count(s.theme, m_header);
    m_count = count->line;
    header->addWidget(count);
    header->addStretch();
    m_offline = new SymbolIcon(s.theme, QStringLiteral("wifi.slash"), 12, &Palette::secondary, m_header);
    m_offline->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("offline: it'll catch up when it can"))));
    header->addWidget(m_offline);
    column->addWidget(m_header);
    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(int(rowSpacing));
    column->addWidget(m_body, 1);

    for (auto signal : {&Friends::friendsChanged, &Friends::incomingChanged, &Friends::outgoingChanged,
                        &Friends::statusChanged})
        connect(&s.friends, signal, this, &FriendList::rebuild);
    connect(&card, &OwnCardModel::changed, this, &FriendList::rebuild);
    if (s.duels)
        connect(s.duels, &Duels::changed, this, &FriendList::rebuild);
    everyMinute();
    rebuild();
}

void FriendList::everyMinute()
{
    // "quiet till" turns into presence, and "last active" ages, within a minute.
    if (!s.later)
        return;
    QPointer<FriendList> self(this);
    s.later(std::chrono::minutes(1), [self] {
        if (!self)
            return;
        self->rebuild();
        self->everyMinute();
    });
}

bool FriendList::showsOffline() const
{
    return s.friends.status().kind == Friends::Status::Kind::offline;
}

void FriendList::setPicked(std::optional<QString> picked)
{
    m_picked = std::move(picked);
    rebuild();
}

void FriendList::turn(int by)
{
    m_page = paging::shown(m_page, int(m_pages.size())) + by;
    rebuild();
}

void FriendList::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    if (m_body->height() != m_laidOutFor)
        rebuild();
}

QWidget* FriendList::rowFor(const friendlist::Entry& entry, const std::optional<QString>& room)
{
    using Kind = friendlist::Entry::Kind;
    switch (entry.kind) {
    case Kind::asking: return new RequestRow(s, m_card, *entry.person, m_body);
    case Kind::asked: return new PendingRow(s, m_card, *entry.person, m_body);
    case Kind::buddy: {
        const QString id = entry.person->id;
        auto* row = new FriendRow(s, *entry.person, m_picked == id, room, m_body);
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            if (m_pick)
                m_pick(id);
        });
        return row;
    }
    case Kind::waitingLabel: break;
    }
    auto* label = new QWidget(m_body);
    auto* box = new QVBoxLayout(label);
    box->setContentsMargins(0, 4, 0, 0);
    box->addWidget(new CapsLabel(s.theme, s.texts.rendered(Phrase("Waiting for a yes")), s.texts.language(), label));
    return label;
}

void FriendList::rebuild()
{
    m_count->setText(QString::number(s.friends.friends().size()));
    m_offline->setVisible(showsOffline());
    emptyLater(m_bodyLayout);
    m_rows.clear();
    const QList<friendlist::Entry> entries = friendlist::entries(s.friends);
    if (entries.isEmpty()) {
        m_pages.clear();
        auto* empty = new PlainText(s.theme, s.texts.rendered(Phrase("No one yet. Send someone your code above.")),
                                    Fonts::ui(12.5), &Palette::secondary, true, m_body);
        empty->setContentsMargins(0, 6, 0, 6);
        m_bodyLayout->addWidget(empty);
        m_bodyLayout->addStretch(1);
        layout()->activate();
        return;
    }
    m_laidOutFor = m_body->height();
    m_pages = paging::pages<friendlist::Entry>(entries, [](const friendlist::Entry& e) { return e.height(); },
                                               rowSpacing, m_laidOutFor);
    const int shown = paging::shown(m_page, int(m_pages.size()));
    const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
    const auto room = friendlist::pointsRoom(s.friends.friends(), [&](qint64 n) { return fmt.integer(n); });
    for (const friendlist::Entry& entry : m_pages[shown]) {
        QWidget* row = rowFor(entry, room);
        row->setObjectName(entry.id());
        m_rows.append(row);
        m_bodyLayout->addWidget(row);
    }
    m_bodyLayout->addStretch(1);
    if (m_pages.size() < 2) {
        layout()->activate();
        return;
    }
    QWidget* controls = pageControls(s.theme, s.sound, shown, int(m_pages.size()), [this](int by) { turn(by); }, m_body);
    m_bodyLayout->addWidget(controls);
    layout()->activate();
}
