#include "talk/UpdateWords.h"

#include "text/Rendering.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A keyed line of a table, and whether its deck text takes the version as its one value.
struct Keyed {
    QString key;
    bool version = false;
};

// The four tables, in their order; no key is shared between two of them.
struct Tables {
    QList<Keyed> afterUpdateEN;
    QList<Keyed> afterUpdateTR;
    QList<Keyed> whatsNewEN;
    QList<Keyed> whatsNewTR;
};

QList<Keyed> keyedOf(const QJsonArray& rows)
{
    QList<Keyed> list;
    for (const QJsonValue& row : rows) {
        const QJsonObject line = row.toObject();
        list.append({line.value(QStringLiteral("key")).toString(), line.value(QStringLiteral("version")).toBool()});
    }
    return list;
}

const Tables& tables()
{
    static const Tables read = [] {
        QFile file(QStringLiteral(":/talk/update-lines.json"));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("Vantel: could not read the line table update-lines");
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        return Tables{keyedOf(root.value(QStringLiteral("afterUpdateEN")).toArray()),
                      keyedOf(root.value(QStringLiteral("afterUpdateTR")).toArray()),
                      keyedOf(root.value(QStringLiteral("whatsNewEN")).toArray()),
                      keyedOf(root.value(QStringLiteral("whatsNewTR")).toArray())};
    }();
    return read;
}

QStringList valuesOf(const Keyed& line, const QString& version)
{
    return line.version ? QStringList{version} : QStringList{};
}

} // namespace

namespace UpdateWords {

QStringList updated(const QString& version, bool turkish, Language language, Words& words)
{
    QStringList lines;
    if (turkish) {
        for (const Keyed& line : tables().afterUpdateTR)
            lines.append(deckLine(line.key, valuesOf(line, version), words));
        return lines;
    }
    QList<Phrase> phrases;
    for (const Keyed& line : tables().afterUpdateEN)
        phrases.append(Phrase::keyed(line.key, valuesOf(line, version)));
    return mascotLinesIn(phrases, language, words);
}

const QList<Phrase>& whatsNewEN()
{
    static const QList<Phrase> phrases = [] {
        QList<Phrase> built;
        for (const Keyed& line : tables().whatsNewEN)
            built.append(Phrase::keyed(line.key));
        return built;
    }();
    return phrases;
}

QStringList whatsNewTR(Words& words)
{
    QStringList lines;
    for (const Keyed& line : tables().whatsNewTR)
        lines.append(deckLine(line.key, {}, words));
    return lines;
}

QStringList whatsNew(Language language, Words& words)
{
    return language == Language::turkish ? whatsNewTR(words) : mascotLinesIn(whatsNewEN(), language, words);
}

} // namespace UpdateWords
