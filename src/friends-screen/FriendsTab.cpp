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
#include "ui/Fonts.h"
#include "platform/Defaults.h"
#include "ui/NoServerLine.h"
#include "ui/ServerSetting.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int sideColumn = 266;

} // namespace

// ---- Joined

Joined::Joined(const ScreenServices& services, const std::optional<QString>& friendPrefix, QWidget* parent)
    : QWidget(parent), s(services), m_model(services.friends, services.inbox, services.lists, services.upkeep, friendPrefix),
      m_panelModel({s.defaults, s.clock, s.duels, s.seek}, m_panelState),
      m_composer(new ComposerModel(composerServices(s), m_panelState, this))
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(14);
    m_profile = new Profile(s, m_model.shown() ? std::optional(m_model.shown()->id) : std::nullopt,
                            [this](const QString& id) { pick(id); }, this);
    m_profile->setFixedWidth(sideColumn);
    m_row->addWidget(m_profile);
    m_lately = new LatelyCard(s, this);
    m_lately->setFixedWidth(sideColumn);
    refresh();
    m_row->addWidget(m_lately);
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
        delete m_row->replaceWidget(m_middle, next);
        m_middle->hide();
        m_middle->deleteLater();
    } else {
        m_row->insertWidget(1, next, 1);
    }
    m_middle = next;
    // The list marks the friend whose panel is open, the first one too when none was picked.
    m_profile->list()->setPicked(shown ? std::optional(shown->id) : std::nullopt);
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
