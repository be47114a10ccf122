#pragma once
#include <QList>
#include <QString>

// What the activity tab's charts hold per bucket (an hour, a day or a month).
namespace ActivityBucket {

// One app's share of a bucket, by desktop-file id.
struct AppSlice {
    QString id;
    qint64 presses = 0;
    qint64 clicks = 0;
    qint64 seconds = 0;
    bool operator==(const AppSlice&) const = default;
};

} // namespace ActivityBucket
