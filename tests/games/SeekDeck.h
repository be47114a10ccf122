#pragma once
// The deck's lines of the hide-and-seek game that the tests need: the paid line in English and
// Turkish, and the lost round's line.
#include "text/Words.h"

namespace seekdeck {

inline Words::Deck paidDeck()
{
    Words::Deck deck;
    deck.build = Words::build();
    deck.version = QStringLiteral("1");
    deck.saidIn = QStringLiteral("en");
    deck.said.emplace();
    deck.said->insert(QStringLiteral("d13bcd8b31164f5b"), QStringLiteral("+{0} for finding me"));
    deck.said->insert(QStringLiteral("be94c9ce9ad15f82"), QStringLiteral("beni bulduğun için +{0}"));
    deck.said->insert(QStringLiteral("9d80806b4ae5802c"), QStringLiteral("i was right here"));
    return deck;
}

} // namespace seekdeck
