#pragma once
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class Friends;

// The duels of darts with friends: for now which friends' duels wait on the user's move, counted
// by the dashboard's Friends tab, and asking the server for them again. The game itself grows here.
class Duels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    explicit Duels(Friends& friends, QObject* parent = nullptr) : QObject(parent), m_friends(&friends) {}

    // Asks the server for the duels while this computer holds a friends profile; `done` runs once
    // the answer is in. What the answer holds is taken in as the duels are built.
    void refresh(std::function<void()> done = {});

    // Friend ids whose current duel waits for the user's move.
    const QSet<QString>& waitingOnYou() const { return m_waitingOnYou; }
    void setWaitingOnYou(QSet<QString> ids)
    {
        if (ids == m_waitingOnYou)
            return;
        m_waitingOnYou = std::move(ids);
        emit changed();
    }

signals:
    void changed();

private:
    QPointer<Friends> m_friends;
    QSet<QString> m_waitingOnYou;
};
