#include "economy-screen/PrizeRevealLook.h"

#include <QLocale>

namespace prizereveal {

namespace {
bool arrivesOnItsOwn(MascotAct act)
{
    return act == MascotAct::peekIn || act == MascotAct::backIn || act == MascotAct::fallIn;
}

} // namespace

QString name(MascotCharacter character)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toLower(Mascot::written(character));
}

Phrase kindText(const Collectible& prize, const QString& characterKind)
{
    switch (prize.kind()) {
    case Collectible::Kind::move: return Phrase("a new move");
    case Collectible::Kind::costume: return Phrase("something to wear");
    case Collectible::Kind::character: return Phrase::of("a new character, ", characterKind);
    case Collectible::Kind::note:
        return std::get<Note>(prize.payload()).kind() == Note::Kind::gift ? Phrase("a note for gifts, for your friends")
                                                                          : Phrase("something to say to your friends");
    case Collectible::Kind::entrance: return Phrase("a way to arrive at a friend's");
    }
    return Phrase("a new move");
}

Look look(const Collectible& prize)
{
    Look out;
    switch (prize.kind()) {
    case Collectible::Kind::move:
        out.symbol = QStringLiteral("figure.dance");
        if (arrivesOnItsOwn(std::get<MascotAct>(prize.payload())))
            out.explanation = Phrase("Send it to a friend: on their screen it comes in its own way, where you pick");
        break;
    case Collectible::Kind::costume:
        if (std::get<Costume>(prize.payload()).slot() == Costume::Slot::lamp)
            out.regularWeight = true;  // the costume's own symbol, named by the view
        else
            out.picture = Picture::mascot;
        break;
    case Collectible::Kind::character: out.picture = Picture::mascot; break;
    case Collectible::Kind::note:
        out.symbol = prize.rarity() == Rarity::legendary ? QStringLiteral("quote.bubble.fill")
                                                         : QStringLiteral("text.bubble.fill");
        break;
    case Collectible::Kind::entrance:
        out.picture = Picture::portrait;
        out.explanation = Phrase("How your hellos arrive on a friend's screen, once you pick it. Watch it from the "
                                 "friends tab before you send.");
        break;
    }
    return out;
}

QList<Button> buttons(const Collectible& prize, const Context& context)
{
    QList<Button> out;
    switch (prize.kind()) {
    case Collectible::Kind::move:
        if (context.playingMove)
            out.append({Action::play, Phrase("Playing…"), QStringLiteral("waveform"), true, false, Chime::tap, true});
        else
            out.append({Action::play, Phrase("Play it again"), QStringLiteral("play.fill"), true, true, Chime::press, false});
        break;
    case Collectible::Kind::costume:
        if (context.worn)
            out.append({Action::takeOff, Phrase("Take it off"), QStringLiteral("arrow.uturn.backward"), true, false,
                        Chime::tap, false});
        else
            out.append({Action::wear, Phrase("Wear it"), QStringLiteral("tshirt.fill"), true, true, Chime::press, false});
        break;
    case Collectible::Kind::character: {
        const auto character = std::get<MascotCharacter>(prize.payload());
        if (character == context.character)
            out.append({Action::become, Phrase("That's you now"), {}, false, false, std::nullopt, false});
        else
            out.append({Action::become, Phrase::of("Be ", name(character)), {}, true, true, std::nullopt, false});
        break;
    }
    case Collectible::Kind::note: break;
    case Collectible::Kind::entrance: {
        const auto entrance = std::get<Entrance>(prize.payload());
        const bool mine = context.entrance == entrance.rawValue();
        if (mine)
            out.append({Action::arrive, Phrase("That's how you arrive"), QStringLiteral("checkmark"), false, false,
                        Chime::press, false});
        else
            out.append({Action::arrive, Phrase("Arrive this way"), entrance.symbol(), true, true, Chime::press,
                        false});
        break;
    }
    }
    out.append({Action::close, Phrase("Close"), {}, true, false, Chime::back, false});
    return out;
}

double playingSeconds(MascotAct act)
{
    return Mascot::length(act) * 1.15;
}

} // namespace prizereveal
