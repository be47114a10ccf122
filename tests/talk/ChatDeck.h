#pragma once
// An echo deck for the chat's rule tables: each line says its rule (and its place among the rule's
// lines after the first) with the values it was given, "pages|2,000|2|s"; a Turkish text starts
// with "tr.". A test reads off which rules fired and with what.
#include "talk/Talk.h"

#include "EchoDeck.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <span>

namespace chattest {

inline void echo(QHash<QString, QString>& said, std::span<const Talk::LinePair> table)
{
    QHash<QString, int> seen;
    for (const Talk::LinePair& pair : table) {
        const QString rule = QString::fromLatin1(pair.rule);
        const int place = seen[rule]++;
        const QString name = place == 0 ? rule : rule + u'.' + QString::number(place);
        if (pair.key)
            said.insert(QString::fromLatin1(pair.key), name + QStringLiteral("|{0}|{1}|{2}"));
        said.insert(QString::fromLatin1(pair.turkish), QStringLiteral("tr.") + name + QStringLiteral("|{0}|{1}|{2}"));
    }
}

// Every echoed line with the placeholders no value filled left out.
inline QStringList fired(QStringList lines)
{
    static const QRegularExpression unfilled(QStringLiteral("\\|\\{[0-9]\\}"));
    for (QString& line : lines)
        line.remove(unfilled);
    return lines;
}

inline QHash<QString, QString> echoed(std::initializer_list<std::span<const Talk::LinePair>> tables)
{
    QHash<QString, QString> said;
    for (const auto table : tables)
        echo(said, table);
    return said;
}

// The talk tables' echo deck with the given tables echoed too, and the voice that reads it.
struct Echo : talktest::EchoVoice {
    explicit Echo(std::initializer_list<std::span<const Talk::LinePair>> tables, Language language = Language::english)
        : EchoVoice(language, echoed(tables))
    {
    }
};

} // namespace chattest
