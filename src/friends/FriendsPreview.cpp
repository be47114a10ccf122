#include "friends/FriendsSending.h"
#include "friends/FriendsState.h"
#include "friends/HelloRecord.h"

#include "friends/FriendsAccount.h"
#include "friends/FriendsPresence.h"

#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "ui/Settings.h"

// The local hello with which a move, a gift, a note or a way in is shown on this computer
// without the server: from the user, as friends would see them now.

FriendsSending::Hello FriendsSending::preview(MascotAct move, std::optional<Costume> gift, std::optional<Note> note,
                                Visitor::Place place, Entrance entrance) const
{
    Hello hello;
    hello.id = QStringLiteral("preview");
    hello.kind = gift ? QStringLiteral("gift") : QStringLiteral("hello");
    hello.sentAt = double(m_state.now().toMSecsSinceEpoch());
    if (gift) {
        hello.costume = gift->rawValue();
    } else {
        hello.move = Mascot::rawValue(move);
        if (entrance != Entrance::beam)
            hello.entrance = entrance.rawValue();
    }
    if (note)
        hello.note = note->rawValue();
    hello.place = Visitor::rawValue(place);
    const std::optional<friendsrecords::Profile>& me = m_state.me();
    hello.from.id = me ? me->id : QStringLiteral("me");
    hello.from.nickname = me ? me->nickname : m_account.nickname();
    hello.from.character = Mascot::rawValue(s.settings.mascot());
    hello.from.costumes = m_account.wearing();
    if (m_state.model())
        hello.from.look = m_presence.lookNow();
    return hello;
}
