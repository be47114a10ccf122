#pragma once
#include "platform/AudioDevices.h"

namespace platform::fake {

// The sound the test sets; `changed` is sent when the test says.
class FakeAudioDevices final : public AudioDevices {
    Q_OBJECT
public:
    using AudioDevices::AudioDevices;

    std::optional<Output> output() override { return out; }
    std::optional<bool> othersPlaying() override { return others; }
    std::optional<QList<MicUse>> micUses() override { return mics; }
    bool inputRunning() override { return inputBusy; }

    void change() { emit changed(); }

    std::optional<Output> out;
    std::optional<bool> others;
    std::optional<QList<MicUse>> mics = QList<MicUse>{};
    bool inputBusy = false;
};

} // namespace platform::fake
