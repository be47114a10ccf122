#include "talk/RuleLines.h"

#include "text/Phrase.h"
#include "text/Rendering.h"

RuleLines::RuleLines(std::span<const Talk::LinePair> table) : m_table(table)
{
    size_t first = 0;
    for (size_t i = 1; i <= table.size(); ++i) {
        if (i < table.size() && std::string_view(table[i].rule) == table[first].rule)
            continue;
        m_byRule.emplace(table[first].rule, table.subspan(first, i - first));
        first = i;
    }
}

std::span<const Talk::LinePair> RuleLines::of(std::string_view rule) const
{
    const auto it = m_byRule.find(rule);
    Q_ASSERT(it != m_byRule.end());
    return it == m_byRule.end() ? std::span<const Talk::LinePair>() : it->second;
}

void LineSayer::all(std::string_view rule, const QStringList& values)
{
    for (const Talk::LinePair& pair : m_rules.of(rule))
        say(pair, values);
}

void LineSayer::line(std::string_view rule, size_t index, const QStringList& values)
{
    const auto lines = m_rules.of(rule);
    Q_ASSERT(index < lines.size());
    if (index < lines.size())
        say(lines[index], values);
}

void LineSayer::say(const Talk::LinePair& pair, const QStringList& values)
{
    say(pair, values, values);
}

void LineSayer::say(const Talk::LinePair& pair, const QStringList& values, const QStringList& turkishValues)
{
    // Only Turkish reads the Turkish text; looking it up for another language would change nothing.
    const QString turkish = m_voice.language == Language::turkish
                                ? deckLine(QString::fromLatin1(pair.turkish), turkishValues, m_voice.words)
                                : QString();
    if (auto text = mascotLineIn(Phrase::keyed(QString::fromLatin1(pair.key), values), turkish, m_voice.language,
                                 m_voice.words))
        m_lines.append(*std::move(text));
}
