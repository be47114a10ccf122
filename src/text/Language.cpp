#include "text/Language.h"

#include "platform/DefaultsKey.h"

#include <QLocale>

namespace {

struct Row {
    const char16_t* raw;
    const char16_t* name;
    const char16_t* locale;
    bool mascotSpeaks;
    bool dealsMascot;
    bool joinsLetters;
    bool keepsCapitals;
};

constexpr std::array<Row, Language::count> rows{{
    {u"id", u"Bahasa Indonesia", u"id_ID", false, false, false, false},
    {u"de", u"Deutsch", u"de_DE", true, true, false, true},
    {u"en", u"English", u"en_US", true, false, false, false},
    {u"es", u"Español", u"es_ES", true, true, false, false},
    {u"fr", u"Français", u"fr_FR", false, false, false, false},
    {u"it", u"Italiano", u"it_IT", false, false, false, false},
    {u"pt", u"Português", u"pt_BR", false, false, false, false},
    {u"tr", u"Türkçe", u"tr_TR", true, false, false, false},
    {u"ru", u"Русский", u"ru_RU", false, false, false, false},
    {u"ar", u"العربية", u"ar_AE@numbers=latn", false, false, true, false},
    {u"hi", u"हिन्दी", u"hi_IN@numbers=latn", false, false, true, false},
    {u"bn", u"বাংলা", u"bn_IN@numbers=latn", false, false, true, false},
    {u"ja", u"日本語", u"ja_JP", true, true, false, false},
    {u"ko", u"한국어", u"ko_KR", true, true, false, false},
    {u"zh", u"简体中文", u"zh_Hans_CN", true, true, false, false},
    {u"zh-Hant", u"繁體中文", u"zh_Hant_TW", false, false, false, false},
}};

const Row& row(Language language)
{
    return rows[static_cast<std::size_t>(language.id())];
}

// A locale variable as a language tag: "de_DE.UTF-8@euro" gives de_DE; C and POSIX give nothing.
QString tagOfLocale(const QByteArray& value)
{
    QString tag = QString::fromLocal8Bit(value);
    for (qsizetype i = 0; i < tag.size(); ++i) {
        if (tag[i] == u'.' || tag[i] == u'@') {
            tag.truncate(i);
            break;
        }
    }
    if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
        return {};
    return tag;
}

} // namespace

QString Language::rawValue() const { return QString::fromUtf16(row(*this).raw); }
QString Language::name() const { return QString::fromUtf16(row(*this).name); }
QString Language::localeIdentifier() const { return QString::fromUtf16(row(*this).locale); }
bool Language::mascotSpeaks() const { return row(*this).mascotSpeaks; }
bool Language::dealsMascot() const { return row(*this).dealsMascot; }
bool Language::joinsLetters() const { return row(*this).joinsLetters; }
bool Language::keepsCapitals() const { return row(*this).keepsCapitals; }

std::optional<Language> Language::fromRawValue(QStringView raw)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (raw == QStringView(rows[i].raw))
            return Language(static_cast<Value>(i));
    return std::nullopt;
}

const std::array<Language, Language::count>& Language::allCases()
{
    static const std::array<Language, count> all = [] {
        std::array<Language, count> cases{english, english, english, english, english, english, english, english,
                                          english, english, english, english, english, english, english, english};
        for (int i = 0; i < count; ++i)
            cases[static_cast<std::size_t>(i)] = Language(static_cast<Value>(i));
        return cases;
    }();
    return all;
}

Language Language::system(const QStringList& preferred)
{
    for (const QString& tag : preferred) {
        const QString lower = tag.toLower();
        qsizetype end = lower.size();
        for (qsizetype i = 0; i < lower.size(); ++i) {
            if (lower[i] == u'-' || lower[i] == u'_') {
                end = i;
                break;
            }
        }
        const QStringView base = QStringView(lower).left(end);
        if (base == u"zh") {
            static const std::array<const char16_t*, 6> traditionalEnds{u"-tw", u"-hk", u"-mo", u"_tw", u"_hk", u"_mo"};
            bool traditional = lower.contains(u"hant");
            for (const char16_t* suffix : traditionalEnds)
                traditional = traditional || lower.endsWith(QStringView(suffix));
            return traditional ? traditionalChinese : chinese;
        }
        // The base alone: "zh-hant" never gets here, and no other code has a "-".
        if (const auto language = fromRawValue(base))
            return *language;
    }
    return english;
}

QStringList Language::preferredLanguages()
{
    QStringList tags;
    const QByteArray list = qgetenv("LANGUAGE");
    for (const QByteArray& item : list.split(':')) {
        const QString tag = tagOfLocale(item);
        if (!tag.isEmpty())
            tags << tag;
    }
    // The messages locale is the first of these that is set, as the C library takes it.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        const QString tag = tagOfLocale(value);
        if (!tag.isEmpty())
            tags << tag;
        break;
    }
    const QLocale system = QLocale::system();
    if (system.language() != QLocale::C)
        tags << system.uiLanguages();
    return tags;
}

Language Language::interface(const platform::Defaults& defaults)
{
    if (const auto raw = defaults.find(platform::keys::language))
        if (const auto language = fromRawValue(*raw))
            return *language;
    return system();
}

Language Language::mascot(const platform::Defaults& defaults)
{
    if (const auto raw = defaults.find(platform::keys::mascotLanguage))
        if (const auto language = fromRawValue(*raw); language && language->mascotSpeaks())
            return *language;
    const Language shown = interface(defaults);
    return shown.mascotSpeaks() ? shown : Language(english);
}
