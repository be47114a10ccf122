#pragma once
#include "text/Words.h"

#include <QTimeZone>

namespace texttest {

// A deck with every record filled in, for the round trips of its JSON and of the sealed file.
inline Words::Deck sampleDeck()
{
    Words::Deck deck;
    deck.version = QStringLiteral("v7");
    deck.appsVersion = QStringLiteral("a3");
    deck.dealt = QDateTime(QDate(2026, 3, 1), QTime(8, 30, 15, 250), QTimeZone::utc());
    deck.buckets = {3, 126, 255};
    deck.pools.insert(QStringLiteral("talk.offline"), Words::Pool{{QStringLiteral("gone")}, {QStringLiteral("yok")},
                                                                  QList<int>{0}, QStringList{QStringLiteral("weg")}});
    deck.build = QStringLiteral("41");
    deck.language = QStringLiteral("de");
    deck.phrases = QHash<QString, QString>{{QStringLiteral("e3b0c44298fc1c14"), QStringLiteral("Tasten")}};
    deck.said = QHash<QString, QString>{{QStringLiteral("00000000000000aa"), QStringLiteral("hallo {0}")}};
    deck.saidIn = QStringLiteral("de");
    return deck;
}

} // namespace texttest
