#pragma once
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileRecord.h"
#include "friends/SentRecord.h"
#include "friends/VisitRecord.h"

#include <QByteArray>

namespace platform {
class Clock;
class Defaults;
}

namespace friendsrecords {

// Everything the friends client keeps across restarts, as one JSON blob under "friends" in the
// defaults, written whole at every change.
struct Saved {
    std::optional<Profile> me;
    QList<Person> friends;
    QList<Person> incoming;
    QList<Person> outgoing;
    QList<Hello> waiting;    // oldest first
    QList<Visit> guestbook;  // newest first
    QList<Sent> sent;        // newest first
    QStringList seenToReport;

    bool operator==(const Saved&) const = default;
    static std::optional<Saved> fromJson(const QJsonValue& value);
    // `me` is left out without a profile; `sent` and `seenToReport` are always there.
    QJsonObject toJson() const;

    // The state from a blob's bytes; nothing when they are not one whole.
    static std::optional<Saved> parse(const QByteArray& bytes);
    void store(platform::Defaults& defaults) const;
    static void remove(platform::Defaults& defaults);
};

// What the defaults hold under "friends". An unreadable blob is kept aside under
// "friends.unreadable-<unix seconds>" and logged before anything can overwrite it: a damaged state
// must never quietly become an account that was never there.
struct SavedRead {
    enum class Kind { absent, read, unreadable };
    Kind kind = Kind::absent;
    Saved saved;  // when read

    static SavedRead load(platform::Defaults& defaults, const platform::Clock& clock);
};

} // namespace friendsrecords
