#include "text/Fmt.h"

#include "text/Icu.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <limits>
#include <mutex>

using namespace icu::number;

namespace {

icu::Locale localeOf(Language language)
{
    return icu::Locale(language.localeIdentifier().toLatin1().constData());
}

// ICU's localized number formatters are immutable and thread-safe: each language's set is made
// once and shared. They hold no user state, so a change of language simply picks another set.
struct NumberStyles {
    LocalizedNumberFormatter integer;
    LocalizedNumberFormatter compact;
    LocalizedNumberFormatter whole;
    LocalizedNumberFormatter oneDecimal;
};

const NumberStyles& numberStyles(Language language)
{
    static std::array<std::once_flag, Language::count> once;
    static std::array<std::optional<NumberStyles>, Language::count> styles;
    const auto index = static_cast<std::size_t>(language.id());
    std::call_once(once[index], [&] {
        const icu::Locale locale = localeOf(language);
        const auto base = NumberFormatter::withLocale(locale);
        styles[index] = NumberStyles{
            base.precision(Precision::integer()),
            base.notation(Notation::compactShort()).precision(Precision::maxFraction(1)).roundingMode(UNUM_ROUND_HALFEVEN),
            base.notation(Notation::compactShort()).precision(Precision::integer()).roundingMode(UNUM_ROUND_FLOOR),
            base.precision(Precision::fixedFraction(1)).roundingMode(UNUM_ROUND_HALFEVEN),
        };
    });
    return *styles[index];
}

QString format(const LocalizedNumberFormatter& style, qint64 n)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = style.formatInt(n, status).toString(status);
    return U_SUCCESS(status) ? icu_bridge::fromIcu(text) : QString::number(n);
}

QString format(const LocalizedNumberFormatter& style, double x)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = style.formatDouble(x, status).toString(status);
    return U_SUCCESS(status) ? icu_bridge::fromIcu(text) : QString::number(x, 'f', 1);
}

constexpr std::array<const char*, 12> skeletons{"EEEMMMd", "MMMd", "MMM", "MMMMy", "EEE", "EEEE", "dMMMM", "jmm", "yEEEMMMd", "yMMMd", "dMMMjmm", "dMMMMjmm"};
enum Skeleton {
    dayFields, shortDayFields, monthFields, monthYearFields, weekdayFields, fullWeekdayFields, dayMonthFields,
    timeFields, dayYearFields, shortDayYearFields, dayTimeFields, dayMonthTimeFields
};

// The best pattern of a skeleton in a language, found once (the pattern generator is costly).
const icu::UnicodeString& bestPattern(Language language, int skeleton)
{
    static std::array<std::once_flag, Language::count * skeletons.size()> once;
    static std::array<icu::UnicodeString, Language::count * skeletons.size()> patterns;
    const std::size_t index = static_cast<std::size_t>(language.id()) * skeletons.size() + static_cast<std::size_t>(skeleton);
    std::call_once(once[index], [&] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(localeOf(language), status));
        icu::UnicodeString pattern;
        if (U_SUCCESS(status))
            pattern = generator->getBestPattern(icu::UnicodeString(skeletons[static_cast<std::size_t>(skeleton)]), status);
        patterns[index] = U_SUCCESS(status) ? pattern : icu::UnicodeString(skeletons[static_cast<std::size_t>(skeleton)]);
    });
    return patterns[index];
}

QStringList split(const char* names)
{
    return QString::fromUtf8(names).split(u' ', Qt::SkipEmptyParts);
}

// The calendar's weekday names, Monday first: stand-alone ones for a label of their own, or the
// forms written inside a sentence, in the case each language gives them there ("lunes", "Montag",
// "Senin").
QStringList calendarWeekdays(Language language, icu::DateFormatSymbols::DtWidthType width,
                             icu::DateFormatSymbols::DtContextType context)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = localeOf(language);
    icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, context, width);
    QStringList result;
    // ICU's list is indexed by UCAL_SUNDAY (1) ... UCAL_SATURDAY (7); index 0 is unused.
    for (int day : {2, 3, 4, 5, 6, 7, 1}) {
        if (day >= count)
            continue;
        result.append(icu_bridge::fromIcu(names[day]));
    }
    return result;
}

} // namespace

Fmt::Fmt(const platform::Defaults& defaults, Translations& translations, Words& words)
    : m_defaults(&defaults), m_translations(&translations), m_words(&words)
{
}

Fmt::Fmt(Language language, Translations& translations, Words& words)
    : m_language(language), m_translations(&translations), m_words(&words)
{
}

Language Fmt::language() const
{
    return m_language ? *m_language : Language::interface(*m_defaults);
}

QString Fmt::render(const Phrase& phrase) const
{
    return translated(phrase, language(), *m_translations, *m_words);
}

QString Fmt::integer(qint64 n) const
{
    return format(numberStyles(language()).integer, n);
}

QString Fmt::compact(qint64 n) const
{
    if (n <= 999)
        return QString::number(n);
    return format(numberStyles(language()).compact, n);
}

QString Fmt::whole(qint64 n) const
{
    if (n <= 999)
        return QString::number(n);
    QString text = format(numberStyles(language()).whole, n);
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QString Fmt::decimal(double x) const
{
    return format(numberStyles(language()).oneDecimal, std::isfinite(x) ? x : 0.0);
}

QString Fmt::percent(qint64 n) const
{
    return render(Phrase::of(n, "%"));
}

QString Fmt::share(qint64 part, qint64 of) const
{
    if (of < 1)
        return QStringLiteral("\u2014");
    const double value = static_cast<double>(part) / static_cast<double>(of) * 100.0;
    return render(Phrase::of(format(numberStyles(language()).oneDecimal, value), "%"));
}

QString Fmt::delta(double change) const
{
    constexpr double maxWhole = 9.2e18;  // past this a whole number no longer fits; callers never get here
    if (std::isnan(change))
        change = 0.0;  // never passed on purpose; shown as no change rather than an undefined cast
    if (change < 1.0) {
        const double p = std::round(std::clamp(change * 100.0, -maxWhole, maxWhole));
        if (p < 0)
            return QStringLiteral("\u2212") + percent(static_cast<qint64>(-p));
        return QStringLiteral("+") + percent(static_cast<qint64>(p));
    }
    const double m = change + 1.0;
    if (m < 10.0)
        return QString::asprintf("%.1f", m) + QStringLiteral("\u00D7");
    if (m < 1000.0)
        return QString::number(static_cast<qint64>(std::round(m))) + QStringLiteral("\u00D7");
    return compact(static_cast<qint64>(std::min(m, maxWhole))) + QStringLiteral("\u00D7");
}

QString Fmt::duration(qint64 minutes) const
{
    if (minutes < 60)
        return render(Phrase::of(minutes, "m"));
    return render(Phrase::of(minutes / 60, "h ", minutes % 60, "m"));
}

QString Fmt::date(const QDateTime& when, int skeleton) const
{
    const Language shown = language();
    // A date formatter is costly to make and not safe to share between threads: each thread keeps
    // its own per language and skeleton.
    thread_local std::array<std::unique_ptr<icu::SimpleDateFormat>, Language::count * skeletons.size()> formatters;
    auto& formatter = formatters[static_cast<std::size_t>(shown.id()) * skeletons.size() + static_cast<std::size_t>(skeleton)];
    if (!formatter) {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(bestPattern(shown, skeleton), localeOf(shown), status);
        if (U_FAILURE(status))
            return {};
        formatter = std::move(made);
    }
    // Only this instant is formatted, so its offset from UTC is all of the zone that matters.
    formatter->adoptTimeZone(new icu::SimpleTimeZone(when.offsetFromUtc() * 1000, icu::UnicodeString(u"local")));
    icu::UnicodeString text;
    formatter->format(static_cast<UDate>(when.toMSecsSinceEpoch()), text);
    return icu_bridge::fromIcu(text);
}

QString Fmt::ago(const QDateTime& then, const QDateTime& now) const
{
    return ago(then, now, language(), render(Phrase("just now")));
}

QString Fmt::ago(const QDateTime& then, const QDateTime& now, Language language, const QString& justNow)
{
    // Milliseconds, so that 59.9 seconds are still under the minute.
    const qint64 ms = then.msecsTo(now);
    if (ms < 60'000)
        return justNow;
    const qint64 seconds = ms / 1000;
    // The largest unit that fits once, counted down in whole units, as the numeric style does.
    struct Step {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    constexpr Step steps[]{{365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH},
                           {7 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                           {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE}};
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(localeOf(language), nullptr, UDAT_STYLE_LONG,
                                                   UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return justNow;
    for (const Step& step : steps) {
        if (seconds < step.seconds)
            continue;
        icu::UnicodeString text;
        formatter.formatNumeric(-double(seconds / step.seconds), step.unit, text, status);
        return U_SUCCESS(status) ? icu_bridge::fromIcu(text) : justNow;
    }
    return justNow;
}

QString Fmt::day(const QDateTime& when) const { return date(when, dayFields); }
QString Fmt::shortDay(const QDateTime& when) const { return date(when, shortDayFields); }
QString Fmt::month(const QDateTime& when) const { return date(when, monthFields); }
QString Fmt::monthYear(const QDateTime& when) const { return date(when, monthYearFields); }
QString Fmt::weekday(const QDateTime& when) const { return date(when, weekdayFields); }
QString Fmt::fullWeekday(const QDateTime& when) const { return date(when, fullWeekdayFields); }
QString Fmt::dayMonth(const QDateTime& when) const { return date(when, dayMonthFields); }
QString Fmt::time(const QDateTime& when) const { return date(when, timeFields); }
QString Fmt::dayTime(const QDateTime& when) const { return date(when, dayTimeFields); }
QString Fmt::dayMonthTime(const QDateTime& when) const { return date(when, dayMonthTimeFields); }

QString Fmt::day(const QDateTime& when, int thisYear) const
{
    return date(when, when.date().year() == thisYear ? dayFields : dayYearFields);
}

QString Fmt::shortDay(const QDateTime& when, int thisYear) const
{
    return date(when, when.date().year() == thisYear ? shortDayFields : shortDayYearFields);
}

QStringList Fmt::weekdayNames() const
{
    switch (const Language shown = language()) {
    case Language::english: return split("Monday Tuesday Wednesday Thursday Friday Saturday Sunday");
    case Language::turkish: return split("pazartesi salı çarşamba perşembe cuma cumartesi pazar");
    default: return calendarWeekdays(shown, icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::FORMAT);
    }
}

QStringList Fmt::weekdays() const
{
    switch (const Language shown = language()) {
    case Language::english: return split("Mon Tue Wed Thu Fri Sat Sun");
    case Language::turkish: return split("pzt sal çar per cum cmt paz");
    default: return calendarWeekdays(shown, icu::DateFormatSymbols::ABBREVIATED, icu::DateFormatSymbols::STANDALONE);
    }
}
