#pragma once
#include "catalog/MascotAct.h"
#include "friends/FriendLook.h"
#include "friends/PersonRecord.h"
#include "text/InterfaceText.h"

#include <QString>

#include <optional>

class FriendsState;

// What a friend's stage shows of them, worked out from the record the server sent: how tired they
// look, their favourite move, the chips in its corner, its tooltip and their points.
namespace FriendStageLook {

struct Chip {
    QString text;
    QString icon;  // a symbol name
    bool operator==(const Chip&) const = default;
};

// Asleep while not connected; else the look they reported, calm when none.
friendsrecords::Look look(const friendsrecords::Person& person);
// Their favourite move; none when they have none or it names no move this app knows.
std::optional<MascotAct> favourite(const friendsrecords::Person& person);
// How they look in words, none for calm.
std::optional<Chip> lookChip(const friendsrecords::Person& person, const InterfaceText& texts);
std::optional<Chip> favouriteChip(const friendsrecords::Person& person, const InterfaceText& texts);
// "their favorite move: … · click to watch it again", or empty without a favourite.
QString tooltip(const friendsrecords::Person& person, const InterfaceText& texts);

} // namespace FriendStageLook
