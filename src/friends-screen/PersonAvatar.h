#pragma once
#include "friends/PersonRecord.h"
#include "ui/Avatar.h"

#include <optional>

// A person's avatar: their mascot in what they wear on the kit's round portrait.
namespace PersonAvatar {

// The dot their presence shows: here or away; none once gone.
std::optional<Avatar::Presence> dot(const friendsrecords::Person::Presence& presence);
// The portrait of `size`, with the presence dot when `showsPresence` and they are here or away.
Avatar* make(const Theme& theme, const friendsrecords::Person& person, qreal size, bool showsPresence,
             const QString& hereHelp, const QString& awayHelp, QWidget* parent = nullptr);

} // namespace PersonAvatar
