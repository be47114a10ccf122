#pragma once
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// The displays connected to the computer, as the window system reports them.
class Displays : public QObject {
    Q_OBJECT
public:
    struct Mode {
        int width = 0;   // pixels
        int height = 0;
        double hertz = 0;
        bool native = false;  // the panel's own (preferred) mode
        bool operator==(const Mode&) const = default;
    };
    // One display as read, before any judgement about what kind of screen it is.
    struct Reading {
        quint32 id = 0;           // valid while connected
        QString name;             // the screen's own name (from its EDID); empty when it gives none
        QString connector;        // "eDP-1", "HDMI-1"
        bool active = true;       // shows a picture
        bool mirrored = false;    // shares its picture with another display
        bool builtIn = false;     // the computer's own panel
        bool main = false;        // the primary display
        quint32 vendor = 0;       // EDID manufacturer code
        quint32 model = 0;        // EDID product code
        quint32 serial = 0;       // EDID serial number
        std::vector<Mode> modes;
        std::optional<Mode> current;
        double widthMm = 0;       // physical size; 0 when unknown
        double heightMm = 0;
        bool operator==(const Reading&) const = default;
    };

    using QObject::QObject;

    virtual int count() const = 0;
    // The connected displays in the window system's order; empty when the list cannot be read.
    virtual std::vector<Reading> read() const { return {}; }

signals:
    void changed();  // main thread: displays came, went or changed their arrangement
};

} // namespace platform
