#pragma once
#include "text/Language.h"
#include "text/Words.h"

#include <QRegularExpression>
#include <QString>

#include <initializer_list>

// Whether a posted body is one of the program's own lines of the given nudge tables in the language,
// whatever values filled its placeholders.
inline bool isOwnNudgeLine(const QString& body, Language language, std::initializer_list<const char*> tables)
{
    for (const char* table : tables) {
        for (const QString& line : Words::builtInLines(QStringLiteral("nudge.") + QLatin1String(table), language)) {
            QString pattern = QRegularExpression::escape(line);
            pattern.replace(QRegularExpression(QStringLiteral("\\\\\\{[a-z]\\\\\\}")), QStringLiteral(".+"));
            if (QRegularExpression(u'^' + pattern + u'$').match(body).hasMatch())
                return true;
        }
    }
    return false;
}
