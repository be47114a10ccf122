#pragma once
#include "platform/AudioMixer.h"
#include "platform/AudioOut.h"

#include <QAudioFormat>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAudioSink;

namespace platform::native {

// The stream as a QAudioSink in pull mode: the sink asks our mixer for each period of sound. Made,
// fed and closed on the owning player's sound thread, which must run an event loop.
class QtAudioOut final : public AudioOut {
public:
    QtAudioOut();
    ~QtAudioOut() override;

    bool start(int voices) override;
    void stop() override;
    bool running() const override;
    void play(int voice, Buffer buffer, bool interrupt) override;
    void silence(int voice) override;
    void setVolume(float volume) override;

    // Called on the sound thread as a buffer's first sample is handed to the sound server, with the
    // sound already queued ahead of it in microseconds. For measuring latency.
    std::function<void(qint64 aheadUs)> firstSample;

    static constexpr int periodMs = 10;

private:
    class Feed;

    AudioMixer m_mixer;
    std::unique_ptr<Feed> m_feed;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_failed = false;
};

} // namespace platform::native
