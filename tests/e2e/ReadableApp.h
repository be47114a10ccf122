#pragma once
#include "e2e/AccessibleTree.h"
#include "e2e/RunningApp.h"

#include <QPoint>

#include <optional>

struct _XDisplay;

namespace e2e {

// One running program that the test reads through the accessibility bus, as a screen reader
// would, and clicks through the X server's test extension, as a user would.
class ReadableApp : public OneApp {
protected:
    void SetUp() override;
    void TearDown() override;

    AccessibleTree tree() const { return AccessibleTree(a11y->bus(), app.processId()); }
    // A click of the first button at `at`, in the screen's coordinates.
    void click(QPoint at);

    std::optional<AccessibilityBus> a11y;
    _XDisplay* pointer = nullptr;
};

} // namespace e2e
