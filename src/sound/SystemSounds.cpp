#include "sound/SystemSounds.h"

#include "sound/Chimes.h"
#include "sound/KeyVoice.h"
#include "sound/Pcm.h"

SystemSounds::SystemSounds(Chimes* player, QObject* parent) : QObject(parent), m_player(player) {}

QString SystemSounds::resource(const QString& name)
{
    if (name == QLatin1String("Glass"))
        return QStringLiteral(":/sounds/glass.wav");
    return {};
}

std::vector<float> SystemSounds::samples(const QString& name)
{
    const QString path = resource(name);
    if (path.isEmpty())
        return {};
    const auto pcm = WavFile::read(path);
    if (!pcm || pcm->channels.empty())
        return {};
    const float ratio = pcm->rate / static_cast<float>(chime::rate);
    const auto& first = pcm->channels.front();
    return ratio == 1.0f ? first : KeyVoice::resampled(first, ratio);
}

void SystemSounds::play(const QString& name, double volume)
{
    if (resource(name).isEmpty())
        return;
    if (m_player) {
        auto& loaded = m_loaded[name];
        if (loaded.empty())
            loaded = samples(name);
        std::vector<float> scaled = loaded;
        for (float& x : scaled)
            x *= static_cast<float>(volume);
        m_player->ring(std::move(scaled));
    }
    emit played(name, volume);
}
