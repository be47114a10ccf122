#include "sound/Pcm.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace WavFile {

namespace {
quint32 u32(const char* at) { return qFromLittleEndian<quint32>(at); }
quint16 u16(const char* at) { return qFromLittleEndian<quint16>(at); }
} // namespace

std::optional<Pcm> read(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0;
    int channels = 0;
    int bits = 0;
    quint32 rate = 0;
    const char* samples = nullptr;
    qsizetype sampleBytes = 0;
    for (qsizetype at = 12; at + 8 <= size;) {
        const qsizetype length = u32(data + at + 4);
        const char* body = data + at + 8;
        const qsizetype available = std::min<qsizetype>(length, size - at - 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0 && available >= 16) {
            format = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
            if (format == 0xFFFE && available >= 26)  // extensible: the real format leads the sub-format
                format = u16(body + 24);
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = body;
            sampleBytes = available;
        }
        at += 8 + length + (length & 1);
    }
    const bool integer = format == 1 && (bits == 16 || bits == 32);
    const bool floating = format == 3 && bits == 32;
    if (!samples || channels <= 0 || rate == 0 || (!integer && !floating))
        return std::nullopt;
    const int width = bits / 8;
    const qsizetype frames = sampleBytes / (width * channels);
    Pcm pcm;
    pcm.rate = static_cast<float>(rate);
    pcm.channels.assign(static_cast<std::size_t>(channels), std::vector<float>(static_cast<std::size_t>(frames)));
    for (qsizetype i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const char* at = samples + (i * channels + c) * width;
            float x = 0;
            if (floating) {
                const quint32 raw = u32(at);
                std::memcpy(&x, &raw, sizeof x);
            } else if (bits == 16) {
                x = static_cast<float>(static_cast<qint16>(u16(at))) / 32768.0f;
            } else {
                x = static_cast<float>(static_cast<double>(static_cast<qint32>(u32(at))) / 2147483648.0);
            }
            pcm.channels[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = x;
        }
    }
    return pcm;
}

std::optional<Pcm> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read(file.readAll());
}

QByteArray write16(const Pcm& pcm)
{
    const auto channels = static_cast<quint16>(pcm.channels.size());
    const auto frames = static_cast<quint32>(pcm.frames());
    const quint32 rate = static_cast<quint32>(std::lround(pcm.rate));
    const quint32 dataBytes = frames * channels * 2;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    const auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    put32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<quint16>(channels * 2));
    put16(16);
    out.append("data", 4);
    put32(dataBytes);
    for (quint32 i = 0; i < frames; ++i)
        for (const auto& channel : pcm.channels)
            put16(static_cast<quint16>(static_cast<qint16>(
                std::lround(std::clamp(channel[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f))));
    return out;
}

} // namespace WavFile
