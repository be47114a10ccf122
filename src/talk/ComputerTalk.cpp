#include "talk/ComputerTalk.h"

#include "activity/KeyHistory.h"
#include "activity/Typing.h"
#include "mascot/MascotMemory.h"
#include "platform/AppAliases.h"
#include "platform/AppCategories.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SystemFacts.h"
#include "platform/Workspace.h"
#include "talk/AppKind.h"
#include "talk/Talk.h"
#include "talk/WeekdayWords.h"
#include "text/Fmt.h"
#include "text/Icu.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"
#include "watchers/DisplayWatch.h"

#include <QSet>

#include <cmath>

namespace {

template <class... Ts>
struct Handlers : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Handlers(Ts...) -> Handlers<Ts...>;

// Lines not said lately, in their order.
QStringList notIn(const QStringList& lines, const QSet<QString>& said)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!said.contains(line))
            kept.append(line);
    return kept;
}

qsizetype drawIndex(qsizetype count, platform::Random& random)
{
    return std::min<qsizetype>(qsizetype(random.unit() * double(count)), count - 1);
}

} // namespace

ComputerTalk::ComputerTalk(const Services& services) : s(services) {}

ComputerTalk::~ComputerTalk() = default;

Language ComputerTalk::language() const
{
    return s ? Language::mascot(s->defaults) : Language(Language::english);
}

QDateTime ComputerTalk::local(const QDateTime& at) const
{
    return s ? s->clock.local(at) : at;
}

ComputerTalk::Moment ComputerTalk::momentAt(const QDateTime& at) const
{
    const QDateTime here = local(at);
    return {here.time().hour(), here.time().minute(), WeekdayWords::weekday(here.date())};
}

// ---------------------------------------------------------------------------------------------
// The pool

std::optional<QString> ComputerTalk::Pool::pick(MascotMemory& memory, platform::Random& random) const
{
    const QStringList& saidList = memory.said();
    const QSet<QString> said(saidList.begin(), saidList.end());
    const QStringList freshSpecific = notIn(specific, said);
    const QStringList freshGeneral = notIn(general, said);
    QStringList chosen;
    if (!freshSpecific.isEmpty() && !freshGeneral.isEmpty())
        chosen = random.unit() < 0.7 ? freshSpecific : freshGeneral;
    else if (!freshSpecific.isEmpty() || !freshGeneral.isEmpty())
        chosen = freshSpecific.isEmpty() ? freshGeneral : freshSpecific;
    else
        chosen = specific + general;
    if (chosen.isEmpty())
        return std::nullopt;
    QString line = chosen.at(drawIndex(chosen.size(), random));
    memory.said(line);
    return line;
}

QStringList ComputerTalk::Pool::unsaid(int count, const QStringList& saidList, platform::Random& random) const
{
    const QSet<QString> said(saidList.begin(), saidList.end());
    QStringList lines = notIn(specific + general, said);
    // Fisher-Yates, drawn from the front.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        lines.swapItemsAt(i, i + drawIndex(lines.size() - i, random));
    return lines.mid(0, std::max(0, count));
}

// ---------------------------------------------------------------------------------------------
// The dispatcher and the facts

std::optional<QString> ComputerTalk::news(const KeyHistory& history, const MascotState&, const QDateTime& now)
{
    if (!s)
        return std::nullopt;
    const std::optional<ComputerNews::Item> item = s->news.take(now);
    if (!item)
        return std::nullopt;
    const Facts facts = gather(history, now);
    Pool pool;
    std::visit(Handlers{
                   [&](const DisplayWatch::News::What& what) { displayNews(what, facts, now, pool); },
                   [&](const ComputerNight& night) { nightNews(night, history, facts, now, pool); },
                   [&](const SystemUpdateWatch::News::What& what) { updateNews(what, facts, now, pool); },
               },
               item->what);
    persona(s->settings.mascot(), item->what, pool);
    return pool.pick(s->memory, s->random);
}

ComputerTalk::Facts ComputerTalk::gather(const KeyHistory& history, const QDateTime& now) const
{
    Facts facts;
    facts.streak = history.streak();
    facts.typing = typing(history, now);
    if (s) {
        if (s->sleepWindow)
            facts.bedtime = learnedBedtime(s->sleepWindow());
        if (s->pastBedtime)
            facts.lateNight = s->pastBedtime(now).has_value();
        if (s->fatigue)
            facts.fatigue = s->fatigue();
        if (s->onCall)
            facts.onCall = s->onCall();
    }
    if (s && s->system)
        if (const auto boot = s->system->bootTime())
            facts.upDays = int(std::max<qint64>(0, now.toSecsSinceEpoch() - *boot) / 86400);
    return facts;
}

std::optional<int> ComputerTalk::learnedBedtime(const std::optional<SleepWindow>& window)
{
    // A rhythm of fewer nights may still be a fluke.
    return window && window->nights >= 4 ? std::optional<int>(window->bedtime) : std::nullopt;
}

std::optional<ComputerTalk::Facts::Typing> ComputerTalk::typing(const KeyHistory& history, const QDateTime& now) const
{
    if (!s || !s->displays || !s->displays->log().hasBuiltIn)
        return std::nullopt;
    const DisplayLog& log = s->displays->log();
    QSet<QString> logged{log.today.day};
    for (const DisplayLog::Day& day : log.days)
        logged.insert(day.day);
    qint64 bigChars = 0, bigMillis = 0, laptopChars = 0, laptopMillis = 0;
    for (const DayPoint& point : history.lastDays(14)) {
        if (!logged.contains(point.key))
            continue;
        const DayRecord& record = point.record();
        for (int hour = 0; hour < 24; ++hour) {
            const qint64 chars = record.typedChars[hour];
            if (chars < 1)
                continue;
            const qint64 big = s->displays->bigScreenSeconds(point.key, hour, now);
            // An hour that was partly on each side tells nothing about either.
            if (big >= 3000) {
                bigChars += chars;
                bigMillis += record.typedMillis[hour];
            } else if (big == 0) {
                laptopChars += chars;
                laptopMillis += record.typedMillis[hour];
            }
        }
    }
    const auto big = Typing::wpm(bigChars, bigMillis, 1500);
    const auto laptop = Typing::wpm(laptopChars, laptopMillis, 1500);
    if (!big || !laptop)
        return std::nullopt;
    return Facts::Typing{*big, *laptop};
}

QStringList ComputerTalk::noticed(const Facts& facts, const Moment& moment, const QDateTime& now) const
{
    if (!s || facts.onCall)
        return {};
    Pool displays, nights, updates;
    noticeDisplays(moment, facts, now, displays);
    noticeNights(moment, facts, now, nights);
    noticeUpdates(moment, facts, now, updates);
    const QStringList& said = s->memory.said();
    return displays.unsaid(2, said, s->random) + nights.unsaid(2, said, s->random)
           + updates.unsaid(2, said, s->random);
}

// ---------------------------------------------------------------------------------------------
// Rendering and the values of lines

void ComputerTalk::add(QStringList& list, const KeyedLines::Keys& keys, const QStringList& values,
                  const std::optional<QStringList>& turkishValues) const
{
    if (!s)
        return;
    const Language shown = language();
    // Only Turkish reads the Turkish text.
    const QString turkish = shown == Language::turkish && !keys.turkish.isEmpty()
                                ? deckLine(keys.turkish, turkishValues.value_or(values), s->words)
                                : QString();
    if (auto text = mascotLineIn(Phrase::keyed(keys.english, values), turkish, shown, s->words))
        list.append(*std::move(text));
}

QString ComputerTalk::time(const QDateTime& at)
{
    return QString::asprintf("%02d:%02d", at.time().hour(), at.time().minute());
}

std::optional<QString> ComputerTalk::rawFrontApp() const
{
    if (!s || !s->workspace || !s->settings.tracksApps())
        return std::nullopt;
    return s->workspace->frontApp();
}

std::optional<QString> ComputerTalk::frontApp() const
{
    const auto raw = rawFrontApp();
    if (!raw)
        return std::nullopt;
    return platform::canonicalAppId(*raw).toLower();
}

std::optional<int> ComputerTalk::frontKind() const
{
    const auto raw = rawFrontApp();
    if (!raw)
        return std::nullopt;
    std::optional<Talk::AppKind> kind = s->categories ? Talk::AppKind::ofApp(*raw, *s->categories)
                                                      : Talk::AppKind::of(platform::canonicalAppId(*raw));
    return kind ? std::optional<int>(int(Talk::AppKind::Value(*kind))) : std::nullopt;
}

std::optional<QString> ComputerTalk::slides() const
{
    if (!s || !s->workspace || !s->settings.tracksApps())
        return std::nullopt;
    // The presentation apps of a Linux desktop by their desktop-file ids (packaged and Flatpak),
    // each with the name the lines put in.
    static const std::pair<const char*, const char*> presenters[] = {
        {"org.libreoffice.libreoffice.impress", "impress"},
        {"org.kde.calligrastage", "calligra stage"},
        {"wps-office-wpp", "wps presentation"},
        {"com.wps.office.wpp", "wps presentation"},
    };
    bool powerpoint = false;
    std::optional<QString> presenter;
    for (const QString& id : s->workspace->openApps().ids) {
        const QString app = platform::canonicalAppId(id).toLower();
        if (app.startsWith(u"com.apple.iwork.keynote"))
            return QStringLiteral("keynote");
        powerpoint = powerpoint || app.startsWith(u"com.microsoft.powerpoint");
        // By the desktop file's own id: the alias table gives every LibreOffice part one entry.
        // LibreOffice's own packages put their version in it: libreoffice24.8-impress.
        const QString desktopFile = id.toLower();
        if (!presenter && desktopFile.startsWith(u"libreoffice") && desktopFile.endsWith(u"-impress"))
            presenter = QStringLiteral("impress");
        for (const auto& [desktopId, name] : presenters)
            if (!presenter && desktopFile == QLatin1String(desktopId))
                presenter = QString::fromLatin1(name);
    }
    if (presenter)
        return presenter;
    return powerpoint ? std::optional<QString>(QStringLiteral("powerpoint")) : std::nullopt;
}

QString ComputerTalk::date(const QDateTime& at, int fields) const
{
    if (!s)
        return {};
    const Language shown = language();
    const Fmt fmt(shown, s->translations, s->words);
    const QDateTime when = local(at);
    const QString text = fields == 0 ? fmt.fullWeekday(when) : fields == 1 ? fmt.dayMonth(when) : fmt.monthYear(when);
    return icu_bridge::lower(text, shown.localeIdentifier().toLatin1().constData());
}

QString ComputerTalk::weekday(const QDateTime& at) const { return date(at, 0); }
QString ComputerTalk::dayMonth(const QDateTime& at) const { return date(at, 1); }
QString ComputerTalk::monthYear(const QDateTime& at) const { return date(at, 2); }

QString ComputerTalk::hours(qint64 seconds) const
{
    if (!s)
        return {};
    const Language shown = language();
    const double h = double(seconds) / 3600.0;
    if (h < 1.5)
        return Talk::spoken(int(seconds / 60), shown, s->words);
    const double r = double(std::llround(2 * h)) / 2;
    QString number = QString::number(qint64(r));
    if (r != std::floor(r))
        number += (shown == Language::turkish ? QStringLiteral(",5") : QStringLiteral(".5"));
    const Phrase phrase = Phrase::of(number, " hours");
    if (auto said = mascotLineIn(phrase, number + QStringLiteral(" saat"), shown, s->words))
        return *std::move(said);
    return phrase.text(s->words);
}

QString ComputerTalk::displayName(const watchers::Display& display) const
{
    // Trimmed of blanks but not of line breaks, as the name stands inside a sentence.
    QStringView name(display.name);
    const auto blank = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar(0x2028) && c != QChar(0x2029); };
    while (!name.isEmpty() && blank(name.front()))
        name = name.mid(1);
    while (!name.isEmpty() && blank(name.back()))
        name.chop(1);
    const QString lowered = icu_bridge::lowerName(name);
    if (!lowered.isEmpty())
        return lowered;
    const Phrase monitor = Phrase::literal(QStringLiteral("the monitor"));
    if (s)
        if (auto said = mascotLineIn(monitor, QStringLiteral("monitör"), language(), s->words))
            return *std::move(said);
    return QStringLiteral("the monitor");
}
