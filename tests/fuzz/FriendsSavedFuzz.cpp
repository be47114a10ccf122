// The saved friends state: any bytes either fail to read as a whole or give a state that, written
// again, reads back equal.
#include "FuzzCheck.h"

#include "friends/FriendsSaved.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto saved = friendsrecords::Saved::parse(fuzz::bytes(data, size));
    if (!saved)
        return 0;
    const auto again = friendsrecords::Saved::parse(QJsonDocument(saved->toJson()).toJson(QJsonDocument::Compact));
    FUZZ_CHECK(again && *again == *saved, QStringLiteral("a saved state does not read back"));
    return 0;
}
