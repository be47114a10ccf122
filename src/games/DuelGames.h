#pragma once
#include "games/DartsGame.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

// The darts games of the duels, one per duel id, made the first time a duel is played and kept
// for as long as the dashboard: a throw in flight lands and settles, and comes back on screen as
// it was, whichever view showed it and whenever that view went.
class DuelGames final : public QObject {
public:
    explicit DuelGames(DartsGame::Services services, QObject* parent = nullptr)
        : QObject(parent), m_services(std::move(services))
    {
    }

    DartsGame& game(const QString& duelId)
    {
        QPointer<DartsGame>& kept = m_games[duelId];
        if (!kept)
            kept = new DartsGame(m_services, duelId, {}, this);
        return *kept;
    }

private:
    DartsGame::Services m_services;
    std::map<QString, QPointer<DartsGame>> m_games;
};
