#include "games/Visitor.h"

namespace Visitor {

bool available()
{
    return false;
}

QObject* show(const Friends::Hello&, std::optional<Friends::GiftOutcome>, bool, bool, std::function<void()> done)
{
    if (done)
        done();
    return nullptr;
}

} // namespace Visitor
