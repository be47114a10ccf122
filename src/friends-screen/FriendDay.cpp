#include "friends-screen/FriendDay.h"

#include "friends/FriendLists.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "economy/Inventory.h"
#include "friends-screen/DayCard.h"
#include "friends-screen/DayTile.h"
#include "friends-screen/FriendDayTiles.h"
#include "friends-screen/FriendHours.h"
#include "friends-screen/FriendStage.h"
#include "friends-screen/SectionTitle.h"
#include "friends-screen/VisitButtons.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/StatsSeen.h"
#include "friends/FriendsState.h"
#include "friends/SocialCircle.h"
#include "platform/Clock.h"
#include "talk/SocialTalk.h"
#include "text/Fmt.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/SymbolIcon.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int tileLeast = 148;  // the grid's columns are at least this wide
constexpr int tileGap = 8;

// When a day tab last asked for the lists, kept with the friends client: one for the whole
// program, across friends and openings of the panel, and gone with the client.
class AskedLists final : public QObject {
public:
    explicit AskedLists(FriendLists& lists) : QObject(&lists) { setObjectName(name()); }
    static QString name() { return QStringLiteral("friendDayAskedLists"); }
    frienddaysides::RefreshGate gate;
};

frienddaysides::RefreshGate& refreshGate(FriendLists& lists)
{
    auto* held = dynamic_cast<AskedLists*>(lists.findChild<QObject*>(AskedLists::name(), Qt::FindDirectChildrenOnly));
    if (!held)
        held = new AskedLists(lists);
    return held->gate;
}

// The tiles in as many columns of at least 148 points as fit the width, all alike, 8 points apart
// both ways; each row as tall as its tallest tile.
class TileLayout final : public QLayout {
public:
    explicit TileLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~TileLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return {tileLeast, heightForWidth(tileLeast)}; }
    QSize minimumSize() const override { return {tileLeast, 0}; }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        place(rect, true);
    }
    static int columnsFor(int width) { return std::max(1, (width + tileGap) / (tileLeast + tileGap)); }

private:
    int place(const QRect& rect, bool apply) const
    {
        const int columns = columnsFor(rect.width());
        const int cell = (rect.width() - tileGap * (columns - 1)) / columns;
        int top = rect.y();
        for (int first = 0; first < m_items.size(); first += columns) {
            int tallest = DayTile::least;
            for (int i = first; i < std::min<int>(first + columns, int(m_items.size())); ++i) {
                QLayoutItem* item = m_items[i];
                tallest = std::max(tallest, item->hasHeightForWidth() ? item->heightForWidth(cell)
                                                                      : item->sizeHint().height());
            }
            for (int i = first; apply && i < std::min<int>(first + columns, int(m_items.size())); ++i)
                m_items[i]->setGeometry(QRect(rect.x() + (i - first) * (cell + tileGap), top, cell, tallest));
            top += tallest + tileGap;
        }
        return m_items.isEmpty() ? 0 : top - tileGap - rect.y();
    }
    QList<QLayoutItem*> m_items;
};

// A symbol in a circle of its colour, faintly.
class SymbolDisc final : public ThemedWidget {
public:
    SymbolDisc(const Theme& theme, QString symbol, qreal side, qreal size, QFont::Weight, Color Palette::*tint,
               std::optional<Color Palette::*> fill, QWidget* parent)
        : ThemedWidget(theme, parent), m_tint(tint), m_fill(fill)
    {
        setFixedSize(int(side), int(side));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SymbolIcon(theme, std::move(symbol), size, tint, this), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = role(m_fill.value_or(m_tint));
        if (!m_fill)
            fill.setAlphaF(0.14);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    Color Palette::*m_tint;
    std::optional<Color Palette::*> m_fill;  // none: the symbol's colour, faintly
};

// One "between you" box: the direction's symbol, then the title, the hellos and gifts that went
// that way and when the newest went.
DayCard* betweenBox(const ScreenServices& s, const QString& symbol, Color Palette::*tint, const Phrase& title,
                    const exchanges::Figures& between, int trailing, QWidget* parent)
{
    auto* box = new DayCard(s.theme, parent);
    box->setFixedWidth(172);
    box->setToolTip(ToolTip::plain(s.texts.rendered("lately: as far back as this computer remembers")));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(9);
    row->addWidget(new SymbolDisc(s.theme, symbol, 42, 14, QFont::Bold, tint, std::nullopt, box), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->setContentsMargins(0, 0, trailing, 0);
    // Each line stays on one line, shrinking to three quarters before it is cut.
    const auto line = [&](const QString& text, const QFont& font, ThemeColor color) {
        auto* shown = new TextLine(s.theme, text, font, color, box);
        shown->setMinimumScale(0.75);
        return shown;
    };
    column->addWidget(line(s.texts.rendered(title), Fonts::ui(10.5, QFont::DemiBold), &Palette::tertiary));
    auto* counts = new QHBoxLayout;
    counts->setSpacing(8);
    const QFont mono = Fonts::ui(12, QFont::DemiBold, Fonts::Design::monospaced);
    for (const auto& [icon, n] : {std::pair(QStringLiteral("hand.wave.fill"), between.hellos),
                                  std::pair(QStringLiteral("gift.fill"), between.gifts)}) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(3);
        pair->addWidget(new SymbolIcon(s.theme, icon, 11, &Palette::text, box));
        pair->addWidget(line(QString::number(n), mono, &Palette::text));
        counts->addLayout(pair);
    }
    counts->addStretch(1);
    column->addLayout(counts);
    const QString when = between.last ? Fmt(s.defaults, s.texts.translations(), s.texts.words())
                                            .ago(s.clock.local(*between.last), s.clock.now())
                                      : s.texts.rendered("nothing yet");
    column->addWidget(line(when, Fonts::ui(10.5), &Palette::secondary));
    row->addLayout(column, 1);
    return box;
}

} // namespace

FriendDay::FriendDay(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_person(person),
      m_stage(new FriendStage(services, person, this)), m_hours(new FriendHours(services, person, this)),
      m_title(new SectionTitle(s.theme, s.texts.language(), s.texts.rendered("Their day"), std::nullopt, this)),
      m_grid(new QWidget(this)), m_gridLayout(new TileLayout(m_grid))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(m_stage, 0, Qt::AlignHCenter);
    left->addWidget(m_hours, 0, Qt::AlignHCenter);
    m_boxes = new QVBoxLayout;
    m_boxes->setSpacing(8);
    left->addLayout(m_boxes);
    left->addStretch(1);
    row->addLayout(left);

    m_right = new QVBoxLayout;
    m_right->setSpacing(10);
    m_right->addWidget(m_title);
    m_right->addWidget(m_grid);
    m_right->addStretch(1);
    row->addLayout(m_right, 1);

    connect(&s.friends, &FriendsState::sentLogChanged, this, [this] { rebuildSides(); });
    connect(&s.friends, &FriendsState::guestbookChanged, this, [this] { rebuildSides(); });
    if (const KeyStore* store = s.friends.ownStore())
        connect(store, &KeyStore::changed, this, [this] { rebuildNumbers(); });
    rebuildSides();
    rebuildNumbers();
}

void FriendDay::setPerson(const friendsrecords::Person& person)
{
    const auto stamp = [](const friendsrecords::Person& p) { return p.shared ? p.shared->at : std::nullopt; };
    const bool renewed = stamp(person) != stamp(m_person);
    m_person = person;
    m_stage->setPerson(person);
    // Numbers renewed while the tab is open are seen as they come.
    if (renewed && isVisible())
        StatsSeen::mark(m_person.id, s.defaults, s.clock);
    m_hours->setPerson(person);
    rebuildSides();
    rebuildNumbers();
}

void FriendDay::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    if (SocialTalk* social = s.social) {
        const KeyStore* store = s.friends.ownStore();
        const std::optional<KeyHistory> history = store ? std::optional<KeyHistory>(std::in_place, *store) : std::nullopt;
        social->lookedAt(talkFriend(m_person, s.clock.now()), history ? &*history : nullptr);
    }
    StatsSeen::mark(m_person.id, s.defaults, s.clock);
    if (refreshGate(s.lists).ask(s.clock.now()))
        s.lists.refresh();
}

void FriendDay::rebuildSides()
{
    // Later, not now: a button of the last visit may be what asked for this.
    while (QLayoutItem* item = m_boxes->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    m_visitButtons = nullptr;
    m_boxes->addWidget(betweenBox(s, QStringLiteral("arrow.up.right"), &Palette::highlight, Phrase("From you"),
                                  fromYou(), 0, this));
    const std::optional<friendsrecords::Visit> visit = frienddaysides::lastVisit(s.friends, m_person.id);
    DayCard* them = betweenBox(s, QStringLiteral("arrow.down.left"), &Palette::accent, Phrase("From them"), fromThem(),
                               visit ? 24 : 0, this);
    if (visit) {
        // The last visit's replay and, while it is free, a hi straight back.
        auto* buttons = new QWidget(them);
        auto* column = new QVBoxLayout(buttons);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(new ReplayButton(s, *visit, buttons), 0, Qt::AlignHCenter);
        if (visit->repliesFree(s.clock.now()))
            column->addWidget(new ReplyPill(s, *visit, false, true, buttons), 0, Qt::AlignHCenter);
        them->setCorner(buttons);
        m_visitButtons = buttons;
    }
    m_boxes->addWidget(them);
}

exchanges::Figures FriendDay::fromYou() const
{
    return frienddaysides::between(s.friends, m_person.id).mine;
}

exchanges::Figures FriendDay::fromThem() const
{
    return frienddaysides::between(s.friends, m_person.id).theirs;
}

QString FriendDay::detail() const
{
    return m_title->detail().value_or(QString());
}

bool FriendDay::showsNothingCard() const
{
    return m_nothing != nullptr;
}

QString FriendDay::nothingLine() const
{
    return m_nothingLine ? m_nothingLine->text() : QString();
}

void FriendDay::rebuildNumbers()
{
    const bool shows = friendday::shows(m_person.shared);
    const std::optional<QDateTime> taken = shows ? friendday::takenAt(*m_person.shared) : std::nullopt;
    m_title->setDetail(taken ? std::optional(friendday::asOf(*taken, s.clock, s.texts)) : std::nullopt);
    QList<friendday::Tile> tiles;
    if (shows) {
        const friendday::Own own{s.friends.ownStore(), qint64(s.inventory.found().size())};
        tiles = friendday::tiles(*m_person.shared, own, s.clock, s.texts);
    }
    // The user's own counts change all day long: tiles that say the same stay, and so does a hover.
    QList<friendday::Tile> shown;
    for (const DayTile* tile : m_tiles)
        shown.append(tile->tile());
    if (shows && !m_nothing && !m_tiles.isEmpty() && shown == tiles)
        return;

    qDeleteAll(m_tiles);
    m_tiles.clear();
    delete m_nothing;
    m_nothing = nullptr;
    m_nothingLine = nullptr;
    if (shows) {
        for (const friendday::Tile& tile : tiles)
            m_gridLayout->addWidget(m_tiles.emplace_back(new DayTile(s.theme, s.texts, tile, m_grid)));
        m_grid->show();
        return;
    }
    m_grid->hide();
    // Nothing shown: who shares nothing, and whether the user does either.
    auto* card = new DayCard(s.theme, this);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addWidget(new SymbolDisc(s.theme, QStringLiteral("eye.slash"), 34, 14, QFont::DemiBold, &Palette::tertiary,
                                  &Palette::card, card),
                   0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(new PlainText(s.theme,
                                    s.texts.rendered(Phrase::of(m_person.nickname,
                                                                " doesn't show anything of their days yet")),
                                    Fonts::ui(13, QFont::DemiBold), &Palette::text, true, card));
    m_nothingLine = new PlainText(s.theme, frienddaysides::nothingShownLine(s.defaults, s.texts), Fonts::ui(12),
                                  &Palette::secondary, true, card);
    column->addWidget(m_nothingLine);
    row->addLayout(column, 1);
    m_nothing = card;
    m_right->insertWidget(2, card);
}
