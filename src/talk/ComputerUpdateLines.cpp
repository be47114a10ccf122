#include "talk/ComputerTalk.h"

#include "talk/WeekdayWords.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"
#include "watchers/NightWatch.h"
#include "watchers/SystemUpdateWatch.h"

namespace {

const KeyedLines& updateLines()
{
    return KeyedLines::table(QStringLiteral("mac-updates"));
}

QString updateNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

QString ComputerTalk::updatePath() const
{
    if (!s)
        return {};
    const KeyedLines::Keys& keys = updateLines()[QStringLiteral("path")];
    QStringList said;
    add(said, keys, {});
    if (!said.isEmpty())
        return said.first();
    // A language without its own text falls back to the English one rather than to nothing.
    return deckLine(keys.english, {}, s->words);
}

int ComputerTalk::majorOf(const QString& version)
{
    const QStringList pieces = version.split(u'.', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return 0;
    // A sign and digits only; toInt() alone would also take blanks around them.
    const QString& first = pieces.first();
    qsizetype i = first.startsWith(u'+') || first.startsWith(u'-') ? 1 : 0;
    if (i == first.size())
        return 0;
    for (qsizetype j = i; j < first.size(); ++j)
        if (first[j] < u'0' || first[j] > u'9')
            return 0;
    bool ok = false;
    const int major = first.toInt(&ok);
    return ok ? major : 0;
}

void ComputerTalk::updateNews(const SystemUpdateWatch::News::What& what, const Facts& facts, const QDateTime& now,
                         Pool& pool) const
{
    if (!s)
        return;
    const KeyedLines& keys = updateLines();
    const auto [hour, minute, weekday] = momentAt(now);
    const std::optional<UpdateState> state = s->updates ? s->updates->state() : std::nullopt;
    const QString path = updatePath();
    const auto line = [&](QStringList& list, const QString& name, const QStringList& values,
                          const std::optional<QStringList>& turkish = std::nullopt) {
        add(list, keys[name], values, turkish);
    };

    if (const auto* offered = std::get_if<SystemUpdateWatch::News::Offered>(&what)) {
        const PendingUpdate& p = offered->update;
        const QString& v = p.version;
        const auto row = [&](QStringList& list, int n, const QStringList& values) {
            line(list, QStringLiteral("offered%1").arg(n), values);
        };
        row(pool.general, 1, {v, path});
        row(pool.general, 2, {v, path});
        row(pool.general, 3, {v, path});
        const bool candidate = p.name.toLower().contains(u"release candidate");
        if (candidate)
            row(pool.specific, 4, {v, path});
        else if (p.beta)
            row(pool.specific, 5, {v, path});
        if (p.major)
            row(pool.specific, 6, {v, path});
        if (state && state->lastTook && *state->lastTook >= 7)
            row(pool.specific, 7, {v, updateNumber(*state->lastTook), path});
        if (state && state->automatic)
            row(pool.specific, 8, {v, path});
        if (weekday == 7 || weekday == 1)
            row(pool.specific, 9, {v, this->weekday(now), path});
        if (hour >= 20 || facts.lateNight)
            row(pool.specific, 10, {v});
        return;
    }
    if (const auto* putOff = std::get_if<SystemUpdateWatch::News::PutOff>(&what)) {
        const PendingUpdate& p = putOff->update;
        const QString& v = p.version;
        const QString n = updateNumber(p.putOff);
        const auto row = [&](QStringList& list, int r, const QStringList& values,
                             const std::optional<QStringList>& turkish = std::nullopt) {
            line(list, QStringLiteral("putOff%1").arg(r), values, turkish);
        };
        row(pool.general, 1, {v, n});
        row(pool.general, 2, {v, n});
        row(pool.general, 3, {v});
        if (p.putOff >= 5)
            row(pool.specific, 4, {n, v}, QStringList{v, n});
        const auto night = s->nights ? s->nights->lastNight(18, now) : std::nullopt;
        if (night && night->neverSlept())
            row(pool.specific, 5, {v});
        if (state && state->automatic)
            row(pool.specific, 6, {v});
        if (facts.lateNight)
            row(pool.specific, 7, {v});
        return;
    }
    const auto& installed = std::get<SystemUpdateWatch::News::Installed>(what);
    const QString& to = installed.to;
    const auto row = [&](QStringList& list, int r, const QStringList& values) {
        line(list, QStringLiteral("installed%1").arg(r), values);
    };
    row(pool.general, 1, {to, installed.from});
    row(pool.general, 2, {to});
    row(pool.general, 3, {to});
    if (facts.streak >= 2)
        row(pool.specific, 4, {to, updateNumber(facts.streak)});
    if (state && state->lastTook && *state->lastTook >= 3)
        row(pool.specific, 5, {to, updateNumber(*state->lastTook)});
    if (majorOf(installed.from) < majorOf(to))
        row(pool.specific, 6, {to});
    if (state && state->pending && UpdateState::compareVersions(state->pending->version, to) > 0)
        row(pool.specific, 7, {to, state->pending->version, path});
}
