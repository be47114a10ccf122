#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// A device's kind of connection and its jack, as four-character codes ('blue', 'usb ', 'hdpn' ...),
// so that one rule turns them into the kind of output whatever sound system reported them.
constexpr std::uint32_t fourCC(const char (&code)[5])
{
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16
           | std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

// The desktop's sound: the default output with its volume, mute and whether it plays, whether other
// programs play, and who records from a real input. Reads are cheap (the backend keeps what its
// sound server last told it); `changed` says when to read again.
class AudioDevices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Output {
        std::uint32_t id = 0;
        QString name;                        // outside text: the device's own description
        std::uint32_t transport = 0;         // 0: unknown
        std::optional<std::uint32_t> source; // the active jack, where the device says
        std::optional<double> mainVolume;    // 0...1 for the device as a whole, where it has one
        QList<double> channelVolumes;        // the first two channels, where readable
        std::optional<bool> muted;           // none: no mute control
        bool running = false;                // some stream plays into it
        bool operator==(const Output&) const = default;
    };
    // One stream that takes sound from an input.
    struct MicUse {
        std::optional<qint64> pid;
        QString appId;      // the app's id as it gives it, its Flatpak id or its desktop-file id
        QString program;    // the executable's name, for programs without an id
        bool peak = false;  // a level meter, not a listener
        bool operator==(const MicUse&) const = default;
    };

    virtual std::optional<Output> output() = 0;
    // Whether a program other than this one plays into any output; nothing when unknown.
    virtual std::optional<bool> othersPlaying() = 0;
    // The running streams on inputs that are not monitors of outputs; nothing when the sound
    // system lists no streams at all.
    virtual std::optional<QList<MicUse>> micUses() = 0;
    // The default input is in use by someone.
    virtual bool inputRunning() = 0;

signals:
    void changed();  // main thread
};

} // namespace platform
