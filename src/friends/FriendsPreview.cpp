#include "friends/Friends.h"

#include "economy/MascotAct.h"
#include "economy/MascotCharacter.h"
#include "ui/Settings.h"

// The local hello with which a move, a gift, a note or a way in is shown on this computer
// without the server: from the user, as friends would see them now.

Friends::Hello Friends::preview(MascotAct move, std::optional<Costume> gift, std::optional<Note> note,
                                Visitor::Place place, Entrance entrance) const
{
    Hello hello;
    hello.id = QStringLiteral("preview");
    hello.kind = gift ? QStringLiteral("gift") : QStringLiteral("hello");
    hello.sentAt = double(now().toMSecsSinceEpoch());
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
    hello.from.id = m_me ? m_me->id : QStringLiteral("me");
    hello.from.nickname = m_me ? m_me->nickname : nickname();
    if (m_life)
        hello.from.character = Mascot::rawValue(m_life->settings.mascot());
    hello.from.costumes = wearing();
    if (m_model)
        hello.from.look = lookNow();
    return hello;
}

QObject* Friends::watch(const Hello& hello, std::optional<GiftOutcome> outcome, std::function<void()> done)
{
    if (!m_life || !m_life->visitorReady || !m_life->showVisitor || !m_life->visitorReady()) {
        done();
        return nullptr;
    }
    return m_life->showVisitor(hello, outcome, true, false, std::move(done));
}
