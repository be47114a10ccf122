#include "activity/KeyNames.h"

#include "platform/KeyLayout.h"
#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Translations.h"

#include <QSet>

namespace {

const QHash<int, int>& functionKeys()
{
    static const QHash<int, int> keys{{122, 1},  {120, 2},  {99, 3},   {118, 4},  {96, 5},
                                      {97, 6},   {98, 7},   {100, 8},  {101, 9},  {109, 10},
                                      {103, 11}, {111, 12}, {105, 13}, {107, 14}, {113, 15},
                                      {106, 16}, {64, 17},  {79, 18},  {80, 19},  {90, 20}};
    return keys;
}

bool isKeypad(int code)
{
    static const QSet<int> keypad{65, 67, 69, 75, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    return keypad.contains(code);
}

} // namespace

KeyNames::KeyNames(const platform::KeyLayout& layout, Language language, Render render, QObject* parent)
    : QObject(parent), m_layout(layout), m_language(std::move(language)), m_render(std::move(render))
{
    connect(&layout, &platform::KeyLayout::changed, this, [this] {
        m_characters.reset();
        m_layoutNames.reset();
    });
}

KeyNames::KeyNames(const platform::KeyLayout& layout, const platform::Defaults& defaults,
                   Translations& translations, Words& words, QObject* parent)
    : KeyNames(
          layout, [&defaults] { return ::Language::interface(defaults).rawValue(); },
          [&translations, &words](const QString& code, const QString& phrase, const QStringList& values) {
              const ::Language language = ::Language::fromRawValue(code).value_or(::Language::english);
              // The two phrases with a value; every other name is a plain literal.
              if (phrase == QLatin1String("Keypad {0}") && !values.isEmpty())
                  return translated(Phrase::of("Keypad ", values[0]), language, translations, words);
              if (phrase == QLatin1String("Key {0}") && !values.isEmpty())
                  return translated(Phrase::of("Key ", values[0]), language, translations, words);
              return translated(Phrase::literal(phrase), language, translations, words);
          },
          parent)
{
}

QString KeyNames::render(const QString& phrase, const QStringList& values) const
{
    if (m_render)
        return m_render(m_language ? m_language() : QStringLiteral("en"), phrase, values);
    return Translations::fill(phrase, values);
}

const QHash<int, KeyNames::Special>& KeyNames::special() const
{
    const QString language = m_language ? m_language() : QString();
    if (m_special && language == m_specialLanguage)
        return *m_special;
    struct Row {
        int code;
        const char16_t* cap;
        const char* name;
    };
    // The keys are named as they are labelled on a PC keyboard: the modifiers by the keys that play
    // their roles (Ctrl, Alt, Super), Backspace, Insert and Num Lock where those keys sit.
    static const Row rows[] = {
        {36, u"return", "Return"},        {48, u"tab", "Tab"},
        {49, u"", "Space"},               {51, u"backspace", "Backspace"},
        {53, u"esc", "Esc"},              {54, u"ctrl", "Right Ctrl"},
        {55, u"ctrl", "Ctrl"},            {56, u"shift", "Shift"},
        {57, u"caps lock", "Caps Lock"},  {58, u"alt", "Alt"},
        {59, u"super", "Super"},          {60, u"shift", "Right Shift"},
        {61, u"alt", "Right Alt"},        {62, u"super", "Right Super"},
        {63, u"fn", "Fn"},                {71, u"num lock", "Num Lock"},
        {76, u"enter", "Keypad Enter"},   {114, u"insert", "Insert"},
        {115, u"home", "Home"},           {116, u"pg up", "Page Up"},
        {117, u"\u2326", "Delete"},      {119, u"end", "End"},
        {121, u"pg dn", "Page Down"},     {123, u"\u25C0", "Left Arrow"},
        {124, u"\u25B6", "Right Arrow"},  {125, u"\u25BC", "Down Arrow"},
        {126, u"\u25B2", "Up Arrow"},
    };
    QHash<int, Special> table;
    for (const Row& row : rows)
        table.insert(row.code, {QString::fromUtf16(row.cap), render(QString::fromLatin1(row.name))});
    m_special = std::move(table);
    m_specialLanguage = language;
    return *m_special;
}

const QHash<int, QString>& KeyNames::shortLabels() const
{
    const QString language = m_language ? m_language() : QString();
    if (m_short && language == m_shortLanguage)
        return *m_short;
    struct Row {
        int code;
        const char16_t* label;
        bool phrase;
    };
    static const Row rows[] = {
        {36, u"return", false},        {48, u"tab", false},          {49, u"space", true},
        {51, u"backspace", true},      {53, u"esc", false},          {54, u"right ctrl", true},
        {55, u"ctrl", false},          {56, u"shift", false},        {57, u"caps lock", false},
        {58, u"alt", false},           {59, u"super", false},        {60, u"right shift", true},
        {61, u"right alt", true},      {62, u"right super", true},   {63, u"fn", false},
        {71, u"num lock", false},      {76, u"enter", false},        {114, u"insert", true},
        {115, u"home", false},         {116, u"pg up", false},       {117, u"\u2326", false},
        {119, u"end", false},          {121, u"pg dn", false},       {123, u"\u2190", false},
        {124, u"\u2192", false},       {125, u"\u2193", false},      {126, u"\u2191", false},
    };
    QHash<int, QString> table;
    for (const Row& row : rows) {
        const QString label = QString::fromUtf16(row.label);
        table.insert(row.code, row.phrase ? render(label) : label);
    }
    m_short = std::move(table);
    m_shortLanguage = language;
    return *m_short;
}

const QHash<int, QString>& KeyNames::characters() const
{
    if (!m_characters) {
        QHash<int, QString> map = m_layout.characters();
        if (map.isEmpty()) {  // no layout now: try again next time
            static const QHash<int, QString> none;
            return none;
        }
        m_characters = std::move(map);
    }
    return *m_characters;
}

const QHash<int, QString>& KeyNames::layoutNames() const
{
    if (!m_layoutNames)
        m_layoutNames = m_layout.keyNames();
    return *m_layoutNames;
}

QString KeyNames::cap(int code) const
{
    if (const auto it = special().constFind(code); it != special().constEnd())
        return it->cap;
    if (const auto it = functionKeys().constFind(code); it != functionKeys().constEnd())
        return QLatin1Char('F') + QString::number(*it);
    return characters().value(code);
}

QString KeyNames::printScreen() const
{
    return render(QStringLiteral("Print Screen"));
}

QString KeyNames::name(int code) const
{
    if (const auto it = special().constFind(code); it != special().constEnd())
        return it->name;
    if (const auto it = functionKeys().constFind(code); it != functionKeys().constEnd())
        return QLatin1Char('F') + QString::number(*it);
    if (const auto it = characters().constFind(code); it != characters().constEnd())
        return isKeypad(code) ? render(QStringLiteral("Keypad {0}"), {*it}) : *it;
    if (const auto it = layoutNames().constFind(code); it != layoutNames().constEnd())
        return *it;
    return render(QStringLiteral("Key {0}"), {QString::number(code)});
}

QString KeyNames::shortLabel(int code) const
{
    if (const auto it = shortLabels().constFind(code); it != shortLabels().constEnd())
        return *it;
    if (const auto it = functionKeys().constFind(code); it != functionKeys().constEnd())
        return QLatin1Char('F') + QString::number(*it);
    if (const auto it = characters().constFind(code); it != characters().constEnd())
        return isKeypad(code) ? QStringLiteral("num ") + *it : *it;
    if (const auto it = layoutNames().constFind(code); it != layoutNames().constEnd())
        return *it;
    return QLatin1Char('#') + QString::number(code);
}
