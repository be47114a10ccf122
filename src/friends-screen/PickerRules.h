#pragma once
#include "catalog/Entrance.h"
#include "catalog/Rarity.h"
#include "friends/VisitorPlace.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

namespace friendsrecords {
struct Sent;
struct Visit;
}

// The drawing of a screen on which the place of a hello is picked: a rounded screen, a menu-bar
// strip and eight round marks. Every size follows from the drawing's width.
namespace placedrawing {

inline constexpr double ratio = 1.6;  // width to height

struct Drawing {
    double w = 0;
    double h = 0;
    double r = 0;    // the screen's corner radius, also the strip's top corners
    double d = 0;    // a mark's diameter
    double m = 0;    // the marks' inset from the screen's edges
    double bar = 0;  // the strip's height

    static Drawing of(double width);
    // The largest drawing of the ratio that fits the room.
    static QSizeF fitting(QSizeF room);
    QPointF centre(Visitor::Place place) const;
    double side(bool selected) const { return selected ? 1.4 * d : d; }
    double symbol() const { return 0.65 * d; }  // the smile on the chosen mark
};

// Across and down, 0 to 1, of each place: the same fractions the visit panel opens at.
QPointF fractions(Visitor::Place place);

} // namespace placedrawing

// The ways in a hello can arrive by, as the way-in step shows them.
namespace waysin {

struct Look {
    QString symbol;
    std::optional<Rarity> rarity;  // none for the light, which everybody has
};
Look look(Entrance entrance);
// The ways in the user has, the light first, in their declared order.
QList<Entrance> usable(const QSet<QString>& owned);
// The ones they do not have yet, in the same order.
QList<Entrance> locked(const QSet<QString>& owned);
// The way in shown as chosen: the stored one when it names an owned way in, else the light.
Entrance shown(const QString& stored, const QSet<QString>& owned);

} // namespace waysin

// What has gone between the user and one friend, from what this computer keeps: the sent log
// and the guestbook, each newest first.
namespace exchanges {

struct Figures {
    int hellos = 0;
    int gifts = 0;
    std::optional<QDateTime> last;  // the newest one's time
    bool operator==(const Figures&) const = default;
};

struct Between {
    Figures mine;    // sent to the friend
    Figures theirs;  // from the friend, as shown here; visits without a sender never count
};
Between between(const QString& friendId, const QList<friendsrecords::Sent>& sent,
                const QList<friendsrecords::Visit>& guestbook);

} // namespace exchanges
