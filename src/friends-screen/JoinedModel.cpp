#include "friends-screen/JoinedModel.h"

#include "friends/FriendLists.h"
#include "friends/FriendsInbox.h"
#include "friends/FriendsState.h"
#include "friends/FriendsUpkeep.h"

JoinedModel::JoinedModel(const FriendsState& friends, FriendsInbox& inbox, FriendLists& lists, FriendsUpkeep& upkeep,
                         const std::optional<QString>& friendPrefix)
    : m_friends(friends), m_inbox(inbox), m_lists(lists), m_upkeep(upkeep), m_picked(pickedBy(friends.friends(), friendPrefix))
{
}

JoinedModel::~JoinedModel()
{
    disappeared();
}

std::optional<QString> JoinedModel::pickedBy(const QList<friendsrecords::Person>& friends,
                                             const std::optional<QString>& prefix)
{
    if (!prefix)
        return std::nullopt;
    for (const friendsrecords::Person& person : friends)
        if (person.nickname.toLower().startsWith(*prefix))
            return person.id;
    return std::nullopt;
}

std::optional<friendsrecords::Person> JoinedModel::shown() const
{
    const QList<friendsrecords::Person>& friends = m_friends.friends();
    if (m_picked)
        for (const friendsrecords::Person& person : friends)
            if (person.id == *m_picked)
                return person;
    if (friends.isEmpty())
        return std::nullopt;
    return friends.first();
}

void JoinedModel::appeared()
{
    if (m_task)
        return;  // already on screen: one poll per appearance
    m_upkeep.setLooking(true);
    m_task = std::make_shared<bool>(true);
    std::weak_ptr<bool> task = m_task;
    FriendLists* lists = &m_lists;
    m_inbox.poll([lists, task] {
        if (!task.expired())
            lists->refresh();
    });
}

void JoinedModel::disappeared()
{
    if (!m_task)
        return;
    m_task.reset();
    m_upkeep.setLooking(false);
}
