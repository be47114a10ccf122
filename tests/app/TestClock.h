#pragma once
// The time zone and the morning that the app's rule tests count from.
#include <QDateTime>
#include <QTimeZone>

inline const QTimeZone utc = QTimeZone::utc();
inline const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), utc);
