#pragma once
#include <QObject>
#include <QSet>
#include <QString>

// The duels of darts with friends: for now only which friends' duels wait on the user's move,
// counted by the dashboard's Friends tab. The game itself grows here.
class Duels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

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
    QSet<QString> m_waitingOnYou;
};
