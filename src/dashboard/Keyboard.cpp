#include "dashboard/Keyboard.h"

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
    connect(&layout, &platform::KeyLayout::changed, this, [this] { m_characters.reset(); });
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

QString KeyNames::cap(int code) const
{
    if (const auto it = special().constFind(code); it != special().constEnd())
        return it->cap;
    if (const auto it = functionKeys().constFind(code); it != functionKeys().constEnd())
        return QLatin1Char('F') + QString::number(*it);
    return characters().value(code);
}

QString KeyNames::name(int code) const
{
    if (const auto it = special().constFind(code); it != special().constEnd())
        return it->name;
    if (const auto it = functionKeys().constFind(code); it != functionKeys().constEnd())
        return QLatin1Char('F') + QString::number(*it);
    if (const auto it = characters().constFind(code); it != characters().constEnd())
        return isKeypad(code) ? render(QStringLiteral("Keypad {0}"), {*it}) : *it;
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
    return QLatin1Char('#') + QString::number(code);
}

QRectF KeySpot::bounds() const
{
    QRectF united;
    for (const QRectF& rect : rects)
        united = united.isNull() ? rect : united.united(rect);
    return united;
}

namespace KeyboardLayout {

std::vector<KeySpot> build(bool iso)
{
    std::vector<KeySpot> spots;
    struct Key {
        std::optional<int> code;
        double width = 1;
    };
    auto row = [&](double y, double height, const std::vector<Key>& keys) {
        double x = 0;
        for (const Key& key : keys) {
            spots.push_back({int(spots.size()), key.code, {QRectF(x, y, key.width, height)}});
            x += key.width;
        }
    };
    row(0, 0.6, {{53, 1.5}, {122}, {120}, {99}, {118}, {96}, {97}, {98}, {100}, {101}, {109}, {103}, {111},
                 {std::nullopt, 1.5}});
    row(0.6, 1, {{iso ? 10 : 50}, {18}, {19}, {20}, {21}, {23}, {22}, {26}, {28}, {25}, {29}, {27}, {24}, {51, 2}});
    std::vector<Key> top{{48, 1.5}, {12}, {13}, {14}, {15}, {17}, {16}, {32}, {34}, {31}, {35}, {33}, {30}};
    if (!iso)
        top.push_back({42, 1.5});
    row(1.6, 1, top);
    std::vector<Key> home{{57, 1.75}, {0}, {1}, {2}, {3}, {5}, {4}, {38}, {40}, {37}, {41}, {39}};
    home.push_back(iso ? Key{42} : Key{36, 2.25});
    row(2.6, 1, home);
    if (iso)
        spots.push_back({int(spots.size()), 36, {QRectF(13.5, 1.6, 1.5, 1.0), QRectF(13.75, 1.6, 1.25, 2.0)}});
    std::vector<Key> bottom;
    if (iso)
        bottom = {{56, 1.25}, {50}};
    else
        bottom = {{56, 2.25}};
    for (int code : {6, 7, 8, 9, 11, 45, 46, 43, 47, 44})
        bottom.push_back({code});
    bottom.push_back({60, 2.75});
    row(3.6, 1, bottom);
    row(4.6, 1, {{63}, {59}, {58}, {55, 1.25}, {49, 5.5}, {54, 1.25}, {61}});
    const std::pair<int, QPointF> arrows[] = {{123, {12, 5.1}}, {126, {13, 4.6}}, {125, {13, 5.1}}, {124, {14, 5.1}}};
    for (const auto& [code, at] : arrows)
        spots.push_back({int(spots.size()), code, {QRectF(at, QSizeF(1, 0.5))}});
    return spots;
}

const std::vector<KeySpot>& ansi()
{
    static const std::vector<KeySpot> spots = build(false);
    return spots;
}

const std::vector<KeySpot>& iso()
{
    static const std::vector<KeySpot> spots = build(true);
    return spots;
}

} // namespace KeyboardLayout
