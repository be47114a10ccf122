#include "talk/ChatLine.h"

#include "activity/KeyHistory.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "talk/GameLines.h"
#include "talk/Remembered.h"
#include "talk/Rhythm.h"
#include "text/Icu.h"
#include "text/Rendering.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <array>

namespace {

using Topic = Talk::Topic;
using Tone = Talk::Tone;
using ToneRow = std::array<double, Talk::toneCount>;  // fresh, busy, tired, wrecked, party, late; 0: left out

// The weight of each topic per tone.
struct TopicRow {
    Topic topic;
    ToneRow weights;
};
const TopicRow topicRows[] = {
    {Topic::status, {0.07, 0.08, 0.34, 0.45, 0.26, 0.28}},
    {Topic::water, {0.06, 0.07, 0.15, 0.20, 0.06, 0.10}},
    {Topic::kindness, {0.05, 0.04, 0.06, 0.05, 0.14, 0.09}},
    {Topic::letGo, {0.05, 0.05, 0.10, 0.10, 0.06, 0.11}},
    {Topic::cosmos, {0.05, 0.05, 0.06, 0.08, 0.10, 0.14}},
    {Topic::noticed, {0.20, 0.20, 0.06, 0, 0.14, 0.06}},
    {Topic::musings, {0.07, 0.06, 0.04, 0.02, 0.06, 0.05}},
    {Topic::cheer, {0.04, 0.06, 0.04, 0.03, 0.08, 0.03}},
    {Topic::body, {0.05, 0.06, 0.05, 0.06, 0.04, 0.05}},
    {Topic::code, {0.04, 0.06, 0.02, 0.03, 0.03, 0.04}},
    {Topic::memory, {0.13, 0.11, 0.04, 0, 0.06, 0.06}},
    {Topic::persona, {0.13, 0.13, 0.13, 0.06, 0.13, 0.13}},
    {Topic::game, {0.08, 0.08, 0, 0, 0.12, 0.08}},
    {Topic::situation, {0.20, 0.20, 0.07, 0.04, 0.15, 0.15}},
    {Topic::sound, {0.12, 0.12, 0.05, 0.03, 0.06, 0.12}},
    {Topic::trivia, {0.07, 0.05, 0.03, 0, 0.03, 0.03}},
    {Topic::insight, {0.14, 0.08, 0.12, 0.06, 0.05, 0.12}},
    {Topic::apps, {0.18, 0.18, 0.04, 0.02, 0.08, 0.06}},
};
constexpr ToneRow socialFactor{0.10, 0.06, 0.02, 0, 0.10, 0.04};
constexpr ToneRow localWeight{0.10, 0.08, 0.04, 0.02, 0.10, 0.08};
constexpr double reactionWeight = 4.0;
constexpr double reactionWhenWrecked = 0.3;
constexpr double offlineWeight = 0.5;
constexpr double offlineToldWeight = 0.04;
constexpr int draws = 4;

// After status and water, the lighter topics come in an order of their own per tone.
const std::array<std::initializer_list<Topic>, Talk::toneCount> lightOrder{{
    {Topic::kindness, Topic::letGo, Topic::cosmos, Topic::noticed, Topic::musings, Topic::cheer, Topic::body,
     Topic::code, Topic::memory},
    {Topic::kindness, Topic::letGo, Topic::cosmos, Topic::noticed, Topic::musings, Topic::cheer, Topic::body,
     Topic::code, Topic::memory},
    {Topic::letGo, Topic::kindness, Topic::cosmos, Topic::noticed, Topic::musings, Topic::cheer, Topic::body,
     Topic::code, Topic::memory},
    {Topic::letGo, Topic::cosmos, Topic::kindness, Topic::body, Topic::code, Topic::musings, Topic::cheer},
    {Topic::kindness, Topic::cosmos, Topic::letGo, Topic::noticed, Topic::musings, Topic::cheer, Topic::memory,
     Topic::body, Topic::code},
    {Topic::cosmos, Topic::letGo, Topic::kindness, Topic::noticed, Topic::musings, Topic::code, Topic::memory,
     Topic::cheer, Topic::body},
}};

double weightOf(Topic topic, Tone tone)
{
    for (const TopicRow& row : topicRows)
        if (row.topic == topic)
            return row.weights[size_t(tone)];
    return 0;
}

} // namespace

ChatLine::ChatLine(const Services& services) : s(services), m_tables(services.words) {}

Talk::Voice ChatLine::voice() const
{
    return Talk::Voice{Language::mascot(s.defaults), s.words, s.fmt};
}

QStringList ChatLine::texts(const Lines& lines) const
{
    return lines.lines(Language::mascot(s.defaults), s.clock, s.words, s.workdayOnly);
}

QList<ChatLine::Weight> ChatLine::baseWeights(Tone tone, bool tracksApps)
{
    QList<Weight> list;
    const auto add = [&](Topic topic) {
        if (const double weight = weightOf(topic, tone); weight > 0 && (topic != Topic::apps || tracksApps))
            list.append({topic, weight});
    };
    add(Topic::status);
    add(Topic::water);
    for (const Topic topic : lightOrder[size_t(tone)])
        add(topic);
    for (const Topic topic : {Topic::persona, Topic::game, Topic::situation, Topic::sound, Topic::trivia,
                              Topic::insight, Topic::apps})
        add(topic);
    return list;
}

ChatLine::Plan ChatLine::plan(Tone tone, bool prefersStatus, const KeyHistory* history, const QDateTime& now)
{
    Plan plan;
    plan.weights = baseWeights(tone, s.settings.tracksApps());
    const QStringList& said = s.memory.said();
    const size_t t = size_t(tone);

    if (history) {
        if (auto ready = s.social.ready(*history, tone, now)) {
            const double weight = ready->reaction ? (tone == Tone::wrecked ? reactionWhenWrecked : reactionWeight)
                                                  : socialFactor[t] * ready->weight;
            if (weight > 0) {
                plan.weights.append({Topic::social, weight});
                plan.social = std::move(ready);
            }
        }
    }
    if (Language::mascot(s.defaults).dealsMascot())
        plan.weights.append({Topic::local, localWeight[t]});

    const std::optional<Talk::Body> body = s.body ? s.body() : std::nullopt;
    const Talk::Rhythm rhythm = Talk::rhythm(body ? &*body : nullptr, now, voice());
    if (rhythm.weight > 0
        && std::any_of(rhythm.lines.begin(), rhythm.lines.end(), [&](const QString& line) { return !said.contains(line); })) {
        plan.weights.append({Topic::rhythm, rhythm.weight});
        plan.rhythm = rhythm.lines;
    }

    if (history) {
        for (const QString& line : s.neighbours.occasions(*history, now))
            if (!said.contains(line))
                plan.occasions.append(line);
        if (!plan.occasions.isEmpty())
            plan.weights.append({Topic::occasion, tone == Tone::wrecked ? 0.15 : 0.45});
    }

    if (s.neighbours.offlineSince())
        plan.weights.append({Topic::offline, s.neighbours.toldOffline() ? offlineToldWeight : offlineWeight});

    if (prefersStatus)
        for (Weight& entry : plan.weights)
            if (entry.topic == Topic::status)
                entry.weight *= 6;
    return plan;
}

QString ChatLine::line(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                       const Status& status, const FactsMaker& facts, const KeyHistory* history)
{
    QString said = choose(state, name, character, prefersStatus, status, facts, history);
    s.memory.said(said);
    return said;
}

QString ChatLine::choose(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                         const Status& status, const FactsMaker& facts, const KeyHistory* history)
{
    m_asked.clear();
    m_answered.reset();
    const Tone tone = Talk::tone(state);
    const QStringList& said = s.memory.said();

    // Hurt and warmth speak first, as they are: no name put in, nobody addressed.
    if (state.hurt >= 0.15) {
        if (s.random.unit() < 0.55)
            if (auto line = Talk::fresh(texts(s.neighbours.hurtLines(state.hurt)), said, s.random))
                return *line;
    } else if (state.warmth > 0.75 && s.random.unit() < 0.1) {
        if (auto line = Talk::fresh(texts(s.neighbours.fondLines()), said, s.random))
            return *line;
    }

    const QDateTime now = s.clock.local(s.clock.now());
    Plan plan = this->plan(tone, prefersStatus, history, now);
    for (int draw = 0; draw < draws; ++draw) {
        if (plan.weights.isEmpty())
            continue;
        double total = 0;
        for (const Weight& entry : plan.weights)
            total += entry.weight;
        double x = s.random.unit() * total;
        qsizetype taken = 0;  // a walk that ends without a hit (rounding) takes the first
        for (qsizetype i = 0; i < plan.weights.size(); ++i) {
            if (x < plan.weights[i].weight) {
                taken = i;
                break;
            }
            x -= plan.weights[i].weight;
        }
        const Topic topic = plan.weights.takeAt(taken).topic;
        m_asked.append(topic);
        if (auto line = answer(topic, tone, state, character, status, facts, history, plan)) {
            m_answered = topic;
            return finish(*std::move(line), name);
        }
    }

    // Nothing came: the musings of the tone, then the status line.
    const auto& pools = m_tables.topicPools();
    const auto musings = pools.find(Topic::musings);
    const Lines& cell = musings != pools.end() ? musings->second[size_t(tone)]
                                               : m_tables.table(Topic::musings)->at(size_t(Tone::fresh));
    if (auto line = Talk::fresh(texts(cell), said, s.random))
        return finish(*std::move(line), name);
    return finish(status ? status() : QString(), name);
}

std::optional<QString> ChatLine::answer(Topic topic, Tone tone, const MascotState& state, MascotCharacter character,
                                        const Status& status, const FactsMaker& facts, const KeyHistory* history,
                                        Plan& plan)
{
    const QStringList& said = s.memory.said();
    const QDateTime now = s.clock.local(s.clock.now());
    switch (topic) {
    case Topic::status:
        return status ? status() : QString();
    case Topic::water:
    case Topic::kindness:
    case Topic::letGo:
    case Topic::cosmos:
    case Topic::musings:
    case Topic::cheer:
    case Topic::body:
    case Topic::code: {
        const auto& pools = m_tables.topicPools();
        const auto cells = pools.find(topic);
        if (cells == pools.end())
            return std::nullopt;
        return Talk::fresh(texts(cells->second[size_t(tone)]), said, s.random);
    }
    case Topic::noticed:
        return Talk::unsaid(Talk::noticed(facts ? facts() : Talk::Facts{}, voice(), m_senses), said, s.random);
    case Topic::memory: {
        if (!history)
            return std::nullopt;
        const std::optional<Talk::Body> body = s.body ? s.body() : std::nullopt;
        const Talk::Recall recall{*history,
                                  s.memory,
                                  now,
                                  s.neighbours.callsToday(),
                                  body ? body->window : std::nullopt,
                                  s.catalogue,
                                  {}};
        return Talk::unsaid(Talk::remembered(recall, voice()), said, s.random);
    }
    case Topic::persona: {
        const auto lines = s.neighbours.persona(character, tone, s.random);
        if (!lines)
            return std::nullopt;
        return Talk::fresh(texts(*lines), said, s.random);
    }
    case Topic::game:
        return Talk::unsaid(Talk::gameLines(Talk::Game::of(s.inventory, now, s.catalogue), voice()), said,
                            s.random);
    case Topic::situation:
        if (!history)
            return std::nullopt;
        return Talk::unsaid(s.neighbours.situations(*history, now), said, s.random);
    case Topic::occasion:
        if (plan.occasions.isEmpty())
            return std::nullopt;
        return plan.occasions.at(s.random.between(0, int(plan.occasions.size()) - 1));
    case Topic::trivia:
        return Talk::fresh(texts(m_tables.trivia()), said, s.random);
    case Topic::insight:
        if (!history)
            return std::nullopt;
        return s.neighbours.insight(*history, state, now);
    case Topic::apps:
        if (!history)
            return std::nullopt;
        return s.neighbours.apps(*history);
    case Topic::sound:
        if (!history)
            return std::nullopt;
        return Talk::unsaid(s.neighbours.sounds(*history, state, now), said, s.random);
    case Topic::social:
        if (!plan.social)
            return std::nullopt;
        return s.social.say(*plan.social);
    case Topic::offline: {
        auto line = Talk::unsaid(texts(Lines::pool(QStringLiteral("talk.offline"))), said, s.random);
        if (line)
            s.neighbours.setToldOffline();
        return line;
    }
    case Topic::rhythm:
        return Talk::unsaid(plan.rhythm, said, s.random);
    case Topic::local:
        return Talk::unsaid(s.neighbours.local(now), said, s.random);
    }
    return std::nullopt;
}

QString ChatLine::finish(QString line, const QString& name)
{
    line.replace(QStringLiteral("{n}"), name);
    const QString user = icu_bridge::lowerName(s.settings.userName());
    if (!user.isEmpty() && s.random.unit() < 0.1 && !line.contains(user))
        line = user + QStringLiteral(", ") + line;
    return line;
}

namespace {

// The greetings after a short absence, English key then Turkish key.
const std::pair<const char*, const char*> shortAbsence[] = {
    {"b4613eab1d43eb91", "5994bbfa72febcfc"}, {"f5ea40bbf2ae1ec5", "0bb0d0a312d371c9"},
    {"5cdffcd8f1d55341", "ea79177f7df0776e"}, {"d036265529a57563", "93152b0a58a000fa"},
    {"52c79cd1698b2eb2", "ce01901d6fa2bc47"}, {"b0dfffaa38b1a2a4", "da83ab6116a98ec3"},
};
// The greetings after days away; the number of days is their one value.
const std::pair<const char*, const char*> daysAway[] = {
    {"fa3f3779737718ae", "c06bc5ef0086b5f8"},
    {"dcf13bb71fb831e5", "84d037866c6edc72"},
    {"c07140d7e730065e", "97cee0a1c181cd8f"},
    {"62f62d83fbd3be88", "bd1db772995d2cfc"},
};

} // namespace

std::optional<QString> ChatLine::welcomeBack()
{
    if (m_greeted)
        return std::nullopt;
    const auto away = s.memory.awayBeforeLaunch();
    if (!away)
        return std::nullopt;
    m_greeted = true;

    QStringList values;
    std::span<const std::pair<const char*, const char*>> set;
    if (*away > 5 && *away < 900) {
        set = shortAbsence;
    } else {
        const qint64 days = qint64(*away / 86400);
        if (days < 2)
            return std::nullopt;
        set = daysAway;
        values = {QString::number(days)};
    }
    QList<Phrase> english;
    for (const auto& [key, turkish] : set)
        english.append(Phrase::keyed(QString::fromLatin1(key), values));
    Words& words = s.words;
    const Lines greetings = Lines::written(english, [set, values, &words] {
        QStringList turkish;
        for (const auto& [key, trKey] : set)
            turkish.append(deckLine(QString::fromLatin1(trKey), values, words));
        return turkish;
    });
    const QStringList lines = texts(greetings);
    if (lines.isEmpty())
        return std::nullopt;
    return lines.at(s.random.between(0, int(lines.size()) - 1));
}
