#pragma once
#include "friends/BearerToken.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsSaved.h"
#include "friends/SharedStat.h"
#include "friends/VisitorPlace.h"
#include "economy/Costume.h"
#include "economy/Entrance.h"
#include "economy/Note.h"
#include "text/Language.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class AppInfo;
class Inventory;
class KeyStore;
class MascotNews;
class QNetworkAccessManager;
class SocialTalk;
class QNetworkReply;
class QUrl;
class Settings;
class Translations;
class Words;
enum class MascotAct;
namespace platform {
class Alarm;
class Alarms;
class Clock;
class Defaults;
class Keychain;
class Random;
class Session;
class Workspace;
}

// The friends client: the one way to the Vantel server, for every feature that talks to it.
class Friends : public QObject {
    Q_OBJECT
public:
    struct Services {
        platform::Keychain& keychain;
        platform::Defaults& defaults;
        Translations& translations;  // the problems' messages
        Words& words;
        const platform::Clock& clock;
    };
    // What the account and the periodic work need beyond talking to the server, given once by the
    // composition root before the client starts.
    struct Life {
        platform::Alarms& alarms;
        platform::Session& session;  // sleep and wake
        Inventory& inventory;
        const Settings& settings;  // the user's name and mascot
        std::function<bool()> appActive;  // the app is in front
        // Fetches the duels with friends again; calls back once they are in (or could not be).
        std::function<void(std::function<void()>)> refreshDuels = {};
        // What the visits and the mascot's trips need; a part of the program without them shows
        // no visit and says nothing of trips.
        platform::Workspace* workspace = nullptr;  // whether an app in front fills a screen
        MascotNews* news = nullptr;                // the mascot's lines about its trips
        platform::Random* random = nullptr;        // which of them
        const AppInfo* apps = nullptr;             // the name of the app of the day friends see
        // The desktop visit panel: whether a visit can be put on screen now, and putting one
        // there (the panel, or none when nothing opened; `done` runs once the visit is over).
        std::function<bool()> visitorReady = {};
        std::function<QObject*(const friendsrecords::Hello&, std::optional<friendsrecords::GiftOutcome>, bool preview,
                               bool shushed, std::function<void()> done)>
            showVisitor = {};
    };

    // How a server call failed.
    struct Failure {
        enum class Kind {
            refused,    // the server said no, with its snake_case reason
            offline,    // out of reach, or an answer that could not be read
            signedOut,  // the server does not know this computer's token, or there is none
        };
        Kind kind = Kind::offline;
        QString code;                        // the refusal's reason
        std::optional<QString> suggestion;   // the refusal's proposal ("nickname_taken": a free name)

        static Failure refused(QString code, std::optional<QString> suggestion = std::nullopt)
        {
            return {Kind::refused, std::move(code), std::move(suggestion)};
        }
        static Failure offline() { return {}; }
        static Failure signedOut() { return {Kind::signedOut, {}, {}}; }
    };

    // The body of every reply whose status is not a success: {"error": reason, "suggestion": ...}.
    // A body without an "error" text is not one.
    struct Refusal {
        QString error;
        std::optional<QString> suggestion;

        static std::optional<Refusal> read(const QByteArray& body);
    };

    // What every caller keeps and shows of a failure: the server's reason, "offline" or
    // "signed_out", and the user's message in the interface language when it was made.
    struct Problem {
        QString reason;
        std::optional<QString> suggestion;
        QString message;

        // The message for a reason, in a language; the suggestion is said only for "nickname_taken".
        static QString messageFor(const QString& reason, const std::optional<QString>& suggestion, Language language,
                               Translations& translations, Words& words);
    };
    // The records of the wire and of the saved state.
    using Profile = friendsrecords::Profile;
    using Person = friendsrecords::Person;
    using Hello = friendsrecords::Hello;
    using Visit = friendsrecords::Visit;
    using Sent = friendsrecords::Sent;
    using Look = friendsrecords::Look;
    using GiftOutcome = friendsrecords::GiftOutcome;
    using Status = friendsrecords::Status;
    using Saved = friendsrecords::Saved;
    using Joined = friendsrecords::Joined;
    using MeReply = friendsrecords::MeReply;
    using Lists = friendsrecords::Lists;
    using AddReply = friendsrecords::AddReply;
    using Added = friendsrecords::Added;
    using Delivery = friendsrecords::Delivery;
    using Receipt = friendsrecords::Receipt;
    using Inbox = friendsrecords::Inbox;
    using Acked = friendsrecords::Acked;
    using Pay = friendsrecords::Pay;
    using Recovered = friendsrecords::Recovered;
    // When the quiet span holding `at` ends, on the wall clock; none outside it.
    static std::optional<QDateTime> quietEnds(qint64 start, qint64 end, const QDateTime& at)
    {
        return friendsrecords::quietEnds(start, end, at);
    }
    // The body of a successful reply, or why there is none.
    using Answer = std::variant<QByteArray, Problem>;

    static constexpr qint64 largestReply = 16 * 1024 * 1024;  // anything longer is not the server's
    static constexpr std::chrono::milliseconds transferTimeout{15000};

    explicit Friends(Services services, QObject* parent = nullptr);
    ~Friends() override;

    // One request to the server: a method, a path under "/v1/" (with any query), a JSON body or
    // none, signed with the bearer token when asked. `done` runs once, on the main thread, with
    // the body of a 2xx reply (possibly empty) or the problem. A signed call without a usable token
    // sends nothing. Reads that the current host cannot answer go on to the other host; every
    // other request goes only to the primary host and is never sent twice.
    void answer(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                std::function<void(Answer)> done);

    // The same request with its reply read as a record: any type with
    //     static std::optional<T> fromJson(const QJsonValue&)
    // (nothing for a value that does not read whole), or an optional of one, where a JSON null
    // reads as no record. An empty body reads as {}; a reply that does not read is offline.
    template <typename T>
    void call(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
              std::function<void(std::variant<T, Problem>)> done);

    // A failure as the problem callers keep, its message in the interface language of this moment.
    Problem problem(const Failure& failure) const;
    Problem problem(const QString& reason, const std::optional<QString>& suggestion = std::nullopt) const;

    // The bearer token in the keyring.
    BearerToken& token() { return m_token; }
    // Grows each time a recovery stores a new token: a 401 to a request made under an older
    // generation is not about the token now held.
    int generation() const { return m_generation; }
    void newGeneration() { ++m_generation; }

    // The server's news that this computer's profile now lives on another computer: the account is
    // forgotten here and the user told when they come back.
    void movedAway();
    // When the profile was last moved away from this computer.
    const std::optional<QDateTime>& movedAt() const { return m_movedAt; }

    // Tests shorten the wait for a reply.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    // ---- The client: its life, the tick and the account ----

    void attach(Life life);
    // Starts the periodic work: the first tick 5 s from now, then one every 30 s for the life of the
    // program. A second call only replaces the model.
    void start(FriendsModel* model);
    // A profile is here and has not left friends.
    bool isJoined() const { return m_me && !m_me->isHidden(); }
    // The user's own day records, while the app's model is there; none when it is gone.
    const KeyStore* ownStore() const;

    // Registers a new profile, or brings a hidden one back; nothing on success, else the problem.
    void join(const QString& nickname, bool orSimilar, bool hidden,
              std::function<void(std::optional<Problem>)> done = {});
    // The nickname this computer would use: the user's name cut to 16 characters, else the mascot's.
    QString nickname() const;
    // The user's name changed: the server hears of it 1.5 s after the last change.
    void nameChanged();
    void rename(const QString& name, std::function<void(std::optional<Problem>)> done = {});
    // Leaves friends and keeps the profile, hidden; the failure's message, or nothing when done.
    void leave(std::function<void(std::optional<QString>)> done = {});
    // Forgets the account on this computer: the token, the profile and what came with it.
    void forget();
    // Reads the own profile again; `done` once it is in, or could not be read.
    void refreshMe(std::function<void()> done = {});

    // Something friends see of the mascot changed: the server hears of it 3 s after the last change.
    void profileChanged();
    // Tells the server what differs from the profile it holds; reports nothing.
    void syncProfile(std::function<void()> done = {});
    // The costumes worn, neck, face, eyes, head, without the lamp.
    QStringList wearing() const;
    // The favourite move while the user may still perform it.
    std::optional<MascotAct> favorite() const;
    // What a profile sync would send now: the keys whose value differs from `held`.
    QJsonObject profileDifference(const Profile& held) const;

    // The periodic work the tick drives (each grows with the features it serves).
    void keepLive();
    void closeLive();
    void poll(std::function<void()> done = {});
    void showNextVisit();
    void sayPresence(bool away);
    // Sends today's shared numbers when they changed: at most every 900 s, unless `now`; a choice
    // that shares less goes at once. `done` once decided (and any request answered).
    void shareStats(bool now, std::function<void()> done = {});
    // The user changed what friends see (stored already): sent 2 s after the last change, or at
    // once when the change took a kind away.
    void shareChoiceChanged();
    // The editor of the choice closed: a change still waiting goes now.
    void shareChoiceSettled();
    // A change still waiting goes now (the app is quitting).
    void flushShareChoice();

    // Seconds until the inbox is asked again, by the first rule that holds.
    double pollGap() const;
    // One turn of the periodic work; the client's own timer calls it (public for benchmarks).
    void tick();
    // Between the computer's going to sleep and its waking.
    bool asleep() const { return m_asleep; }

    // Absent until the user has joined or recovered a profile, and again after signing out.
    const std::optional<Profile>& me() const { return m_me; }
    void setMe(std::optional<Profile> me);

    // The user's mascot away on a friend's screen or on its way there; `line` is shown meanwhile.
    struct Trip {
        QString to;
        QString name;
        QString id;
        QString line;
        bool operator==(const Trip&) const = default;
    };
    const std::optional<Trip>& trip() const { return m_trip; }
    void setTrip(std::optional<Trip> trip) { change(m_trip, std::move(trip), &Friends::tripChanged); }

    // ---- The friend lists and the actions on them (FriendsList.cpp) ----

    // Fetches the three lists whole; `done` runs when they are in, or could not be fetched.
    void refresh(std::function<void()> done = {});
    // A new friend code for this profile: nothing on success, else the message to show.
    void newCode(std::function<void(std::optional<QString>)> done = {});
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

    // ---- Catching a visitor and the hide-and-seek find (FriendsFinds.cpp) ----

    // The user caught the mascot that brought `hello`: the server's payout goes to the wallet and
    // the mascot may remark on it. `done` says whether the server paid (a wallet update came back).
    void caught(const Hello& hello, std::function<void(bool)> done = {});
    // The hidden mascot was found after `seconds`: what the server paid, that the game was played
    // today already, or nothing.
    void seekFound(int seconds, std::function<void(Pay)> done);
    // Where the mascot's reaction to a catch is set up; none: it does not react.
    void setSocial(SocialTalk* social) { m_social = social; }
    SocialTalk* social() const { return m_social; }

    // ---- The inbox (FriendsInbox.cpp) ----

    // The last inbox round left hellos on the server: too many from one sender were waiting.
    bool heldOnServer() const { return m_heldOnServer; }
    // Hellos that arrived while the user had the app muted.
    const QSet<QString>& shushedArrivals() const { return m_shushedArrivals; }
    // What the visit display does as it puts a waiting hello on screen: out of the waiting list
    // into the guestbook, a gift's costume handed over, reported seen. Gives the gift's outcome
    // and whether it arrived while muted.
    struct Shown {
        std::optional<GiftOutcome> outcome;
        bool shushed = false;
    };
    Shown shown(Hello hello);  // a copy: it leaves the waiting list
    // The mascot comes home from the trip that carried the hello with that id.
    void comeBack(const QString& id);

    // Friends, and the requests either way.
    const QList<Person>& friends() const { return m_friends; }
    void setFriends(QList<Person> friends) { change(m_friends, std::move(friends), &Friends::friendsChanged); }
    const QList<Person>& incoming() const { return m_incoming; }
    void setIncoming(QList<Person> incoming) { change(m_incoming, std::move(incoming), &Friends::incomingChanged); }
    const QList<Person>& outgoing() const { return m_outgoing; }
    void setOutgoing(QList<Person> outgoing) { change(m_outgoing, std::move(outgoing), &Friends::outgoingChanged); }

    // Hellos and gifts from friends, waiting to be shown on this computer, oldest first.
    const QList<Hello>& waiting() const { return m_waiting; }
    void setWaiting(QList<Hello> waiting) { change(m_waiting, std::move(waiting), &Friends::waitingChanged); }
    const QList<Visit>& guestbook() const { return m_guestbook; }
    void setGuestbook(QList<Visit> visits) { change(m_guestbook, std::move(visits), &Friends::guestbookChanged); }
    const QList<Sent>& sentLog() const { return m_sentLog; }
    void setSentLog(QList<Sent> sent) { change(m_sentLog, std::move(sent), &Friends::sentLogChanged); }
    const QStringList& seenToReport() const { return m_seenToReport; }

    // ---- Showing visits and the mascot's trips (FriendsVisits.cpp) ----

    // The visit panel on screen now, if any.
    QObject* visitor() const { return m_visitor; }
    bool visiting() const { return m_visiting; }
    // Another app in front fills a screen.
    bool fullScreenInFront() const;
    // After a send to `to`: the mascot sets off when the hello arrives within 30 s, or says it is
    // held until `arrives`.
    void setOff(const Person& to, const QString& id, const QDateTime& arrives);
    // The newest guestbook entry from that person.
    std::optional<Visit> lastVisit(const Person& from) const;

    // ---- Sending hellos and gifts (FriendsSending.cpp) ----

    // The moves every user may send.
    static const QList<MascotAct>& everyonesMoves();
    // The mascot's everyday acts: every user performs them, none is collected.
    static bool everyday(MascotAct act);
    // The moves the user may send: everyone's, then the owned ones, rarest first.
    QList<MascotAct> sendable() const;
    // The moves still to collect, commonest first, by title within a rarity.
    QList<MascotAct> notYetSendable() const;
    // The notes of a kind the user may send, the rarest owned first and the built-in ones last.
    QList<Note> sayable(Note::Kind kind) const;
    // The costumes the user may give, rarest first, by title within a rarity.
    QList<Costume> giftable() const;
    // The way in a hello carries: none for the light, nor for a move that brings its own.
    static std::optional<QString> entranceFor(MascotAct move, Entrance way);
    struct Delivered {
        QString id;
        QDateTime arrives;
        std::optional<qint64> points;  // the user's points after the send
    };
    // Sends a hello or gift (the body of the send, "look" added here); changes nothing itself.
    void deliver(QJsonObject body, std::function<void(std::variant<Delivered, Problem>)> done);
    // Records a send in the sent log.
    void noteSent(Sent sent);
    // Answers a visit with a hello of one's own; when it arrives, or why it was not sent.
    void reply(const Visit& visit, std::function<void(std::variant<QDateTime, Problem>)> done);
    // Shows a past visit again on this computer: the panel, or none.
    QObject* replay(const Visit& visit);
    // The local hello with which a move, gift, note or way in is shown on this computer.
    Hello preview(MascotAct move, std::optional<Costume> gift, std::optional<Note> note, Visitor::Place place,
                  Entrance entrance) const;
    // Plays a preview hello on this computer's desktop, where no one can catch it: the panel, or
    // none when there is no desktop to show it on, `done` having run already.
    QObject* watch(const Hello& hello, std::optional<GiftOutcome> outcome, std::function<void()> done);

    // ---- The profile key and recovery (FriendsRecovery.cpp) ----

    // A new key, registered with the server and kept in the keyring; or why not.
    void makeKey(std::function<void(std::variant<QByteArray, Problem>)> done);
    // The kept key while the server still holds it, else none.
    void keptKey(std::function<void(std::optional<QByteArray>)> done);
    // The key for a profile file: the kept one when it still holds, else a new one.
    void profileKey(std::function<void(std::variant<QByteArray, Problem>)> done);
    // Takes over the profile that the key opens; none on success, else the problem.
    void recover(const QByteArray& key, std::function<void(std::optional<Problem>)> done);
    // How long a recovery waits for a wallet sync already under way.
    static constexpr std::chrono::seconds walletWaitLimit{30};

    // The state of the last account operation.
    const Status& status() const { return m_status; }
    void setStatus(Status status) { change(m_status, std::move(status), &Friends::statusChanged); }

    // Own quiet hours, minutes of the day; equal means none.
    int quietStart() const { return m_quietStart; }
    int quietEnd() const { return m_quietEnd; }

    // The nickname the server last refused, and the free one it proposed.
    struct NameTaken {
        QString name;
        QString suggestion;
        bool operator==(const NameTaken&) const = default;
    };
    const std::optional<NameTaken>& nameTaken() const { return m_nameTaken; }

    // The friends screen is on show: the inbox is asked more often.
    void setLooking(bool looking) { m_looking = looking; }
    bool looking() const { return m_looking; }

    // The version the requests carry: the project version in a release build, else "dev".
    static QString versionHeader();

    // Registrations this computer makes on its own in a day, at most.
    static constexpr int joinsADay = 3;

    // ---- The live channel and presence ----

    // The live channel answered its first ping: the server hears of us at once from now on.
    bool isLive() const { return m_isLive; }
    // A socket is open or on its way, confirmed or not.
    bool liveOpen() const { return m_liveOpen; }
    // The user stopped at the keys (resting) or came back to them.
    void atTheKeys(bool resting);
    // Own quiet hours changed in the editor: kept and told to the server at once.
    void setQuiet(int start, int end);
    // How the user looks to friends now; calm without a model.
    Look lookNow() const;
    static constexpr qint64 largestLiveMessage = 4 * 1024 * 1024;

signals:
    void meChanged();
    void movedAtChanged();
    void tripChanged();
    void friendsChanged();
    void incomingChanged();
    void outgoingChanged();
    void waitingChanged();
    void guestbookChanged();
    void sentLogChanged();
    void statusChanged();
    void nameTakenChanged();
    // A profile came to this computer, registered or found again behind its token.
    void profileArrived();
    // A new live channel answered its first ping: anything due from the server may be asked now.
    void liveConfirmed();
    void quietChanged();
    // A profile was taken over with its key and its lists fetched: what is dealt per account may
    // be asked for now.
    void profileRecovered();

private:
    template <typename T>
    struct Reader {
        static std::optional<T> read(const QJsonValue& value) { return T::fromJson(value); }
    };
    template <typename T>
    struct Reader<std::optional<T>> {
        static std::optional<std::optional<T>> read(const QJsonValue& value)
        {
            if (value.isNull())
                return std::optional<T>();
            if (auto record = T::fromJson(value))
                return std::optional<T>(std::move(*record));
            return std::nullopt;
        }
    };
    // The reply's JSON value, the empty body as {}; nothing when it is not JSON.
    static std::optional<QJsonValue> replyValue(const QByteArray& body);

    template <typename T>
    void change(T& field, T value, void (Friends::*changed)())
    {
        if (value == field)
            return;
        field = std::move(value);
        emit(this->*changed)();
    }

    // What a token this computer may hold says of the account.
    enum class AccountCheck {
        recovered,      // the server's profile for the token is here now
        gone,           // no token, or the server holds no profile for it: a new one may be registered
        keyringClosed,  // the keyring cannot say: nothing is registered meanwhile
        unreachable,    // a token is here and the server could not be asked
    };
    void checkAccount(std::function<void(AccountCheck)> done);
    void rejoin(const QString& nickname, std::function<void(std::optional<Problem>)> done);
    QString mascotLang() const;
    void checkToken();
    // Everything the account brought, gone from memory: the profile, the lists, what was owed.
    void dropState();
    // The lists and what was owed under the account, gone; the profile stays.
    void dropLists();
    void joinOnYourOwn();
    bool mayJoinOnYourOwn();
    void registerProfile(const QString& nickname, bool orSimilar, bool hidden,
                         std::function<void(std::optional<Problem>)> done);
    void recoverMe();
    void heardMe(const Profile& fresh);
    void save();
    // A failed account or list request: the account forgotten on "signed_out", the status set.
    void accountFailed(const Problem& problem);
    void takeIn(Inbox inbox);
    void acknowledge(const QStringList& ids, const Inbox& inbox);
    void settleLists(const Inbox& inbox);
    void pollEnded(const std::optional<Problem>& problem);
    void noteReceipts(const QList<Receipt>& receipts);
    void reportSeen(const QString& id);
    void flushSeen(std::function<void()> done = {});
    // The ids of hellos that were shown: never taken in again, whatever the server says.
    bool wasShown(const QString& id) const;
    void syncName(std::function<void()> done);
    void setNameTaken(std::optional<NameTaken> taken)
    {
        change(m_nameTaken, std::move(taken), &Friends::nameTakenChanged);
    }
    bool hasServer() const;
    // Runs `work` once, `after` from now on the client's alarms (never without them).
    void later(std::chrono::milliseconds after, std::function<void()> work);
    // A hello may be shown: it is not a gift of this run whose acknowledgement is still owed.
    bool showable(const Hello& hello) const { return !m_unacked.contains(hello.id); }
    void visitOver();
    // The friend with that id; none for none.
    std::optional<Person> friendWithId(const std::optional<QString>& id) const;
    QStringList tripLines(const QString& kind, const QString& nickname, const QString& time = {}) const;
    void keepKey(const QByteArray& key, std::optional<double> at, std::function<void(bool)> done);
    void recovered(const QByteArray& key, Recovered recovered, std::function<void(std::optional<Problem>)> done);
    void afterRecovery(const Profile& profile, std::function<void(std::optional<Problem>)> done);
    void waitForWallet(QDateTime since, std::function<void()> done);
    bool quietNow() const;
    double secondsSince(const QDateTime& at) const;
    QDateTime now() const;
    QJsonObject registerBody(const QString& nickname, bool orSimilar, bool hidden) const;

    // A base's URL for a path: empty when the text does not make one.
    static QUrl urlFor(const QString& base, const QString& path);
    struct Call;
    void fetch(std::shared_ptr<Call> call, int host);
    bool moveOn(const std::shared_ptr<Call>& call, int host);
    void settle(std::shared_ptr<Call> call, QNetworkReply* reply, int host);
    void finish(const std::shared_ptr<Call>& call, int status, const QByteArray& body);
    void fail(const std::shared_ptr<Call>& call, const Failure& failure);

    // The live channel (see FriendsLive.cpp). A pending ask ends once: with the reply's status and
    // body, or offline.
    struct LiveReply {
        int status = 0;
        QByteArray body;
    };
    using AskEnd = std::variant<LiveReply, Failure>;
    struct Asked {
        std::function<void(AskEnd)> done;
        platform::Alarm* timeout = nullptr;
    };
    void openLive();
    void ping();
    void dropLive();
    void firstPong(quint64 socket);
    void lost(quint64 socket);
    bool isCurrent(quint64 socket) const { return m_live && m_liveSocket == socket; }
    void heard(const QString& text);
    void answered(const QString& text);
    void pushed(const QJsonObject& push);
    // Sends a signed call over the channel; false when the frame never reached the socket.
    bool ask(const QString& method, const QString& path, const std::optional<QJsonObject>& body,
             std::function<void(AskEnd)> done);
    void endAsk(qint64 id, AskEnd end);
    void sendPresence(bool away, Look fallback);

    QPointer<QWebSocket> m_live;
    quint64 m_liveSocket = 0;  // grows with each socket: a replaced one's late signals are told apart
    QDateTime m_lastPing, m_liveRetry;  // invalid is the distant past
    std::optional<QDateTime> m_pingSent;
    int m_liveFailures = 0;
    QHash<qint64, Asked> m_asked;
    qint64 m_lastAsk = 0;
    // Presence as last said over the current channel, and the user's pause at the keys.
    bool m_awaySaid = false;
    std::optional<Look> m_lookSaid;
    QDateTime m_lookSaidAt;
    std::optional<QDateTime> m_pausedAt;

    Services s;
    BearerToken m_token;
    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_transferTimeout = transferTimeout;
    int m_current = 0;  // the host reads go to first: the one that gave the latest final reply
    int m_generation = 0;
    std::optional<QDateTime> m_movedAt;
    std::optional<Profile> m_me;
    std::optional<Trip> m_trip;
    QPointer<QObject> m_visitor;
    bool m_visiting = false;  // a visit is on screen, panel or not
    QSet<QString> m_unacked;  // gifts taken in this run whose acknowledgement has not come back
    QList<Person> m_friends;
    QList<Person> m_incoming;
    QList<Person> m_outgoing;
    QList<Hello> m_waiting;
    QList<Visit> m_guestbook;
    QList<Sent> m_sentLog;
    QStringList m_seenToReport;
    Status m_status;
    int m_quietStart = 0;
    int m_quietEnd = 0;
    std::optional<NameTaken> m_nameTaken;

    std::optional<Life> m_life;
    QPointer<FriendsModel> m_model;
    platform::Alarm* m_tick = nullptr;     // every 30 s once started
    platform::Alarm* m_first = nullptr;    // the first tick, 5 s after the start
    platform::Alarm* m_wake = nullptr;     // the live channel's reopening, 5 s after a wake
    platform::Alarm* m_name = nullptr;     // the name sync, 1.5 s after the last change
    platform::Alarm* m_profile = nullptr;  // the profile sync, 3 s after the last change
    // When each was last done; invalid is the distant past.
    QDateTime m_lastPoll, m_lastJoinTry, m_lastRefresh, m_lastExchange, m_lastWalletSync;
    QList<QDateTime> m_joinsOnOwn;  // this computer's own registrations, the last day's
    bool m_polling = false;
    bool m_pollAgain = false;
    bool m_heldOnServer = false;
    QSet<QString> m_shushedArrivals;
    QSet<QString> m_shownThisRun;  // the ids of the hellos shown since the program started
    SocialTalk* m_social = nullptr;
    QList<std::function<void()>> m_afterPoll;  // what waits for the inbox round under way to end
    bool m_looking = false;
    bool m_wasQuiet = false;
    bool m_asleep = false;
    // The live channel: none yet, so every tick is settled.
    bool m_liveOpen = false;  // a socket is there
    bool m_isLive = false;    // and confirmed
    std::optional<std::pair<QString, QDateTime>> m_sharedSent;  // the shared numbers last sent, and when
    platform::Alarm* m_shareSoon = nullptr;   // the send 2 s after the last change of the choice
    bool m_shareSoonHeld = false;             // a change was made since the editor last closed
    std::optional<QSet<SharedStat>> m_choiceSeen;  // the choice when last read
};

template <typename T>
void Friends::call(const QString& method, const QString& path, const std::optional<QJsonObject>& body, bool isSigned,
                   std::function<void(std::variant<T, Problem>)> done)
{
    answer(method, path, body, isSigned, [this, done = std::move(done)](Answer answer) {
        if (auto* problem = std::get_if<Problem>(&answer))
            return done(std::move(*problem));
        const std::optional<QJsonValue> value = replyValue(std::get<QByteArray>(answer));
        std::optional<T> record = value ? Reader<T>::read(*value) : std::nullopt;
        if (!record)
            return done(problem(Failure::offline()));
        done(std::move(*record));
    });
}
