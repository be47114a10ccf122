#include "friends-screen/FriendList.h"

#include "friends-screen/OwnCardModel.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/PagedList.h"
#include "friends-screen/PersonAvatar.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/QuickHi.h"
#include "friends/FriendsState.h"
#include "games/DuelViews.h"
#include "games/Duels.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "text/Fmt.h"
#include "ui/CapsLabel.h"
#include "ui/CoinAmount.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/RoundButton.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double rowSpacing = 6;

Avatar* avatarOf(const ScreenServices& s, const friendsrecords::Person& person, qreal size, bool presence, QWidget* parent)
{
    return PersonAvatar::make(s.theme, person, size, presence, s.texts.rendered(Phrase("at their computer now")),
                              s.texts.rendered(Phrase("stepped away")), parent);
}

} // namespace

// ---- FriendRow

FriendRow::FriendRow(const ScreenServices& services, const friendsrecords::Person& person, bool picked,
                     std::optional<QString> pointsRoom, QWidget* parent)
    : QAbstractButton(parent), s(services), m_person(person), m_room(std::move(pointsRoom)), m_picked(picked),
      m_sound(Chime::tap, services.sound)
{
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_sound);
    fill();
    // Over the row, not in its layout: it covers the points, which keep their place.
    m_quickHiModel = new QuickHi(
        {s.friends, s.sending, s.visits, s.link, s.inventory, s.texts, s.defaults, s.clock, s.sound, s.acts, s.modals},
        person);
    const RoundButton::Paint accent{.fill = &Palette::card,
                                    .ring = &Palette::accent,
                                    .ringOpacity = 0.35,
                                    .symbol = &Palette::accent,
                                    .symbolSide = 12,
                                    .disabledSymbol = std::nullopt};
    m_quickHi = new RoundButton(s.theme, QStringLiteral("hand.wave.fill"), accent, 26, m_quickHiModel->helpText(),
                                s.sound, this);
    m_quickHiModel->setParent(m_quickHi);
    connect(m_quickHi, &QAbstractButton::clicked, m_quickHiModel, &QuickHi::send);
    connect(m_quickHiModel, &QuickHi::sendingChanged, m_quickHi, [button = m_quickHi](bool sending) {
        button->setEnabled(!sending);
    });
    m_quickHi->hide();
}

std::optional<Duels::Duel> FriendRow::waitingDuel() const
{
    std::optional<Duels::Duel> duel = s.duels ? s.duels->duelWith(m_person.id) : std::nullopt;
    return duel && duel->yourMove() ? duel : std::nullopt;
}

void FriendRow::fill()
{
    // What the row shows lies on one child, made anew when the friend's record changes; the row
    // itself stays, with the pointer over it and the focus in it.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_points = nullptr;
    m_badge = nullptr;
    m_duel = waitingDuel();
    setAccessibleName(m_person.nickname);
    m_content = new QWidget(this);
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    row->addWidget(avatarOf(s, m_person, 36, true, m_content));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    m_name = new TextLine(s.theme, owncard::isolated(m_person.nickname), Fonts::ui(13.5, QFont::DemiBold),
                          &Palette::text, m_content);
    nameLine->addWidget(m_name, 1);
    if (m_person.coins) {
        auto* points = new CoinAmount(s.theme,
                                      Fmt(s.defaults, s.texts.translations(), s.texts.words()).integer(*m_person.coins),
                                      11, QFont::DemiBold, m_room, m_content);
        points->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("their points"))));
        nameLine->addSpacing(6);
        nameLine->addWidget(points);
        m_points = points;
    }
    lines->addLayout(nameLine);
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    if (m_duel) {
        m_badge = new DuelWaiting(s.theme, s.texts, *m_duel, m_content);
        status->addWidget(m_badge);
    }
    m_subtitle = new TextLine(s.theme, QString(), Fonts::ui(11.5), &Palette::secondary, m_content);
    m_subtitle->setText(subtitleText());
    status->addWidget(m_subtitle, 1);
    status->addStretch();  // the badge alone keeps to the leading edge
    auto* statusBox = new QWidget(m_content);
    statusBox->setFixedHeight(18);
    statusBox->setLayout(status);
    status->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(statusBox);
    row->addLayout(lines, 1);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : m_content->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->setGeometry(rect());
    m_content->show();
    m_content->lower();
    fit();
}

void FriendRow::set(const friendsrecords::Person& person, bool picked, std::optional<QString> pointsRoom)
{
    if (picked != m_picked) {
        m_picked = picked;
        update();
    }
    if (person != m_person)
        m_quickHiModel->setPerson(person);
    if (person == m_person && pointsRoom == m_room && waitingDuel() == m_duel) {
        // Only the time has moved on: the second line follows it.
        m_subtitle->setText(subtitleText());
        fit();
        return;
    }
    m_person = person;
    m_room = std::move(pointsRoom);
    fill();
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
    m_content->setGeometry(rect());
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

// ---- RequestRow

RequestRow::RequestRow(const ScreenServices& s, OwnCardModel& card, const friendsrecords::Person& person, QWidget* parent)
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

PendingRow::PendingRow(const ScreenServices& s, OwnCardModel& card, const friendsrecords::Person& person, QWidget* parent)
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

    for (auto signal : {&FriendsState::friendsChanged, &FriendsState::incomingChanged, &FriendsState::outgoingChanged,
                        &FriendsState::statusChanged})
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
    s.later(std::chrono::minutes(1), platform::bound<>(this, [this] {
        rebuild();
        everyMinute();
    }));
}

bool FriendList::showsOffline() const
{
    return s.friends.status().kind == friendsrecords::Status::Kind::offline;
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
    const QList<friendlist::Entry> entries = friendlist::entries(s.friends);
    QList<Shown> next;
    bool empty = entries.isEmpty();
    int shown = 0;
    if (empty) {
        m_pages.clear();
    } else {
        m_laidOutFor = m_body->height();
        m_pages = paging::pages<friendlist::Entry>(entries, [](const friendlist::Entry& e) { return e.height(); },
                                                   rowSpacing, m_laidOutFor);
        shown = paging::shown(m_page, int(m_pages.size()));
        const Fmt fmt(s.defaults, s.texts.translations(), s.texts.words());
        const auto room = friendlist::pointsRoom(s.friends.friends(), [&](qint64 n) { return fmt.integer(n); });
        // Rows still on the page are updated where they stand: a minute passing or a key typed
        // elsewhere on the card leaves the pointer's hover and the focus where they were.
        for (const friendlist::Entry& entry : m_pages[shown]) {
            using Kind = friendlist::Entry::Kind;
            Shown row{entry, entry.person && m_card.answering(entry.person->id), nullptr};
            const auto kept = std::find_if(m_shown.begin(), m_shown.end(), [&](const Shown& old) {
                return old.entry.id() == entry.id()
                    && (entry.kind == Kind::buddy || (old.entry == entry && old.answering == row.answering));
            });
            if (kept != m_shown.end()) {
                row.widget = kept->widget;
                m_shown.erase(kept);
                if (auto* buddy = dynamic_cast<FriendRow*>(row.widget))
                    buddy->set(*entry.person, m_picked == entry.person->id, room);
            } else {
                row.widget = rowFor(entry, room);
                row.widget->setObjectName(entry.id());
            }
            next.append(row);
        }
    }
    for (const Shown& gone : std::as_const(m_shown)) {
        gone.widget->hide();
        gone.widget->deleteLater();
    }
    const bool sameRows = m_shown.isEmpty() && next.size() == m_rows.size()
        && std::equal(next.begin(), next.end(), m_rows.begin(), [](const Shown& a, QWidget* b) { return a.widget == b; });
    m_shown = next;
    m_rows.clear();
    for (const Shown& row : std::as_const(m_shown))
        m_rows.append(row.widget);
    const std::pair<int, int> controls = m_pages.size() < 2 ? std::pair{-1, -1} : std::pair{shown, int(m_pages.size())};
    if (sameRows && controls == m_controlsFor && empty == bool(m_empty) && m_bodyLayout->count() > 0)
        return;

    // Lay the page out again, keeping the rows that stay.
    while (QLayoutItem* item = m_bodyLayout->takeAt(0))
        delete item;
    if (m_empty && !empty) {
        m_empty->hide();
        m_empty->deleteLater();
        m_empty = nullptr;
    }
    if (m_controls && controls != m_controlsFor) {
        m_controls->hide();
        m_controls->deleteLater();
        m_controls = nullptr;
    }
    m_controlsFor = controls;
    if (empty) {
        if (!m_empty) {
            auto* label = new PlainText(s.theme, s.texts.rendered(Phrase("No one yet. Send someone your code above.")),
                                        Fonts::ui(12.5), &Palette::secondary, true, m_body);
            label->setContentsMargins(0, 6, 0, 6);
            m_empty = label;
        }
        m_bodyLayout->addWidget(m_empty);
        m_bodyLayout->addStretch(1);
        layout()->activate();
        return;
    }
    for (QWidget* row : std::as_const(m_rows)) {
        m_bodyLayout->addWidget(row);
        row->show();
    }
    m_bodyLayout->addStretch(1);
    if (m_pages.size() >= 2) {
        if (!m_controls)
            m_controls = pageControls(s.theme, s.sound, shown, int(m_pages.size()), [this](int by) { turn(by); }, m_body);
        m_bodyLayout->addWidget(m_controls);
    }
    layout()->activate();
}
