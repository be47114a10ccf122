#include "friends-screen/FriendStageLook.h"

namespace FriendStageLook {

friendsrecords::Look look(const friendsrecords::Person& person)
{
    if (person.online == false)
        return friendsrecords::Look::sleeping;
    return person.look.value_or(friendsrecords::Look::calm);
}

std::optional<MascotAct> favourite(const friendsrecords::Person& person)
{
    return person.favorite ? Mascot::actFromRaw(*person.favorite) : std::nullopt;
}

std::optional<Chip> lookChip(const friendsrecords::Person& person, const InterfaceText& texts)
{
    const std::optional<Phrase> caption = friendsrecords::look::caption(look(person));
    if (!caption)
        return std::nullopt;
    const bool asleep = person.online == false || person.look == friendsrecords::Look::sleeping;
    return Chip{texts.rendered(*caption),
                asleep ? QStringLiteral("moon.zzz.fill") : QStringLiteral("battery.25percent")};
}

std::optional<Chip> favouriteChip(const friendsrecords::Person& person, const InterfaceText& texts)
{
    const std::optional<MascotAct> move = favourite(person);
    if (!move)
        return std::nullopt;
    return Chip{Mascot::title(*move, texts.language(), texts.translations(), texts.words()), QStringLiteral("heart.fill")};
}

QString tooltip(const friendsrecords::Person& person, const InterfaceText& texts)
{
    const std::optional<Chip> chip = favouriteChip(person, texts);
    if (!chip)
        return {};
    return texts.rendered(Phrase::of("their favorite move: ", texts.lower(chip->text), " · click to watch it again"));
}

} // namespace FriendStageLook
