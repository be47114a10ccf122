#pragma once
#include "friends/PersonRecord.h"
#include "talk/LastSeenWords.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class FriendsState;

// The rows of the own card's friend list, in display order: the requests made to the user, the
// friends, then, under a label, the requests the user made that wait for a yes.
namespace friendlist {

struct Entry {
    // `friend` itself is a word of the language: the accepted friend's case is `buddy`.
    enum class Kind { asking, buddy, asked, waitingLabel };
    Kind kind = Kind::waitingLabel;
    std::optional<friendsrecords::Person> person;  // none only for the label

    QString id() const;      // "asking-<id>", "friend-<id>", "asked-<id>", "waiting"
    double height() const;   // the room the row takes when the list is paged
    bool operator==(const Entry&) const = default;
};

QList<Entry> entries(const QList<friendsrecords::Person>& incoming, const QList<friendsrecords::Person>& friends,
                     const QList<friendsrecords::Person>& outgoing);
QList<Entry> entries(const FriendsState& client);

// The widest of the friends' points as `format` writes them (grouped, in the interface language),
// so that every row's points take that room and line up; the first of equal lengths wins; none
// when no friend shows points.
std::optional<QString> pointsRoom(const QList<friendsrecords::Person>& friends, const std::function<QString(qint64)>& format);

// A friend's presence as the last-seen words read it.
LastSeenWords::Seen seen(const friendsrecords::Person& person);

// A friend row's second line at `now`: "quiet till" and the end of their quiet hours while they
// are in them, else how present they are. `time` writes a clock time in the interface language;
// `rendered` renders a phrase in it.
QString subtitle(const friendsrecords::Person& person, const QDateTime& now, const LastSeenWords& words,
                 const std::function<QString(const QDateTime&)>& time,
                 const std::function<QString(const Phrase&)>& rendered);

} // namespace friendlist
