#include "text/Plural.h"

#include "text/Icu.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace plural {
namespace {

struct Rules {
    std::unique_ptr<icu::PluralRules> rules;
    QString grouping;
    QString decimal;
    icu::Locale locale;
};

// Each language's rules and separators, made once and shared: ICU's rules are immutable.
const Rules& rulesOf(Language language)
{
    static std::array<std::once_flag, Language::count> once;
    static std::array<Rules, Language::count> all;
    const auto index = static_cast<std::size_t>(language.id());
    std::call_once(once[index], [&] {
        Rules& made = all[index];
        made.locale = icu::Locale(language.localeIdentifier().toLatin1().constData());
        UErrorCode status = U_ZERO_ERROR;
        made.rules.reset(icu::PluralRules::forLocale(made.locale, status));
        if (U_FAILURE(status))
            made.rules.reset();
        status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(made.locale, status);
        if (U_SUCCESS(status)) {
            made.grouping = icu_bridge::fromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
            made.decimal = icu_bridge::fromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        }
    });
    return all[index];
}

// A plain number as the language writes it, as ASCII decimal text ("-1234.50"); empty for
// anything else.
std::string asDecimal(QStringView value, const Rules& rules)
{
    std::string out;
    bool digits = false;
    bool point = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isSpace() || (!rules.grouping.isEmpty() && value.mid(i).startsWith(rules.grouping))) {
            if (!digits || point)
                return {};  // grouping only between the whole number's digits
            i += c.isSpace() ? 0 : rules.grouping.size() - 1;
            continue;
        }
        if (!rules.decimal.isEmpty() && value.mid(i).startsWith(rules.decimal)) {
            if (!digits || point)
                return {};
            point = true;
            out += '.';
            i += rules.decimal.size() - 1;
            continue;
        }
        if ((c == u'-' || c == u'\u2212' || c == u'+') && out.empty()) {
            if (c != u'+')
                out += '-';
            continue;
        }
        const int digit = c.digitValue();
        if (digit < 0)
            return {};
        out += char('0' + digit);
        digits = true;
    }
    if (!digits || out.back() == '.')
        return {};
    return out;
}

// The selector's text and the position just past it; the position stays for no selector.
QStringView selectorAt(QStringView templ, qsizetype& at)
{
    const qsizetype start = at;
    if (at < templ.size() && templ[at] == u'=')
        ++at;
    while (at < templ.size() && (templ[at].isLetterOrNumber()))
        ++at;
    return templ.mid(start, at - start);
}

void skipSpaces(QStringView templ, qsizetype& at)
{
    while (at < templ.size() && templ[at].isSpace())
        ++at;
}

bool word(QStringView templ, qsizetype& at, QStringView expected)
{
    skipSpaces(templ, at);
    if (!templ.mid(at).startsWith(expected))
        return false;
    at += expected.size();
    skipSpaces(templ, at);
    return true;
}

// The choice that opens at `open`, if it is one.
std::optional<Choice> choiceAt(QStringView templ, qsizetype open)
{
    Choice choice;
    choice.begin = open;
    qsizetype at = open + 1;
    skipSpaces(templ, at);
    const qsizetype digitsStart = at;
    while (at < templ.size() && templ[at] >= u'0' && templ[at] <= u'9')
        ++at;
    if (at == digitsStart || at - digitsStart > 3)
        return std::nullopt;
    choice.index = templ.mid(digitsStart, at - digitsStart).toInt();
    if (!word(templ, at, u",") || !word(templ, at, u"plural") || !word(templ, at, u","))
        return std::nullopt;
    while (at < templ.size() && templ[at] != u'}') {
        const QStringView selector = selectorAt(templ, at);
        if (selector.isEmpty() || selector == u"=")
            return std::nullopt;
        skipSpaces(templ, at);
        if (at == templ.size() || templ[at] != u'{')
            return std::nullopt;
        const qsizetype textStart = ++at;
        int depth = 1;
        for (; at < templ.size() && depth > 0; ++at) {
            if (templ[at] == u'{')
                ++depth;
            else if (templ[at] == u'}')
                --depth;
        }
        if (depth > 0)
            return std::nullopt;
        choice.forms.append({selector.toString(), templ.mid(textStart, at - 1 - textStart).toString()});
        skipSpaces(templ, at);
    }
    if (at == templ.size() || choice.forms.isEmpty())
        return std::nullopt;
    choice.end = at + 1;
    return choice;
}

} // namespace

QList<Choice> choices(QStringView templ)
{
    QList<Choice> found;
    for (qsizetype open = templ.indexOf(u'{'); open >= 0; open = templ.indexOf(u'{', open + 1)) {
        if (auto choice = choiceAt(templ, open)) {
            open = choice->end - 1;
            found.append(*std::move(choice));
        }
    }
    return found;
}

QString category(QStringView value, Language language)
{
    const Rules& rules = rulesOf(language);
    const std::string decimal = asDecimal(value, rules);
    if (!rules.rules || decimal.empty())
        return QStringLiteral("other");
    // Formatted with the fraction digits it shows: in Russian "1" is one, "1,0" is not.
    const auto point = decimal.find('.');
    const int fraction = point == std::string::npos ? 0 : int(decimal.size() - point - 1);
    UErrorCode status = U_ZERO_ERROR;
    // A whole number of up to 15 digits is exact as a double, and its rules ask nothing of a
    // formatter: far quicker for the counts a screen shows on every frame.
    if (fraction == 0 && decimal.size() <= (decimal[0] == '-' ? 16u : 15u))
        return icu_bridge::fromIcu(rules.rules->select(double(std::stoll(decimal))));
    const auto formatted = icu::number::NumberFormatter::withLocale(rules.locale)
                               .precision(icu::number::Precision::fixedFraction(fraction))
                               .formatDecimal(decimal, status);
    const icu::UnicodeString keyword = rules.rules->select(formatted, status);
    return U_SUCCESS(status) ? icu_bridge::fromIcu(keyword) : QStringLiteral("other");
}

QStringList categories(Language language)
{
    QStringList out;
    const Rules& rules = rulesOf(language);
    if (!rules.rules)
        return {QStringLiteral("other")};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> keywords(rules.rules->getKeywords(status));
    while (U_SUCCESS(status) && keywords) {
        const icu::UnicodeString* keyword = keywords->snext(status);
        if (!keyword)
            break;
        out.append(icu_bridge::fromIcu(*keyword));
    }
    return out;
}

QString resolve(QStringView templ, const QStringList& values, Language language)
{
    const QList<Choice> found = choices(templ);
    if (found.isEmpty())
        return templ.toString();
    QString out;
    qsizetype at = 0;
    for (const Choice& choice : found) {
        out += templ.mid(at, choice.begin - at);
        at = choice.end;
        const QString* form = nullptr;
        if (choice.index < values.size()) {
            const QString& value = values[choice.index];
            const QString exact = u'=' + QString::fromStdString(asDecimal(value, rulesOf(language)));
            const QString kind = category(value, language);
            for (const QString& wanted : {exact, kind, QStringLiteral("other")}) {
                for (const auto& [selector, text] : choice.forms)
                    if (!form && selector == wanted)
                        form = &text;
            }
        }
        if (!form) {
            out += templ.mid(choice.begin, choice.end - choice.begin);
            continue;
        }
        QString text = *form;
        text.replace(u'#', u'{' + QString::number(choice.index) + u'}');
        out += text;
    }
    out += templ.mid(at);
    return out;
}

} // namespace plural
