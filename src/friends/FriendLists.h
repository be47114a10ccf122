#pragma once
#include <QDateTime>
#include <QObject>
#include <QStringView>

#include <functional>
#include <optional>
#include <variant>

class DuelsRefresh;
class FriendsSignIn;
class FriendsState;
class ListReads;
class ServerLink;
struct ServerProblem;
namespace friendsrecords {
struct Added;
struct Person;
}

// The friend lists, fetched whole and stored as the server sends them, and the user's actions on
// them: a new code, adding by code, accepting, blocking and the removals.
class FriendLists : public QObject {
    Q_OBJECT
public:
    using Person = friendsrecords::Person;
    using Added = friendsrecords::Added;
    using Problem = ServerProblem;

    // `duels`: fetched again with every new set of friends; none: no duels.
    FriendLists(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, DuelsRefresh* duels, QObject* parent = nullptr);

    // Fetches the three lists whole; `done` runs when they are in, or could not be fetched. One
    // fetch at a time: asked while one runs, one more follows it, however often it was asked.
    void refresh(std::function<void()> done = {});
    // A new friend code for this profile: nothing on success, else the message to show. One
    // request at a time, whoever asks: an ask while one runs hears how that one ends.
    void newCode(std::function<void(std::optional<QString>)> done = {});
    bool newCodeRunning() const { return m_newCodeRunning; }
    // Adds a friend by their code, as the user typed it: friends now, or a request sent.
    void add(const QString& code, std::function<void(std::variant<Added, Problem>)> done);
    void accept(const Person& person, std::function<void(std::optional<QString>)> done = {});
    void block(const Person& person, std::function<void(std::optional<QString>)> done = {});
    // A signed request without a body whose reply is not read, then the lists fetched again;
    // nothing on success, else the message. A path that could not be built sends nothing and
    // fails as out of reach.
    void act(const QString& method, const std::optional<QString>& path,
             std::function<void(std::optional<QString>)> done = {});
    // "/v1/friends/<id>" and what follows it, the id as one path segment; none for an id that
    // names no segment.
    static std::optional<QString> friendPath(const QString& id, QStringView action = {});
    // When the lists were last fetched; invalid is the distant past.
    const QDateTime& lastRefresh() const { return m_lastRefresh; }

signals:
    void newCodeRunningChanged();
    // The new code's request is over: nothing on success, else the message.
    void newCodeTold(const std::optional<QString>& outcome);

private:
    // The new code's request is over: everyone who asked hears the outcome.
    void newCodeEnded(const std::optional<QString>& outcome);
    void fetch(std::function<void()> done);

    ServerLink& m_link;
    FriendsState& m_state;
    FriendsSignIn& m_signIn;
    DuelsRefresh* m_duels;
    ListReads* m_reads;
    QDateTime m_lastRefresh;
    bool m_newCodeRunning = false;
};
