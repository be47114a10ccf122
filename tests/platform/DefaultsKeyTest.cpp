#include "platform/DefaultsKey.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace keys = platform::keys;
using platform::Defaults;

// Writing through a key stores its type; reading gives it back.
TEST(DefaultsKey, WritesAndReadsTheKeysType)
{
    Defaults d;
    const QDateTime at(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc());
    d.set(keys::dimsScreen, false);
    d.set(keys::breakMinutes, 25);
    d.set(keys::celebratedStreak, 12);
    d.set(keys::fatigue, 0.5);
    d.set(keys::palette, QStringLiteral("sunset"));
    d.set(keys::lastNotified, at);
    d.set(keys::breakRemindersSent, QVariantList{1.5, 2.5});

    const auto typeOf = [&d](const QString& name) { return Defaults::typeOf(d.value(name)); };
    EXPECT_EQ(typeOf(keys::dimsScreen.name), Defaults::Type::Bool);
    EXPECT_EQ(typeOf(keys::breakMinutes.name), Defaults::Type::Integer);
    EXPECT_EQ(typeOf(keys::celebratedStreak.name), Defaults::Type::Integer);
    EXPECT_EQ(typeOf(keys::fatigue.name), Defaults::Type::Double);
    EXPECT_EQ(typeOf(keys::palette.name), Defaults::Type::String);
    EXPECT_EQ(typeOf(keys::lastNotified.name), Defaults::Type::Date);
    EXPECT_EQ(typeOf(keys::breakRemindersSent.name), Defaults::Type::Array);

    EXPECT_FALSE(d.get(keys::dimsScreen));
    EXPECT_EQ(d.get(keys::breakMinutes), 25);
    EXPECT_EQ(d.get(keys::celebratedStreak), 12);
    EXPECT_EQ(d.get(keys::fatigue), 0.5);
    EXPECT_EQ(d.get(keys::palette), QStringLiteral("sunset"));
    EXPECT_EQ(d.find(keys::lastNotified), at);
    EXPECT_EQ(d.get(keys::breakRemindersSent), (QVariantList{1.5, 2.5}));

    d.remove(keys::fatigue);
    EXPECT_FALSE(d.contains(QStringLiteral("fatigue")));
    EXPECT_FALSE(d.find(keys::fatigue));
}

// A missing value, one of another type, and a count no int holds all read as the key's default.
TEST(DefaultsKey, AbsentOrOfAnotherTypeReadsAsTheDefault)
{
    struct Case {
        const char* stored;  // the raw key
        QVariant value;      // invalid: absent
    };
    const Case cases[] = {
        {"breakMinutes", {}},
        {"breakMinutes", QStringLiteral("25")},
        {"breakMinutes", 25.0},
        {"breakMinutes", qint64(1) << 40},
        {"breakMinutes", -(qint64(1) << 40)},
        {"sounds", 0},
        {"sounds", QStringLiteral("false")},
        {"eyeReminders", 1},
        {"fatigue", QStringLiteral("0.9")},
        {"palette", 7},
    };
    for (const Case& c : cases) {
        Defaults d;
        d.set(QString::fromLatin1(c.stored), c.value);
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(d.get(keys::breakMinutes), 50);
        EXPECT_TRUE(d.get(keys::sounds));
        EXPECT_FALSE(d.get(keys::eyeReminders));
        EXPECT_EQ(d.get(keys::fatigue), 0.0);
        EXPECT_EQ(d.get(keys::palette), QString());
    }
    Defaults d;
    d.set(QStringLiteral("fatigue"), 1);  // an integer reads as a number
    EXPECT_EQ(d.find(keys::fatigue), 1.0);
}
