#pragma once
#include "friends/PersonRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>

class InterfaceText;

// A friend's clock and quiet hours as their day tab's card shows them. Whether they are quiet is
// decided on this computer's clock; everything drawn or printed is moved onto theirs by `apart`.
namespace friendhours {

// The minute of the day of a moment, on its own clock.
int minutes(const QDateTime& at);
// "hh:mm" of a minute of the day (taken into 0 to 1439 first).
QString clockText(qint64 minute);

struct Card {
    int start = 0;  // the quiet span and the present minute, on the friend's clock
    int end = 0;
    int now = 0;
    bool quiet = false;
    QString title;
    QString hours;   // when they are around: from the end of the quiet hours to their start
    QString status;  // quiet or about now, with their time when their clock differs
    bool operator==(const Card&) const = default;
};
// None when the friend's record lacks either end of the quiet hours. `now` is this computer's wall time.
std::optional<Card> card(const friendsrecords::Person& person, const QDateTime& now, const InterfaceText& texts);

// The card's explanation: what quiet hours mean for what the user sends.
struct Explanation {
    bool quietHours = false;  // false: the friend keeps none
    QString label;
    QString symbol;
    QString sending;
    QString seeing;
    std::optional<QString> clock;  // both clocks, when the friend's differs and they keep quiet hours
    bool operator==(const Explanation&) const = default;
};
std::optional<Explanation> explanation(const friendsrecords::Person& person, const QDateTime& now,
                                       const InterfaceText& texts);

} // namespace friendhours
