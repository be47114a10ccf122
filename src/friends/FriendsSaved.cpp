#include "friends/FriendsSaved.h"

#include "friends/RecordArray.h"
#include "mascot/StoredRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/JsonRecord.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace friendsrecords {

std::optional<Saved> Saved::fromJson(const QJsonValue& value)
{
    JsonRecord r(value);
    Saved saved{.me = r.optRecord<Profile>(u"me"),
                .friends = r.records<Person>(u"friends"),
                .incoming = r.records<Person>(u"incoming"),
                .outgoing = r.records<Person>(u"outgoing"),
                .waiting = r.records<Hello>(u"waiting"),
                .guestbook = r.records<Visit>(u"guestbook"),
                .sent = r.optRecords<Sent>(u"sent").value_or(QList<Sent>()),
                .seenToReport = r.optTexts(u"seenToReport").value_or(QStringList())};
    return r.ok() ? std::optional(std::move(saved)) : std::nullopt;
}

QJsonObject Saved::toJson() const
{
    QJsonObject o{{QStringLiteral("friends"), jsonArray(friends)},
                  {QStringLiteral("incoming"), jsonArray(incoming)},
                  {QStringLiteral("outgoing"), jsonArray(outgoing)},
                  {QStringLiteral("waiting"), jsonArray(waiting)},
                  {QStringLiteral("guestbook"), jsonArray(guestbook)},
                  {QStringLiteral("sent"), jsonArray(sent)},
                  {QStringLiteral("seenToReport"), QJsonArray::fromStringList(seenToReport)}};
    if (me)
        o.insert(QLatin1StringView("me"), me->toJson());
    return o;
}

std::optional<Saved> Saved::parse(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? fromJson(document.object()) : std::nullopt;
}

SavedRead SavedRead::load(platform::Defaults& defaults, const platform::Clock& clock)
{
    const QString key = platform::keys::friends.name;
    if (!defaults.contains(key))
        return {};
    const std::optional<QByteArray> bytes = defaults.data(key);
    std::optional<Saved> saved = bytes ? Saved::parse(*bytes) : std::nullopt;
    if (!saved) {
        StoredRecord::setAside(defaults, key, clock,
                               bytes ? QStringLiteral("not a friends state this version reads")
                                     : QStringLiteral("not a data value"));
        return {Kind::unreadable, {}};
    }
    return {Kind::read, std::move(*saved)};
}

void Saved::store(platform::Defaults& defaults) const
{
    defaults.set(platform::keys::friends, QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

void Saved::remove(platform::Defaults& defaults)
{
    defaults.remove(platform::keys::friends);
}

} // namespace friendsrecords
