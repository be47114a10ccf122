// Friends' nicknames in Turkish lines: the case endings by vowel harmony and by the sound a name
// ends on, digits read as their number word.
#include "talk/SocialTalk.h"

#include <gtest/gtest.h>

namespace socialnametest {

struct Row {
    const char* nickname;
    Language mascot;
    const char* plain;
    const char* den;
    const char* le;
    const char* nin;
    const char* i;
};

TEST(SocialName, TurkishSuffixes)
{
    const Language en = Language::english, tr = Language::turkish;
    const Row rows[] = {
        {"ayla", en, "ayla", "ayla'dan", "ayla'yla", "ayla'nın", "ayla'yı"},
        {"mehmet", en, "mehmet", "mehmet'ten", "mehmet'le", "mehmet'in", "mehmet'i"},
        {"onur", en, "onur", "onur'dan", "onur'la", "onur'un", "onur'u"},
        {"öykü", en, "öykü", "öykü'den", "öykü'yle", "öykü'nün", "öykü'yü"},
        {"deniz5", en, "deniz5", "deniz5'ten", "deniz5'le", "deniz5'in", "deniz5'i"},
        {"Işık", en, "ışık", "ışık'tan", "ışık'la", "ışık'ın", "ışık'ı"},
        {"IRMAK", en, "irmak", "irmak'tan", "irmak'la", "irmak'ın", "irmak'ı"},
        {"IRMAK", tr, "ırmak", "ırmak'tan", "ırmak'la", "ırmak'ın", "ırmak'ı"},
        {"Zoë", en, "zoë", "zoë'den", "zoë'yle", "zoë'nin", "zoë'yi"},
        {"Ali10", en, "ali10", "ali10'dan", "ali10'la", "ali10'un", "ali10'u"},
        {"Ali100", en, "ali100", "ali100'den", "ali100'le", "ali100'ün", "ali100'ü"},
        {"bob0", en, "bob0", "bob0'dan", "bob0'la", "bob0'ın", "bob0'ı"},
        {"xyz", en, "xyz", "xyz'den", "xyz'le", "xyz'in", "xyz'i"},
        {"ahmet 7", en, "ahmet 7", "ahmet 7'den", "ahmet 7'yle", "ahmet 7'nin", "ahmet 7'yi"},
        {"Маша", en, "маша", "маша'den", "маша'le", "маша'in", "маша'i"},
        {"★!?", en, "★!?", "★!?'den", "★!?'le", "★!?'in", "★!?'i"},
        {"", en, "", "'den", "'le", "'in", "'i"},
        // Outside text stays as written, placeholders included; the 1 reads "bir".
        {"{0}%1", en, "{0}%1", "{0}%1'den", "{0}%1'le", "{0}%1'in", "{0}%1'i"},
    };
    for (const Row& row : rows) {
        const SocialTalk::Name name(QString::fromUtf8(row.nickname), row.mascot);
        SCOPED_TRACE(std::string(row.nickname) + " / " + row.mascot.rawValue().toStdString());
        EXPECT_EQ(name.plain, QString::fromUtf8(row.plain));
        EXPECT_EQ(name.den(), QString::fromUtf8(row.den));
        EXPECT_EQ(name.le(), QString::fromUtf8(row.le));
        EXPECT_EQ(name.nin(), QString::fromUtf8(row.nin));
        EXPECT_EQ(name.i(), QString::fromUtf8(row.i));
    }
}

TEST(SocialName, DativeLocativeAndWithDe)
{
    const std::array<std::array<const char*, 4>, 5> rows{{
        {"kedi", "kedi'ye", "kedi'de", "kedi de"},
        {"kitap", "kitap'a", "kitap'ta", "kitap da"},
        {"okul", "okul'a", "okul'da", "okul da"},
        {"ayla", "ayla'ya", "ayla'da", "ayla da"},
        {"mehmet", "mehmet'e", "mehmet'te", "mehmet de"},
    }};
    for (const auto& row : rows) {
        const SocialTalk::Name name(QString::fromUtf8(row[0]), Language::turkish);
        EXPECT_EQ(name.dative(), QString::fromUtf8(row[1]));
        EXPECT_EQ(name.locative(), QString::fromUtf8(row[2]));
        EXPECT_EQ(name.withDe(), QString::fromUtf8(row[3]));
    }
}

TEST(SocialName, TrailingDigitsSoundAsTheirNumberWord)
{
    const std::array<std::pair<const char*, const char*>, 10> rows{{
        {"a25", "beş"}, {"a40", "kırk"}, {"a300", "yüz"}, {"a20000", "bin"}, {"a1000000", "bin"},
        {"a2010", "on"}, {"a10", "on"}, {"0", "sıfır"}, {"a99", "dokuz"}, {"a1", "bir"},
    }};
    for (const auto& [plain, sound] : rows)
        EXPECT_EQ(SocialTalk::Name::sound(QString::fromUtf8(plain)), QString::fromUtf8(sound)) << plain;
    // Letters only, with the listed accents taken off; Turkish letters and other scripts stay.
    EXPECT_EQ(SocialTalk::Name::sound(QStringLiteral("zoë-â é!")), QStringLiteral("zoeae"));
    EXPECT_EQ(SocialTalk::Name::sound(QStringLiteral("çığ ö ü")), QStringLiteral("çığöü"));
    // A digit of another script ends no number: it is no letter either.
    EXPECT_EQ(SocialTalk::Name::sound(QStringLiteral("ali٣")), QStringLiteral("ali"));
}

} // namespace socialnametest
