#include "text/Lines.h"

#include "platform/Clock.h"
#include "text/Rendering.h"
#include "text/Words.h"

#include <variant>

struct Lines::Joined {
    Lines first;
    Lines second;
};

struct Lines::Node {
    std::variant<Written, Pool, Joined> source;
};

Lines Lines::written(QList<Phrase> en, TurkishLines tr)
{
    return Lines(std::make_shared<const Node>(Node{Written{std::move(en), std::move(tr)}}));
}

Lines Lines::pool(QString name)
{
    return Lines(std::make_shared<const Node>(Node{Pool{std::move(name)}}));
}

Lines Lines::joined(Lines first, Lines second)
{
    return Lines(std::make_shared<const Node>(Node{Joined{std::move(first), std::move(second)}}));
}

QStringList Lines::lines(Language language, const platform::Clock& clock, Words& words,
                         const WorkdayOnly& workdayOnly) const
{
    QStringList resolved = resolve(language, clock, words, workdayOnly);
    if (resolved.isEmpty() || workdayOnly.isEmpty() || !isWeekend(clock))
        return resolved;
    QStringList kept;
    kept.reserve(resolved.size());
    for (const QString& line : resolved)
        if (!workdayOnly.contains(hash(line)))
            kept.append(line);
    return kept.isEmpty() ? resolved : kept;
}

QStringList Lines::resolve(Language language, const platform::Clock& clock, Words& words,
                           const WorkdayOnly& workdayOnly) const
{
    if (const auto* written = std::get_if<Written>(&m_node->source)) {
        if (language != Language::turkish)
            return mascotLinesIn(written->en, language, words);
        QStringList turkish;
        if (written->tr)
            for (QString& line : written->tr())
                if (!line.isEmpty())
                    turkish.append(std::move(line));
        return turkish;
    }
    if (const auto* pool = std::get_if<Pool>(&m_node->source))
        return words.lines(pool->name, language);
    const auto& joined = std::get<Joined>(m_node->source);
    return joined.first.lines(language, clock, words, workdayOnly)
           + joined.second.lines(language, clock, words, workdayOnly);
}

bool Lines::isWeekend(const platform::Clock& clock)
{
    const int day = clock.now().date().dayOfWeek();  // Monday 1 ... Sunday 7
    return day == 6 || day == 7;
}

quint64 Lines::hash(QStringView text)
{
    quint64 value = 0xcbf29ce484222325ULL;
    for (const char byte : text.toUtf8()) {
        value ^= static_cast<unsigned char>(byte);
        value *= 0x100000001b3ULL;
    }
    return value;
}
