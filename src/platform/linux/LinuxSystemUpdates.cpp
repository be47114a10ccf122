#include "platform/linux/LinuxSystemUpdates.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/linux/ChildRun.h"
#include "platform/linux/DBusAsk.h"
#include "platform/linux/SystemPowerLog.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cctype>

namespace platform::native {

namespace {

const QString kPackageKit = QStringLiteral("org.freedesktop.PackageKit");
const QString kTransaction = QStringLiteral("org.freedesktop.PackageKit.Transaction");
// PackageKit's filter bit field with only "none" set: every update, installed or not.
constexpr qulonglong kNoFilter = 1ULL << 1;

QByteArray readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// One PackageKit transaction's packages, gathered until it finishes.
class UpdateList : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<QVariantList>)>;
    UpdateList(QDBusConnection bus, Done done, QObject* parent) : QObject(parent), m_bus(std::move(bus)), m_done(std::move(done)) {}

    void watch(const QString& path)
    {
        m_path = path;
        m_bus.connect(kPackageKit, path, kTransaction, QStringLiteral("Package"), this,
                      SLOT(onPackage(uint, QString, QString)));
        m_bus.connect(kPackageKit, path, kTransaction, QStringLiteral("Finished"), this, SLOT(onFinished(uint, uint)));
    }
    void end(bool ok)
    {
        if (!m_done)
            return;
        if (!m_path.isEmpty()) {
            m_bus.disconnect(kPackageKit, m_path, kTransaction, QStringLiteral("Package"), this,
                             SLOT(onPackage(uint, QString, QString)));
            m_bus.disconnect(kPackageKit, m_path, kTransaction, QStringLiteral("Finished"), this,
                             SLOT(onFinished(uint, uint)));
        }
        std::exchange(m_done, nullptr)(ok ? std::optional(m_updates) : std::nullopt);
        deleteLater();
    }

private Q_SLOTS:
    void onPackage(uint, const QString& id, const QString&)
    {
        // "name;version;arch;origin": an ordinary package, never the system itself.
        m_updates.append(QVariantMap{{QStringLiteral("Product Key"), id},
                                     {QStringLiteral("Display Name"), id.section(QLatin1Char(';'), 0, 0)}});
    }
    void onFinished(uint exit, uint) { end(exit == 1); }  // 1: success

private:
    QDBusConnection m_bus;
    Done m_done;
    QString m_path;
    QVariantList m_updates;
};

} // namespace

LinuxSystemUpdates::LinuxSystemUpdates(const Clock& clock, Defaults* defaults, QDBusConnection systemBus,
                                       SystemUpdatePaths paths, QObject* parent)
    : SystemUpdates(parent), m_clock(clock), m_defaults(defaults), m_bus(std::move(systemBus)), m_paths(std::move(paths))
{
}

std::optional<QDateTime> LinuxSystemUpdates::bootTime() const
{
    return SystemPowerLog::bootTime(m_paths.procStat);
}

QString LinuxSystemUpdates::osId(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString id = osRelease(file.readAll()).value(QStringLiteral("ID")).toString().trimmed().toLower();
        return id.isEmpty() ? QStringLiteral("linux") : id;
    }
    return QStringLiteral("linux");
}

QVariantMap LinuxSystemUpdates::osRelease(const QByteArray& text)
{
    QVariantMap fields;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('#') || equals <= 0)
            continue;
        QByteArray value = line.mid(equals + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            const char quote = value.front();
            value = value.mid(1, value.size() - 2);
            if (quote == '"') {
                QByteArray plain;
                for (qsizetype i = 0; i < value.size(); ++i) {
                    if (value[i] == '\\' && i + 1 < value.size())
                        ++i;
                    plain.append(value[i]);
                }
                value = plain;
            }
        }
        fields.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(value));
    }
    return fields;
}

std::pair<bool, bool> LinuxSystemUpdates::periodic(const QByteArray& dump)
{
    const auto on = [&](const QByteArray& name) {
        const QByteArray prefix = "APT::Periodic::" + name + " \"";
        for (const QByteArray& line : dump.split('\n')) {
            if (!line.startsWith(prefix))
                continue;
            const QByteArray value = line.mid(prefix.size()).split('"').value(0).trimmed();
            return !value.isEmpty() && value != "0";
        }
        return false;
    };
    const bool installs = on("Unattended-Upgrade");
    return {installs, installs || on("Download-Upgradeable-Packages")};
}

std::optional<QVariantMap> LinuxSystemUpdates::releaseUpgrade(const QByteArray& note, const QString& distribution)
{
    static const QByteArray kOpen = "New release '";
    const qsizetype at = note.indexOf(kOpen);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + kOpen.size();
    qsizetype end = from;
    while (end < note.size() && end - from < 32 && (std::isdigit(static_cast<unsigned char>(note[end])) || note[end] == '.'))
        ++end;
    const QString version = QString::fromLatin1(note.mid(from, end - from));
    const QString digits = QString(version).remove(QLatin1Char('.'));
    if (digits.isEmpty() || !version.front().isDigit())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("Product Key"), QStringLiteral("MSU_UPDATE_%1_patch_%2").arg(digits, version)},
                       {QStringLiteral("Display Name"), (distribution + QLatin1Char(' ') + version).trimmed()},
                       {QStringLiteral("Display Version"), version}};
}

void LinuxSystemUpdates::read(Done done)
{
    Reading reading;
    QString distribution = QStringLiteral("Linux");
    for (const QString& path : std::as_const(m_paths.osRelease)) {
        const QByteArray text = readSmall(path);
        if (text.isEmpty())
            continue;
        const QVariantMap fields = osRelease(text);
        reading.running = fields.value(QStringLiteral("VERSION_ID")).toString();
        // Debian keeps its point release apart ("12" in os-release, "12.5" here); Ubuntu puts it in VERSION.
        const QString point = QString::fromUtf8(readSmall(m_paths.pointRelease)).trimmed();
        const QString shown = fields.value(QStringLiteral("VERSION")).toString().section(QLatin1Char(' '), 0, 0);
        for (const QString& finer : {point, shown}) {
            if (!reading.running.isEmpty() && finer.startsWith(reading.running + QLatin1Char('.'))
                && finer.size() <= 32)
                reading.running = finer;
        }
        distribution = fields.value(QStringLiteral("NAME"), distribution).toString();
        reading.system = fields.value(QStringLiteral("NAME")).toString();
        reading.build = fields.value(QStringLiteral("BUILD_ID")).toString();
        if (reading.build.isEmpty())
            reading.build = fields.value(QStringLiteral("VERSION_CODENAME")).toString();
        const QDateTime changed = QFileInfo(path).lastModified();
        if (changed.isValid())
            reading.fileDate = changed.toUTC();
        break;
    }
    std::optional<QVariantMap> upgrade = releaseUpgrade(readSmall(m_paths.releaseUpgrade), distribution);
    askPackageKit([this, reading, upgrade, done](std::optional<QVariantList> updates) mutable {
        finish(std::move(reading), std::move(updates), std::move(upgrade), std::move(done));
    });
}

void LinuxSystemUpdates::askPackageKit(std::function<void(std::optional<QVariantList>)> done)
{
    if (!m_bus.isConnected()) {
        done(std::nullopt);
        return;
    }
    auto* list = new UpdateList(m_bus, std::move(done), this);
    QTimer::singleShot(packageKitLimit, list, [list] { list->end(false); });
    auto create = QDBusMessage::createMethodCall(kPackageKit, QStringLiteral("/org/freedesktop/PackageKit"),
                                                 kPackageKit, QStringLiteral("CreateTransaction"));
    // PackageKit is started on demand: asking for its cached list needs no privilege.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(create), list);
    connect(watcher, &QDBusPendingCallWatcher::finished, list, [this, list, watcher] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (!answered(reply)) {
            list->end(false);
            return;
        }
        const QString path = reply.arguments().first().value<QDBusObjectPath>().path();
        if (path.isEmpty()) {
            list->end(false);
            return;
        }
        list->watch(path);
        auto get = QDBusMessage::createMethodCall(kPackageKit, path, kTransaction, QStringLiteral("GetUpdates"));
        get << QVariant::fromValue(kNoFilter);
        ask(m_bus, get, list, [list](const QDBusMessage& answer) {
            if (answer.type() == QDBusMessage::ErrorMessage)
                list->end(false);
        });
    });
}

void LinuxSystemUpdates::finish(Reading reading, std::optional<QVariantList> updates,
                                std::optional<QVariantMap> upgrade, Done done)
{
    if (upgrade)
        updates = QVariantList{*upgrade} + updates.value_or(QVariantList{});
    if (updates) {
        // When each system update was first seen offered, for as long as it is offered and after.
        QVariantMap offers = m_defaults ? m_defaults->get(keys::updateOffers) : QVariantMap{};
        bool added = false;
        for (const QVariant& entry : std::as_const(*updates)) {
            const QString key = entry.toMap().value(QStringLiteral("Product Key")).toString();
            if (key.startsWith(QLatin1String("MSU_UPDATE_")) && !offers.contains(key)) {
                offers.insert(key, m_clock.now());
                added = true;
            }
        }
        if (added && m_defaults)
            m_defaults->set(keys::updateOffers, offers);
        reading.preferences.insert(QStringLiteral("RecommendedUpdates"), *updates);
    }
    if (m_defaults) {
        const QVariantMap offers = m_defaults->get(keys::updateOffers);
        if (!offers.isEmpty())
            reading.preferences.insert(QStringLiteral("FirstOfferDateDictionary"), offers);
    }

    ChildRun child;
    child.program = m_paths.aptConfig;
    child.arguments = {QStringLiteral("dump")};
    child.byteCap = 4 * 1024 * 1024;
    m_children.run([child, reading = std::move(reading), done](ChildStop& stop) mutable -> ChildWorker::Result {
        QByteArray dump;
        if (child.run([&](const char* data, qsizetype size) { dump.append(data, size); }, &stop)) {
            const auto [installs, downloads] = periodic(dump);
            reading.preferences.insert(QStringLiteral("AutomaticallyInstallMacOSUpdates"), installs);
            reading.preferences.insert(QStringLiteral("AutomaticDownload"), downloads);
        }
        return [done, reading = std::move(reading)]() { done(reading); };
    });
}

} // namespace platform::native

#include "LinuxSystemUpdates.moc"
