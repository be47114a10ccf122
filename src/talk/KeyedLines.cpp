#include "talk/KeyedLines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <mutex>

KeyedLines KeyedLines::parse(const QByteArray& json)
{
    KeyedLines made;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonArray pair = it.value().toArray();
        made.m_lines.insert(it.key(), Keys{pair.at(0).toString(), pair.at(1).toString()});
    }
    return made;
}

const KeyedLines& KeyedLines::table(const QString& name)
{
    static std::mutex lock;
    static std::map<QString, KeyedLines> tables;
    const std::lock_guard hold(lock);
    auto it = tables.find(name);
    if (it == tables.end()) {
        QFile file(QStringLiteral(":/talk/") + name + QStringLiteral(".json"));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("Vantel: could not read the line table %s", qPrintable(name));
        it = tables.emplace(name, parse(file.readAll())).first;
    }
    return it->second;
}

const KeyedLines::Keys& KeyedLines::operator[](const QString& line) const
{
    static const Keys none;
    const auto it = m_lines.constFind(line);
    return it == m_lines.constEnd() ? none : *it;
}
