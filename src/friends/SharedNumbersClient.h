#pragma once
#include "friends/SharedStat.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>
#include <utility>

class AppInfo;
class FriendsState;
class ServerLink;
namespace platform {
class Alarm;
class Defaults;
}

// The shared day numbers: what friends see of the user's day, kept current on the server, and the
// user's choice of what they see.
class SharedNumbersClient : public QObject {
    Q_OBJECT
public:
    // `apps`: the name of the app of the day friends see; none: its id.
    SharedNumbersClient(ServerLink& link, FriendsState& state, platform::Defaults& defaults, const AppInfo* apps,
                        QObject* parent = nullptr);

    // Sends today's shared numbers when they changed: at most every 900 s, unless `now`; a choice
    // that shares less goes at once. `done` once decided (and any request answered).
    void shareStats(bool now, std::function<void()> done = {});
    // The user changed what friends see (stored already): sent 2 s after the last change, or at
    // once when the change took a kind away.
    void shareChoiceChanged();
    // The editor of the choice closed: a change still waiting goes now.
    void shareChoiceSettled();
    // A change still waiting goes now, `done` once it is answered (at once when none waits).
    void flushShareChoice(std::function<void()> done = {});
    // A change of the choice waits to be sent.
    bool choicePending() const;
    // The numbers last sent are no longer on the server's record (the account left or changed).
    void forgetSent() { m_sharedSent.reset(); }

private:
    ServerLink& m_link;
    FriendsState& m_state;
    platform::Defaults& m_defaults;
    const AppInfo* m_apps;
    std::optional<std::pair<QString, QDateTime>> m_sharedSent;  // the shared numbers last sent, and when
    platform::Alarm* m_shareSoon;         // the send 2 s after the last change of the choice
    bool m_shareSoonHeld = false;         // a change was made since the editor last closed
    std::optional<QSet<SharedStat>> m_choiceSeen;  // the choice when last read
};
