#include "watchers/SystemUpdateWatch.h"

#include "platform/Clock.h"
#include "platform/ReferenceDate.h"
#include "platform/Session.h"
#include "watchers/KeptRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {

constexpr std::chrono::seconds kFirstRead{60};
constexpr std::chrono::hours kEvery{6};
constexpr int kTold = 10;

} // namespace

QByteArray SystemUpdateWatch::Saved::encode() const
{
    QJsonObject object;
    if (version)
        object.insert(QStringLiteral("version"), *version);
    if (since)
        object.insert(QStringLiteral("since"), ReferenceDate::seconds(*since));
    object.insert(QStringLiteral("told"), QJsonArray::fromStringList(told));
    QJsonObject counts;
    for (auto it = putOff.cbegin(); it != putOff.cend(); ++it)
        counts.insert(it.key(), it.value());
    object.insert(QStringLiteral("putOff"), counts);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SystemUpdateWatch::Saved> SystemUpdateWatch::Saved::decode(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue since = object.value(QLatin1String("since"));
    const QJsonValue told = object.value(QLatin1String("told"));
    const QJsonValue putOff = object.value(QLatin1String("putOff"));
    if (!(version.isUndefined() || version.isString()) || !(since.isUndefined() || since.isDouble())
        || !told.isArray() || !putOff.isObject())
        return std::nullopt;
    Saved saved;
    if (version.isString())
        saved.version = version.toString();
    if (since.isDouble())
        saved.since = ReferenceDate::date(since.toDouble());
    for (const QJsonValue& value : told.toArray()) {
        if (!value.isString())
            return std::nullopt;
        saved.told.append(value.toString());
    }
    const QJsonObject counts = putOff.toObject();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double count = it.value().toDouble(0.5);
        if (!it.value().isDouble() || count != std::floor(count) || std::abs(count) > 9e15)
            return std::nullopt;
        saved.putOff.insert(it.key(), qint64(count));
    }
    return saved;
}

SystemUpdateWatch::SystemUpdateWatch(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_clock(m_services.clock),
      m_saved(KeptRecord::restore<Saved>(m_services.defaults, platform::keys::systemUpdates))
{
    m_services.later = KeptRecord::orTimer(std::move(m_services.later), this);
}

void SystemUpdateWatch::start()
{
    if (m_started)
        return;
    m_started = true;
    m_services.later(kFirstRead, [this] { read(); });
    if (platform::Session* session = m_services.session)
        connect(session, &platform::Session::woke, this, &SystemUpdateWatch::woke);
    schedule();
}

void SystemUpdateWatch::schedule()
{
    m_services.later(kEvery, [this] {
        read();
        schedule();
    });
}

void SystemUpdateWatch::woke()
{
    if (!m_lastRead.isValid() || m_lastRead.msecsTo(m_clock.now()) >= std::chrono::milliseconds(kEvery).count())
        read();
}

void SystemUpdateWatch::read()
{
    const QDateTime now = m_clock.now();
    m_lastRead = now;
    // The reading's sources answer later; a second read meanwhile would only repeat it.
    if (m_reading)
        return;
    m_reading = true;
    QPointer<SystemUpdateWatch> self(this);
    m_services.updates.read([self, now](const platform::SystemUpdates::Reading& reading) {
        if (!self)
            return;
        self->m_reading = false;
        self->readDone(now, reading);
    });
}

void SystemUpdateWatch::readDone(const QDateTime& now, const platform::SystemUpdates::Reading& reading)
{
    const QString& running = reading.running;
    const bool changed = m_saved.version && *m_saved.version != running;
    if (changed)
        m_saved.since = m_services.updates.bootTime();
    const std::optional<QDateTime> systemDate = m_saved.since ? m_saved.since : reading.fileDate;
    m_state = UpdateState::read(reading.preferences, running, reading.build, systemDate, now, m_clock.timeZone(),
                                reading.system);

    const auto tell = [&](News::What what) {
        if (heard)
            heard(News{std::move(what), now});
    };
    const std::optional<PendingUpdate>& pending = m_state->pending;
    if (changed && UpdateState::compareVersions(*m_saved.version, running) < 0) {
        tell(News::Installed{*m_saved.version, running});
    } else if (pending) {
        if (m_saved.told.contains(pending->version)) {
            const auto known = m_saved.putOff.constFind(pending->version);
            if (known != m_saved.putOff.cend() && *known < pending->putOff)
                tell(News::PutOff{*pending});
        } else {
            m_saved.told.append(pending->version);
            tell(News::Offered{*pending});
        }
    }
    if (pending)
        m_saved.putOff.insert(pending->version, pending->putOff);
    m_saved.version = running;
    if (m_saved.told.size() > kTold)
        m_saved.told.remove(0, m_saved.told.size() - kTold);
    persist();
}

void SystemUpdateWatch::persist()
{
    KeptRecord::store(m_services.defaults, platform::keys::systemUpdates, m_saved.encode());
}
