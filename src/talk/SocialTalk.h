#pragma once
#include "catalog/Costume.h"
#include "platform/Random.h"
#include "talk/Talk.h"
#include "text/Language.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Inventory;
class KeyHistory;
class MascotMemory;
class Settings;
class Translations;
class Words;
namespace platform {
class Clock;
class Defaults;
}

// The mascot's talk about friends: the line it could say now and what saying it records. Lines
// are gathered into families of weighted cases, one is drawn now and then (at most every two
// hours), and the last lines said are remembered in the defaults so that none comes back soon.
// A reaction to something the user just did is queued apart and said on the next chat line.
// Main thread.
class SocialTalk {
public:
    enum class Family { stats, sharing, age, between, around, server, left };
    static constexpr int familyCount = 7;
    static QString rawValue(Family family);
    static std::optional<Family> familyOf(QStringView raw);
    static double weightOf(Family family);

    // One situation with its candidate lines, already rendered in the mascot's language.
    struct Case {
        Family family = Family::around;
        QString key;  // remembered in `recent` when one of its lines is said
        double weight = 1.0;
        QStringList lines;
        bool operator==(const Case&) const = default;
    };

    // The cases of one request, filled by the families: `open` starts a case, a call adds a line
    // to the last case opened (to a default "around" case when none is).
    class Gathered {
    public:
        Gathered(Language mascot, Words& words) : m_language(mascot), m_words(words) {}
        void open(Family family, const QString& key, double weight);
        // The line's phrase, and its Turkish deck key with the values that fill it (a friend's
        // name in a suffixed form where the Turkish sentence needs one). A line without a text in
        // the mascot's language is dropped.
        void operator()(const Phrase& line, const QString& turkishKey, const QStringList& turkishValues = {});
        // The same with a Turkish text built in the program.
        void withTurkish(const Phrase& line, const QString& turkish);
        QList<Case> cases;

    private:
        Language m_language;
        Words& m_words;
    };

    // A friend's nickname with what decides its Turkish case endings (vowel harmony and the sound
    // it ends with, digits read as their Turkish number word), and its suffixed forms.
    struct Name {
        // Lower-cased under Turkish rules when it holds a Turkish letter, else under the mascot's
        // language's.
        Name(const QString& nickname, Language mascot);

        QString plain;
        bool endsOnVowel = false;
        bool hard = false;   // ends on one of f s t k ç ş h p
        bool front = true;   // the last vowel is front (or there is none)
        bool round = false;  // the last vowel is rounded

        QString den() const;       // ablative: ayla'dan
        QString le() const;        // instrumental: ayla'yla
        QString nin() const;       // genitive: ayla'nın
        QString i() const;         // accusative: ayla'yı
        QString dative() const;    // ayla'ya
        QString locative() const;  // ayla'da
        QString withDe() const;    // "ayla da"
        // Shown in English as "ayla's", in the deck's languages as the bare name.
        Phrase::Possessive possessive() const { return Phrase::Possessive{plain}; }

        // The sound a name's endings follow: the number word its trailing digits end with, else
        // its letters with a few accents taken off.
        static QString sound(const QString& plain);
        bool operator==(const Name&) const = default;

    private:
        QString highVowel() const;
    };

    // The user's own numbers of the day, set against friends' numbers. The sums stop at the ends
    // of the 64-bit range.
    struct Mine {
        qint64 keys = 0;
        qint64 active = 0;  // seconds of use
        qint64 streak = 0;
        qint64 week = 0;
        qint64 peak = 0;
        qint64 clicks = 0;
        qint64 topHour = 0;
        qint64 found = 0;
        qint64 total = 0;
        int hour = 0;
        int weekday = 0;  // Monday 0
        std::optional<QString> app;  // lower case; never this app
        qint64 points = 0;
    };

    // A friends line the mascot could say now.
    struct Ready {
        QString line;
        std::optional<Family> family;  // none for a reaction
        bool reaction = false;          // a queued reaction to a friend's doing
        double weight = 1.0;            // 0.5 while the user has no friend
        QString key = {};               // the case's or the reaction's
    };

    // What is remembered between runs, as JSON under "socialTalk".
    struct Saved {
        std::optional<QDateTime> lastSaid;
        std::optional<QDateTime> lastReaction;
        std::optional<Family> lastFamily;
        QStringList recent;  // keys said, oldest first
        QStringList said;    // lines said, oldest first
        std::optional<QDateTime> hidingSince;
        std::optional<qint64> flagged;
        std::optional<QDateTime> flaggedAt;

        QByteArray toJson() const;
        // Nothing when "recent" or "said" is missing, a member has the wrong type or the family is unknown.
        static std::optional<Saved> fromJson(const QByteArray& json);
        bool operator==(const Saved&) const = default;
    };
    static constexpr int recentKept = 6;
    static constexpr int saidKept = 160;
    static constexpr double spacingSeconds = 7200;
    static constexpr double reactionSpacingSeconds = 480;

    // The day numbers a friend shares, as their app reported them: any field may be missing, and
    // none is trusted to be sane.
    struct Shared {
        std::optional<qint64> keys, active, streak, week, peak, wpm, wpmBest, wpmUsual, wpmTop;
        std::optional<QString> app;
        std::optional<qint64> words, found, total;
        std::optional<double> at;  // ms since 1970
        bool operator==(const Shared&) const = default;
        // The same without what no app could have counted: numbers below zero, a time that is no
        // number, an app without a name.
        Shared sane() const;
        // Whether it holds a number the talk speaks of (not only the best speed, words, the
        // catalogue's size or the time).
        bool anything() const;
    };
    // A friend as the talk sees them.
    struct Friend {
        QString nickname;
        std::optional<Shared> shared = {};
        QString id = {};
        std::optional<double> since = {};  // ms since 1970: when the friendship began
        QString character = {};            // their mascot's raw value
        QList<Costume> outfit = {};        // the known costumes they wear
        std::optional<QDateTime> quietEnds = {};  // while they are in their quiet hours
        std::optional<qint64> apart = {};  // minutes their clock is ahead of this one's
        bool operator==(const Friend&) const = default;
    };
    // A hello or gift the user sent (newest first), and one a friend's mascot brought here.
    struct Sent {
        QString to;  // the friend's id
        QDateTime at;
        std::optional<QString> costume = {};  // a gift's
        std::optional<QDateTime> deliveredAt = {};
        std::optional<QDateTime> seenAt = {};
        bool operator==(const Sent&) const = default;
    };
    struct Came {
        std::optional<QString> from = {};  // the friend's id
        QDateTime at;
        std::optional<QString> costume = {};  // a gift's
        bool operator==(const Came&) const = default;
    };
    // The kinds of day numbers a user may show friends, by their stored names.
    static constexpr int sharedKinds = 10;

    // The friends side as the talk sees it; filled where the friends client lives.
    struct Circle {
        bool left = false;       // the own profile is hidden: the user left the friends layer
        qsizetype friends = 0;
        QList<Friend> friendList = {};  // in the friend list's order
        bool joined = false;            // an own profile that is not hidden
        QSet<QString> shown = {};       // the kinds of numbers the user lets friends see
        bool visited = false;           // a friend's hello or gift has been shown here
        std::optional<QString> code = {};      // the own profile's friend code, when there is one
        QString nickname = {};                 // the own profile's
        QStringList incoming = {};             // nicknames of those who asked to be friends
        QStringList outgoing = {};             // nicknames of those the user asked
        qint64 quietStart = 0, quietEnd = 0;   // the user's quiet hours, minutes of the day
        std::optional<QDateTime> quietEnds = {};  // while the user's quiet hours are on
        bool sentAny = false;                  // the user has sent a hello or gift
        QList<Sent> sent = {};                 // newest first
        QList<Came> came = {};                 // newest first
    };

    // A rough kind of work an app is for, told by its lower-case name.
    enum class Kind { code, design, sheets, browser, chat, terminal, writing, mail, vantel, finder, game, other };
    static Kind kindOf(QStringView app);
    static QString rawValue(Kind kind);
    // The app's own version and the newer one the update check found.
    struct Versions {
        QString current = QStringLiteral("dev");
        std::optional<QString> available;
    };

    struct Services {
        const platform::Clock& clock;
        platform::Random& random;
        platform::Defaults& defaults;  // the kept state; the mascot's language
        Words& words;
        const MascotMemory& memory;    // the mascot's own lines said lately
        const Settings& settings;      // whether apps are counted
        const Inventory& inventory;
        std::function<QString(const QString&)> appName = {};  // an app id's display name
        QString ownAppId = {};
        std::function<Circle()> circle;      // the friends and the own profile as the app holds them now
        std::function<Versions()> versions;  // the app's and a newer one's
        Translations* translations = nullptr;  // for costume titles; English ones without
    };

    explicit SocialTalk(Services services);
    virtual ~SocialTalk() = default;
    SocialTalk(const SocialTalk&) = delete;
    SocialTalk& operator=(const SocialTalk&) = delete;

    // The line about friends for this moment, if any; changes nothing but an expired reaction.
    virtual std::optional<Ready> ready(const KeyHistory& history, Talk::Tone tone, const QDateTime& now);
    // Records on the friends side that the candidate was said, and gives its line.
    virtual QString say(const Ready& ready);

    // Queues one of the lines `fill` gives, to be said within `window` seconds; nothing while the
    // last reaction said is under 480 s old.
    void react(const QString& key, double window, const std::function<void(Gathered&)>& fill);
    // The user now hides every shared number (or not); returns since when.
    std::optional<QDateTime> noteHiding(bool hiding, const QDateTime& now);
    // The server's last day payout flagged that many days.
    void noteFlagged(qint64 days);
    // The user caught the visiting mascot of the friend with this nickname, and the server paid.
    void caught(const QString& nickname);
    static constexpr double caughtWithin = 1200;  // seconds
    // The user opened a friend's day; `history` is the user's own, when there is one. At most one
    // look an hour for each friend.
    void lookedAt(const Friend& one, const KeyHistory* history);
    static constexpr double lookEvery = 3600;  // seconds
    // The server took a hello (no gift) or a gift for the friend; `hellosToday` counts the hellos
    // sent to that friend today, this one included.
    void sent(const Friend& to, const std::optional<Costume>& gift, qint64 hellosToday);
    // The server refused a hello or a gift for the friend, for the reason with this code.
    void refused(const QString& reason, const Friend& to, bool gift);
    // The user switched a kind of number on or off (the kinds by their stored names).
    void shareChanged(const QSet<QString>& before, const QSet<QString>& after);
    static constexpr double reactionWithin = 180;  // seconds
    // A kind of shared number as a line puts it, in the mascot's language (in Turkish as the
    // object of a verb when `accusative`).
    QString shown(const QString& stat, bool accusative) const;
    // A costume's title in the mascot's language, lower-cased in it.
    QString costumeTitle(Costume costume) const;

    // The cases of this moment, in gathering order.
    QList<Case> gather(const KeyHistory& history, Talk::Tone tone, const QDateTime& now);
    // Steps after gathering: lines said lately left out, the last family avoided while another
    // has cases, a family and a case drawn by weight, keys said lately passed over while others
    // remain, one line of the case drawn.
    static std::optional<Ready> choose(QList<Case> cases, const Saved& saved, const QStringList& alsoSaid,
                                       platform::Random& random);
    // One item by weight; a weight not above 0 is never drawn, unless none is above 0 (the first then).
    template <typename T>
    static std::optional<T> pick(const QList<std::pair<T, double>>& items, platform::Random& random);

    // The user's numbers for the families.
    Mine mine(const KeyHistory& history, const QDateTime& now) const;
    // The version lines, and the update lines while a newer version waits.
    void updates(Gathered& gathered) const;

    // The user's numbers against those the friends share: every friend who shares something, and
    // the day's standing among them.
    void stats(Gathered& gathered, const QList<Friend>& friends, const Mine& mine, const QDateTime& now) const;
    // One number of a friend's against the user's (already read as of today where that matters).
    void keys(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const;
    void active(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const;
    void week(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const;
    void peak(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const;
    void streak(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const;
    // Numbers that are `days` calendar days old.
    void stale(Gathered& gathered, const Name& name, qint64 days) const;
    // A friend who shares every kind of number.
    void everything(Gathered& gathered, const Name& name) const;
    // Who typed most today among the friends who share today's keys, against the user.
    void league(Gathered& gathered, const QList<Friend>& friends, const Mine& mine, const QDateTime& now) const;
    // The friend's app of the day, its name in lower case.
    void app(Gathered& gathered, const Name& name, const QString& app, const Mine& mine) const;
    // The friend's finds of the collection against the user's.
    void collection(Gathered& gathered, const Name& name, qint64 found, qint64 total, const Mine& mine) const;
    // Who lets whom see numbers, and what the user lets friends see.
    void sharing(Gathered& gathered, const Circle& circle, const Mine& mine, const QDateTime& now);
    // How long the friendships have lasted.
    void age(Gathered& gathered, const QList<Friend>& friends, const QDateTime& now) const;
    // What passed between the user and each friend: the balance of hellos, gifts, the last hello,
    // silences, visits today, the day's limit, and in a party mood a friend at random.
    void between(Gathered& gathered, const Circle& circle, Talk::Tone tone, const QDateTime& now) const;
    // The circle now: each friend's mascot, outfit, quiet hours and clock, requests, the own name,
    // the friends page, the user's quiet hours, recent exchanges.
    void around(Gathered& gathered, const Circle& circle, Talk::Tone tone, const QDateTime& now) const;
    // The user has left the friends layer.
    void left(Gathered& gathered, const Mine& mine) const;
    // The rules the server keeps for points and hellos, and the days a payout flagged lately.
    void server(Gathered& gathered, const Circle& circle, const Mine& mine, const KeyHistory& history,
                const QDateTime& now);
    static constexpr double flaggedFor = 259200;  // seconds
    // "1 number" / "12 numbers", "1 point" / "12 points", the count grouped in the mascot's language.
    QString countText(qint64 count) const;
    QString pointsText(qint64 points) const;

    // Whether numbers stamped `at` (ms since 1970) are of the local day of `now`.
    bool ofToday(std::optional<double> at, const QDateTime& now) const;

    // A whole number grouped in the mascot's language: 1,234 / 1.234.
    QString num(qint64 n) const;
    // Calendar days from the local day of `from` to that of `to`.
    int days(const QDateTime& from, const QDateTime& to) const;
    Language mascot() const;

    const Saved& saved();
    struct Pending {
        QString line;
        QString key;
        QDateTime at;
        double window = 0;
    };
    const std::optional<Pending>& pending() const { return m_pending; }

protected:
    void persist();

private:
    Services s;
    std::optional<Saved> m_saved;
    std::optional<Pending> m_pending;
    QHash<QString, QDateTime> m_looked;  // a friend's id: when a look at their day last reacted
};

template <typename T>
std::optional<T> SocialTalk::pick(const QList<std::pair<T, double>>& items, platform::Random& random)
{
    if (items.isEmpty())
        return std::nullopt;
    double total = 0;
    for (const auto& item : items)
        if (item.second > 0)
            total += item.second;
    if (!(total > 0))
        return items.first().first;
    double r = random.unit() * total;
    for (const auto& item : items) {
        if (r < item.second)
            return item.first;
        if (item.second > 0)
            r -= item.second;
    }
    return items.last().first;
}
