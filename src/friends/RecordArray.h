#pragma once
#include <QJsonArray>
#include <QList>

namespace friendsrecords {

// Records written as a JSON array, in order.
template <typename T>
QJsonArray jsonArray(const QList<T>& records)
{
    QJsonArray array;
    for (const T& record : records)
        array.append(record.toJson());
    return array;
}

} // namespace friendsrecords
