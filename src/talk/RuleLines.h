#pragma once
#include "talk/Talk.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <unordered_map>

// A rule table's keyed lines, found by rule. A rule's lines sit together in the table, in the
// order they are said.
class RuleLines {
public:
    explicit RuleLines(std::span<const Talk::LinePair> table);

    std::span<const Talk::LinePair> table() const { return m_table; }
    // The rule's lines; none for a rule the table lacks.
    std::span<const Talk::LinePair> of(std::string_view rule) const;

private:
    std::span<const Talk::LinePair> m_table;
    std::unordered_map<std::string_view, std::span<const Talk::LinePair>> m_byRule;
};

// Collects the lines of the rules that hold, rendered in the voice's language: the keyed phrase
// of the line key, the Turkish text from its own key, the same values in both; a line without a
// text in that language is left out, the rest of its rule still said.
class LineSayer {
public:
    LineSayer(const RuleLines& rules, const Talk::Voice& voice) : m_rules(rules), m_voice(voice) {}

    // Every line of the rule, each with the same values.
    void all(std::string_view rule, const QStringList& values = {});
    // One line of the rule, by its place.
    void line(std::string_view rule, size_t index, const QStringList& values = {});
    void say(const Talk::LinePair& pair, const QStringList& values);
    // A line whose Turkish text takes other values than the line itself.
    void say(const Talk::LinePair& pair, const QStringList& values, const QStringList& turkishValues);

    // A line made apart from the table, kept in its place among the others.
    void add(QString line) { m_lines.append(std::move(line)); }

    std::span<const Talk::LinePair> of(std::string_view rule) const { return m_rules.of(rule); }
    QStringList take() { return std::move(m_lines); }

private:
    const RuleLines& m_rules;
    const Talk::Voice& m_voice;
    QStringList m_lines;
};
