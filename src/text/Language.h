#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class Defaults;
}

// The languages Vantel speaks. A value wraps the enumerator, so that `Language::german` reads as in
// a switch and the table's columns are members.
class Language {
public:
    enum Value : std::uint8_t {
        indonesian, german, english, spanish, french, italian, portuguese, turkish,
        russian, arabic, hindi, bengali, japanese, korean, chinese, traditionalChinese,
    };
    static constexpr int count = 16;

    constexpr Language(Value value) : m_value(value) {}  // NOLINT: implicit, like an enum
    constexpr operator Value() const { return m_value; }  // so that switch and == work

    QString rawValue() const;            // the code stored in the defaults and sent to the server
    QString name() const;                // the language's own name, for the language menus
    QString localeIdentifier() const;    // ICU/CLDR locale for numbers and dates
    bool mascotSpeaks() const;
    bool dealsMascot() const;            // the server deals the mascot's lines in it
    bool joinsLetters() const;           // its script joins letters: no extra letter spacing
    // It capitalises its nouns, which the windows' lower-case look would turn into misspellings:
    // its texts show in the tables' own case.
    bool keepsCapitals() const;
    int id() const { return m_value; }

    // Exact and case-sensitive: only "zh-Hant" is Traditional Chinese.
    static std::optional<Language> fromRawValue(QStringView raw);
    static const std::array<Language, count>& allCases();

    // The first preferred language (tags such as en-US, pt_BR, zh-Hant-TW) that names one of ours;
    // English when none does.
    static Language system(const QStringList& preferred);
    // The user's preferred languages, most preferred first: LANGUAGE, then the messages locale
    // (LC_ALL, LC_MESSAGES, LANG), then the system locale's interface languages. Read afresh.
    static QStringList preferredLanguages();
    static Language system() { return system(preferredLanguages()); }

    // Read afresh at every call, so that a change in the settings applies to the next text.
    static Language interface(const platform::Defaults& defaults);
    static Language mascot(const platform::Defaults& defaults);

private:
    Value m_value;
};
