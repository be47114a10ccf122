#include "sound/Nudge.h"

#include "mascot/MascotCanvas.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "text/Fmt.h"
#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "ui/Palette.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

using Mood = MascotState::Mood;
using Table = Nudge::Table;

// A placeholder of a line and the text it stands for.
using Fill = std::pair<char, QString>;

// Puts the values into a line in one pass: a value is never read again for placeholders, and any
// other text in braces stays as written.
QString filled(const QString& line, std::initializer_list<Fill> fills)
{
    QString out;
    out.reserve(line.size() + 16);
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'{' && i + 2 < line.size() && line.at(i + 2) == u'}') {
            const QChar letter = line.at(i + 1);
            const auto it = std::find_if(fills.begin(), fills.end(),
                                         [&](const Fill& fill) { return letter == QLatin1Char(fill.first); });
            if (it != fills.end()) {
                out += it->second;
                i += 2;
                continue;
            }
        }
        out += line.at(i);
    }
    return out;
}

QString number(qint64 n)
{
    return QString::number(n);
}

QString clockTime(int hour, int minute)
{
    return QString::asprintf("%02d:%02d", hour, minute);
}

// The built-in pool of a table's own words, for when the deck has none.
QString poolName(Table table)
{
    static constexpr const char* names[] = {
        "tired",       "fried",      "beyond",       "eyesTyping",   "eyesCalm",     "eyesTired",    "pastBedtime",
        "lateNight",   "streaks",    "milestone7",   "milestone30",  "milestone100", "milestone365", "welcome",
        "welcomeBonus", "lateBonus", "paidSeveral",  "withInterest", "quietDay",     "paidIn",       "bigDay",
        "rested",      "dimmed",     "softened",     "softenedMany", "hearing",      "resting",      "fineTyping",
        "fineCalm",
    };
    static_assert(std::size(names) == Nudge::tableCount);
    return QStringLiteral("nudge.") + QLatin1String(names[std::size_t(table)]);
}

// A state built for a picture: the neutral values with the mood given.
MascotState built(Mood mood)
{
    MascotState state;
    state.mood = mood;
    return state;
}

} // namespace

Nudge::Voice::Voice(const Services& services) : s(services) {}

const Lines& Nudge::Voice::table(Table table)
{
    std::optional<Lines>& made = m_tables[std::size_t(table)];
    if (!made) {
        const Keys k = keys(table);
        QList<Phrase> en;
        en.reserve(qsizetype(k.en.size()));
        for (const char* key : k.en)
            en.append(Phrase::keyed(QString::fromLatin1(key)));
        // Looked up anew each time: a newly dealt deck speaks at once.
        made = Lines::written(std::move(en), [tr = k.tr, &words = s.words] {
            QStringList lines;
            for (const char* key : tr)
                lines.append(deckLine(QString::fromLatin1(key), {}, words));
            return lines;
        });
    }
    return *made;
}

QStringList Nudge::Voice::lines(std::span<const Table> tables, bool* own)
{
    const Language language = Language::mascot(s.defaults);
    QStringList all;
    for (const Table t : tables)
        all += table(t).lines(language, s.clock, s.words, s.workdayOnly);
    if (own)
        *own = false;
    if (!all.isEmpty())
        return all;
    // No deck yet, none in this language, or one whose key is lost: the program's own words. The
    // payouts have none, as only a server pays out.
    for (const Table t : tables)
        all += Lines::pool(poolName(t)).lines(language, s.clock, s.words, s.workdayOnly);
    if (own)
        *own = !all.isEmpty();
    return all;
}

QString Nudge::Voice::pick(const QStringList& lines, const QString& kind)
{
    QStringList candidates = lines;
    const auto last = m_lastPicked.constFind(kind);
    if (lines.size() >= 2 && last != m_lastPicked.cend())
        candidates.removeAll(*last);
    const QString chosen =
        candidates.isEmpty() ? QString() : candidates.at(s.random.between(0, int(candidates.size()) - 1));
    m_lastPicked.insert(kind, chosen);
    return chosen;
}

QString Nudge::Voice::compact(qint64 count)
{
    return Fmt(s.defaults, m_translations, s.words).compact(count);
}

QString Nudge::Voice::integer(qint64 n)
{
    return Fmt(Language::mascot(s.defaults), m_translations, s.words).integer(n);
}

QString Nudge::Voice::time(const QDateTime& at)
{
    return Fmt(Language::mascot(s.defaults), m_translations, s.words).time(at);
}

QString Nudge::kind() const
{
    return std::visit(Overloaded{
                          [](const BreakDue&) { return QStringLiteral("break"); },
                          [](const Eyes&) { return QStringLiteral("eyes"); },
                          [](const Streak&) { return QStringLiteral("streak"); },
                          [](const Bedtime&) { return QStringLiteral("bedtime"); },
                          [](const Points&) { return QStringLiteral("points"); },
                          [](const Rested&) { return QStringLiteral("rested"); },
                          [](const Dimmed&) { return QStringLiteral("dimmed"); },
                          [](const Softened&) { return QStringLiteral("softened"); },
                          [](const Hearing&) { return QStringLiteral("hearing"); },
                      },
                      payload);
}

QList<Nudge::Table> Nudge::tables(platform::Random& random) const
{
    return std::visit(
        Overloaded{
            [](const BreakDue& n) -> QList<Table> {
                if (n.fatigue >= 2.0)
                    return {Table::beyond};
                return {n.fatigue >= 1.5 ? Table::fried : Table::tired};
            },
            [](const Eyes& n) -> QList<Table> {
                if (n.mood == Mood::typing)
                    return {Table::eyesTyping, Table::eyesCalm};
                if (n.mood == Mood::tired || n.mood == Mood::exhausted)
                    return {Table::eyesTired, Table::eyesCalm};
                return {Table::eyesCalm};
            },
            [](const Streak& n) -> QList<Table> {
                switch (n.days) {
                case 7: return {Table::milestone7};
                case 30: return {Table::milestone30};
                case 100: return {Table::milestone100};
                case 365: return {Table::milestone365};
                default: return {Table::streaks};
                }
            },
            [](const Bedtime& n) -> QList<Table> { return {n.usual ? Table::pastBedtime : Table::lateNight}; },
            [&random](const Points& n) -> QList<Table> {
                if (n.welcome)
                    return {n.bonus >= 1 ? Table::welcomeBonus : Table::welcome};
                if (n.bonus >= 1)
                    return {Table::lateBonus};
                if (n.days >= 2)
                    return {Table::paidSeveral};
                // The chance is drawn only when the interest is worth telling.
                if (n.interest >= 10 && random.unit() < 0.6)
                    return {Table::withInterest};
                if (n.amount < 60)
                    return {Table::quietDay};
                return {n.amount < 300 ? Table::paidIn : Table::bigDay};
            },
            [](const Rested&) -> QList<Table> { return {Table::rested}; },
            [](const Dimmed&) -> QList<Table> { return {Table::dimmed}; },
            [](const Softened& n) -> QList<Table> { return {n.count < 3 ? Table::softened : Table::softenedMany}; },
            [](const Hearing&) -> QList<Table> { return {Table::hearing}; },
        },
        payload);
}

std::pair<QString, QString> Nudge::message(const QString& name, Voice& voice) const
{
    const QList<Table> chosen = tables(voice.random());
    bool own = false;
    const QString line = voice.pick(voice.lines(chosen, &own), kind());
    if (line.isEmpty())
        return {name, line};
    // The program's own lines take numbers and times as the language writes them.
    const auto num = [&](qint64 n) { return own ? voice.integer(n) : number(n); };
    // A tiredness level as a whole percent, halves away from zero.
    const auto pct = [&](double fatigue) { return num(std::llround(fatigue * 100)); };
    const QString body = std::visit(
        Overloaded{
            [&](const BreakDue& n) { return filled(line, {{'n', name}, {'p', pct(n.fatigue)}, {'m', num(n.minutes)}}); },
            [&](const Eyes&) { return filled(line, {{'n', name}}); },
            [&](const Streak& n) { return filled(line, {{'n', name}, {'d', num(n.days)}}); },
            [&](const Bedtime& n) {
                const QDateTime local = voice.clock().local(n.now);
                const QTime at = local.time();
                QString usual;
                if (n.usual && own) {
                    // Minutes after midnight, however the rhythm counted them, as a time of that day.
                    const int minutes = ((*n.usual % 1440) + 1440) % 1440;
                    usual = voice.time(QDateTime(local.date(), QTime(minutes / 60, minutes % 60), local.timeZone()));
                } else if (n.usual) {
                    usual = clockTime(*n.usual / 60, *n.usual % 60);
                }
                const QString now = own ? voice.time(local) : clockTime(at.hour(), at.minute());
                return filled(line, {{'n', name}, {'t', now}, {'b', usual}, {'p', pct(n.fatigue)}});
            },
            [&](const Points& n) {
                return filled(line, {{'n', name}, {'p', number(n.amount)}, {'b', number(n.bonus)}, {'d', number(n.days)},
                                     {'k', voice.compact(n.keys)}, {'i', number(n.interest)}});
            },
            [&](const Rested& n) { return filled(line, {{'n', name}, {'h', num(n.hours)}}); },
            [&](const Dimmed& n) { return filled(line, {{'n', name}, {'f', num(n.from)}, {'t', num(n.to)}}); },
            [&](const Softened& n) { return filled(line, {{'n', name}, {'c', num(n.count)}}); },
            [&](const Hearing& n) { return filled(line, {{'n', name}, {'m', num(n.minutes)}, {'v', num(n.percent)}}); },
        },
        payload);
    return {name, body};
}

MascotState Nudge::mascotState(const MascotState& now) const
{
    return std::visit(Overloaded{
                          [](const BreakDue& n) {
                              MascotState state = built(n.fatigue >= 1.0 ? Mood::exhausted : Mood::tired);
                              state.fatigue = n.fatigue;
                              return state;
                          },
                          [&now](const Eyes&) { return now; },
                          [](const Streak& n) {
                              MascotState state = built(Mood::celebrating);
                              state.streak = n.days;
                              return state;
                          },
                          [](const Bedtime& n) {
                              MascotState state = built(Mood::tired);
                              state.fatigue = std::max(n.fatigue, 0.9);
                              return state;
                          },
                          [](const Points&) { return built(Mood::celebrating); },
                          [](const auto&) { return built(Mood::calm); },
                      },
                      payload);
}

QList<Costume> Nudge::pictureCostumes(const std::map<Costume::Slot, Costume>& equipped)
{
    QList<Costume> worn;
    for (const Costume::Slot slot : {Costume::Slot::neck, Costume::Slot::face, Costume::Slot::eyes, Costume::Slot::head})
        if (const auto it = equipped.find(slot); it != equipped.end())
            worn.append(it->second);
    return worn;
}

QImage Nudge::picture(MascotCharacter character, const MascotState& state, const Palette& palette, Shade shade,
                      const QList<Costume>& costumes)
{
    // 128 points at pixel ratio 2: crisp on any screen, the same pixels whatever this one's scale.
    constexpr qreal ratio = 2, side = 128, padding = 12;
    QImage image(QSize(int(side * ratio), int(side * ratio)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.setColorSpace(QColorSpace::SRgb);
    image.fill(palette.accentSoft.resolve(shade));
    const MascotCanvas canvas{.character = character, .state = state, .look = {}, .costumes = costumes,
                              .act = std::nullopt, .progress = std::nullopt, .moves = true, .sparkles = true,
                              .margin = 0};
    QPainter painter(&image);
    painter.translate(padding, padding);
    canvas.paint(painter, QSizeF(side - 2 * padding, side - 2 * padding), palette, shade);
    return image;
}

QString Nudge::status(const MascotState& state, const QString& name, const QDateTime& now, std::optional<int> bedtime,
                      Voice& voice)
{
    // Drawn on every call, whichever way the state goes.
    const double r = voice.random().unit();
    const auto body = [&](const Nudge& nudge) { return nudge.message(name, voice).second; };
    const auto line = [&](Table table) {
        bool own = false;
        const QStringList lines = voice.lines(std::span<const Table>(&table, 1), &own);
        if (lines.isEmpty())
            return QString();
        // No memory here: the same plain line may come twice running.
        const QString chosen = lines.at(voice.random().between(0, int(lines.size()) - 1));
        const qint64 tired = std::llround(state.fatigue * 100);
        return filled(chosen, {{'p', own ? voice.integer(tired) : number(tired)},
                               {'m', own ? voice.integer(state.minutes) : number(state.minutes)}, {'n', name}});
    };

    if (state.resting && state.fatigue >= 0.75)
        return r < 0.25 ? body(Eyes{Mood::tired}) : line(Table::resting);
    if (state.lateNight && state.mood != Mood::celebrating)
        return body(Bedtime{state.fatigue, now, bedtime});
    if (state.mood == Mood::tired || state.mood == Mood::exhausted)
        return body(BreakDue{state.fatigue, state.minutes});
    if (state.mood == Mood::celebrating) {
        if (state.streak >= 2)
            return body(Streak{state.streak});
        return r < 0.25 ? body(Eyes{Mood::celebrating}) : line(Table::fineCalm);
    }
    // The coin is thrown only for a streak worth telling.
    if (state.streak >= 3 && voice.random().chance(0.5))
        return body(Streak{state.streak});
    if (r < 0.25)
        return body(Eyes{state.mood});
    return line(state.mood == Mood::typing ? Table::fineTyping : Table::fineCalm);
}
