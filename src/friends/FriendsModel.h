#pragma once
#include <QDateTime>
#include <QObject>

#include <optional>

class KeyStore;

// What the friends client reads of the app's central model. The client keeps it weakly: when the
// model is gone, the user counts as present nowhere and nothing waits on them.
class FriendsModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The user has not touched the keys or the pointer for a minute or more.
    virtual bool isAway() const = 0;
    // When the user's mute ends; none when it is off.
    virtual std::optional<QDateTime> mutedUntil() const = 0;
    // How tired the user is: 0 fresh, 0.75 tired, 1 exhausted, 1.5 fried.
    virtual double fatigue() const { return 0; }
    // No input for the last 5 seconds.
    virtual bool isResting() const { return false; }
    // A call is going on: no visit interrupts it.
    virtual bool onCall() const { return false; }
    // The day records, for the numbers the user shares with friends; none shares nothing.
    virtual const KeyStore* store() const { return nullptr; }
};
