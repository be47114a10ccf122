#pragma once
#include <QList>
#include <QString>

#include <functional>

class Phrase;

// The presets of the range picker at the top of the Activity, Time and Keys tabs. A value is the
// range code a tab keeps: −1 yesterday, 1 today, else the number of days back.
namespace DayRange {

struct Option {
    QString label;
    int value = 0;
    bool operator==(const Option&) const = default;
};

// Always the same five, in the same order; only the labels change with the interface language.
QList<Option> options(const std::function<QString(const Phrase&)>& render);

} // namespace DayRange
