#include "friends-screen/FriendPanel.h"

#include "friends/FriendLists.h"
#include "friends/FriendsState.h"
#include "friends/FriendsVisits.h"
#include "friends-screen/Composer.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/FriendDay.h"
#include "friends-screen/FriendHeader.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends-screen/PersonAvatar.h"
#include "friends-screen/ScreenParts.h"
#include "games/DuelViews.h"
#include "games/Duels.h"
#include "games/HideAndSeek.h"
#include "platform/Clock.h"
#include "platform/Saturating.h"
#include "text/Fmt.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

void paintIcon(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& tint, qreal ratio)
{
    painter.drawImage(box, Icons::render(symbol, box.size(), tint, ratio));
}

QFont chipFont() { return Fonts::ui(11, QFont::Medium); }
constexpr qreal chipIcon = 11, chipIconGap = 4, chipPadX = 8, chipPadY = 3;

constexpr qreal tabPadX = KitStyle::panelTabPadX, tabPadY = KitStyle::panelTabPadY, tabGap = KitStyle::panelTabGap,
                tabDot = KitStyle::panelTabDot, underline = KitStyle::panelTabUnderline;

} // namespace

// ---- FriendsFor

FriendsFor::FriendsFor(const Theme& theme, InterfaceText texts, const platform::Clock& clock, QDateTime since,
                       QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_clock(clock), m_since(std::move(since))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString FriendsFor::wideText() const
{
    return m_texts.rendered(friendheader::friendsFor(friendheader::daysAsFriends(m_since, m_clock.now())).wide);
}

QString FriendsFor::narrowText() const
{
    return m_texts.rendered(friendheader::friendsFor(friendheader::daysAsFriends(m_since, m_clock.now())).narrow);
}

QString FriendsFor::shownText() const
{
    const QString wide = wideText();
    return pill(wide).width() <= width() ? wide : narrowText();
}

QSizeF FriendsFor::pill(const QString& text) const
{
    return {std::ceil(2 * chipPadX + chipIcon + chipIconGap + TextFit::width(chipFont(), text)),
            std::ceil(2 * chipPadY + TextFit::lineHeight(chipFont()))};
}

QSize FriendsFor::sizeHint() const
{
    return pill(wideText()).toSize();
}

QSize FriendsFor::minimumSizeHint() const
{
    return pill(narrowText()).toSize();
}

// The help is the same for either pill: the first day, in the interface language.
bool FriendsFor::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const Fmt fmt(m_texts.defaults(), m_texts.translations(), m_texts.words());
        setToolTip(ToolTip::plain(m_texts.rendered(friendheader::friendsSince(fmt.shortDay(m_clock.local(m_since))))));
    }
    return ThemedWidget::event(event);
}

void FriendsFor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString text = shownText();
    const QSizeF size = pill(text);
    const QRectF box(0, (height() - size.height()) / 2, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(role(&Palette::accentSoft));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const QColor ink = role(&Palette::accent);
    paintIcon(painter, QStringLiteral("person.2.fill"),
              QRectF(box.left() + chipPadX, box.center().y() - chipIcon / 2, chipIcon, chipIcon), ink, devicePixelRatioF());
    painter.setPen(ink);
    const qreal left = box.left() + chipPadX + chipIcon + chipIconGap;
    TextFit::draw(painter, QRectF(left, box.top(), box.right() - chipPadX - left + 1, box.height()), text, chipFont());
}

// ---- PanelTabButton

PanelTabButton::PanelTabButton(const Theme& theme, PanelTab tab, QString title, QString icon, PressSound::Player sound,
                               QWidget* parent)
    : QPushButton(parent), m_tab(tab), m_sound(Chime::flip, std::move(sound))
{
    KitStyle::dress(this, theme, KitStyle::Kind::panelTab);
    KitStyle::setSymbol(this, icon);
    setText(title);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    kitButton(this, m_sound);
}

void PanelTabButton::setState(bool open, bool dot, QWidget* badge)
{
    m_open = open;
    m_dot = dot;
    setChecked(open);
    KitStyle::setDot(this, showsDot() && !badge);
    if (m_badge != badge) {
        if (m_badge)
            m_badge->deleteLater();
        m_badge = badge;
        if (badge) {
            badge->setParent(this);
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
            badge->adjustSize();
            badge->show();
        }
    }
    updateGeometry();
    update();
    resizeEvent(nullptr);
}

qreal PanelTabButton::labelWidth() const
{
    qreal w = std::ceil(QFontMetricsF(KitStyle::panelTabSymbolFont(m_open)).height()) + tabGap + TextFit::width(KitStyle::panelTabTitleFont(m_open), text());
    if (m_badge && !m_open)
        w += tabGap + m_badge->sizeHint().width();
    else if (showsDot())
        w += tabGap + tabDot;
    return w;
}

QSize PanelTabButton::sizeHint() const
{
    const qreal h = 2 * tabPadY + TextFit::lineHeight(KitStyle::panelTabTitleFont(true)) + underline;
    return {int(std::ceil(2 * tabPadX + labelWidth())), int(std::ceil(h))};
}

void PanelTabButton::resizeEvent(QResizeEvent*)
{
    if (!m_badge)
        return;
    m_badge->setVisible(!m_open);
    const QSize size = m_badge->sizeHint();
    const qreal row = (height() - underline) / 2;
    m_badge->setGeometry(int(std::round(width() - tabPadX - size.width())), int(std::round(row - size.height() / 2.0)),
                         size.width(), size.height());
}

// ---- FriendPanel

FriendPanel::FriendPanel(const ScreenServices& services, FriendPanelModel& model, ComposerModel& composer,
                         const friendsrecords::Person& person, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model), m_composer(composer)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    m_header = new QHBoxLayout;
    m_header->setSpacing(11);
    column->addLayout(m_header);

    // The lower part: the tab bar over a hairline, then the open tab.
    auto* lower = new QVBoxLayout;
    lower->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    const struct {
        PanelTab tab;
        Phrase title;
        const char* icon;
    } tabs[]{{PanelTab::day, Phrase("Stats"), "chart.bar.fill"},
             {PanelTab::send, Phrase("Send"), "paperplane.fill"},
             {PanelTab::darts, Phrase("Darts"), "target"}};
    for (const auto& t : tabs) {
        auto* button = new PanelTabButton(s.theme, t.tab, s.texts.rendered(t.title), QString::fromLatin1(t.icon), s.sound, this);
        connect(button, &QAbstractButton::clicked, this, [this, tab = t.tab] { m_model.state().setTab(tab); });
        bar->addWidget(button);
        m_tabs.append(button);
    }
    bar->addStretch(1);
    lower->addLayout(bar);
    lower->addWidget(new Hairline(s.theme, this));
    lower->addSpacing(12);
    m_stack = new QStackedLayout;
    lower->addLayout(m_stack, 1);
    column->addLayout(lower, 1);

    connect(&m_model, &FriendPanelModel::changed, this, &FriendPanel::followState);
    connect(&s.friends, &FriendsState::guestbookChanged, this, &FriendPanel::rebuildHeader);
    if (s.seek)
        connect(s.seek, &HideAndSeek::changed, this, &FriendPanel::rebuildHeader);
    setPerson(person);
}

void FriendPanel::setPerson(const friendsrecords::Person& person)
{
    m_model.setPerson(person);
    m_composer.setPerson(person);
    if (m_day)
        m_day->setPerson(person);
    if (m_darts)
        m_darts->setPerson(person);
    rebuildHeader();
    followState();
}

void FriendPanel::showEvent(QShowEvent* event)
{
    ThemedWidget::showEvent(event);
    m_model.appeared();
    m_composer.appeared();  // the launch's send word may open the send tab, whichever is open now
}

QWidget* FriendPanel::content() const
{
    return m_stack->currentWidget();
}

// Made when its tab first opens: the darts tab asks the server for the duels only then.
QWidget* FriendPanel::contentOf(PanelTab tab)
{
    const friendsrecords::Person& shown = person();
    switch (tab) {
    case PanelTab::day:
        if (!m_day)
            m_stack->addWidget(m_day = new FriendDay(s, shown, this));
        return m_day;
    case PanelTab::send:
        if (!m_send)
            m_stack->addWidget(m_send = new Composer(s, m_composer, this));
        return m_send;
    case PanelTab::darts:
        if (!m_darts && s.duels) {
            m_darts = new DuelPanel(DuelViewServices{.theme = s.theme,
                                                     .texts = s.texts,
                                                     .duels = *s.duels,
                                                     .clock = s.clock,
                                                     .sound = s.sound,
                                                     .boards = s.borrowed},
                                    shown, this);
            m_stack->addWidget(m_darts);
            // The darts tab is a hiding place of the hide-and-seek game.
            if (s.seek)
                s.seek->frames().tag(HidingNook::friendDarts, m_darts);
        }
        return m_darts;
    }
    return nullptr;
}

void FriendPanel::followState()
{
    const PanelTab tab = m_model.state().tab();
    if (QWidget* shown = contentOf(tab); shown && m_stack->currentWidget() != shown)
        m_stack->setCurrentWidget(shown);
    // The switch shows only while "Send" is open.
    if (m_modePicker)
        m_modePicker->setVisible(tab == PanelTab::send);
    refreshTabs();
}

void FriendPanel::refreshTabs()
{
    const PanelTab open = m_model.state().tab();
    const std::optional<duelrecords::Duel> duel = m_model.dartsBadge();
    for (PanelTabButton* button : m_tabs) {
        const bool isOpen = button->tab() == open;
        QWidget* badge = button->badge();
        if (button->tab() == PanelTab::darts)
            badge = duel ? new DuelWaiting(s.theme, s.texts, *duel) : nullptr;
        button->setState(isOpen, button->tab() == PanelTab::day && m_model.statsDot(), badge);
    }
}

void FriendPanel::rebuildHeader()
{
    if (!m_model.person())
        return;
    const friendsrecords::Person& shown = person();
    emptyLater(m_header);
    m_header->addWidget(PersonAvatar::make(s.theme, shown, 42, true, s.texts.rendered(Phrase("at their computer now")),
                                           s.texts.rendered(Phrase("stepped away")), this));

    // The name column: the name row, which ends in the mode switch and the more button, and under
    // it the arrival line across the whole width, so that the switch never cuts it short.
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    m_nickname = new TextLine(s.theme, owncard::isolated(shown.nickname), Fonts::ui(16, QFont::Bold), &Palette::text, this);
    if (const std::optional<Phrase> version = friendheader::version(shown))
        m_nickname->setToolTip(ToolTip::plain(s.texts.rendered(*version)));
    // A long nickname is cut, but the pill gives way to its short form first.
    m_nickname->setMinimumWidth(std::min(m_nickname->sizeHint().width(), 90));
    nameRow->addWidget(m_nickname, 0);
    m_friendsFor = nullptr;
    if (shown.since) {
        m_friendsFor = new FriendsFor(s.theme, s.texts, s.clock, saturating::dateFromMs(*shown.since), this);
        nameRow->addWidget(m_friendsFor, 0);
    }
    nameRow->addStretch(1);

    m_modePicker = new ModePicker(s.theme, s.texts, m_model.state(), s.sound, this);
    m_modePicker->setVisible(m_model.state().tab() == PanelTab::send);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(11);
    actions->addWidget(m_modePicker, 0, Qt::AlignVCenter);

    // The two actions on this friend: both take a second click; what they answer shows elsewhere.
    m_more = new MoreButton(
        s.theme,
        [target = shown, lists = &s.lists, texts = s.texts] {
            return QList<MoreButton::Item>{
                {texts.rendered(Phrase("Unfriend")), std::nullopt, QStringLiteral("person.badge.minus"), true, false,
                 true, [lists, target] { lists->act(QStringLiteral("DELETE"), FriendLists::friendPath(target.id)); }},
                {texts.rendered(Phrase("Block")), texts.rendered(Phrase("they can't ask again")),
                 QStringLiteral("hand.raised.fill"), true, false, true, [lists, target] { lists->block(target); }}};
        },
        s.texts.rendered(Phrase("more")), s.texts.rendered(Phrase("Sure? Click again")), s.sound, this);
    actions->addWidget(m_more, 0, Qt::AlignVCenter);
    nameRow->addLayout(actions);
    names->addLayout(nameRow);

    const friendheader::Arrival arrival = friendheader::arrival(shown, s.clock.now(), s.lastSeen,
                                                                s.visits.lastVisit(shown), s.texts);
    const ThemeColor tint = arrival.tint == friendheader::Arrival::Tint::accent  ? ThemeColor(&Palette::accent)
                            : arrival.tint == friendheader::Arrival::Tint::green ? ThemeColor(Theme::green)
                                                                                 : ThemeColor(&Palette::secondary);
    m_arrival = new TextLine(s.theme, arrival.text, Fonts::ui(11.5), tint, this);
    names->addWidget(m_arrival);
    auto* nameColumn = new QWidget(this);
    nameColumn->setLayout(names);
    nameColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_header->addWidget(nameColumn, 1);
}

void FriendPanel::paintEvent(QPaintEvent*)
{
    paintScreenCard(this, theme());
}
