#include "text/Translations.h"

#include "text/Phrase.h"
#include "text/Plural.h"
#include "text/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

const Translations::Table& Translations::table(Language language)
{
    Slot& slot = m_slots[static_cast<std::size_t>(language.id())];
    std::call_once(slot.once, [&] { slot.table = read(m_folder ? *m_folder : folder(), language); });
    return slot.table;
}

QString Translations::say(const Phrase& phrase, Language language, Words& words)
{
    return say(phrase, language, words, nullptr);
}

QString Translations::say(const Phrase& phrase, Language language, Words& words, QString (*shown)(const QString&))
{
    const Table& found = table(language);
    if (!found.isEmpty()) {
        const auto it = found.constFind(phrase.key());
        if (it != found.cend()) {
            if (language == Language::english) {
                // English's own table only words counts: anything else in it is not taken, and the
                // English display forms ("Ana's") are filled in.
                if (phrase.values().isEmpty() || plural::choices(*it).isEmpty())
                    return phrase.text(words);
                const QStringList& fillWith = phrase.texts() ? *phrase.texts() : phrase.values();
                return fill(plural::resolve(*it, phrase.values(), language), fillWith);
            }
            if (phrase.values().isEmpty())
                return *it;
            // A translation may word a count by the language's plural rules before it is filled.
            const QString templ = plural::resolve(*it, phrase.values(), language);
            if (!shown)
                return fill(templ, phrase.values());
            QStringList values;
            values.reserve(phrase.values().size());
            for (const QString& value : phrase.values())
                values.append(shown(value));
            return fill(templ, values);
        }
    }
    return phrase.text(words);
}

Translations::Table Translations::read(const QString& folder, Language language)
{
    if (folder.isEmpty())
        return {};
    QFile file(QDir(folder).filePath(language.rawValue() + QStringLiteral(".json")));
    // Read whole in one go: Qt's read buffer would only add a copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // The size decides before anything is allocated; reading one byte past it tells a file that
    // grew since from one read whole.
    const qint64 size = file.size();
    if (size > maxFileBytes)
        return {};
    const QByteArray bytes = file.read(size + 1);
    if (bytes.size() != size)
        return {};
    return parse(bytes);
}

Translations::Table Translations::parse(const QByteArray& bytes)
{
    if (bytes.size() > maxFileBytes)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    Table table;
    table.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString())
            return {};  // one bad value makes the whole file unreadable
        table.insert(it.key(), it.value().toString());
    }
    return table;
}

QString Translations::folder()
{
    if (qEnvironmentVariableIsSet("VANTEL_STRINGS"))
        return qEnvironmentVariable("VANTEL_STRINGS");
    if (!QCoreApplication::instance())
        return {};
    return folderBeside(QCoreApplication::applicationDirPath());
}

QString Translations::folderBeside(const QString& programFolder)
{
    const QDir program(programFolder);
    for (const QString& candidate : {QStringLiteral("Strings"), QStringLiteral("../share/vantel/Strings")}) {
        const QString path = program.filePath(candidate);
        if (QFileInfo(path).isDir())
            return QDir::cleanPath(path);
    }
    return {};
}

namespace {

// The index between the braces: an optional sign, then decimal digits and nothing else, within a
// signed 64-bit integer. Nothing for anything else.
std::optional<qint64> placeholderIndex(QStringView inside)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < inside.size() && (inside[i] == u'+' || inside[i] == u'-')) {
        negative = inside[i] == u'-';
        ++i;
    }
    if (i == inside.size())
        return std::nullopt;
    quint64 magnitude = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (; i < inside.size(); ++i) {
        const char16_t c = inside[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c - u'0';
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == 0 ? 0 : -qint64(magnitude - 1) - 1;
    return qint64(magnitude);
}

} // namespace

QString Translations::fill(QStringView templ, const QStringList& values)
{
    if (values.isEmpty())
        return templ.toString();
    QString result;
    result.reserve(templ.size() + 16 * values.size());
    qsizetype at = 0;
    // The first "}" after the scan point, searched again only once the scan has passed it, so that a
    // template full of braces still takes one pass.
    qsizetype close = -1;
    bool closed = true;
    while (at < templ.size()) {
        const qsizetype open = templ.indexOf(u'{', at);
        if (open < 0)
            break;
        result += templ.mid(at, open - at);
        if (closed && close <= open) {
            close = templ.indexOf(u'}', open + 1);
            closed = close >= 0;
        }
        if (closed && close > open) {
            const auto index = placeholderIndex(templ.mid(open + 1, close - open - 1));
            if (index && *index >= 0 && *index < values.size()) {
                result += values[static_cast<qsizetype>(*index)];
                at = close + 1;
                continue;
            }
        }
        result += u'{';
        at = open + 1;
    }
    result += templ.mid(at);
    return result;
}
