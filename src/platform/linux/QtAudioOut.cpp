#include "platform/linux/QtAudioOut.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::native {

namespace {

// Three periods queued in the server: enough against underruns, short enough for a key sound.
constexpr int bufferedPeriods = 3;

template <typename T>
void store(char* at, T value)
{
    std::memcpy(at, &value, sizeof(T));
}

} // namespace

// Hands the mixer's periods to the sink, converted to the device's format.
class QtAudioOut::Feed final : public QIODevice {
public:
    Feed(QtAudioOut& owner, const QAudioFormat& format) : m_owner(owner), m_format(format)
    {
        m_scratch.resize(static_cast<std::size_t>(rate));  // one second: far more than a period
    }

    QAudioSink* sink = nullptr;

protected:
    qint64 readData(char* data, qint64 maxlen) override
    {
        const int frameBytes = m_format.bytesPerFrame();
        if (frameBytes <= 0)
            return 0;
        const std::size_t frames = std::min<std::size_t>(static_cast<std::size_t>(maxlen / frameBytes),
                                                          m_scratch.size());
        const long began = m_owner.m_mixer.render(m_scratch.data(), frames);
        if (began >= 0 && m_owner.firstSample && sink) {
            const qint64 queuedBytes = sink->bufferSize() - sink->bytesFree();
            m_owner.firstSample(m_format.durationForBytes(static_cast<qint32>(std::max<qint64>(queuedBytes, 0)))
                                + began * 1000000LL / rate);
        }
        const int channels = m_format.channelCount();
        const int sampleBytes = m_format.bytesPerSample();
        char* at = data;
        for (std::size_t i = 0; i < frames; ++i) {
            const float x = std::clamp(m_scratch[i], -1.0f, 1.0f);
            for (int c = 0; c < channels; ++c, at += sampleBytes) {
                switch (m_format.sampleFormat()) {
                case QAudioFormat::Float: store(at, x); break;
                case QAudioFormat::Int32: store(at, static_cast<qint32>(std::lround(x * 2147483392.0))); break;
                case QAudioFormat::Int16: store(at, static_cast<qint16>(std::lround(x * 32767.0f))); break;
                case QAudioFormat::UInt8: store(at, static_cast<quint8>(std::lround(x * 127.0f) + 128)); break;
                default: std::memset(at, 0, static_cast<std::size_t>(sampleBytes)); break;
                }
            }
        }
        return static_cast<qint64>(frames) * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }
    bool isSequential() const override { return true; }

private:
    QtAudioOut& m_owner;
    QAudioFormat m_format;
    std::vector<float> m_scratch;
};

QtAudioOut::QtAudioOut()
{
    // Qt's sound backend starts on first use and belongs to the thread it starts on: let that be the
    // main thread rather than a player's sound thread, which ends before the backend does.
    QMediaDevices::defaultAudioOutput();
}

QtAudioOut::~QtAudioOut()
{
    stop();
}

bool QtAudioOut::start(int voices)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format)) {
        // The server mixes at its own format; we convert the samples, keeping our rate where it can.
        QAudioFormat preferred = device.preferredFormat();
        preferred.setSampleRate(rate);
        format = device.isFormatSupported(preferred) ? preferred : device.preferredFormat();
        if (format.sampleRate() != rate)
            return false;
    }
    m_mixer = AudioMixer(voices, AudioMixer::streamLead);
    m_failed = false;
    m_feed = std::make_unique<Feed>(*this, format);
    m_feed->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_feed->sink = m_sink.get();
    m_sink->setBufferSize(format.bytesForDuration(periodMs * 1000 * bufferedPeriods));
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this](QAudio::State) {
        const QAudio::Error error = m_sink->error();
        if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError)
            m_failed = true;
    });
    m_sink->start(m_feed.get());
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        stop();
        return false;
    }
    return true;
}

void QtAudioOut::stop()
{
    if (m_sink) {
        m_sink->disconnect();
        m_sink->stop();
        m_sink.reset();
    }
    m_feed.reset();
    m_mixer = AudioMixer();
}

bool QtAudioOut::running() const
{
    return m_sink && !m_failed;
}

void QtAudioOut::play(int voice, Buffer buffer, bool interrupt)
{
    m_mixer.play(voice, std::move(buffer), interrupt);
}

void QtAudioOut::silence(int voice)
{
    m_mixer.silence(voice);
}

void QtAudioOut::setVolume(float volume)
{
    m_mixer.setVolume(volume);
}

} // namespace platform::native
