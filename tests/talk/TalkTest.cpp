#include "talk/Talk.h"
#include "text/Words.h"

#include <gtest/gtest.h>

TEST(Talk, SpokenDurationsInTheMascotsLanguage)
{
    struct Row {
        int minutes;
        const char* english;
        const char* turkish;
    };
    const Row rows[] = {
        {0, "0 minutes", "0 dakika"},  {1, "1 minutes", "1 dakika"},   // one minute takes the plural too
        {59, "59 minutes", "59 dakika"}, {60, "an hour", "1 saat"},      {89, "an hour", "1 saat"},
        {90, "2 hours", "2 saat"},       {150, "3 hours", "3 saat"},     {149, "2 hours", "2 saat"},
    };
    Words words;  // never dealt
    for (const Row& row : rows) {
        EXPECT_EQ(Talk::spoken(row.minutes, Language::english, words), row.english) << row.minutes;
        EXPECT_EQ(Talk::spoken(row.minutes, Language::turkish, words), row.turkish) << row.minutes;
        // German is dealt by the deck; until then the mascot speaks English.
        EXPECT_EQ(Talk::spoken(row.minutes, Language::german, words), row.english) << row.minutes;
    }
}
