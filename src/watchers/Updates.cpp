#include "watchers/Updates.h"

#include "Version.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int dailyCheckMs = 24 * 60 * 60 * 1000;
constexpr qint64 againWithinMs = 60'000;
}

Updates::Updates(Services services, QObject* parent)
    : QObject(parent), s(std::move(services)), m_daily(new QTimer(this))
{
    m_available = found(s.defaults.find(platform::keys::updateAvailable), s.current);
    m_daily->setInterval(dailyCheckMs);
    connect(m_daily, &QTimer::timeout, this, [this] { ask(false); });
}

Updates::~Updates() = default;

QString Updates::running()
{
    const QString version = QStringLiteral(VANTEL_VERSION);
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

bool Updates::runsFromBuildTree()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt"))))
            return true;
        if (!dir.cdUp())
            break;
    }
    return false;
}

bool Updates::isVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return text.size() <= 32 && pattern.match(text).hasMatch();
}

int Updates::compare(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.')), right = b.split(QLatin1Char('.'));
    const qsizetype runs = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < runs; ++i) {
        // Compared as digit strings, so no run is too long for a number.
        QString x = i < left.size() ? left[i] : QStringLiteral("0");
        QString y = i < right.size() ? right[i] : QStringLiteral("0");
        while (x.size() > 1 && x.startsWith(QLatin1Char('0')))
            x.remove(0, 1);
        while (y.size() > 1 && y.startsWith(QLatin1Char('0')))
            y.remove(0, 1);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int order = x.compare(y); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

std::optional<QString> Updates::found(const std::optional<QString>& stored, const QString& current)
{
    if (!stored || !isVersion(*stored) || !isVersion(current))
        return std::nullopt;  // "dev" is never behind anything
    return compare(*stored, current) > 0 ? stored : std::nullopt;
}

QUrl Updates::feed() const
{
    return QUrl(s.defaults.get(platform::keys::updateFeed).trimmed());
}

QUrl Updates::changelog() const
{
    const QUrl from = feed();
    if (!from.isValid() || from.scheme() != QLatin1String("https") || from.host().isEmpty())
        return {};
    QUrl page;
    page.setScheme(QStringLiteral("https"));
    page.setHost(from.host());
    page.setPort(from.port());
    page.setPath(QStringLiteral("/changelog/"));
    return page;
}

QUrl Updates::pageFor(const QString& page) const
{
    const QUrl url(page, QUrl::StrictMode);
    const QUrl from = feed();
    const bool sameSite = url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty()
                          && !url.host().isEmpty() && url.host().compare(from.host(), Qt::CaseInsensitive) == 0
                          && url.port(443) == from.port(443);
    return sameSite ? url : changelog();
}

void Updates::start()
{
    if (m_started || s.fromBuildTree || !changelog().isValid())
        return;
    m_started = true;
    m_daily->start();
    ask(false);
}

void Updates::check()
{
    emit activateRequested();
    if (!m_available && m_upToDateAt && m_upToDateAt->msecsTo(s.clock.now()) < againWithinMs) {
        emit noteRequested(Note::upToDateAgain);
        return;
    }
    if (!m_started)
        return;  // no feed, or run from a build folder: nothing to ask
    ask(true);
}

void Updates::ask(bool userAsked)
{
    m_userWaiting = m_userWaiting || userAsked;
    if (m_asking)
        return;  // the answer on its way serves this ask too
    m_asking = true;
    QPointer<Updates> self(this);
    s.feed.fetch(feed(), [self](const platform::AppUpdates::Answer& answer) {
        if (self)
            self->answered(answer);
    });
}

void Updates::answered(const platform::AppUpdates::Answer& answer)
{
    m_asking = false;
    const bool userAsked = std::exchange(m_userWaiting, false);
    if (!answer.release || !isVersion(answer.release->version)) {
        // Changes nothing: the version found before still stands.
        qWarning().noquote() << "Vantel: could not check for updates:"
                             << (answer.release ? QStringLiteral("the feed gave no version") : answer.error);
        if (userAsked) {
            if (m_available && m_page.isValid())
                emit openPageRequested(m_page);
            else
                emit noteRequested(Note::failed);
        }
        return;
    }
    const QString& version = answer.release->version;
    if (isVersion(s.current) && compare(version, s.current) > 0) {
        m_page = pageFor(answer.release->page);
        setAvailable(version);
        if (userAsked)
            emit openPageRequested(m_page);
        return;
    }
    setAvailable(std::nullopt);
    m_upToDateAt = s.clock.now();
    if (userAsked)
        emit noteRequested(Note::upToDate);
}

void Updates::setAvailable(const std::optional<QString>& version)
{
    if (version)
        s.defaults.set(platform::keys::updateAvailable, *version);
    else
        s.defaults.remove(platform::keys::updateAvailable);
    if (version == m_available)
        return;
    m_available = version;
    emit availableChanged();
}
