#include "games/Visitor.h"

#include "games/VisitorPanel.h"
#include "platform/VisitorWindow.h"

namespace Visitor {

bool Visits::available() const
{
    return m_stage.window.isAvailable();
}

Visits::~Visits()
{
    // A visit still on screen goes with the stage it plays on; its end is nobody's news any more.
    for (const QPointer<VisitorShow>& show : std::as_const(m_shows))
        delete show.data();
}

bool Visits::show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview,
                  bool shushed, std::function<void()> done)
{
    if (!available()) {
        if (done)
            done();
        return false;
    }
    open(hello, outcome, preview, shushed, std::move(done));
    return true;
}

QObject* Visits::open(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome,
                      bool preview, bool shushed, std::function<void()> done)
{
    if (!available()) {
        if (done)
            done();
        return nullptr;
    }
    m_shows.removeIf([](const QPointer<VisitorShow>& show) { return show.isNull(); });
    auto* show = new VisitorShow(m_stage, hello, outcome, preview, shushed, std::move(done));
    m_shows.append(show);
    return show->panel();
}

QList<QObject*> Visits::panels() const
{
    QList<QObject*> panels;
    for (const QPointer<VisitorShow>& show : m_shows)
        if (show && show->panel())
            panels.append(show->panel());
    return panels;
}

} // namespace Visitor
