#include "economy/Inventory.h"
#include "economy/InventorySections.h"

#include "economy/Gift.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

// collection.json: one compact JSON object. Reading is strict: a value of the wrong type anywhere,
// or a missing required key, makes the whole file unreadable, and it is set aside rather than
// taken for an empty wallet.

namespace {

QJsonArray sortedArray(const QSet<QString>& ids)
{
    QStringList list(ids.begin(), ids.end());
    std::sort(list.begin(), list.end());
    return QJsonArray::fromStringList(list);
}

// The instant `seconds` after 1970, clamped the way every time from outside is.
QDateTime unixDate(double seconds)
{
    return saturating::dateFromMs(seconds * 1000.0);
}

// What the file holds, read whole before anything is taken over.
struct Saved {
    qint64 points = 0;
    QStringList owned;
    Inventory::Equipped equipped;
    std::optional<QString> paidThrough;
    qint64 spinsSinceEpic = 0;
    QMap<QString, qint64> breaks;
    std::optional<Inventory::Payout> announcement;
    qint64 darts = Inventory::fullHand;
    std::optional<QDateTime> nextDart;
    qint64 freeTosses = 0;
    bool bonusGiven = false;
    QHash<QString, Inventory::Gift> gifts;
    bool serverBacked = false;
    QStringList unrevealed;
};

std::optional<Saved> readSaved(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    JsonRecord r(document.object());
    Saved saved;
    saved.points = r.integer(u"points");
    saved.owned = r.texts(u"owned");
    saved.paidThrough = r.optText(u"paidThrough");
    saved.spinsSinceEpic = r.integer(u"spinsSinceEpic");
    saved.announcement = r.optRecord<Inventory::Payout>(u"announcement");
    saved.darts = r.optInteger(u"darts").value_or(Inventory::fullHand);
    if (const auto seconds = r.optNumber(u"nextDart"))
        saved.nextDart = unixDate(*seconds);
    saved.freeTosses = r.optInteger(u"freeTosses").value_or(0);
    saved.bonusGiven = r.optBoolean(u"bonusGiven").value_or(false);
    saved.serverBacked = r.optBoolean(u"serverBacked").value_or(false);
    saved.unrevealed = r.optTexts(u"unrevealed").value_or(QStringList());
    bool ok = r.ok();

    // A slot or costume this version does not know drops that member alone; a member that is no
    // text at all is damage.
    const QJsonObject equipped = r.optObject(u"equipped").value_or(QJsonObject());
    ok = ok && r.ok() && document.object().value(u"equipped").isObject();
    for (auto it = equipped.begin(); ok && it != equipped.end(); ++it) {
        if (!it.value().isString()) {
            ok = false;
            break;
        }
        const auto slot = Costume::slotFromRawValue(it.key());
        const auto costume = Costume::fromRawValue(it.value().toString());
        if (slot && costume)
            saved.equipped.insert_or_assign(*slot, *costume);
    }

    const QJsonValue breaks = document.object().value(u"breaks");
    ok = ok && breaks.isObject();
    const QJsonObject breakDays = breaks.toObject();
    for (auto it = breakDays.begin(); ok && it != breakDays.end(); ++it) {
        const auto count = JsonRecord::exactInteger(it.value());
        ok = count.has_value();
        if (ok)
            saved.breaks.insert(it.key(), *count);
    }

    if (const auto gifts = r.optObject(u"gifts")) {
        for (auto it = gifts->begin(); ok && it != gifts->end(); ++it) {
            const auto gift = Inventory::Gift::fromJson(it.value());
            ok = gift.has_value();
            if (ok)
                saved.gifts.insert(it.key(), *gift);
        }
    }
    ok = ok && r.ok();
    return ok ? std::optional(std::move(saved)) : std::nullopt;
}

} // namespace

void Inventory::load()
{
    const qint64 unixNow = now().toSecsSinceEpoch();
    QFile file(m_fileName);
    if (!file.exists())
        return;  // a first start: nothing to read, nothing to say
    if (!file.open(QIODevice::ReadOnly)) {
        // The points and costumes are still in there: never write over them this run.
        qWarning().noquote() << QStringLiteral("Vantel: could not read %1, leaving it untouched: %2")
                                    .arg(m_fileName, file.errorString());
        m_savesEnabled = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning().noquote() << QStringLiteral("Vantel: could not read %1, leaving it untouched: %2")
                                    .arg(m_fileName, file.errorString());
        m_savesEnabled = false;
        return;
    }
    file.close();
    std::optional<Saved> saved = readSaved(bytes);
    if (!saved) {
        if (!platform::Files::setAside(m_fileName, platform::Files::Fault::unreadable,
                                       QStringLiteral("not a collection"), unixNow))
            m_savesEnabled = false;
        return;
    }
    setPoints(saved->points);
    setOwned(QSet<QString>(saved->owned.begin(), saved->owned.end()));
    setEquipped(std::move(saved->equipped));
    m_sections->ledger.setPaidThrough(saved->paidThrough);
    changedIf(m_sections->ledger.setSpinsSinceEpic(saved->spinsSinceEpic));
    m_sections->ledger.setBreaks(std::move(saved->breaks));
    observe(m_sections->announcement, saved->announcement);
    changedIf(m_sections->hand.setDarts(saved->darts));
    changedIf(m_sections->hand.setFreeTosses(saved->freeTosses));
    changedIf(m_sections->hand.setNextDart(saved->nextDart));
    m_sections->ledger.setBonusGiven(saved->bonusGiven);
    tellGifts(std::move(saved->gifts));
    if (saved->serverBacked != m_serverBacked) {
        m_serverBacked = saved->serverBacked;
        emit serverBackedChanged();
    }
    m_sections->collection.setUnrevealed(QSet<QString>(saved->unrevealed.begin(), saved->unrevealed.end()));
    if (takeOffUnowned())
        save();
}

void Inventory::save()
{
    if (m_fileName.isEmpty() || !m_savesEnabled)
        return;
    QJsonObject equipped;
    for (const auto& [slot, costume] : m_sections->collection.equipped())
        equipped.insert(Costume::slotRawValue(slot), costume.rawValue());
    QJsonObject breaks;
    for (auto it = m_sections->ledger.breaks().begin(); it != m_sections->ledger.breaks().end(); ++it)
        breaks.insert(it.key(), it.value());
    QJsonObject gifts;
    for (auto it = m_sections->collection.gifts().begin(); it != m_sections->collection.gifts().end(); ++it)
        gifts.insert(it.key(), it.value().toJson());
    QJsonObject object{
        {QStringLiteral("points"), m_sections->ledger.points()},
        {QStringLiteral("owned"), sortedArray(m_sections->collection.owned())},
        {QStringLiteral("equipped"), equipped},
        {QStringLiteral("spinsSinceEpic"), m_sections->ledger.spinsSinceEpic()},
        {QStringLiteral("breaks"), breaks},
        {QStringLiteral("darts"), m_sections->hand.darts()},
        {QStringLiteral("freeTosses"), m_sections->hand.freeTosses()},
        {QStringLiteral("bonusGiven"), m_sections->ledger.bonusGiven()},
        {QStringLiteral("gifts"), gifts},
        {QStringLiteral("serverBacked"), m_serverBacked},
        {QStringLiteral("unrevealed"), sortedArray(m_sections->collection.unrevealed())},
    };
    if (const std::optional<QString>& paidThrough = m_sections->ledger.paidThrough())
        object.insert(QStringLiteral("paidThrough"), *paidThrough);
    if (m_sections->announcement)
        object.insert(QStringLiteral("announcement"), m_sections->announcement->toJson());
    if (const std::optional<QDateTime>& next = m_sections->hand.nextDart())
        object.insert(QStringLiteral("nextDart"), double(next->toMSecsSinceEpoch()) / 1000.0);
    // A full disk fails every save until room is made: one line for the whole run of failures.
    QString error;
    const bool saved = platform::Files::save(m_fileName, QJsonDocument(object).toJson(QJsonDocument::Compact), &error);
    if (!saved && !m_saveFailing)
        qWarning().noquote() << QStringLiteral("Vantel: could not save %1: %2").arg(m_fileName, error);
    m_saveFailing = !saved;
}
