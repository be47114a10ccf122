// Makes the 28 key recordings of the typing sounds: "a" to "z", "space" and "backspace", 48 kHz mono
// 16-bit WAV. Each is one key press synthesized from the same parts as the interface sounds: the
// switch's click, the keycap's hollow body, a short plate ring and the bottom-out tap. The numbers
// vary a little per key, seeded by its name, so that fast typing does not sound like a machine gun
// and every run writes the same files.
//
//   make_key_sounds <folder>
#include "sound/Mix.h"
#include "sound/Pcm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

class Dice {
public:
    explicit Dice(const QByteArray& name)
    {
        for (const char c : name) {
            m_state ^= static_cast<unsigned char>(c);
            m_state *= 1099511628211ull;
        }
    }
    double between(double low, double high)
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return low + (high - low) * static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state = 14695981039346656037ull;
};

std::vector<float> keyPress(const QString& name)
{
    Dice dice(name.toUtf8());
    const bool space = name == QLatin1String("space");
    const bool backspace = name == QLatin1String("backspace");
    Mix mix(Mix::frames(space ? 0.15 : backspace ? 0.12 : 0.11));

    // The switch: a bright, very short burst.
    mix.noise({0, 0.004, 1.0, 0.0002, {dice.between(4800, 5600), dice.between(3600, 4200)}, 0.6});

    // The keycap's body: a low hollow knock that sags a little as it dies.
    Mix::Tone body;
    body.at = 0.0015;
    body.level = space ? 1.0 : 0.8;
    body.attack = 0.0008;
    body.fade = space ? 0.02 : dice.between(0.010, 0.014);
    const double low = space ? dice.between(140, 170) : backspace ? dice.between(190, 220) : dice.between(220, 330);
    body.glide = low * 0.92;
    body.glideTime = 0.02;
    body.partials = {{2.7, 0.35, 2.0}, {5.1, 0.12, 3.0}};
    mix.tone(low, body);

    // The plate rings for a moment.
    Mix::Tone plate;
    plate.at = 0.001;
    plate.level = 0.25;
    plate.attack = 0.0005;
    plate.fade = 0.004;
    mix.tone(dice.between(1400, 2200), plate);

    // Bottom-out: the stem hits home a few milliseconds later.
    mix.noise({dice.between(0.006, 0.009), 0.006, 0.55, 0.0003, {dice.between(2400, 2800), 1800}, 0.9});

    if (space) {
        // The long bar's stabilisers rattle as it settles.
        mix.noise({0.03, 0.02, 0.15, 0.002, {1500, 1100}, 1.1});
        Mix::Tone bar;
        bar.at = 0.002;
        bar.level = 0.35;
        bar.attack = 0.001;
        bar.fade = 0.03;
        mix.tone(120, bar);
    }
    return mix.finished(space ? 0.55f : 0.5f, 0.02);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_key_sounds <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QStringList names;
    for (char c = 'a'; c <= 'z'; ++c)
        names << QString(QLatin1Char(c));
    names << QStringLiteral("space") << QStringLiteral("backspace");
    for (const QString& name : names) {
        Pcm pcm;
        pcm.rate = Mix::rate;
        pcm.channels.push_back(keyPress(name));
        QFile file(folder.filePath(name + QStringLiteral(".wav")));
        if (!file.open(QIODevice::WriteOnly) || file.write(WavFile::write16(pcm)) < 0) {
            std::fprintf(stderr, "make_key_sounds: could not write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
