#pragma once
#include "platform/Displays.h"

#include <QString>

#include <optional>
#include <vector>

namespace watchers {

// Lives in a namespace: X11 and Qt's X11 interface both name their server connection `Display` at
// global scope.
//
// One connected display as the display watcher and the talk about the computer see it: which
// panel it is, what kind of screen, how large and how fast, and an identity by which a display
// that comes back another day is known again.
struct Display {
    enum class Kind { builtIn, monitor, tv, airplay, sidecar, projector };

    quint32 id = 0;
    QString name;
    Kind kind = Kind::monitor;
    quint32 vendor = 0;
    quint32 model = 0;
    quint32 serial = 0;
    int width = 0;   // pixels of the native mode, else of the current one
    int height = 0;
    int hertz = 0;   // the fastest refresh offered
    std::optional<double> inches;  // the diagonal; none when implausible
    bool main = false;
    bool mirrored = false;

    bool operator==(const Display&) const = default;

    // "built-in" for the computer's own panel; else vendor-model-serial-characters of the name.
    QString identity() const;

    // The connected displays, main display first; `airplay` names the current network sound output.
    static std::vector<Display> all(const platform::Displays& displays, const std::optional<QString>& airplay);
    // One reading made a display.
    static Display from(const platform::Displays::Reading& reading, const std::optional<QString>& airplay);
    // The classification rule (a field is named `kind`, so the rule is `kindOf`).
    static Kind kindOf(const QString& name, bool builtIn, std::optional<double> inches, double aspect,
                     const std::optional<QString>& airplay);

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFrom(const QString& raw);
};

} // namespace watchers
