#pragma once
// The fixture deck of the talk tests, as the server deals it: the mascot's keyed English lines.
#include "text/Words.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace friendstest {

inline Words::Deck talkDeck()
{
    QFile file(QStringLiteral(VANTEL_TALK_DECK));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject said = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("said")).toObject();
    Words::Deck deck;
    deck.build = Words::build();
    deck.saidIn = QStringLiteral("en");
    deck.said.emplace();
    for (auto it = said.begin(); it != said.end(); ++it)
        deck.said->insert(it.key(), it.value().toString());
    return deck;
}

} // namespace friendstest
