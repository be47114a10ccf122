#include "talk/AppTips.h"

#include "activity/KeyHistory.h"
#include "activity/KeyNames.h"
#include "activity/KeyStore.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "talk/AppTalk.h"
#include "text/Fmt.h"
#include "text/Words.h"

#include <QTextBoundaryFinder>

namespace {

constexpr int shiftBit = 4;
constexpr int optionBit = 2;
constexpr int commandBit = 8;
constexpr int controlBit = 1;

const QHash<QString, int>& modifierGlyphs()
{
    static const QHash<QString, int> table{
        {QStringLiteral("\u2303"), controlBit}, {QStringLiteral("\u2325"), optionBit},
        {QStringLiteral("\u21E7"), shiftBit},   {QStringLiteral("\u2318"), commandBit}};
    return table;
}

const QHash<QString, int>& namedGlyphs()
{
    static const QHash<QString, int> table{
        {QStringLiteral("\u21A9"), 36},  {QStringLiteral("\u21E5"), 48}, {QStringLiteral("\u232B"), 51},
        {QStringLiteral("\u238B"), 53},  {QStringLiteral("\u2326"), 117}, {QStringLiteral("\u2190"), 123},
        {QStringLiteral("\u2192"), 124}, {QStringLiteral("\u2193"), 125}, {QStringLiteral("\u2191"), 126}};
    return table;
}

const QHash<int, int>& tipFunctionKeys()
{
    static const QHash<int, int> table{{1, 122}, {2, 120}, {3, 99},  {4, 118},  {5, 96},   {6, 97},
                                       {7, 98},  {8, 100}, {9, 101}, {10, 109}, {11, 103}, {12, 111}};
    return table;
}

const QHash<QString, int>& usKeys()
{
    static const QHash<QString, int> table = [] {
        const std::pair<const char*, int> rows[] = {
            {"a", 0},  {"s", 1},  {"d", 2},  {"f", 3},  {"h", 4},  {"g", 5},  {"z", 6},  {"x", 7},  {"c", 8},
            {"v", 9},  {"b", 11}, {"q", 12}, {"w", 13}, {"e", 14}, {"r", 15}, {"y", 16}, {"t", 17}, {"1", 18},
            {"2", 19}, {"3", 20}, {"4", 21}, {"6", 22}, {"5", 23}, {"9", 25}, {"7", 26}, {"8", 28}, {"0", 29},
            {"o", 31}, {"u", 32}, {"i", 34}, {"p", 35}, {"l", 37}, {"j", 38}, {"k", 40}, {"n", 45}, {"m", 46}};
        QHash<QString, int> keys;
        for (const auto& [text, code] : rows)
            keys.insert(QString::fromLatin1(text), code);
        return keys;
    }();
    return table;
}

const QHash<QString, int>& usSymbols()
{
    static const QHash<QString, int> table{
        {QStringLiteral("="), 24},  {QStringLiteral("-"), 27}, {QStringLiteral("]"), 30}, {QStringLiteral("["), 33},
        {QStringLiteral("'"), 39},  {QStringLiteral(";"), 41}, {QStringLiteral("\\"), 42}, {QStringLiteral(","), 43},
        {QStringLiteral("/"), 44},  {QStringLiteral("."), 47}, {QStringLiteral("`"), 50}};
    return table;
}

// Shortcuts in key words, as the keys are labelled on Linux keyboards; each modifier by its role.
struct ModifierWord {
    QLatin1StringView word;
    int bit;
};
constexpr ModifierWord modifierWords[] = {{QLatin1StringView("ctrl+"), commandBit},
                                          {QLatin1StringView("alt+"), optionBit},
                                          {QLatin1StringView("shift+"), shiftBit},
                                          {QLatin1StringView("super+"), controlBit}};
struct NamedWord {
    QLatin1StringView word;
    int code;
};
constexpr int printKey = -1;  // the screenshot chord, recorded as command-shift-3 or -4
constexpr NamedWord namedWords[] = {{QLatin1StringView("backspace"), 51}, {QLatin1StringView("delete"), 117},
                                    {QLatin1StringView("return"), 36},    {QLatin1StringView("tab"), 48},
                                    {QLatin1StringView("esc"), 53},       {QLatin1StringView("print"), printKey}};

QStringList graphemes(QStringView text)
{
    QStringList list;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        list.append(text.sliced(from, to - from).toString());
        from = to;
    }
    return list;
}

// The word at a place of the text, any case.
bool wordAt(const QStringList& chars, qsizetype at, QLatin1StringView word)
{
    if (at + word.size() > chars.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (chars[at + k].toLower() != QChar(word[k]))
            return false;
    return true;
}

bool isLetter(const QString& character)
{
    return !character.isEmpty() && character.front().isLetter();
}

bool isLetterOrNumber(const QString& character)
{
    return !character.isEmpty() && character.front().isLetterOrNumber();
}

bool isAsciiLetterOrDigit(const QString& character)
{
    if (character.size() != 1)
        return false;
    const char16_t c = character.front().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// A letter, number, punctuation or symbol.
bool isVisible(const QString& character)
{
    if (character.isEmpty())
        return false;
    const QChar c = character.front();
    return c.isLetterOrNumber() || c.isPunct() || c.isSymbol();
}

std::optional<int> digitAt(const QStringList& chars, qsizetype at)
{
    if (at >= chars.size() || chars[at].size() != 1)
        return std::nullopt;
    const int value = chars[at].front().digitValue();
    return value >= 0 ? std::optional(value) : std::nullopt;
}

// Control-less option on a character key types a character, not a shortcut.
std::optional<qint64> shortcutId(int key, int bits)
{
    const int withoutShift = bits & ~shiftBit;
    if (withoutShift == 0)
        return std::nullopt;
    if (withoutShift == optionBit && !(key > 50 || key == 36 || key == 48 || key == 49))
        return std::nullopt;
    return qint64(key) + 256 * qint64(bits);
}

} // namespace

struct AppTips::Noticed {
    qint64 minimum;
    std::function<qint64(const DayRecord&)> measure;
    const char* pool;
};

AppTips::AppTips(Services services) : s(std::move(services)) {}

qint64 AppTips::id(const Tip& tip)
{
    quint64 hash = 14695981039346656037ull;
    const QByteArray utf8 = tip.en.toUtf8();
    for (const char byte : utf8) {
        hash ^= quint64(static_cast<unsigned char>(byte));
        hash *= 1099511628211ull;
    }
    return static_cast<qint64>(hash);
}

AppTips::Layout AppTips::layoutKeys(const KeyNames& keyNames)
{
    Layout layout;
    for (int code = 0; code <= 50; ++code) {
        if (code == 36 || code == 48 || code == 49)
            continue;
        const QString cap = keyNames.cap(code);
        if (cap.isEmpty() || graphemes(cap).size() != 1 || layout.contains(cap))
            continue;
        layout.insert(cap, code);
    }
    return layout;
}

QList<AppTips::Written> AppTips::written(QStringView text, const Layout& layout)
{
    QList<Written> found;
    const QStringList chars = graphemes(text);
    const qsizetype n = chars.size();
    qsizetype i = 0;
    while (i < n) {
        int bits = 0;
        qsizetype j = i;
        bool inWords = false;
        if (modifierGlyphs().contains(chars[i])) {
            while (j < n && modifierGlyphs().contains(chars[j]))
                bits |= modifierGlyphs().value(chars[j++]);
        } else if (i == 0 || !isLetterOrNumber(chars[i - 1])) {
            for (bool more = true; more;) {
                more = false;
                for (const ModifierWord& modifier : modifierWords)
                    if (wordAt(chars, j, modifier.word)) {
                        bits |= modifier.bit;
                        j += modifier.word.size();
                        more = inWords = true;
                    }
            }
        }
        if (j == i) {
            ++i;
            continue;
        }
        if (j >= n)
            break;  // the modifiers end the text: nothing more to read

        const QString c = chars[j].toLower();
        QString word;
        for (qsizetype k = j; k < std::min(n, j + 6); ++k)
            word += chars[k].toLower();
        int key = -1;
        bool typeable = true;
        qsizetype next = j + 1;
        if (word.startsWith(QLatin1String("space"))) {
            key = 49;
            next = j + 5;
        } else if (word.startsWith(QString::fromUtf8("boşluk"))) {
            key = 49;
            next = j + 6;
        } else if (namedGlyphs().contains(c)) {
            key = namedGlyphs().value(c);
        } else if (inWords && [&] {
                       for (const NamedWord& named : namedWords)
                           if (wordAt(chars, j, named.word)
                               && (j + named.word.size() >= n || !isLetter(chars[j + named.word.size()]))) {
                               key = named.code;
                               next = j + named.word.size();
                               return true;
                           }
                       return false;
                   }()) {
            if (key == printKey) {
                key = (bits & shiftBit) ? 21 : 20;
                bits |= commandBit | shiftBit;
            }
        } else if (c == QLatin1String("f") && digitAt(chars, j + 1)) {
            int number = *digitAt(chars, j + 1);
            next = j + 2;
            if (const auto second = digitAt(chars, j + 2); second && 10 * number + *second < 13) {
                number = 10 * number + *second;
                next = j + 3;
            }
            if (!tipFunctionKeys().contains(number)) {
                found.append({std::nullopt, true});
                i = next;
                continue;
            }
            key = tipFunctionKeys().value(number);
        } else {
            if (!isVisible(c) || (j + 1 < n && isLetter(chars[j + 1]))) {
                i = j + 1;
                continue;
            }
            if (isAsciiLetterOrDigit(c)) {
                key = layout.value(c, usKeys().value(c, -1));
            } else if (layout.contains(c)) {
                key = layout.value(c);
                typeable = !(bits & shiftBit) || usSymbols().value(c, -1) == key;
            } else {
                found.append({std::nullopt, false});
                i = j + 1;
                continue;
            }
        }
        // Chords the desktop takes for another: Alt+Tab switches apps, Ctrl+Tab switches tabs.
        if (inWords && key == 48) {
            if (bits & optionBit)
                bits = (bits & ~optionBit) | commandBit;
            else if (bits & commandBit)
                bits = (bits & ~commandBit) | controlBit;
        }
        found.append({key < 0 ? std::nullopt : shortcutId(key, bits), typeable});
        i = next;
    }
    return found;
}

QString AppTips::inWords(const QString& text)
{
    const QStringList chars = graphemes(text);
    QString out;
    for (qsizetype i = 0; i < chars.size();) {
        if (modifierGlyphs().contains(chars[i])) {
            int bits = 0;
            qsizetype j = i;
            while (j < chars.size() && modifierGlyphs().contains(chars[j]))
                bits |= modifierGlyphs().value(chars[j++]);
            // In the order Linux desktops write them: Ctrl, Alt, Shift, Super.
            QStringList names;
            for (const ModifierWord& modifier : modifierWords)
                if (bits & modifier.bit)
                    names.append(QString(modifier.word).chopped(1));
            const bool alone = j == chars.size() || chars[j].front().isSpace();
            out += names.join(QLatin1Char('+')) + (alone ? QString() : QStringLiteral("+"));
            i = j;
            continue;
        }
        static const QHash<QString, QString> keys{{QStringLiteral("\u21A9"), QStringLiteral("return")},
                                                  {QStringLiteral("\u21E5"), QStringLiteral("tab")},
                                                  {QStringLiteral("\u232B"), QStringLiteral("backspace")},
                                                  {QStringLiteral("\u238B"), QStringLiteral("esc")},
                                                  {QStringLiteral("\u2326"), QStringLiteral("delete")}};
        if (const auto key = keys.constFind(chars[i]); key != keys.constEnd()) {
            // "fn⌫" reads as "fn+backspace", not as one word.
            if (!out.isEmpty() && out.back().isLetterOrNumber())
                out += QLatin1Char('+');
            out += *key;
        } else {
            out += chars[i];
        }
        ++i;
    }
    return out;
}

QList<AppTips::Tip> AppTips::tips(const QString& pool) const
{
    const std::optional<Words::Pool> found = s.words.pool(pool);
    if (!found)
        return {};
    QList<Tip> list;
    for (qsizetype i = 0; i < found->en.size(); ++i) {
        Tip tip{found->en[i], i < found->tr.size() ? found->tr[i] : found->en[i],
                found->twist && found->twist->contains(int(i)), QString()};
        if (found->more && i < found->more->size())
            tip.more = found->more->at(i);
        list.append(std::move(tip));
    }
    const Language language = Language::mascot(s.defaults);
    if (language.dealsMascot() && s.words.isDealt(language))
        list.removeIf([](const Tip& tip) { return tip.more.isEmpty(); });
    return list;
}

QList<AppTips::Tip> AppTips::everywhere() const
{
    return tips(QStringLiteral("everywhere.system")) + tips(QStringLiteral("everywhere.windows"))
           + tips(QStringLiteral("everywhere.typing"));
}

QString AppTips::lineOf(const Tip& tip) const
{
    const Language language = Language::mascot(s.defaults);
    if (language == Language::turkish)
        return inWords(tip.tr);
    if (language.dealsMascot() && s.words.isDealt(language))
        return inWords(tip.more);
    return inWords(tip.en);
}

QSet<qint64>& AppTips::said() const
{
    if (!m_said) {
        QSet<qint64> ids;
        const QVariantList stored = s.defaults.get(platform::keys::appTipsSaid);
        for (const QVariant& item : stored) {
            if (platform::Defaults::typeOf(item) != platform::Defaults::Type::Integer) {
                ids.clear();  // not an array of whole numbers: none given
                break;
            }
            ids.insert(item.toLongLong());
        }
        m_said = std::move(ids);
    }
    return *m_said;
}

void AppTips::remember(const Tip& tip, const QDateTime& at)
{
    said().insert(id(tip));
    QVariantList ids;
    for (const qint64 given : std::as_const(*m_said))
        ids.append(QVariant(given));
    s.defaults.set(platform::keys::appTipsSaid, ids);
    s.defaults.set(platform::keys::appTipLast, at);
}

bool AppTips::passes(const Tip& tip, const Layout& layout, const QSet<qint64>& used) const
{
    if (said().contains(id(tip)))
        return false;
    if (s.said && s.said().contains(lineOf(tip)))
        return false;
    const QList<Written> shortcuts = written(tip.en, layout);
    for (const Written& shortcut : shortcuts)
        if (!shortcut.typeable)
            return false;
    if (tip.twist || shortcuts.isEmpty())
        return true;
    return !shortcuts.first().id || !used.contains(*shortcuts.first().id);
}

QStringList AppTips::apps(const KeyHistory& history, const QDateTime& now) const
{
    const DayRecord today = history.store().today();
    QStringList ids;
    if (s.frontApp)
        if (const auto front = s.frontApp())
            ids.append(*front);
    const int hour = now.time().hour();
    std::optional<std::pair<QString, qint64>> hourTop, dayTop;
    for (const auto& [app, hours] : today.appHours) {
        const qint64 seconds = hours.seconds.at(hour);
        if (seconds > 0 && app != s.ownAppId && (!hourTop || seconds > hourTop->second))
            hourTop = std::pair(app, seconds);
    }
    for (const auto& [app, seconds] : today.appSeconds)
        if (app != s.ownAppId && (!dayTop || seconds > dayTop->second))
            dayTop = std::pair(app, seconds);
    if (hourTop)
        ids.append(hourTop->first);
    if (dayTop)
        ids.append(dayTop->first);
    QStringList kept;
    for (const QString& app : std::as_const(ids))
        if (app != s.ownAppId && !kept.contains(app))
            kept.append(app);
    return kept;
}

std::optional<QString> AppTips::line(const KeyHistory& history, const QDateTime& now)
{
    if (const auto last = s.defaults.find(platform::keys::appTipLast)) {
        const qint64 since = last->msecsTo(now);
        if (since >= 0 && since < 5'400'000)
            return std::nullopt;
    }
    if (!s.random.chance(0.25))
        return std::nullopt;

    const DayRecord today = history.store().today();
    const Layout layout = layoutKeys(s.keyNames);
    QSet<qint64> usedToday, usedWeek;
    for (const auto& [code, count] : today.shortcuts)
        if (count > 0)
            usedToday.insert(code);
    for (const DayPoint& day : history.lastDays(7))
        for (const auto& [code, count] : day.record().shortcuts)
            if (count > 0)
                usedWeek.insert(code);

    const auto pressed = [](int key, int bits) {
        return [code = qint64(key) + 256 * qint64(bits)](const DayRecord& day) { return day.shortcuts.value(code); };
    };
    const Noticed noticed[] = {
        {150, pressed(8, commandBit), "noticed.paste-plain"},
        {60, pressed(6, commandBit), "noticed.redo"},
        {120, pressed(48, commandBit), "noticed.switcher-quit"},
        {500, [](const DayRecord& day) { return day.keys.value(51); }, "noticed.delete-word"},
        {25, pressed(3, commandBit), "noticed.next-match"},
        {800, [](const DayRecord& day) { return day.keys.value(123) + day.keys.value(124); }, "noticed.word-jump"},
    };
    QList<std::pair<Tip, qint64>> habits;
    for (const Noticed& row : noticed) {
        const qint64 count = row.measure(today);
        if (count < row.minimum)
            continue;
        const QList<Tip> pool = tips(QString::fromLatin1(row.pool));
        if (!pool.isEmpty() && passes(pool.first(), layout, usedWeek))
            habits.append({pool.first(), count});
    }

    QList<Tip> forApps;
    for (const QString& app : apps(history, now)) {
        const auto entry = s.apps.entry(app, s.appName);
        if (!entry)
            continue;
        for (const Tip& tip : tips(QStringLiteral("tips.") + entry->key))
            if (passes(tip, layout, usedToday))
                forApps.append(tip);
        if (!forApps.isEmpty())
            break;
    }
    QList<Tip> forAll;
    for (const Tip& tip : everywhere())
        if (passes(tip, layout, usedWeek))
            forAll.append(tip);

    const QList<Tip>& general =
        !forApps.isEmpty() && (forAll.isEmpty() || s.random.unit() < 0.7) ? forApps : forAll;

    if (!habits.isEmpty()) {
        const auto& [tip, count] = habits[s.random.between(0, int(habits.size()) - 1)];
        if (s.random.unit() < 0.4 || general.isEmpty()) {
            remember(tip, now);
            return lineOf(tip).replace(QLatin1String("{count}"), s.fmt.integer(count));
        }
    }
    if (general.isEmpty())
        return std::nullopt;
    const Tip tip = general[s.random.between(0, int(general.size()) - 1)];
    remember(tip, now);
    return lineOf(tip);
}
