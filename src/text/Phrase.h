#pragma once
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstring>
#include <optional>
#include <type_traits>

class Words;

// A sayable text: its English text, the key its translations are found under, the values put into
// it and, for a line of the phrase deck, the deck key of its text. Written in the program as a
// plain literal (`Phrase("Keys")`) or built piece by piece, where string literals are the English
// template and everything else is a value:
//     Phrase::of(minutes, " minutes")          // written "5 minutes", key "{0} minutes"
//     Phrase::of(Phrase::Possessive{name}, " day")   // written "Ana's day", key "{0} day"
class Phrase {
public:
    // A name shown in the English possessive: the English text gets "'s", translations the bare name.
    struct Possessive {
        QString name;
    };

    class Interpolation;

    // A plain literal: written and key are the text itself.
    Phrase(const char* literal) : Phrase(QString::fromUtf8(literal)) {}  // NOLINT: literals convert
    static Phrase literal(const QString& text) { return Phrase(text); }
    // A line of the phrase deck: no written text; the 16-hex-digit deck key is both key and said.
    static Phrase keyed(const QString& deckKey, QStringList values = {});
    // The same with display texts for English where they differ from the values (a possessive).
    static Phrase keyed(const QString& deckKey, QStringList values, QStringList texts);

    template <typename... Parts>
    static Phrase of(const Parts&... parts);

    const QString& written() const { return m_written; }
    const QString& key() const { return m_key; }
    const QStringList& values() const { return m_values; }
    const std::optional<QStringList>& texts() const { return m_texts; }
    const std::optional<QString>& said() const { return m_said; }

    // The English text: the deck's text of `said` filled with the display texts, else `written`.
    QString text(Words& words) const;

    bool operator==(const Phrase&) const = default;

private:
    explicit Phrase(QString literalText) : m_written(literalText), m_key(std::move(literalText)) {}
    Phrase() = default;

    QString m_written;
    QString m_key;
    QStringList m_values;
    std::optional<QStringList> m_texts;
    std::optional<QString> m_said;
};

// The builder of an interpolated phrase: literal pieces go into the text and the template as they
// are (braces included, there is no escaping); each value adds the next numbered placeholder.
class Phrase::Interpolation {
public:
    explicit Interpolation(qsizetype literalCapacity = 0, qsizetype interpolationCount = 0);

    void appendLiteral(QStringView piece);
    void appendLiteral(const char* utf8) { appendLiteral(QString::fromUtf8(utf8)); }
    void appendInterpolation(const QString& value);
    void appendInterpolation(qint64 number);
    void appendInterpolation(const Possessive& name);

    Phrase build() &&;

private:
    void appendValue(const QString& value, const QString& display);

    QString m_text;
    QString m_key;
    QStringList m_values;
    QStringList m_texts;
};

namespace phrase_detail {
template <typename T>
concept Literal = std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;
template <typename T>
concept Named = requires(const T& name) {
    { name.plain } -> std::convertible_to<QString>;
};

template <typename T>
qsizetype literalSize(const T& part)
{
    if constexpr (Literal<T>)
        return static_cast<qsizetype>(std::strlen(part));
    else
        return 0;
}

template <typename T>
void append(Phrase::Interpolation& builder, const T& part)
{
    if constexpr (Literal<T>)
        builder.appendLiteral(part);
    else if constexpr (std::is_same_v<T, Phrase::Possessive>)
        builder.appendInterpolation(part);
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        builder.appendInterpolation(static_cast<qint64>(part));
    else if constexpr (Named<T>)
        builder.appendInterpolation(QString(part.plain));  // a nickname: its plain form
    else
        builder.appendInterpolation(QString(part));
}
} // namespace phrase_detail

template <typename... Parts>
Phrase Phrase::of(const Parts&... parts)
{
    qsizetype literals = 0;
    ((literals += phrase_detail::literalSize(parts)), ...);
    qsizetype values = 0;
    ((values += phrase_detail::Literal<Parts> ? 0 : 1), ...);
    Interpolation builder(literals, values);
    (phrase_detail::append(builder, parts), ...);
    return std::move(builder).build();
}

// Lower-cases, one word at a time, the Turkish interface text's words that hold a capital I or İ:
// a word with Turkish letters gets the dotless ı, any other (an app's or a person's name) the
// dotted i. Returns at once when the text has no capital I or İ.
QString namesDotted(const QString& text);
