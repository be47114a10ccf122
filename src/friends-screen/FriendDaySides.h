#pragma once
#include "friends-screen/PickerRules.h"
#include "friends/VisitRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>

class FriendsState;
class InterfaceText;
namespace platform {
class Defaults;
}

// The left and right edges of a friend's day tab that are not numbers: what went each way between
// the user and the friend, the line under "doesn't show anything", and how often the tab may ask
// the server for the friend lists.
namespace frienddaysides {

// What went each way between the user and the friend (the "between you" boxes).
exchanges::Between between(const FriendsState& friends, const QString& id);
// The newest visit from the friend, if any.
std::optional<friendsrecords::Visit> lastVisit(const FriendsState& friends, const QString& id);

// Under "{0} doesn't show anything of their days yet": whether the user shares nothing either.
QString nothingShownLine(const platform::Defaults& defaults, const InterfaceText& texts);

// The friend lists are asked for at most once a minute from the day tabs, across every friend.
class RefreshGate {
public:
    // True, and the time noted, when more than 60 seconds have passed since the last time noted.
    bool ask(const QDateTime& now);

private:
    std::optional<QDateTime> m_lastAsked;
};

} // namespace frienddaysides
