#include "platform/linux/SystemPowerLog.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Session.h"
#include "platform/linux/ChildRun.h"
#include "platform/linux/DBusAsk.h"
#include "platform/linux/JournalNights.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <unistd.h>

namespace platform::native {

using ::PowerLog::Event;
using ::PowerLog::Holder;

namespace {

// Our own log keeps about two weeks of sleeps, as the nights do.
constexpr qint64 kOwnLogDays = 15;
constexpr int kOwnLogMost = 200;

// Our own log is Linux's alone, so it keeps Linux's seconds since 1970.
double unixSeconds(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}
QDateTime unixDate(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), QTimeZone::utc());
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

} // namespace

SystemPowerLog::SystemPowerLog(const Clock& clock, Defaults* defaults, Session* session, QDBusConnection systemBus,
                               Paths paths, QObject* parent)
    : PowerLog(parent), m_clock(clock), m_defaults(defaults), m_bus(std::move(systemBus)), m_paths(std::move(paths))
{
    if (m_defaults && m_defaults->contains(keys::sleepLog.name)) {
        QString why = QStringLiteral("not data");
        std::optional<QList<Sleep>> kept;
        if (const auto data = m_defaults->find(keys::sleepLog))
            kept = decodeOwnLog(*data, &why);
        if (kept) {
            m_sleeps = std::move(*kept);
        } else {
            // Kept aside before the next sleep writes a fresh log over it.
            qWarning().noquote() << QStringLiteral("Vantel: could not read %1: %2").arg(keys::sleepLog.name, why);
            const QString aside =
                QStringLiteral("%1.unreadable-%2").arg(keys::sleepLog.name).arg(clock.now().toSecsSinceEpoch());
            m_defaults->set(aside, m_defaults->value(keys::sleepLog.name));
        }
        // A sleep whose wake we never heard ended while we were not running: when, nobody knows.
        if (!m_sleeps.isEmpty() && !m_sleeps.last().awake)
            m_sleeps.removeLast();
    }
    if (session) {
        connect(session, &Session::aboutToSleep, this, &SystemPowerLog::asleep);
        connect(session, &Session::woke, this, &SystemPowerLog::awoke);
    }
}

void SystemPowerLog::asleep()
{
    const QDateTime now = m_clock.now();
    if (!m_sleeps.isEmpty() && !m_sleeps.last().awake)
        m_sleeps.last().asleep = now;  // two announcements without a wake between: the later counts
    else
        m_sleeps.append({now, std::nullopt});
    store();
}

void SystemPowerLog::awoke()
{
    if (m_sleeps.isEmpty() || m_sleeps.last().awake)
        return;
    m_sleeps.last().awake = m_clock.now();
    store();
}

void SystemPowerLog::store()
{
    const QDateTime oldest = m_clock.now().addDays(-kOwnLogDays);
    m_sleeps.removeIf([&](const Sleep& sleep) { return sleep.asleep < oldest; });
    if (m_sleeps.size() > kOwnLogMost)
        m_sleeps.remove(0, m_sleeps.size() - kOwnLogMost);
    if (m_defaults)
        m_defaults->set(keys::sleepLog, encodeOwnLog(m_sleeps));
}

std::optional<QList<SystemPowerLog::Sleep>> SystemPowerLog::decodeOwnLog(const QByteArray& data, QString* why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        if (why)
            *why = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a JSON array");
        return std::nullopt;
    }
    QList<Sleep> sleeps;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue asleep = entry.value(QLatin1String("asleep"));
        const QJsonValue awake = entry.value(QLatin1String("awake"));
        if (!asleep.isDouble() || !(awake.isDouble() || awake.isUndefined()))
            continue;
        Sleep sleep{unixDate(asleep.toDouble()), std::nullopt};
        if (awake.isDouble())
            sleep.awake = unixDate(awake.toDouble());
        sleeps.append(sleep);
    }
    return sleeps;
}

QByteArray SystemPowerLog::encodeOwnLog(const QList<Sleep>& sleeps)
{
    QJsonArray list;
    for (const Sleep& sleep : sleeps) {
        QJsonObject entry{{QStringLiteral("asleep"), unixSeconds(sleep.asleep)}};
        if (sleep.awake)
            entry.insert(QStringLiteral("awake"), unixSeconds(*sleep.awake));
        list.append(entry);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<Event> SystemPowerLog::ownEvents(const QDateTime& since) const
{
    QList<Event> events;
    for (const Sleep& sleep : m_sleeps) {
        if (sleep.asleep >= since) {
            std::optional<qint64> seconds;
            if (sleep.awake)
                seconds = std::max<qint64>(0, sleep.asleep.msecsTo(*sleep.awake) / 1000);
            events.append(Event{sleep.asleep, Event::Sleep{Event::Why::other}, seconds});
        }
        if (sleep.awake && *sleep.awake >= since)
            events.append(Event{*sleep.awake, Event::Wake{Event::Waker::other}, std::nullopt});
    }
    return events;
}

bool SystemPowerLog::journalOpen() const
{
    for (const QString& root : m_paths.journals) {
        QDirIterator files(root, {QStringLiteral("system*.journal")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            if (::access(QFile::encodeName(files.next()).constData(), R_OK) == 0)
                return true;
        }
    }
    return false;
}

std::optional<QDateTime> SystemPowerLog::bootTime(const QString& procStat)
{
    const QByteArray text = readSmallFile(procStat);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (ok && seconds > 0)
            return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    }
    return std::nullopt;
}

std::optional<QDateTime> SystemPowerLog::bootTime() const
{
    return bootTime(m_paths.proc + QStringLiteral("/stat"));
}

QList<Holder> SystemPowerLog::holders(const QVariant& inhibitors) const
{
    QList<Holder> holders;
    if (!inhibitors.canConvert<QDBusArgument>())
        return holders;
    const QDBusArgument list = inhibitors.value<QDBusArgument>();
    if (list.currentType() != QDBusArgument::ArrayType)
        return holders;
    const std::optional<QDateTime> boot = bootTime();
    const long ticks = ::sysconf(_SC_CLK_TCK);
    const QDateTime now = m_clock.now();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        if (mode != QLatin1String("block"))
            continue;
        const QStringList blocks = what.split(QLatin1Char(':'));
        QString kind;
        if (blocks.contains(QLatin1String("sleep")))
            kind = QStringLiteral("PreventSystemSleep");
        else if (blocks.contains(QLatin1String("idle")))
            kind = QStringLiteral("PreventUserIdleSystemSleep");
        else
            continue;
        const QString process = m_paths.proc + QLatin1Char('/') + QString::number(pid);
        QString name = QString::fromUtf8(readSmallFile(process + QStringLiteral("/comm"))).trimmed();
        if (name.isEmpty())
            name = who;  // a process we may not look at still names itself to logind
        qint64 hours = 0;
        // The process's start, in clock ticks after boot, is the 22nd field; the name before it may
        // hold spaces and parentheses, so fields are counted after its closing one.
        const QByteArray stat = readSmallFile(process + QStringLiteral("/stat"));
        const qsizetype close = stat.lastIndexOf(')');
        if (boot && ticks > 0 && close >= 0) {
            const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
            bool ok = false;
            const qint64 started = fields.size() > 19 ? fields[19].toLongLong(&ok) : 0;
            if (ok) {
                const QDateTime since = boot->addMSecs(started * 1000 / ticks);
                hours = std::max<qint64>(0, since.secsTo(now) / 3600);
            }
        }
        holders.append(Holder{name, kind, hours});
    }
    list.endArray();
    return holders;
}

void SystemPowerLog::read(const QDateTime& since, std::chrono::seconds limit, Done done)
{
    const qint64 startedMs = QDateTime::currentMSecsSinceEpoch();
    auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                  QStringLiteral("/org/freedesktop/login1"),
                                                  QStringLiteral("org.freedesktop.login1.Manager"),
                                                  QStringLiteral("ListInhibitors"));
    const auto withHolders = [this, since, limit, done, startedMs](QList<Holder> holders) {
        if (journalOpen()) {
            readJournal(since, limit, std::move(holders), done, startedMs);
            return;
        }
        ::PowerLog::Reading reading{ownEvents(since), std::move(holders), false};
        done(std::move(reading), double(QDateTime::currentMSecsSinceEpoch() - startedMs) / 1000.0);
    };
    if (!m_bus.isConnected()) {
        withHolders({});
        return;
    }
    ask(m_bus, message, this, [this, withHolders](const QDBusMessage& reply) {
        withHolders(answered(reply) ? holders(reply.arguments().first()) : QList<Holder>{});
    });
}

void SystemPowerLog::readJournal(const QDateTime& since, std::chrono::seconds limit, QList<Holder> holders, Done done,
                                 qint64 startedMs)
{
    ChildRun child;
    child.program = m_paths.journalctl;
    // Only logind's, systemd-sleep's and the kernel's lines, as JSON, from our own cut-off on.
    child.arguments = {QStringLiteral("--system"),
                       QStringLiteral("--quiet"),
                       QStringLiteral("--no-pager"),
                       QStringLiteral("--output=json"),
                       QStringLiteral("--output-fields=MESSAGE,SYSLOG_IDENTIFIER"),
                       QStringLiteral("--since=@%1").arg(std::max<qint64>(0, since.toSecsSinceEpoch())),
                       QStringLiteral("SYSLOG_IDENTIFIER=systemd-logind"),
                       QStringLiteral("SYSLOG_IDENTIFIER=systemd-sleep"),
                       QStringLiteral("SYSLOG_IDENTIFIER=kernel")};
    child.limit = limit;
    m_children.run([child, holders = std::move(holders), done,
                    startedMs](ChildStop& stop) mutable -> ChildWorker::Result {
        JournalNights nights;
        const bool ok = child.run([&](const char* data, qsizetype size) { nights.feed(data, size); }, &stop);
        std::optional<::PowerLog::Reading> reading;
        if (ok) {
            nights.finish();
            reading = ::PowerLog::Reading{std::move(nights.events), std::move(holders), false};
        }
        const double seconds = double(QDateTime::currentMSecsSinceEpoch() - startedMs) / 1000.0;
        return [done, reading = std::move(reading), seconds]() mutable { done(std::move(reading), seconds); };
    });
}

} // namespace platform::native
