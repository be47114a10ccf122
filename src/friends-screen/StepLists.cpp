#include "friends-screen/StepLists.h"

#include "catalog/Collectible.h"
#include "friends/FriendsSending.h"
#include "friends/FriendsState.h"
#include "text/InterfaceText.h"

namespace steps {

namespace {

const QString helpDot = QStringLiteral(" \u00B7 ");

} // namespace

QString lockedHelp(const InterfaceText& texts, std::optional<Rarity> rarity)
{
    const QString invitation = texts.rendered("not yours yet: tap to see it and buy it");
    if (!rarity)
        return invitation;
    return texts.lower(rarity::name(*rarity, texts)) + helpDot + invitation;
}

std::optional<Rarity> moveRarity(MascotAct act)
{
    if (FriendsSending::everyday(act))
        return std::nullopt;
    return Collectible(act).rarity();
}

bool arrivesByItself(MascotAct act)
{
    return act == MascotAct::peekIn || act == MascotAct::backIn || act == MascotAct::fallIn;
}

QList<MoveCell> moveCells(const QList<MascotAct>& sendable, const QList<MascotAct>& notYetSendable, MascotAct move)
{
    QList<MoveCell> cells;
    for (const MascotAct act : sendable)
        cells.append({.act = act, .locked = false, .picked = act == move});
    for (const MascotAct act : notYetSendable)
        cells.append({.act = act, .locked = true, .picked = false});
    return cells;
}

QString moveHelp(MascotAct act, const InterfaceText& texts)
{
    const std::optional<Rarity> rarity = moveRarity(act);
    if (!rarity)
        return texts.rendered("every mascot knows this one");
    const QString name = rarity::name(*rarity, texts);
    if (arrivesByItself(act))
        return name + helpDot + texts.rendered("comes onto their screen in its own way, from where you pick");
    return name;
}

QList<NoteCell> noteCells(const QList<Note>& sayable, const QList<Note>& locked, const std::optional<Note>& picked,
                          bool canChoose)
{
    QList<NoteCell> cells;
    const bool nothing = !picked;
    cells.append({.kind = NoteCell::Kind::nothing, .note = std::nullopt, .picked = nothing,
                  .chooses = nothing && canChoose, .room = 0});
    for (const Note note : sayable) {
        const bool chosen = picked == note;
        cells.append({.kind = NoteCell::Kind::sayable, .note = note, .picked = chosen, .chooses = chosen && canChoose,
                      .room = chosen && canChoose ? chooseRoom : 0});
    }
    for (const Note note : locked)
        cells.append({.kind = NoteCell::Kind::locked, .note = note, .picked = false, .chooses = false, .room = 0});
    return cells;
}

QString noteHelp(const NoteCell& cell, const InterfaceText& texts)
{
    switch (cell.kind) {
    case NoteCell::Kind::nothing:
        return {};
    case NoteCell::Kind::locked:
        return lockedHelp(texts, std::nullopt);  // a faint note says no rarity
    case NoteCell::Kind::sayable:
        break;
    }
    const std::optional<Rarity> rarity = cell.note ? cell.note->rarity() : std::nullopt;
    return rarity ? rarity::name(*rarity, texts) : texts.rendered("everyone has this one");
}

QList<GiftGroup> giftGroups(const QList<Costume>& giftable)
{
    QList<GiftGroup> groups;
    for (const Costume::Slot slot : Costume::allSlots) {
        GiftGroup group{.slot = slot, .costumes = {}};
        for (const Costume costume : giftable)
            if (costume.slot() == slot)
                group.costumes.append(costume);
        if (!group.costumes.isEmpty())
            groups.append(group);
    }
    return groups;
}

MascotCharacter giftFigure(const QString& character)
{
    return Mascot::characterFromRaw(character).value_or(MascotCharacter::razare);
}

bool wearing(const std::map<Costume::Slot, Costume>& equipped, Costume costume)
{
    const auto worn = equipped.find(costume.slot());
    return worn != equipped.end() && worn->second == costume;
}

QString giftHelp(Costume costume, const InterfaceText& texts)
{
    const QString title = Collectible(costume).title(texts.language(), texts.translations(), texts.words());
    return title + helpDot + rarity::name(rarityOf(costume), texts);
}

} // namespace steps
