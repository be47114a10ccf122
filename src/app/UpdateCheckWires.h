#pragma once
#include "watchers/Updates.h"

#include <functional>

class QUrl;

// The update check's wires: each of its requests answered by the app's ends. Apart from the rest of
// the composition root, so that a test reaches every wire on stand-ins for the windows and the
// desktop.
namespace UpdateCheckWires {

// What the app answers the check with: none of them may be left out.
struct Ends {
    std::function<void()> comeForward;                // the window the check was asked from
    std::function<void(const QUrl& page)> openPage;   // the newer version's page, in the browser
    std::function<void(Updates::Note note)> tell;     // a note of what the check found
};

void wire(Updates& updates, const Ends& ends);

} // namespace UpdateCheckWires
