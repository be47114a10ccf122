#pragma once
#include "friends/PersonRecord.h"

#include <QString>

#include <memory>
#include <optional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;

// The joined friends tab's one decision, whose panel shows, and what it asks of the friends client
// as it comes on screen and leaves it.
class JoinedModel {
public:
    // `friendPrefix` is the launch's start of a nickname; it picks a friend once, now.
    JoinedModel(const FriendsState& friends, FriendsInbox& inbox, FriendLists& lists, FriendsUpkeep& upkeep,
                const std::optional<QString>& friendPrefix);
    ~JoinedModel();
    JoinedModel(const JoinedModel&) = delete;
    JoinedModel& operator=(const JoinedModel&) = delete;

    // The first friend whose lower-cased nickname starts with the prefix as given.
    static std::optional<QString> pickedBy(const QList<friendsrecords::Person>& friends,
                                           const std::optional<QString>& prefix);

    const std::optional<QString>& picked() const { return m_picked; }
    void pick(const QString& id) { m_picked = id; }
    // The picked friend while among the friends, else the first friend, else nobody.
    std::optional<friendsrecords::Person> shown() const;

    // On screen: the inbox is asked more often, and asked once now, then the lists fetched.
    void appeared();
    // Off screen: the slower polling again; a poll under way fetches no lists after it.
    void disappeared();

private:
    const FriendsState& m_friends;
    FriendsInbox& m_inbox;
    FriendLists& m_lists;
    FriendsUpkeep& m_upkeep;
    std::optional<QString> m_picked;
    std::shared_ptr<bool> m_task;  // alive while this appearance's poll may still refresh
};
