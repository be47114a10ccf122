#include "mascot/MascotNews.h"

#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

MascotNews::MascotNews(const platform::Clock& clock, platform::Defaults& defaults, platform::Random& random,
                       UpdateLines updateLines, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_random(random), m_updateLines(std::move(updateLines))
{
}

void MascotNews::noticeUpdate(const QString& current)
{
    std::optional<QString> previous = m_defaults.find(platform::keys::lastRunVersion);
    // An installation older than the key has set up its login item on an earlier run.
    if (!previous && m_defaults.get(platform::keys::didSetUpLaunchAtLogin))
        previous = QStringLiteral("0");
    m_defaults.set(platform::keys::lastRunVersion, current);
    // A development build ("dev") never tells of itself.
    if (!previous || *previous == current || current.isEmpty() || !isDigit(current.front()))
        return;
    if (compareVersions(current, *previous) <= 0)
        return;
    const Language language = Language::mascot(m_defaults);
    if (m_updateLines.updated)
        tell(QStringLiteral("updated"), 43200, m_updateLines.updated(current, language == Language::turkish, language));
    QStringList whatsNew = m_updateLines.whatsNew ? m_updateLines.whatsNew(language) : QStringList{};
    for (qsizetype i = whatsNew.size() - 1; i > 0; --i)
        whatsNew.swapItemsAt(i, m_random.between(0, int(i)));
    if (whatsNew.size() < 2)
        return;
    tell(QStringLiteral("new1"), 86400, {whatsNew.at(0)});
    tell(QStringLiteral("new2"), 86400, {whatsNew.at(1)});
}

void MascotNews::tell(const QString& kind, double keep, const QStringList& lines)
{
    QStringList candidates;
    for (const QString& line : lines)
        if (!line.isEmpty())
            candidates.append(line);
    if (candidates.isEmpty())
        return;
    QStringList& told = m_recent[kind];
    QStringList fresh;
    for (const QString& line : candidates)
        if (!told.contains(line))
            fresh.append(line);
    const QStringList& pool = fresh.isEmpty() ? candidates : fresh;
    const QString line = pool.at(m_random.between(0, int(pool.size()) - 1));
    // A kind told often avoids about half of its lines: those it used most recently.
    told.append(line);
    const qsizetype window = std::max<qsizetype>(candidates.size(), 3) / 2;
    if (told.size() > window)
        told.remove(0, told.size() - window);
    m_items.removeIf([&](const Item& item) { return item.kind == kind; });
    const QDateTime now = m_clock.now();
    m_items.append({kind, line, now, keep});
    if (m_latest != now) {
        m_latest = now;
        emit changed();
    }
}

std::optional<QString> MascotNews::take()
{
    const QDateTime now = m_clock.now();
    m_items.removeIf([&](const Item& item) { return double(item.at.msecsTo(now)) / 1000.0 > item.keep; });
    if (m_items.isEmpty())
        return std::nullopt;
    return m_items.takeFirst().line;
}

int MascotNews::compareVersions(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j])
                return a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        // Two digit runs: without their leading zeros, the longer is the larger, else the first
        // differing digit decides. No run is ever turned into a number, so none can overflow.
        const auto run = [](QStringView text, qsizetype& at) {
            while (at < text.size() - 1 && text[at] == u'0' && isDigit(text[at + 1]))
                ++at;
            const qsizetype start = at;
            while (at < text.size() && isDigit(text[at]))
                ++at;
            return text.sliced(start, at - start);
        };
        const QStringView x = run(a, i);
        const QStringView y = run(b, j);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int c = x.compare(y); c != 0)
            return c < 0 ? -1 : 1;
    }
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}
