#include "talk/SocialTalk.h"

#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "text/Rendering.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

#include <array>

namespace {

struct FamilyRow {
    SocialTalk::Family family;
    const char16_t* raw;
    double weight;
};

constexpr std::array<FamilyRow, SocialTalk::familyCount> familyRows{{
    {SocialTalk::Family::stats, u"stats", 1.4},
    {SocialTalk::Family::sharing, u"sharing", 0.8},
    {SocialTalk::Family::age, u"age", 0.7},
    {SocialTalk::Family::between, u"between", 1.1},
    {SocialTalk::Family::around, u"around", 0.9},
    {SocialTalk::Family::server, u"server", 1.0},
    {SocialTalk::Family::left, u"left", 1.0},
}};

// A version line: its deck key, its Turkish key, and whether both take the version as their value.
struct VersionLine {
    const char* key;
    const char* turkish;
    bool version;
};

constexpr std::array<VersionLine, 2> devLines{{
    {"1012182b82233028", "7e862812f4ba6333", false},
    {"0aed42888dd9f059", "c04d565c0178868d", false},
}};
constexpr std::array<VersionLine, 3> runningLines{{
    {"0824a112ace2e616", "b1a82396aa226e32", true},
    {"5eaf10f66c38c06a", "a11793bd878c2272", true},
    {"e7ea96c4ae21c4b9", "d820eb5798eaf1ce", true},
}};
constexpr std::array<VersionLine, 4> everyVersionLines{{
    {"32eafb8e596b0798", "75f2860d3bae462f", false},
    {"ad6772c2d9534c18", "6ff1d21afb6851be", false},
    {"4c0a1bbd3cd48d2f", "49b604e120af0306", false},
    {"4eb707e1ac679e5a", "869ca0dfe2e156b3", false},
}};
constexpr VersionLine upToDateLine{"5f72b153f028ed28", "288f637306280a75", false};
constexpr std::array<VersionLine, 3> updateLines{{
    {"a4893496f807163b", "3c1a3f70f7871ee5", true},
    {"13297a14a40a8e7d", "17942c9e34be4703", false},
    {"b3a15c979c709466", "550881541922a129", true},
}};

void addVersionLine(SocialTalk::Gathered& gathered, const VersionLine& line, const QString& version)
{
    const QStringList values = line.version ? QStringList{version} : QStringList{};
    gathered(Phrase::keyed(QLatin1StringView(line.key), values), QLatin1StringView(line.turkish), values);
}

// Moves `entry` to the end of `list`, keeping the newest `kept`.
void keepNewest(QStringList& list, const QString& entry, int kept)
{
    list.removeAll(entry);
    list.append(entry);
    if (list.size() > kept)
        list.remove(0, list.size() - kept);
}

std::optional<QDateTime> storedDate(const QJsonValue& value, bool& ok)
{
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isDouble()) {
        ok = false;
        return std::nullopt;
    }
    return ReferenceDate::date(value.toDouble());
}

std::optional<QStringList> storedStrings(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList strings;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString())
            return std::nullopt;
        strings.append(entry.toString());
    }
    return strings;
}

} // namespace

QString SocialTalk::rawValue(Family family)
{
    return QString::fromUtf16(familyRows[static_cast<std::size_t>(family)].raw);
}

std::optional<SocialTalk::Family> SocialTalk::familyOf(QStringView raw)
{
    for (const FamilyRow& row : familyRows)
        if (raw == QStringView(row.raw))
            return row.family;
    return std::nullopt;
}

double SocialTalk::weightOf(Family family)
{
    return familyRows[static_cast<std::size_t>(family)].weight;
}

// ---- Gathering

void SocialTalk::Gathered::open(Family family, const QString& key, double weight)
{
    cases.append(Case{family, key, weight, {}});
}

void SocialTalk::Gathered::operator()(const Phrase& line, const QString& turkishKey, const QStringList& turkishValues)
{
    // The Turkish text is looked up only when it is the one said.
    withTurkish(line, m_language == Language::turkish ? deckLine(turkishKey, turkishValues, m_words) : QString());
}

void SocialTalk::Gathered::withTurkish(const Phrase& line, const QString& turkish)
{
    std::optional<QString> text = mascotLineIn(line, turkish, m_language, m_words);
    if (!text || text->isEmpty())
        return;
    if (cases.isEmpty())
        open(Family::around, QString(), 1.0);
    cases.last().lines.append(*std::move(text));
}

// ---- The kept state

QByteArray SocialTalk::Saved::toJson() const
{
    QJsonObject object;
    const auto putDate = [&object](const char* key, const std::optional<QDateTime>& date) {
        if (date)
            object.insert(QLatin1StringView(key), ReferenceDate::seconds(*date));
    };
    putDate("lastSaid", lastSaid);
    putDate("lastReaction", lastReaction);
    if (lastFamily)
        object.insert(QStringLiteral("lastFamily"), rawValue(*lastFamily));
    object.insert(QStringLiteral("recent"), QJsonArray::fromStringList(recent));
    object.insert(QStringLiteral("said"), QJsonArray::fromStringList(said));
    putDate("hidingSince", hidingSince);
    if (flagged)
        object.insert(QStringLiteral("flagged"), *flagged);
    putDate("flaggedAt", flaggedAt);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SocialTalk::Saved> SocialTalk::Saved::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Saved saved;
    bool ok = true;
    saved.lastSaid = storedDate(object.value(QStringLiteral("lastSaid")), ok);
    saved.lastReaction = storedDate(object.value(QStringLiteral("lastReaction")), ok);
    saved.hidingSince = storedDate(object.value(QStringLiteral("hidingSince")), ok);
    saved.flaggedAt = storedDate(object.value(QStringLiteral("flaggedAt")), ok);
    if (const QJsonValue family = object.value(QStringLiteral("lastFamily")); !family.isUndefined()) {
        saved.lastFamily = familyOf(family.toString());
        ok = ok && family.isString() && saved.lastFamily;
    }
    if (const QJsonValue flagged = object.value(QStringLiteral("flagged")); !flagged.isUndefined()) {
        const double days = flagged.toDouble();
        ok = ok && flagged.isDouble() && days == std::floor(days) && std::abs(days) < 9.0e15;
        saved.flagged = qint64(days);
    }
    auto recent = storedStrings(object.value(QStringLiteral("recent")));
    auto said = storedStrings(object.value(QStringLiteral("said")));
    if (!ok || !recent || !said)
        return std::nullopt;
    saved.recent = *std::move(recent);
    saved.said = *std::move(said);
    return saved;
}

SocialTalk::SocialTalk(Services services) : s(std::move(services)) {}

const SocialTalk::Saved& SocialTalk::saved()
{
    if (!m_saved) {
        // Anything unreadable starts afresh and is written over by the next save.
        const auto data = s.defaults.find(platform::keys::socialTalk);
        m_saved = data ? Saved::fromJson(*data).value_or(Saved{}) : Saved{};
    }
    return *m_saved;
}

void SocialTalk::persist()
{
    s.defaults.set(platform::keys::socialTalk, saved().toJson());
}

// ---- The line of the moment

std::optional<SocialTalk::Ready> SocialTalk::ready(const KeyHistory& history, Talk::Tone tone, const QDateTime& now)
{
    if (m_pending) {
        if (double(m_pending->at.msecsTo(now)) < m_pending->window * 1000.0)
            return Ready{m_pending->line, std::nullopt, true, 1.0, m_pending->key};
        m_pending.reset();
    }
    if (tone == Talk::Tone::wrecked)
        return std::nullopt;
    if (const auto& last = saved().lastSaid; last && double(last->msecsTo(now)) < spacingSeconds * 1000.0)
        return std::nullopt;
    auto chosen = choose(gather(history, tone, now), saved(), s.memory.said(), s.random);
    if (chosen)
        chosen->weight = s.circle().friends > 0 ? 1.0 : 0.5;
    return chosen;
}

QList<SocialTalk::Case> SocialTalk::gather(const KeyHistory& history, Talk::Tone tone, const QDateTime& now)
{
    Gathered gathered(mascot(), s.words);
    // The families of the circle, or the left family once the user has left it, and the
    // server's rules come before the version lines, which every request has.
    const Circle circle = s.circle();
    const Mine numbers = mine(history, now);
    if (circle.left) {
        left(gathered, numbers);
    } else {
        stats(gathered, circle.friendList, numbers, now);
        sharing(gathered, circle, numbers, now);
        age(gathered, circle.friendList, now);
        between(gathered, circle, tone, now);
        around(gathered, circle, tone, now);
    }
    server(gathered, circle, numbers, history, now);
    updates(gathered);
    return gathered.cases;
}

std::optional<SocialTalk::Ready> SocialTalk::choose(QList<Case> cases, const Saved& saved, const QStringList& alsoSaid,
                                                    platform::Random& random)
{
    QSet<QString> said(saved.said.cbegin(), saved.said.cend());
    for (const QString& line : alsoSaid)
        said.insert(line);
    std::array<QList<Case>, familyCount> byFamily;
    for (Case& one : cases) {
        one.lines.removeIf([&said](const QString& line) { return said.contains(line); });
        if (!one.lines.isEmpty())
            byFamily[static_cast<std::size_t>(one.family)].append(std::move(one));
    }
    const auto filled = std::count_if(byFamily.cbegin(), byFamily.cend(), [](const auto& list) { return !list.isEmpty(); });
    if (filled > 1 && saved.lastFamily)
        byFamily[static_cast<std::size_t>(*saved.lastFamily)].clear();  // two in a row only when nothing else

    QList<std::pair<Family, double>> families;
    for (const FamilyRow& row : familyRows) {
        const QList<Case>& list = byFamily[static_cast<std::size_t>(row.family)];
        if (list.isEmpty())
            continue;
        double largest = list.first().weight;
        for (const Case& one : list)
            largest = std::max(largest, one.weight);
        families.append({row.family, row.weight * largest});
    }
    const auto family = pick(families, random);
    if (!family)
        return std::nullopt;

    const QList<Case>& all = byFamily[static_cast<std::size_t>(*family)];
    QList<std::pair<qsizetype, double>> fresh, every;
    for (qsizetype i = 0; i < all.size(); ++i) {
        every.append({i, all[i].weight});
        if (!saved.recent.contains(all[i].key))
            fresh.append({i, all[i].weight});
    }
    const auto index = pick(fresh.isEmpty() ? every : fresh, random);
    if (!index || all[*index].lines.isEmpty())
        return std::nullopt;
    const Case& chosen = all[*index];
    const QString& line = chosen.lines[random.between(0, int(chosen.lines.size()) - 1)];
    return Ready{line, chosen.family, false, 1.0, chosen.key};
}

QString SocialTalk::say(const Ready& ready)
{
    saved();
    const QDateTime now = s.clock.now();
    m_saved->lastSaid = now;
    if (ready.reaction) {
        m_saved->lastReaction = now;
        m_pending.reset();
    }
    if (ready.family)
        m_saved->lastFamily = ready.family;
    keepNewest(m_saved->recent, ready.key, recentKept);
    keepNewest(m_saved->said, ready.line, saidKept);
    persist();
    return ready.line;
}

void SocialTalk::react(const QString& key, double window, const std::function<void(Gathered&)>& fill)
{
    const QDateTime now = s.clock.now();
    if (const auto& last = saved().lastReaction;
        last && double(last->msecsTo(now)) < reactionSpacingSeconds * 1000.0)
        return;
    Gathered gathered(mascot(), s.words);
    fill(gathered);
    QStringList lines;
    for (const Case& one : std::as_const(gathered.cases))
        for (const QString& line : one.lines)
            if (!saved().said.contains(line) && !s.memory.said().contains(line))
                lines.append(line);
    if (lines.isEmpty())
        return;
    m_pending = Pending{lines[s.random.between(0, int(lines.size()) - 1)], key, now, window};
}

void SocialTalk::caught(const QString& nickname)
{
    const Name name(nickname, mascot());
    react(QStringLiteral("caught"), caughtWithin, [&name](Gathered& gathered) {
        const QStringList values{name.plain};
        const QStringList texts{name.plain + QStringLiteral("'s")};
        for (const auto& [key, turkish] : {std::pair{"d99a5da15f6578e8", "8a5337a0c6438d10"},
                                           std::pair{"52eb61ba68fa1edb", "97ff96a8edbb0675"},
                                           std::pair{"afeb193ac401b7c2", "20747f8e16f2f14a"},
                                           std::pair{"131cb741082c211f", "cf24adc5d59d12d8"}})
            gathered(Phrase::keyed(QLatin1StringView(key), values, texts), QLatin1StringView(turkish), {name.nin()});
    });
}

std::optional<QDateTime> SocialTalk::noteHiding(bool hiding, const QDateTime& now)
{
    saved();
    if (hiding && !m_saved->hidingSince) {
        m_saved->hidingSince = now;
        persist();
    } else if (!hiding && m_saved->hidingSince) {
        m_saved->hidingSince.reset();
        persist();
    }
    return m_saved->hidingSince;
}

void SocialTalk::noteFlagged(qint64 days)
{
    saved();
    m_saved->flagged = days;
    m_saved->flaggedAt = s.clock.now();
    persist();
}

// ---- Lines about the app itself

void SocialTalk::updates(Gathered& gathered) const
{
    const Versions versions = s.versions();
    gathered.open(Family::around, QStringLiteral("version"), 0.6);
    if (versions.current == QLatin1StringView("dev")) {
        for (const VersionLine& line : devLines)
            addVersionLine(gathered, line, versions.current);
    } else {
        for (const VersionLine& line : runningLines)
            addVersionLine(gathered, line, versions.current);
    }
    for (const VersionLine& line : everyVersionLines)
        addVersionLine(gathered, line, versions.current);
    if (!versions.available) {
        addVersionLine(gathered, upToDateLine, versions.current);
        return;
    }
    gathered.open(Family::around, QStringLiteral("update"), 1.5);
    for (const VersionLine& line : updateLines)
        addVersionLine(gathered, line, *versions.available);
}

// ---- Formatting

Language SocialTalk::mascot() const
{
    return Language::mascot(s.defaults);
}

QString SocialTalk::num(qint64 n) const
{
    return QLocale(mascot().localeIdentifier()).toString(n);
}

int SocialTalk::days(const QDateTime& from, const QDateTime& to) const
{
    const QDate start = s.clock.local(from).date();
    const QDate end = s.clock.local(to).date();
    if (!start.isValid() || !end.isValid())
        return 0;
    return int(start.daysTo(end));
}
