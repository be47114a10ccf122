#include "friends-screen/JoinedModel.h"

JoinedModel::JoinedModel(Friends& friends, const std::optional<QString>& friendPrefix)
    : m_friends(friends), m_picked(pickedBy(friends.friends(), friendPrefix))
{
}

JoinedModel::~JoinedModel()
{
    disappeared();
}

std::optional<QString> JoinedModel::pickedBy(const QList<Friends::Person>& friends,
                                             const std::optional<QString>& prefix)
{
    if (!prefix)
        return std::nullopt;
    for (const Friends::Person& person : friends)
        if (person.nickname.toLower().startsWith(*prefix))
            return person.id;
    return std::nullopt;
}

std::optional<Friends::Person> JoinedModel::shown() const
{
    const QList<Friends::Person>& friends = m_friends.friends();
    if (m_picked)
        for (const Friends::Person& person : friends)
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
    m_friends.setLooking(true);
    m_task = std::make_shared<bool>(true);
    std::weak_ptr<bool> task = m_task;
    Friends* friends = &m_friends;
    friends->poll([friends, task] {
        if (!task.expired())
            friends->refresh();
    });
}

void JoinedModel::disappeared()
{
    if (!m_task)
        return;
    m_task.reset();
    m_friends.setLooking(false);
}
