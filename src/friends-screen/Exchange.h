#pragma once
#include "catalog/Collectible.h"
#include "friends/VisitRecord.h"
#include "text/Phrase.h"
#include "ui/Color.h"
#include "ui/Palette.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Fmt;
class FriendsState;
class InterfaceText;

// One entry of the "Lately" list: a hello or gift that went either way, or something a friend
// found, with how far it got. Made only by lately(), afresh each time the list is shown.
struct Exchange {
    // unsettled: sent from here while the server never said it had it.
    enum class State { onTheWay, arrived, seen, unknown, unsettled };

    QString id;  // unique within one built list
    bool mine = false;
    QDateTime at;
    QString name;
    MascotCharacter character = MascotCharacter::razare;
    QList<Costume> costumes;
    std::optional<MascotAct> move;
    std::optional<Costume> gift;
    std::optional<Note> note;
    State state = State::seen;
    std::optional<QDateTime> stateAt;
    std::optional<Collectible> found;
    std::optional<friendsrecords::Visit> visit;

    // The guestbook, the waiting hellos, the sent log and the friends' finds, newest first (equal
    // times keep that order), the first `count` of them. `texts` names a friend no longer listed.
    static QList<Exchange> lately(const FriendsState& friends, int count, const InterfaceText& texts);

    // How far a hello or gift got: a symbol and the words; nothing for a find or an unknown fate.
    struct Progress {
        QString icon;
        QString words;
        bool operator==(const Progress&) const = default;
    };
    // Times as clock times in `fmt`'s language, at the offset `local` gives them.
    std::optional<Progress> progress(const InterfaceText& texts, const Fmt& fmt,
                                     const std::function<QDateTime(const QDateTime&)>& local) const;

    // Who to whom, piece by piece: a find reads name, "found"; a hello or gift you, arrow, name
    // when sent and name, arrow, you when received.
    struct RoutePiece {
        enum class Kind { text, arrow };
        Kind kind = Kind::text;
        QString text;
        Color color;
    };
    QList<RoutePiece> route(const InterfaceText& texts, const Palette& palette) const;

    // The found item's rarity colour; else highlight when sent, accent when received.
    Color color(const Palette& palette) const;

    // The direction badge: its colour, whether the disc is filled, the glyph and the ring.
    struct Badge {
        Color color;
        bool filled = false;
        bool dashed = false;
        QString glyph;
    };
    Badge badge(const Palette& palette) const;

    // What went across, for the row's second line: a found item with its rarity, a gift, or a
    // move, then a hello's note in quotes (a gift's note stays for its card).
    struct WhatPiece {
        QString icon;  // a symbol before the text, if any
        QString text;
        Color color;
        Color iconColor;
        bool semibold = false;
    };
    QList<WhatPiece> what(const InterfaceText& texts, const Palette& palette) const;
};

// The rows' hover sound: at most one in 0.09 s across every row that shares the gate, on the
// monotonic clock.
class BubbleGate {
public:
    bool pass(qint64 monotonicMs);

private:
    std::optional<qint64> m_last;
};

namespace exchange {

// The short age of a moment seen at `now`: "now" under a minute (and for any future time), else
// whole minutes, hours or days.
Phrase shortAge(const QDateTime& at, const QDateTime& now);

} // namespace exchange
