#include "games/Visitor.h"

#include "platform/VisitorWindow.h"

namespace Visitor {

bool Visits::available() const
{
    return m_stage.window.isAvailable();
}

QObject* Visits::show(const Friends::Hello& hello, std::optional<Friends::GiftOutcome> outcome, bool preview,
                      bool shushed, std::function<void()> done)
{
    if (!available()) {
        if (done)
            done();
        return nullptr;
    }
    auto* visit = new VisitorShow(m_stage, hello, outcome, preview, shushed, std::move(done));
    return visit->panel();
}

} // namespace Visitor
