#pragma once
#include <QString>

#include <optional>

namespace friendsrecords {

// What became of a received gift.
enum class GiftOutcome { yours, backWithYou, sentBack, points };
namespace giftOutcome {
QString rawValue(GiftOutcome outcome);
std::optional<GiftOutcome> fromRawValue(const QString& raw);
} // namespace giftOutcome

} // namespace friendsrecords
