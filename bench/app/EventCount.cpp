// Preloaded into the app by outside.py cost --events FILE: counts the events its main thread
// delivers, by kind and by receiver (its class, object name, size, place in its window and the
// classes it lies in), and adds a table of each window of VANTEL_EVENTS_EVERY seconds (10 by
// default) to FILE, as events a second, the paints with their mean area and the rectangle that
// bounds them all. What wakes a screen at rest shows there: the timers that fire, and which
// widgets repaint how often and how much of themselves. Only a program named vantel... counts;
// the other programs of the run that load it are left alone.
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

std::mutex lock;
QHash<QString, qint64> counts;
QHash<QString, qint64> areas;
QHash<QString, QRect> bounds;

QString describe(QObject* object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char('#') + object->objectName();
    if (auto* timer = qobject_cast<QTimer*>(object))
        text += QStringLiteral("[%1ms%2]").arg(timer->interval()).arg(timer->isSingleShot() ? " once" : "");
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        const QPoint at = widget->mapTo(widget->window(), QPoint());
        text += QStringLiteral(" {%1x%2 at %3,%4}").arg(widget->width()).arg(widget->height()).arg(at.x()).arg(at.y());
    }
    QObject* up = object->parent();
    for (int i = 0; up && i < 7; ++i, up = up->parent())
        text += QLatin1String(" < ") + QString::fromLatin1(up->metaObject()->className());
    return text;
}

class Counter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QString kind;
        switch (event->type()) {
        case QEvent::Timer: kind = QStringLiteral("timer"); break;
        case QEvent::Paint: kind = QStringLiteral("paint"); break;
        case QEvent::UpdateRequest: kind = QStringLiteral("update"); break;
        case QEvent::MetaCall: kind = QStringLiteral("metacall"); break;
        case QEvent::Expose: kind = QStringLiteral("expose"); break;
        default: kind = QStringLiteral("event%1").arg(int(event->type()));
        }
        const QString key = kind + QLatin1Char(' ') + describe(watched);
        std::lock_guard guard(lock);
        counts[key] += 1;
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            areas[key] += qint64(area.width()) * area.height();
            bounds[key] |= area;
        }
        return false;
    }
};

void write(const QString& path, int every)
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(every));
        QHash<QString, qint64> seen, painted;
        QHash<QString, QRect> within;
        {
            std::lock_guard guard(lock);
            seen.swap(counts);
            painted.swap(areas);
            within.swap(bounds);
        }
        QList<std::pair<qint64, QString>> rows;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            rows.append({it.value(), it.key()});
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QFile file(path);
        if (!file.open(QIODevice::Append))
            continue;
        file.write(QStringLiteral("== %1, a second over %2 s\n")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                       .arg(every)
                       .toUtf8());
        for (const auto& [count, key] : rows) {
            if (double(count) / every < 0.2)
                continue;
            QString line = QStringLiteral("%1  %2").arg(double(count) / every, 8, 'f', 1).arg(key);
            if (painted.contains(key)) {
                const QRect r = within.value(key);
                line += QStringLiteral("  (mean area %1 px, within %2x%3 at %4,%5)")
                            .arg(painted.value(key) / count)
                            .arg(r.width())
                            .arg(r.height())
                            .arg(r.x())
                            .arg(r.y());
            }
            file.write(line.toUtf8() + '\n');
        }
    }
}

void install()
{
    const QString path = qEnvironmentVariable("VANTEL_EVENTS_FILE");
    if (path.isEmpty() || !QFileInfo(QCoreApplication::applicationFilePath()).fileName().startsWith(QLatin1String("vantel")))
        return;
    const int every = std::max(1, qEnvironmentVariableIntValue("VANTEL_EVENTS_EVERY"));
    QCoreApplication::instance()->installEventFilter(new Counter);
    std::thread(write, path, qEnvironmentVariableIsSet("VANTEL_EVENTS_EVERY") ? every : 10).detach();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
