#pragma once
// Shortcut tips and app lines over a deck of the test's own, a scriptable layout and chance.
#include "activity/KeyNames.h"
#include "activity/RecordsTestSupport.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeKeyLayout.h"
#include "platform/fake/FakeRandom.h"
#include "talk/AppTalk.h"
#include "talk/AppTips.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

namespace appstest {

// What the US layout types on the keys from 0 to 50.
inline QHash<int, QString> usLayout()
{
    return {{0, "a"},  {1, "s"},  {2, "d"},  {3, "f"},  {4, "h"},  {5, "g"},  {6, "z"},  {7, "x"},  {8, "c"},
            {9, "v"},  {11, "b"}, {12, "q"}, {13, "w"}, {14, "e"}, {15, "r"}, {16, "y"}, {17, "t"}, {18, "1"},
            {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {24, "="}, {25, "9"}, {26, "7"}, {27, "-"},
            {28, "8"}, {29, "0"}, {30, "]"}, {31, "o"}, {32, "u"}, {33, "["}, {34, "i"}, {35, "p"}, {37, "l"},
            {38, "j"}, {39, "'"}, {40, "k"}, {41, ";"}, {42, "\\"}, {43, ","}, {44, "/"}, {45, "n"}, {46, "m"},
            {47, "."}, {50, "`"}};
}

// An AZERTY-like layout: a and q change places, no key shows "`", and "/" sits where "." does.
inline QHash<int, QString> azertyLike()
{
    QHash<int, QString> keys = usLayout();
    keys[0] = "q";
    keys[12] = "a";
    keys.remove(50);
    keys[44] = ":";
    keys[47] = "/";
    return keys;
}

class TipsRig : public records::StoreTest {
protected:
    TipsRig()
    {
        layout.setLayout(usLayout());
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
        defaults.set(platform::keys::language, QStringLiteral("en"));
    }

    // Installs a deck whose pools are these (and no others of the same names built in).
    void usePools(const QHash<QString, Words::Pool>& pools)
    {
        Words::Deck deck;
        deck.build = QStringLiteral("test");
        deck.pools = pools;
        for (const char* name : {"everywhere.system", "everywhere.windows", "everywhere.typing", "noticed.paste-plain",
                                 "noticed.redo", "noticed.switcher-quit", "noticed.delete-word", "noticed.next-match",
                                 "noticed.word-jump"})
            if (!deck.pools.contains(QString::fromLatin1(name)))
                deck.pools.insert(QString::fromLatin1(name), Words::Pool{});
        words.install(deck);
    }
    const KeyHistory& historyWith(const std::map<QString, DayRecord>& days)
    {
        writeDays(days);
        reopen();
        return history();
    }
    QString dayKey(int daysAgo = 0) const { return DayKey::format(clock.now().date().addDays(-daysAgo)); }

    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    platform::Defaults defaults;
    Words words;
    Translations translations;
    Fmt fmt{Language::english, translations, words};
    platform::fake::FakeRandom random;
    QStringList saidLately;
    std::optional<QString> front;
    const AppTalk catalogue;  // as shipped
    AppTips tips{{words, fmt, defaults, random, names, catalogue, [this] { return saidLately; },
                  [this] { return front; }, QStringLiteral("vantel")}};
};

} // namespace appstest
