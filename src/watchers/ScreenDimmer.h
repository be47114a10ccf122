#pragma once
#include <QDateTime>

#include <optional>

// The evening dimmer: lowers the backlight a little at a time in the evening. Holds still for now;
// the model already drives it every tick.
class ScreenDimmer {
public:
    // The evening's dimming, once it has settled: brightness levels in percent.
    struct Report {
        int from = 0;
        int to = 0;
        bool operator==(const Report&) const = default;
    };
    struct Saved {
        std::optional<double> from;  // the level before dimming
        std::optional<double> set;   // the level last set
    };

    QDateTime maskedUntil;  // holds still before this, after app and workspace switches
    const Saved& saved() const { return m_saved; }

    std::optional<Report> update(const QDateTime& now, bool present, bool enabled);

protected:
    Saved m_saved;
};
