#include "ui/InterfaceLanguage.h"

#include "platform/Defaults.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <array>

namespace InterfaceLanguage {
namespace {

struct Known {
    const char* code;
    const char* locale;
};
constexpr std::array<Known, 16> known{{
    {"id", "id_ID"}, {"de", "de_DE"}, {"en", "en_US"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"it", "it_IT"},
    {"pt", "pt_BR"}, {"tr", "tr_TR"}, {"ru", "ru_RU"}, {"ar", "ar_SA"}, {"hi", "hi_IN"}, {"bn", "bn_BD"},
    {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"zh", "zh_CN"}, {"zh-Hant", "zh_TW"},
}};

const Known* find(const QString& code)
{
    for (const Known& entry : known)
        if (code == QLatin1String(entry.code))
            return &entry;
    return nullptr;
}

QString fromSystem()
{
    for (QString name : QLocale::system().uiLanguages()) {
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (name.startsWith(QLatin1String("zh-Hant")) || name == QLatin1String("zh-TW")
            || name == QLatin1String("zh-HK"))
            return QStringLiteral("zh-Hant");
        const QString language = name.section(QLatin1Char('-'), 0, 0);
        if (language != QLatin1String("zh-Hant") && find(language))
            return language;
    }
    return QStringLiteral("en");
}

} // namespace

bool isKnown(const QString& code)
{
    return find(code) != nullptr;
}

QString code(const platform::Defaults& defaults)
{
    const auto stored = defaults.string(QStringLiteral("language"));
    if (stored && isKnown(*stored))
        return *stored;
    return fromSystem();
}

QString localeIdentifier(const QString& code)
{
    const Known* entry = find(code);
    return QLatin1String(entry ? entry->locale : "en_US");
}

bool joinsLetters(const QString& code)
{
    return code == QLatin1String("ar") || code == QLatin1String("hi") || code == QLatin1String("bn");
}

QString upper(const QString& text, const QString& code)
{
    // ICU directly, so the Turkish dotted capital does not hang on how Qt was built.
    icu::UnicodeString string(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    string.toUpper(icu::Locale(localeIdentifier(code).toLatin1().constData()));
    return QString(reinterpret_cast<const QChar*>(string.getBuffer()), string.length());
}

QString compactCount(qint64 count, const QString& code)
{
    if (count <= 999)
        return QString::number(count);
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(localeIdentifier(code).toLatin1().constData()))
                               .notation(icu::number::Notation::compactShort())
                               .precision(icu::number::Precision::maxFraction(1));
    const icu::UnicodeString result = formatter.formatInt(count, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(count);
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

} // namespace InterfaceLanguage
