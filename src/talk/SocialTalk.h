#pragma once
#include "talk/Talk.h"

#include <QDateTime>
#include <QString>

#include <optional>

class KeyHistory;

// The mascot's talk about friends: the line it could say now and what saying it records. The
// families of friends lines come with the talk about friends; until then there is nothing to say.
class SocialTalk {
public:
    // A friends line the mascot could say now.
    struct Ready {
        QString line;
        std::optional<QString> family;  // none for a reaction
        bool reaction = false;          // a queued reaction to a friend's doing
        double weight = 1.0;
    };

    virtual ~SocialTalk() = default;
    virtual std::optional<Ready> ready(const KeyHistory&, Talk::Tone, const QDateTime&) { return std::nullopt; }
    // Records on the friends side that the candidate was said, and gives its line.
    virtual QString say(const Ready& ready) { return ready.line; }

    // ---- A caught visitor ----
    // A reaction to the user's doing, waiting to be said: its kind, the friend it names, and until
    // when it may still be said.
    struct Pending {
        QString kind;
        QString name;
        QDateTime until;
        bool operator==(const Pending&) const = default;
    };
    static constexpr int caughtWithin = 1200;  // seconds
    // The user caught the visiting mascot of the friend with this nickname, and the server paid.
    void caught(const QString& nickname, const QDateTime& now)
    {
        m_pending = Pending{QStringLiteral("caught"), nickname, now.addSecs(caughtWithin)};
    }
    const std::optional<Pending>& pending() const { return m_pending; }

private:
    std::optional<Pending> m_pending;
};
