#pragma once
#include <QByteArray>

#include <cstddef>
#include <optional>
#include <vector>

// Float samples, one array per channel, at a sample rate.
struct Pcm {
    float rate = 48000;
    std::vector<std::vector<float>> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    bool sameFormat(const Pcm& other) const
    {
        return rate == other.rate && channels.size() == other.channels.size();
    }
};

// Our own reader and writer of the WAV files the app ships: 16- or 32-bit integer or 32-bit float
// samples, any channel count. Anything else, or a damaged file, reads as nothing.
namespace WavFile {
std::optional<Pcm> read(const QByteArray& bytes);
std::optional<Pcm> read(const QString& path);
QByteArray write16(const Pcm& pcm);  // 16-bit integer samples
} // namespace WavFile
