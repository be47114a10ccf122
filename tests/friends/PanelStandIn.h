#pragma once
#include "friends/GiftOutcome.h"
#include "friends/HelloRecord.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace friendstest {

// The desktop visit panel: each visit it was asked to show, open until the test ends it. Not ready
// until a test makes it so, so that the visits stay waiting where a test looks at something else.
struct PanelStandIn {
    struct Shown {
        friendsrecords::Hello hello;
        std::optional<friendsrecords::GiftOutcome> outcome;
        bool preview = false;
        bool shushed = false;
    };
    bool ready = false;
    QList<Shown> shown;
    std::function<void()> done;
    std::function<void()> previewDone;  // a preview's, kept apart from the visit under way
    QObject panel;

    QObject* show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome, bool preview, bool shushed,
                  std::function<void()> over)
    {
        shown.append({hello, outcome, preview, shushed});
        (preview ? previewDone : done) = std::move(over);
        return &panel;
    }
    // The visit's time is over.
    void close() { std::exchange(done, {})(); }
    void closePreview() { std::exchange(previewDone, {})(); }
    QStringList ids() const
    {
        QStringList ids;
        for (const Shown& one : shown)
            ids.append(one.hello.id);
        return ids;
    }
};

} // namespace friendstest
