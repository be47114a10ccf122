#pragma once
#include "../ui/ThemeFixture.h"
#include "activity/DayPoint.h"
#include "support/TestEnvironment.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

// English texts and numbers for the charts, and a place to leave their pictures.
struct ChartTexts {
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
};

inline void saveToGallery(const QImage& image, const QString& name)
{
    const QString file = testsupport::TestEnvironment::galleryFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

// A day at `date` with `presses` spread over the working hours and some minutes of typing.
inline DayPoint chartDay(const QDate& date, qint64 presses, qint64 activeMinutes = 0)
{
    DayRecord record;
    for (int h = 9; h < 17; ++h)
        record.hours[h] = presses / 8 + (h == 9 ? presses % 8 : 0);
    record.activeMinutes = activeMinutes;
    return DayPoint(QDateTime(date, QTime(0, 0)), date.toString(QStringLiteral("yyyy-MM-dd")), std::move(record));
}

// `count` days ending on 2026-03-02, with a made-up but steady rhythm.
inline QList<DayPoint> chartDays(int count)
{
    QList<DayPoint> days;
    const QDate last(2026, 3, 2);
    for (int i = 0; i < count; ++i) {
        const int back = count - 1 - i;
        days.append(chartDay(last.addDays(-back), back % 7 >= 5 ? 300 + back * 7 : 1800 + (back * 613) % 2400,
                             40 + (back * 17) % 150));
    }
    return days;
}
