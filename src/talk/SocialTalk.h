#pragma once
#include "platform/Random.h"
#include "talk/Talk.h"
#include "text/Language.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Inventory;
class KeyHistory;
class MascotMemory;
class Settings;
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

    // The friends side as the talk sees it; filled where the friends client lives.
    struct Circle {
        bool left = false;       // the own profile is hidden: the user left the friends layer
        qsizetype friends = 0;
    };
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
        std::function<Circle()> circle = [] { return Circle{}; };
        std::function<Versions()> versions = [] { return Versions{}; };
    };

    explicit SocialTalk(Services services);
    virtual ~SocialTalk() = default;
    SocialTalk(const SocialTalk&) = delete;
    SocialTalk& operator=(const SocialTalk&) = delete;

    // Where the version lines read the app's versions from, once the update check is made.
    void setVersions(std::function<Versions()> versions) { s.versions = std::move(versions); }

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
