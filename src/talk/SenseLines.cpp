#include "talk/SenseLines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <mutex>

namespace {

bool isKey(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    return hex.match(text).hasMatch();
}

bool fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

std::optional<QStringList> lineStrings(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList made;
    for (const QJsonValue item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        made.append(item.toString());
    }
    return made;
}

// A line: ["<key>", "<turkish key>"], or an object with key, turkish, values, written, turkishText.
bool readLine(const QJsonValue& value, SenseLines::Line& line, QString* why)
{
    if (value.isArray()) {
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2 || !isKey(pair.at(0).toString()) || !isKey(pair.at(1).toString()))
            return fail(why, QStringLiteral("a line is not a pair of deck keys"));
        line.key = pair.at(0).toString();
        line.turkish = pair.at(1).toString();
        return true;
    }
    if (!value.isObject())
        return fail(why, QStringLiteral("a line is neither a pair nor an object"));
    const QJsonObject object = value.toObject();
    line.key = object.value(QStringLiteral("key")).toString();
    line.turkish = object.value(QStringLiteral("turkish")).toString();
    line.written = object.value(QStringLiteral("written")).toString();
    line.turkishText = object.value(QStringLiteral("turkishText")).toString();
    if (object.contains(QStringLiteral("values"))) {
        line.values = lineStrings(object.value(QStringLiteral("values")));
        if (!line.values)
            return fail(why, QStringLiteral("a line's values are not a list of names"));
    }
    const bool english = line.written.isEmpty() ? isKey(line.key) : line.key.isEmpty();
    const bool turkish = line.turkishText.isEmpty() ? isKey(line.turkish) : line.turkish.isEmpty();
    if (!english || !turkish)
        return fail(why, QStringLiteral("a line lacks its English or its Turkish side"));
    return true;
}

std::optional<QList<SenseLines::Line>> readLines(const QJsonValue& value, QString* why)
{
    if (!value.isArray())
        return fail(why, QStringLiteral("lines are not a list")), std::nullopt;
    QList<SenseLines::Line> lines;
    for (const QJsonValue item : value.toArray()) {
        SenseLines::Line line;
        if (!readLine(item, line, why))
            return std::nullopt;
        lines.append(line);
    }
    return lines;
}

QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/talk/senses-") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

template <typename Made>
Made loaded(const QString& name, std::optional<Made> (*parse)(const QByteArray&, QString*))
{
    QString why;
    if (auto made = parse(resource(name), &why))
        return *std::move(made);
    qWarning("Vantel: could not read the line table senses-%s: %s", qPrintable(name), qPrintable(why));
    return {};
}

} // namespace

std::optional<QList<SenseLines::Group>> SenseLines::parseGroups(const QByteArray& json, QString* why)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return fail(why, QStringLiteral("not a list of groups")), std::nullopt;
    QList<Group> groups;
    for (const QJsonValue item : document.array()) {
        const QJsonObject object = item.toObject();
        Group group;
        group.when = object.value(QStringLiteral("when")).toString();
        if (group.when.isEmpty())
            return fail(why, QStringLiteral("a group has no condition")), std::nullopt;
        if (object.contains(QStringLiteral("values"))) {
            const auto values = lineStrings(object.value(QStringLiteral("values")));
            if (!values)
                return fail(why, QStringLiteral("a group's values are not a list of names")), std::nullopt;
            group.values = *values;
        }
        if (object.contains(QStringLiteral("turkishValues"))) {
            group.turkishValues = lineStrings(object.value(QStringLiteral("turkishValues")));
            if (!group.turkishValues)
                return fail(why, QStringLiteral("a group's Turkish values are not a list of names")), std::nullopt;
        }
        const QString list = object.value(QStringLiteral("list")).toString();
        if (list == u"general")
            group.list = List::general;
        else if (list == u"specific")
            group.list = List::specific;
        else if (list == u"noticed")
            group.list = List::noticed;
        else
            return fail(why, QStringLiteral("a group goes to no list")), std::nullopt;
        auto lines = readLines(object.value(QStringLiteral("lines")), why);
        if (!lines)
            return std::nullopt;
        group.lines = *std::move(lines);
        groups.append(group);
    }
    return groups;
}

std::optional<SenseLines::Touches> SenseLines::parseTouches(const QByteArray& json, QString* why)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return fail(why, QStringLiteral("not a table of characters")), std::nullopt;
    Touches touches;
    const QJsonObject characters = document.object();
    for (auto c = characters.begin(); c != characters.end(); ++c) {
        if (!c.value().isObject())
            return fail(why, QStringLiteral("a character has no situations")), std::nullopt;
        const QJsonObject situations = c.value().toObject();
        for (auto s = situations.begin(); s != situations.end(); ++s) {
            auto lines = readLines(s.value(), why);
            if (!lines)
                return std::nullopt;
            touches[c.key()][s.key()] = *std::move(lines);
        }
    }
    return touches;
}

std::optional<QList<SenseLines::Bracket>> SenseLines::parseTogether(const QByteArray& json, QString* why)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return fail(why, QStringLiteral("not a list of brackets")), std::nullopt;
    QList<Bracket> brackets;
    for (const QJsonValue item : document.array()) {
        const QJsonObject object = item.toObject();
        Bracket bracket;
        if (object.contains(QStringLiteral("upTo"))) {
            const QJsonValue upTo = object.value(QStringLiteral("upTo"));
            if (!upTo.isDouble())
                return fail(why, QStringLiteral("a bracket's end is not a number")), std::nullopt;
            bracket.upTo = upTo.toInt();
        }
        if (!readLine(object.value(QStringLiteral("line")), bracket.line, why))
            return std::nullopt;
        brackets.append(bracket);
    }
    return brackets;
}

const QStringList& SenseLines::builders()
{
    static const QStringList names{
        QStringLiteral("cameraOn"),  QStringLiteral("cameraOff"),   QStringLiteral("cameraFlicker"),
        QStringLiteral("pluggedIn"), QStringLiteral("unplugged"),   QStringLiteral("low"),
        QStringLiteral("full"),      QStringLiteral("held"),        QStringLiteral("weakCharger"),
        QStringLiteral("hot"),       QStringLiteral("thermal"),     QStringLiteral("lowPower"),
        QStringLiteral("afterCall"), QStringLiteral("cameraWhisper"),
        QStringLiteral("noticedCamera"), QStringLiteral("noticedBattery"), QStringLiteral("noticedPower"),
    };
    return names;
}

const QList<SenseLines::Group>& SenseLines::groups(const QString& name)
{
    static std::mutex lock;
    static std::map<QString, QList<Group>> tables;
    const std::lock_guard hold(lock);
    auto it = tables.find(name);
    if (it == tables.end())
        it = tables.emplace(name, loaded<QList<Group>>(name, &parseGroups)).first;
    return it->second;
}

const SenseLines::Touches& SenseLines::touches()
{
    static const Touches table = loaded<Touches>(QStringLiteral("touch"), &parseTouches);
    return table;
}

const QList<SenseLines::Bracket>& SenseLines::together()
{
    static const QList<Bracket> table = loaded<QList<Bracket>>(QStringLiteral("together"), &parseTogether);
    return table;
}

const SenseLines::Touches& SenseLines::feelings()
{
    static const Touches table = loaded<Touches>(QStringLiteral("feelings"), &parseTouches);
    return table;
}
