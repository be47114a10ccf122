#include "talk/LocalTalk.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// 2026-03-03 is a Tuesday, 2026-07-03 a Friday, 2026-01-04 a Sunday, 2026-04-06 a Monday.
QDateTime moment(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
}

QStringList pools(const QDateTime& at, Language language, const char* region = "")
{
    return LocalTalk::everydayPools(at, language, QString::fromLatin1(region));
}

} // namespace

TEST(Everyday, PoolsOfTheMoment)
{
    struct Case {
        QDateTime at;
        Language language;
        const char* region;
        QStringList pools;
    };
    const Case cases[] = {
        {moment(3, 3, 12, 30), Language::german, "DE", {"local.de.any", "local.de.lunch"}},
        {moment(3, 3, 12, 30), Language::spanish, "ES", {"local.es.any", "local.es.afternoon"}},
        {moment(3, 3, 14), Language::german, "DE", {"local.de.any", "local.de.afternoon"}},
        {moment(3, 3, 14), Language::spanish, "ES", {"local.es.any", "local.es.lunch"}},
        {moment(3, 3, 16), Language::spanish, "ES", {"local.es.any", "local.es.afternoon"}},
        {moment(7, 3, 14, 59), Language::german, "DE", {"local.de.any", "local.de.afternoon", "local.de.summer"}},
        {moment(7, 3, 15), Language::german, "DE",
         {"local.de.any", "local.de.afternoon", "local.de.friday", "local.de.summer"}},
        {moment(7, 3, 15, 30), Language::spanish, "AR",
         {"local.es.any", "local.es.lunch", "local.es.friday", "local.es.winter"}},
        {moment(1, 4, 9), Language::japanese, "AU",
         {"local.ja.any", "local.ja.morning", "local.ja.weekend", "local.ja.summer"}},
        {moment(1, 4, 9), Language::japanese, "", {"local.ja.any", "local.ja.morning", "local.ja.weekend", "local.ja.winter"}},
        {moment(4, 6, 9), Language::korean, "", {"local.ko.any", "local.ko.morning", "local.ko.monday"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pools(c.at, c.language, c.region), c.pools) << c.at.toString(Qt::ISODate).toStdString() << " "
                                                             << c.language.rawValue().toStdString();
}

TEST(Everyday, TheBandsAtTheirEdges)
{
    struct Case {
        int hour, minute;
        const char* part;
    };
    const Case cases[] = {
        {4, 59, "late"},     {5, 0, "morning"},    {10, 59, "morning"}, {17, 59, "afternoon"},
        {18, 0, "evening"},  {22, 59, "evening"},  {23, 0, "late"},     {0, 0, "late"},
        {11, 0, "lunch"},    {13, 59, "lunch"},
    };
    for (const Case& c : cases)  // a Tuesday in March: no weekday or season pool
        EXPECT_EQ(pools(moment(3, 3, c.hour, c.minute), Language::chinese),
                  (QStringList{"local.zh.any", QStringLiteral("local.zh.") + QString::fromLatin1(c.part)}))
            << c.hour << ":" << c.minute;
}
