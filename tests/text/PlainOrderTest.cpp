// Plain title order: composed first, then code point by code point.
#include "text/PlainOrder.h"

#include <gtest/gtest.h>

TEST(PlainOrder, CodePointsAfterComposition)
{
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"Zoo", "apple", true},                    // upper case before lower case
        {"zebra", "\u00e9clair", true},            // an accented letter after the plain alphabet
        {"e\u0301clair", "\u00e9clair", false},    // decomposed and composed are one title
        {"\u00e9clair", "e\u0301clair", false},
        {"\uFFFD", "\U0001F600", true},            // beyond the basic plane after it (UTF-16 units say otherwise)
        {"app", "apple", true},
        {"apple", "apple", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainLess(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.less) << c.a << " < " << c.b;
    EXPECT_TRUE(QString::fromUtf8("\U0001F600") < QString::fromUtf8("\uFFFD"));  // what the plain operator does
}
