#include "games/VisitorSceneModel.h"

#include "catalog/Collectible.h"
#include "catalog/Note.h"
#include "friends/FriendLook.h"
#include "friends/HelloRecord.h"
#include "games/VisitorVisit.h"

#include <algorithm>

namespace Visitor {

namespace {

// How far from the panel's leading edge something whose outer side is `padding` from the outer
// edge, and `width` wide, starts.
double leftFor(Side side, double padding, double width)
{
    switch (side) {
    case Side::left:
        return padding;
    case Side::right:
        return panelWidth - padding - width;
    case Side::middle:
        break;
    }
    return (panelWidth - width) / 2;
}

} // namespace

SceneFrame SceneFrame::at(const Visit& visit, double t, std::optional<double> paid)
{
    const friendsrecords::Hello& hello = visit.hello();
    const double height = visit.height();
    SceneFrame f;
    const Place place = placeOf(hello.place);
    f.side = sideOf(place);
    f.moment = oriented(momentOf(t, hello, visit.waits(), height), f.side);
    const Moment& m = f.moment;
    const std::optional<Costume> gift = hello.costume ? Costume::fromRawValue(*hello.costume) : std::nullopt;

    Bubble& b = f.bubble;
    b.name = hello.from.nickname;
    b.line = m.waiting && visit.waitLine() ? *visit.waitLine() : visit.line();
    b.gift = gift;
    if (m.unwrap > 0.5)
        b.outcome = visit.outcome();
    if (!m.waiting && hello.note)
        if (const std::optional<Note> note = Note::fromRawValue(*hello.note))
            b.rarity = note->rarity();
    b.tailRight = f.side == Side::right;
    b.tailCenter = f.side == Side::middle;
    b.tailUp = m.below.has_value();
    b.opacity = m.bubble;
    b.scale = 0.9 + 0.1 * m.bubble;
    b.inset = m.inset.value_or(81.8);
    b.edge = m.below ? *m.below : height - (113.68 - m.sink);

    if (gift && m.box > 0) {
        Box box{*gift, m.unwrap, m.box, {}};
        const double left = f.side == Side::middle ? (panelWidth - 60) / 2 + 87
                            : f.side == Side::left ? m.x + 124.72
                                                   : panelWidth - (124.72 - m.x) - 60;
        box.frame = QRectF(left, height - 6 - 110, 60, 110);
        f.box = box;
    }

    const double mascotX = mascotLeft(f.side) + m.x;
    if (m.way > 0 && !hello.isGift()) {
        const Entrance entrance = entranceOf(hello);
        const Entrance::State state{1, 1, m.way, m.open, m.phase};
        const double sceneryWidth = 0.92 * mascotBox;
        const double left = leftFor(f.side, 22.64, sceneryWidth) + m.x;
        f.scenery = Scenery{entrance, state, QPointF(left + sceneryWidth / 2, height), entrance == Entrance::puff};
    }

    f.character = Mascot::characterFromRaw(hello.from.character).value_or(MascotCharacter::razare);
    const friendsrecords::Look look =
        hello.from.online == false ? friendsrecords::Look::sleeping : hello.from.look.value_or(friendsrecords::Look::calm);
    f.state = friendsrecords::look::state(look);
    f.costumes = hello.from.outfit();
    const double side = 197.2;
    const double inset = 40.6;
    f.figure = QRectF(mascotX - inset, height - mascotBox + m.y - inset, side, side);
    f.feet = QPointF(f.figure.left() + 0.5 * side, f.figure.top() + 0.7941176470588236 * side);

    if (paid && *paid >= 0 && *paid < 1.2) {
        const double p = std::min(1.0, *paid / 1.2);
        const double centre = mascotX + mascotBox / 2;
        f.reward = Reward{QPointF(centre, height - 122 - 30 * p), 1 - p};
    }
    return f;
}

} // namespace Visitor
