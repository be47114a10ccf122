#pragma once
#include "talk/Talk.h"
#include "text/Lines.h"

#include <array>
#include <map>
#include <optional>
#include <span>

class Words;

// The eight written topic tables of the chat (water, kindness, letGo, cosmos, musings, cheer,
// body, code), one cell of lines per tone, and the trivia list. Their texts are the deck's: a
// cell holds only keys, so a new deal shows in the very next line. Built once per deck and never
// changed.
class TopicTables {
public:
    using Cells = std::array<Lines, Talk::toneCount>;  // in the tones' order

    explicit TopicTables(Words& words);

    // The written table of one of the eight topics; none for any other topic.
    const Cells* table(Talk::Topic topic) const;
    // Each of the eight topics with its deck pools joined after the written lines.
    const std::map<Talk::Topic, Cells>& topicPools() const { return m_pools; }
    const Lines& trivia() const { return m_trivia; }

    // The deck pool joined to a topic's cell in a tone; none for the cells that stay written only.
    static std::optional<QString> poolName(Talk::Topic topic, Talk::Tone tone);
    // The keys of a cell, English or Turkish, in order; a fixed text stands as a null entry.
    static std::span<const char* const> keys(Talk::Topic topic, Talk::Tone tone, bool turkish);
    static std::span<const char* const> triviaKeys(bool turkish);
    // The eight topics with tables, in the order they are built.
    static const std::array<Talk::Topic, 8>& tabled();

private:
    std::map<Talk::Topic, Cells> m_tables;
    std::map<Talk::Topic, Cells> m_pools;
    Lines m_trivia;
};
