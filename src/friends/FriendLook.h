#pragma once
#include "mascot/MascotState.h"
#include "text/Phrase.h"

#include <QString>

#include <optional>

namespace friendsrecords {

// How tired a user looks to friends.
enum class Look { calm, tired, exhausted, fried, sleeping };
namespace look {
QString rawValue(Look look);
std::optional<Look> fromRawValue(const QString& raw);  // exact; anything else is no look
// The look in words for the friends screen, none for calm.
std::optional<Phrase> caption(Look look);
// The mascot state a friend's mascot is drawn in for that look.
MascotState state(Look look);
} // namespace look

} // namespace friendsrecords
