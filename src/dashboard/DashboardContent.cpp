#include "dashboard/DashboardContent.h"
#include "ui/ModalPresenter.h"

#include "activity/KeyHistory.h"
#include "dashboard/ActivityTab.h"
#include "dashboard/AllTimeCard.h"
#include "dashboard/CardRow.h"
#include "dashboard/GoalCard.h"
#include "dashboard/HeaderView.h"
#include "dashboard/KeysTab.h"
#include "dashboard/PermissionBanner.h"
#include "dashboard/SettingsCard.h"
#include "dashboard/SpotOpening.h"
#include "dashboard/SummaryCard.h"
#include "dashboard/TabBar.h"
#include "ui/Buttons.h"
#include "dashboard/TimeTab.h"
#include "dashboard/VantelButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

DashboardContent::DashboardContent(const DashboardServices& services, DashboardTab tab, ModalPresenter* modals,
                                   QWidget* parent)
    : QWidget(parent), s(services), m_texts(services.defaults, services.translations, services.words),
      m_modals(modals), m_tab(tab)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (s.permission)
        connect(s.permission, &KeyAccessModel::changed, this, &DashboardContent::permissionChanged);
    if (s.game) {
        m_revealing = s.game->revealing();
        connect(s.game, &HideAndSeek::changed, this, &DashboardContent::gameChanged);
        s.game->setTab(m_tab);
    }
    rebuild();
}

void DashboardContent::gameChanged()
{
    const auto now = s.game->revealing();
    if (now == m_revealing)
        return;
    m_revealing = now;
    if (now)
        open(*now);
}

void DashboardContent::open(const HideAndSeek::Spot& spot)
{
    const QString settingsTitle = settingsCard(s, m_modals).title;
    const QString mascotTitle = s.yourMascot ? m_texts.rendered(s.yourMascot->title) : QString();
    std::optional<SpotOpening::Card> shown;
    if (m_modals && m_modals->modal() && m_modals->modal()->title == settingsTitle)
        shown = SpotOpening::Card::settings;
    else if (m_modals && m_modals->modal() && s.yourMascot && m_modals->modal()->title == mascotTitle)
        shown = SpotOpening::Card::yourMascot;
    const SpotOpening opening = SpotOpening::of(spot, shown);
    if (opening.present == SpotOpening::Card::settings && m_modals)
        m_modals->setModal(settingsCard(s, m_modals));
    if (opening.present == SpotOpening::Card::yourMascot && m_modals && s.yourMascot)
        m_modals->setModal(VantelButton::card(mascotTitle, s.yourMascot->make));
    if (opening.dismiss && m_modals)
        m_modals->dismiss();
    if (opening.tab)
        select(*opening.tab);
}

void DashboardContent::rebuild()
{
    delete m_inner;
    m_banner = nullptr;
    m_inner = new QWidget(this);
    m_inner->setLayoutDirection(m_texts.direction());
    layout()->addWidget(m_inner);

    // 28 at the sides and 22 at the bottom; the header holds the 40 at the top with its bubbles' room.
    m_stack = new QVBoxLayout(m_inner);
    m_stack->setContentsMargins(28, 0, 28, 22);
    m_stack->setSpacing(20);
    m_header = new HeaderView(s, m_modals, m_inner);
    m_stack->addWidget(m_header);

    // The three cards share one height whichever tab shows below them.
    auto* cards = new QVBoxLayout;
    cards->setSpacing(CardRow::spacing);
    m_cardRows = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout* row : m_cardRows) {
        row->setSpacing(CardRow::spacing);
        cards->addLayout(row);
    }
    const HeaderCardServices header{s.history, s.clock, m_texts};
    auto* summary = new SummaryCard(s.theme, header, m_inner);
    auto* goal = new GoalCard(s.theme, header, HeaderFigures::dailyGoal, m_inner);
    auto* allTime = new AllTimeCard(s.theme, header, m_inner);
    m_summary = summary;
    m_sideCards = {goal, allTime};
    for (QWidget* card : {static_cast<QWidget*>(summary), static_cast<QWidget*>(goal), static_cast<QWidget*>(allTime)})
        card->setSizePolicy(card == summary ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_stack->addLayout(cards);
    m_cardShape.reset();
    shapeCards();
    if (s.game) {
        s.game->frames().tag(HidingPlace::summary, summary);
        s.game->frames().tag(HidingPlace::goal, goal);
        s.game->frames().tag(HidingPlace::allTime, allTime);
    }

    m_tabArea = nullptr;
    buildTabArea();
    permissionChanged();
    m_inner->show();
}

int DashboardContent::sideCardWidth(int row)
{
    return CardRow::sideWidth(row);
}

void DashboardContent::shapeCards()
{
    if (!m_summary)
        return;
    const CardRow::Shape shape = CardRow::of(width() - 2 * 28, m_summary->leastWidth());
    for (const QPointer<QWidget>& card : std::as_const(m_sideCards))
        if (card)
            card->setFixedWidth(shape.side);
    if (m_cardShape && m_cardShape->stacked == shape.stacked)
        return;
    m_cardShape = shape;
    // In one row the summary takes what the other two leave; stacked, it has the top row to itself.
    for (QHBoxLayout* row : m_cardRows)
        while (QLayoutItem* item = row->takeAt(0))
            delete item;
    QHBoxLayout* sides = shape.stacked ? m_cardRows[1] : m_cardRows[0];
    m_cardRows[0]->addWidget(m_summary, 1);
    for (const QPointer<QWidget>& card : std::as_const(m_sideCards))
        if (card)
            sides->addWidget(card);
}

void DashboardContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    shapeCards();
}

void DashboardContent::buildTabArea()
{
    const int at = m_tabArea ? m_stack->indexOf(m_tabArea) : m_stack->count();
    delete m_tabArea;
    m_tabArea = new QWidget(m_inner);
    auto* area = new QVBoxLayout(m_tabArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(18);
    m_tabBar = new TabBar(s.theme, m_tab, m_texts, s.sound, {s.friends, s.duels}, m_tabArea);
    connect(m_tabBar, &TabBar::selected, this, &DashboardContent::select);
    area->addWidget(m_tabBar);
    // Each tab starts with its own default view state whenever it is selected anew.
    switch (m_tab) {
    case DashboardTab::activity:
        m_body = new ActivityTab(s.theme,
                                 ActivityTab::Services{s.history, s.clock, m_texts, s.apps, m_modals, s.sound,
                                                       QCoreApplication::arguments(), {}},
                                 m_tabArea);
        break;
    case DashboardTab::keys:
        m_body = new KeysTab(s.theme,
                             KeysTab::Services{s.history, s.defaults, s.clock, s.translations, s.words,
                                               s.apps, s.keyNames, s.keyLayout, m_modals, s.game, s.sound, {}},
                             m_tabArea);
        break;
    case DashboardTab::time:
        m_body = new TimeTab(s.theme,
                             TimeTab::Services{s.history, s.defaults, s.clock, s.translations, s.words, m_modals,
                                               s.game, s.sound},
                             m_tabArea);
        break;
    case DashboardTab::friends:
        m_body = s.makeFriendsTab ? s.makeFriendsTab(m_tabArea, m_modals) : new QWidget(m_tabArea);
        break;
    }
    m_body->setObjectName(QStringLiteral("content"));
    if (s.game)
        s.game->frames().tag(HidingPlace::content, m_body);
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->addWidget(m_body, 1);
    m_stack->insertWidget(at, m_tabArea, 1);
}

void DashboardContent::select(DashboardTab tab)
{
    if (tab == m_tab && m_body)
        return;
    m_tab = tab;
    // A tab chosen from the keyboard keeps it: the bar is built anew with the tab's content, and
    // the keyboard goes on from the chosen tab into it.
    QWidget* focus = window()->focusWidget();
    const bool keyboard = focus && m_tabBar && m_tabBar->isAncestorOf(focus);
    buildTabArea();
    if (keyboard)
        m_tabBar->button(tab)->setFocus(Qt::TabFocusReason);
    if (s.game)
        s.game->setTab(tab);
}

void DashboardContent::permissionChanged()
{
    const bool wanted = s.permission && !s.permission->state().granted;
    if (wanted == (m_banner != nullptr))
        return;
    if (!wanted) {
        delete m_banner;
        m_banner = nullptr;
        return;
    }
    m_banner = new PermissionBanner(s.theme, *s.permission, m_texts, s.sound, m_inner);
    m_stack->insertWidget(1, m_banner);
}
