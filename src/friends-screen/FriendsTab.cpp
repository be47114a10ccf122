#include "friends-screen/FriendsTab.h"

#include "friends-screen/Composer.h"
#include "friends-screen/ComposerModel.h"
#include "friends-screen/FriendList.h"
#include "friends-screen/FriendPanel.h"
#include "friends-screen/Lately.h"
#include "friends-screen/OwnCardModel.h"
#include "friends-screen/Profile.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/Welcome.h"
#include "friends/FriendsState.h"
#include "ui/Fonts.h"
#include "platform/Defaults.h"
#include "ui/NoServerLine.h"
#include "ui/ServerSetting.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr int sideColumn = 266;
// The least width the middle column reads whole in, its panel's tabs and their lines too.
constexpr int middleLeast = 500;
constexpr int spacing = 14;

} // namespace

// ---- Joined

Joined::Joined(const ScreenServices& services, const std::optional<QString>& friendPrefix, QWidget* parent)
    : QWidget(parent), s(services), m_model(services.friends, services.inbox, services.lists, services.upkeep, friendPrefix),
      m_panelModel({s.defaults, s.clock, s.duels, s.seek}, m_panelState),
      m_composer(new ComposerModel(composerServices(s), m_panelState, this))
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(spacing);
    m_row = new QHBoxLayout;
    m_row->setSpacing(spacing);
    m_under = new QHBoxLayout;
    rows->addLayout(m_row);
    rows->addLayout(m_under);
    m_side = new QVBoxLayout;
    m_side->setSpacing(spacing);
    m_profile = new Profile(s, m_model.shown() ? std::optional(m_model.shown()->id) : std::nullopt,
                            [this](const QString& id) { pick(id); }, this);
    m_profile->setFixedWidth(sideColumn);
    m_lately = new LatelyCard(s, this);
    refresh();
    connect(&s.friends, &FriendsState::friendsChanged, this, &Joined::refresh);
}

// The panel goes before the models it shows, which are members.
Joined::~Joined()
{
    delete m_middle;
}

void Joined::pick(const QString& id)
{
    m_model.pick(id);
    refresh();
}

FriendPanel* Joined::panel() const
{
    return dynamic_cast<FriendPanel*>(m_middle);
}

// The middle column follows the shown friend: one panel is kept and handed each friend, so what
// it shows carries over; the empty state takes its place while there are no friends.
void Joined::refresh()
{
    const std::optional<friendsrecords::Person> shown = m_model.shown();
    if (m_middle && shown == m_shown)
        return;
    m_shown = shown;
    if (FriendPanel* kept = panel(); kept && shown) {
        kept->setPerson(*shown);
        m_profile->list()->setPicked(shown->id);
        return;
    }
    QWidget* next = shown ? static_cast<QWidget*>(new FriendPanel(s, m_panelModel, *m_composer, *shown, this))
                          : new NoFriendsYet(s, this);
    if (m_middle) {
        m_middle->hide();
        m_middle->deleteLater();
    }
    m_middle = next;
    // Not yet given a size, the cards start in their row of three.
    arrange(testAttribute(Qt::WA_Resized) ? width() : QWIDGETSIZE_MAX, true);
    // The list marks the friend whose panel is open, the first one too when none was picked.
    m_profile->list()->setPicked(shown ? std::optional(shown->id) : std::nullopt);
}

void Joined::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width(), false);
}

QSize Joined::minimumSizeHint() const
{
    // The narrowest shape's, whichever the cards stand in now: the width decides the shape, and
    // the row of three's least width would keep a narrow window from ever reaching the others.
    const QSize laid = QWidget::minimumSizeHint();
    const int narrowest = std::max(2 * sideColumn + spacing, m_middle ? m_middle->minimumSizeHint().width() : 0);
    return {std::min(laid.width(), narrowest), laid.height()};
}

Joined::Shape Joined::shapeFor(int width) const
{
    // Decided by the width alone, so that the change of shape never asks for another. Shown as a
    // window of its own the layout takes its own size, the row of three's.
    if (isWindow())
        return Shape::threeColumns;
    const int middle = std::max(middleLeast, m_middle ? m_middle->minimumSizeHint().width() : 0);
    if (width - 2 * (sideColumn + spacing) >= middle)
        return Shape::threeColumns;
    if (width - (sideColumn + spacing) >= middle)
        return Shape::latelyUnderProfile;
    return Shape::middleUnder;
}

void Joined::arrange(int width, bool again)
{
    const Shape shape = shapeFor(width);
    if (shape == m_shape && !again)
        return;
    m_shape = shape;
    for (QBoxLayout* box : {static_cast<QBoxLayout*>(m_row), static_cast<QBoxLayout*>(m_side), static_cast<QBoxLayout*>(m_under)})
        while (QLayoutItem* item = box->takeAt(0))
            if (item->layout() != m_side)
                delete item;
    // Three columns; too narrow for the friend's panel between the side cards, the lately card
    // under the own card; narrower still, the two side by side and the panel across under them.
    m_side->addWidget(m_profile);
    m_row->addLayout(m_side);
    if (shape == Shape::latelyUnderProfile)
        m_side->addWidget(m_lately);
    if (shape == Shape::middleUnder) {
        m_row->addWidget(m_lately, 1);
        m_under->addWidget(m_middle, 1);
    } else {
        m_row->addWidget(m_middle, 1);
    }
    if (shape == Shape::threeColumns)
        m_row->addWidget(m_lately);
    if (shape == Shape::middleUnder) {
        m_lately->setMinimumWidth(sideColumn);
        m_lately->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_lately->setFixedWidth(sideColumn);
    }
}

void Joined::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.appeared();
}

void Joined::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model.disappeared();
}

// ---- FriendsTab

FriendsTab::FriendsTab(ScreenServices services, std::optional<QString> friendPrefix, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_friendPrefix(std::move(friendPrefix))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_noServer = new NoServerLine(m_services.theme, QString(), Fonts::ui(13.5, QFont::Medium), this);
    connect(&m_services.friends, &FriendsState::meChanged, this, &FriendsTab::choose);
    connect(&m_services.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == serversetting::key())
            refreshNotice();
    });
    choose();
}

void FriendsTab::refreshNotice()
{
    const bool shows = m_showsJoined.value_or(false) && !serversetting::isSet(m_services.defaults);
    if (shows)
        m_noServer->setText(m_services.texts.rendered(
            serversetting::notice(m_services.settingsFile, m_services.texts.direction(),
                                  m_services.defaults.get(platform::keys::primaryHost))));
    m_noServer->setVisible(shows);
}

Joined* FriendsTab::joined() const
{
    return dynamic_cast<Joined*>(m_screen.data());
}

void FriendsTab::choose()
{
    const bool joined = m_services.friends.isJoined();
    if (m_showsJoined == joined)
        return;
    m_showsJoined = joined;
    if (m_screen) {
        m_screen->hide();
        m_screen->deleteLater();
    }
    if (joined)
        m_screen = new Joined(m_services, m_friendPrefix, this);
    else
        m_screen = new Welcome(m_services, this);
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* item = column->takeAt(0))
        delete item;
    column->addWidget(m_noServer);
    // The join card takes the whole width, so that the height its wrapped lines are given is the
    // height they take at the width they are shown at.
    column->addWidget(m_screen, joined ? 1 : 0, joined ? Qt::Alignment() : Qt::AlignTop);
    if (!joined)
        column->addStretch(1);
    m_screen->show();
    refreshNotice();
}
