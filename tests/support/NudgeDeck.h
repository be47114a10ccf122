#pragma once
// A phrase deck that holds every line of the notices' and the status line's tables, each saying
// which table and line it is ("tired.0", Turkish "tr.tired.0"), so a test reads off the table a
// wording was drawn from.
#include "sound/Nudge.h"
#include "text/Words.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace testsupport {

inline const QStringList& nudgeTableNames()
{
    static const QStringList names{
        QStringLiteral("tired"),        QStringLiteral("fried"),        QStringLiteral("beyond"),
        QStringLiteral("eyesTyping"),   QStringLiteral("eyesCalm"),     QStringLiteral("eyesTired"),
        QStringLiteral("pastBedtime"),  QStringLiteral("lateNight"),    QStringLiteral("streaks"),
        QStringLiteral("milestone7"),   QStringLiteral("milestone30"),  QStringLiteral("milestone100"),
        QStringLiteral("milestone365"), QStringLiteral("welcome"),      QStringLiteral("welcomeBonus"),
        QStringLiteral("lateBonus"),    QStringLiteral("paidSeveral"),  QStringLiteral("withInterest"),
        QStringLiteral("quietDay"),     QStringLiteral("paidIn"),       QStringLiteral("bigDay"),
        QStringLiteral("rested"),       QStringLiteral("dimmed"),       QStringLiteral("softened"),
        QStringLiteral("softenedMany"), QStringLiteral("hearing"),      QStringLiteral("resting"),
        QStringLiteral("fineTyping"),   QStringLiteral("fineCalm"),
    };
    return names;
}

inline QString nudgeTableName(Nudge::Table table)
{
    return nudgeTableNames().at(int(table));
}

// Every key of every table with its echo text; `more` replaces or adds texts by key.
inline Words::Deck nudgeDeck(const QHash<QString, QString>& more = {})
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    for (int t = 0; t < Nudge::tableCount; ++t) {
        const Nudge::Keys keys = Nudge::keys(Nudge::Table(t));
        const QString name = nudgeTableNames().at(t);
        for (std::size_t i = 0; i < keys.en.size(); ++i) {
            said.insert(QString::fromLatin1(keys.en[i]), name + u'.' + QString::number(i));
            said.insert(QString::fromLatin1(keys.tr[i]), QStringLiteral("tr.") + name + u'.' + QString::number(i));
        }
    }
    said.insert(more);
    deck.said = said;
    return deck;
}

// The table an echoed line came from: "tired.3" gives "tired".
inline QString nudgeTableOf(const QString& line)
{
    QString table = line.startsWith(QLatin1String("tr.")) ? line.mid(3) : line;
    return table.left(table.indexOf(u'.'));
}

} // namespace testsupport
