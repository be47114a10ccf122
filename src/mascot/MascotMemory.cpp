#include "mascot/MascotMemory.h"

#include "mascot/StoredRecord.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"

#include <QJsonArray>

#include <limits>

namespace {

const QString memoryKey = QStringLiteral("mascotMemory");

// Each case's key and the names of its values, in the order of `Event::Kind`.
struct CaseForm {
    const char* name;
    std::array<const char*, 2> fields;  // integers; `found` holds its string under "id"
};
constexpr std::array<CaseForm, 11> caseForms{{
    {"shushed", {"minutes", nullptr}},
    {"found", {nullptr, nullptr}},
    {"gambled", {"net", nullptr}},
    {"dimmed", {"from", "to"}},
    {"caughtDimming", {nullptr, nullptr}},
    {"longBreak", {"hours", nullptr}},
    {"streak", {"days", nullptr}},
    {"madeUp", {nullptr, nullptr}},
    {"calls", {"count", "minutes"}},
    {"loudEars", {"minutes", "percent"}},
    {"loudLate", {"at", nullptr}},
}};

using Event = MascotMemory::Event;

QJsonObject encodeEvent(const Event& event)
{
    const CaseForm& form = caseForms[size_t(event.kind)];
    QJsonObject values;
    if (event.kind == Event::Kind::found)
        values.insert(QStringLiteral("id"), event.id);
    for (size_t i = 0; i < form.fields.size(); ++i)
        if (form.fields[i])
            values.insert(QLatin1String(form.fields[i]), QJsonValue(event.values[i]));
    return {{QLatin1String(form.name), values}};
}

// An event object holds exactly one key that names a case; other keys are ignored.
std::optional<Event> decodeEvent(const QJsonValue& value, QString& error)
{
    if (!value.isObject()) {
        error = QStringLiteral("an event is not an object");
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    std::optional<size_t> found;
    for (size_t k = 0; k < caseForms.size(); ++k) {
        if (!object.contains(QLatin1String(caseForms[k].name)))
            continue;
        if (found) {
            found.reset();
            break;
        }
        found = k;
    }
    if (!found) {
        error = QStringLiteral("Invalid number of keys found, expected one.");
        return std::nullopt;
    }
    const CaseForm& form = caseForms[*found];
    const QJsonValue inner = object.value(QLatin1String(form.name));
    if (!inner.isObject()) {
        error = QStringLiteral("the values of \"%1\" are not an object").arg(QLatin1String(form.name));
        return std::nullopt;
    }
    const QJsonObject values = inner.toObject();
    Event event;
    event.kind = Event::Kind(*found);
    if (event.kind == Event::Kind::found) {
        if (!values.value(QStringLiteral("id")).isString()) {
            error = QStringLiteral("\"found\" has no id");
            return std::nullopt;
        }
        event.id = values.value(QStringLiteral("id")).toString();
    }
    for (size_t i = 0; i < form.fields.size(); ++i) {
        if (!form.fields[i])
            continue;
        const auto number = StoredRecord::integer(values.value(QLatin1String(form.fields[i])));
        if (!number) {
            error = QStringLiteral("\"%1\" lacks the whole number \"%2\"")
                        .arg(QLatin1String(form.name), QLatin1String(form.fields[i]));
            return std::nullopt;
        }
        event.values[i] = *number;
    }
    return event;
}

std::optional<MascotMemory::Entry> decodeEntry(const QJsonValue& value, QString& error)
{
    const QJsonObject object = value.toObject();
    const QJsonValue day = object.value(QStringLiteral("day"));
    const auto at = StoredRecord::seconds(object.value(QStringLiteral("at")));
    if (!value.isObject() || !day.isString() || !at) {
        error = QStringLiteral("an entry lacks its day or time");
        return std::nullopt;
    }
    const auto event = decodeEvent(object.value(QStringLiteral("event")), error);
    if (!event)
        return std::nullopt;
    return MascotMemory::Entry{day.toString(), ReferenceDate::date(*at), *event};
}

std::optional<MascotMemory::Chat> decodeChat(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue lines = object.value(QStringLiteral("lines"));
    const auto next = StoredRecord::integer(object.value(QStringLiteral("next")));
    const auto at = StoredRecord::seconds(object.value(QStringLiteral("at")));
    const QJsonValue mood = object.value(QStringLiteral("mood"));
    if (!value.isObject() || !lines.isArray() || !next || !at || !mood.isString())
        return std::nullopt;
    MascotMemory::Chat chat{{}, *next, ReferenceDate::date(*at), mood.toString()};
    for (const QJsonValue& line : lines.toArray()) {
        if (!line.isString())
            return std::nullopt;
        chat.lines.append(line.toString());
    }
    return chat;
}

} // namespace

MascotMemory::MascotMemory(const platform::Clock& clock, platform::Defaults& defaults, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_days(clock)
{
    load();
    const QDateTime now = m_clock.now();
    std::optional<QDateTime> seen = m_defaults.find(platform::keys::mascotLastSeen);
    if (!seen && m_lastSeen)
        seen = ReferenceDate::date(*m_lastSeen);
    if (seen && seen->isValid())
        m_away = std::max(0.0, double(seen->msecsTo(now)) / 1000.0);
}

MascotMemory::Stored MascotMemory::decode(const QJsonObject& object, QStringList* problems)
{
    Stored stored;
    QStringList found;
    const QJsonValue entries = object.value(QStringLiteral("entries"));
    if (!entries.isArray())
        found << QStringLiteral("no list of entries");
    for (const QJsonValue& value : entries.toArray()) {
        QString error;
        if (auto entry = decodeEntry(value, error))
            stored.entries.append(std::move(*entry));
        else
            found << error;
    }
    const QJsonValue said = object.value(QStringLiteral("said"));
    if (!said.isArray())
        found << QStringLiteral("no list of said lines");
    for (const QJsonValue& line : said.toArray()) {
        if (line.isString() && !stored.said.contains(line.toString()))
            stored.said.append(line.toString());
        else if (!line.isString())
            found << QStringLiteral("a said line is not a text");
    }
    if (stored.said.size() > saidKept)
        stored.said.remove(0, stored.said.size() - saidKept);
    if (object.contains(QStringLiteral("chat"))) {
        stored.chat = decodeChat(object.value(QStringLiteral("chat")));
        if (!stored.chat)
            found << QStringLiteral("an unreadable chat");
    }
    stored.lastSeen = StoredRecord::seconds(object.value(QStringLiteral("lastSeen")));
    if (problems)
        *problems = found;
    return stored;
}

// One damaged event never costs the whole memory.
void MascotMemory::load()
{
    const auto object = StoredRecord::read(m_defaults, memoryKey, m_clock);
    if (!object)
        return;
    QStringList problems;
    Stored stored = decode(*object, &problems);
    m_entries = std::move(stored.entries);
    m_said = std::move(stored.said);
    m_chat = std::move(stored.chat);
    m_lastSeen = stored.lastSeen;
    if (!problems.isEmpty())
        qWarning().noquote() << QStringLiteral("Vantel: dropped %1 unreadable part(s) of %2: %3")
                                    .arg(problems.size())
                                    .arg(memoryKey, problems.first());
}

void MascotMemory::note(const Event& event, const QDateTime& now)
{
    const QString day = m_days.string(now);
    const bool summed = event.kind == Event::Kind::gambled;
    const bool replaced = event.kind == Event::Kind::calls || event.kind == Event::Kind::loudEars
                          || event.kind == Event::Kind::loudLate;
    bool merged = false;
    if (summed || replaced) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->day != day || it->event.kind != event.kind)
                continue;
            if (summed) {
                // Saturating, so that no run of throws can wrap the day's result around.
                it->event.values[0] = saturating::add(it->event.values[0], event.values[0]);
            } else {
                it->event = event;
            }
            merged = true;
            break;
        }
    }
    if (!merged)
        m_entries.append({day, now, event});
    const QString cutoff = m_days.string(now.addSecs(-keptSeconds));
    m_entries.removeIf([&](const Entry& entry) { return entry.day < cutoff; });
    persist();
}

QList<MascotMemory::Event> MascotMemory::events(const QString& dayKey) const
{
    QList<Event> events;
    for (const Entry& entry : m_entries)
        if (entry.day == dayKey)
            events.append(entry.event);
    return events;
}

void MascotMemory::said(const QString& line)
{
    m_said.removeAll(line);
    m_said.append(line);
    if (m_said.size() > saidKept)
        m_said.remove(0, m_said.size() - saidKept);
    persist();
}

QJsonObject MascotMemory::encode(const Stored& stored)
{
    QJsonArray entries;
    for (const Entry& entry : stored.entries)
        entries.append(QJsonObject{{QStringLiteral("day"), entry.day},
                                   {QStringLiteral("at"), ReferenceDate::seconds(entry.at)},
                                   {QStringLiteral("event"), encodeEvent(entry.event)}});
    QJsonObject record{{QStringLiteral("entries"), entries}, {QStringLiteral("said"), QJsonArray::fromStringList(stored.said)}};
    if (stored.chat)
        record.insert(QStringLiteral("chat"), QJsonObject{{QStringLiteral("lines"), QJsonArray::fromStringList(stored.chat->lines)},
                                                          {QStringLiteral("next"), QJsonValue(stored.chat->next)},
                                                          {QStringLiteral("at"), ReferenceDate::seconds(stored.chat->at)},
                                                          {QStringLiteral("mood"), stored.chat->mood}});
    if (stored.lastSeen)
        record.insert(QStringLiteral("lastSeen"), *stored.lastSeen);
    return record;
}

void MascotMemory::persist()
{
    StoredRecord::write(m_defaults, memoryKey, encode(Stored{m_entries, m_said, m_chat, m_lastSeen}));
    emit changed();
}
