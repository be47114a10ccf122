#include "sound/KeyVoice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = TypingSounds::Kind;

float peakOf(const Pcm& pcm)
{
    float peak = 0;
    for (const auto& channel : pcm.channels)
        for (float s : channel)
            peak = std::max(peak, std::fabs(s));
    return peak;
}

const Pcm& keyA()
{
    static const Pcm a = *WavFile::read(QStringLiteral(":/KeySounds/a.wav"));
    return a;
}

TEST(KeyVoice, ClassicIsTheRecordingItself)
{
    const auto made = KeyVoice::made(keyA(), Kind::classic);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->channels, keyA().channels);
}

struct Peak {
    Kind kind;
    float times;
    float ratio;
};

class KeyVoicePeaks : public testing::TestWithParam<Peak> {};

TEST_P(KeyVoicePeaks, KeepTheRecordingsPeakAndLength)
{
    const auto made = KeyVoice::made(keyA(), GetParam().kind);
    ASSERT_TRUE(made);
    EXPECT_NEAR(peakOf(*made), peakOf(keyA()) * GetParam().times, 1e-6);
    EXPECT_EQ(made->frames(), static_cast<std::size_t>(static_cast<float>(keyA().frames()) / GetParam().ratio));
    EXPECT_EQ(made->rate, 48000.0f);
}

INSTANTIATE_TEST_SUITE_P(Styles, KeyVoicePeaks,
                         testing::Values(Peak{Kind::classic, 1.0f, 1.0f}, Peak{Kind::thock, 1.35f, 0.75f},
                                         Peak{Kind::creamy, 1.0f, 0.89f}, Peak{Kind::clicky, 1.0f, 1.16f},
                                         Peak{Kind::typewriter, 1.0f, 1.06f}));

struct Made {
    float rate;
    std::size_t bell;
    std::size_t click;
};

class KeyVoiceSynth : public testing::TestWithParam<Made> {};

TEST_P(KeyVoiceSynth, BellAndClickLengths)
{
    const Made& m = GetParam();
    const auto bell = KeyVoice::bell({m.rate, 2});
    const auto click = KeyVoice::click({m.rate, 1});
    ASSERT_TRUE(bell && click);
    EXPECT_EQ(bell->frames(), m.bell);
    EXPECT_EQ(click->frames(), m.click);
    EXPECT_EQ(bell->channels[0], bell->channels[1]);
    EXPECT_EQ(bell->channels[0][0], 0.0f);
    EXPECT_EQ(click->channels, KeyVoice::click({m.rate, 1})->channels);
}

INSTANTIATE_TEST_SUITE_P(Rates, KeyVoiceSynth,
                         testing::Values(Made{48000, 26400, 960}, Made{44100, 24255, 882}));

TEST(KeyVoice, ShortSilentAndStereoRecordings)
{
    // Too short to resample: filtered and levelled all the same.
    Pcm one{48000, {{0.5f}}};
    const auto thock = KeyVoice::made(one, Kind::thock);
    ASSERT_TRUE(thock);
    EXPECT_EQ(thock->frames(), 1u);
    EXPECT_FLOAT_EQ(thock->channels[0][0], 0.5f * 1.35f);
    Pcm two{48000, {{0.5f, -0.5f}}};
    EXPECT_EQ(KeyVoice::made(two, Kind::clicky)->frames(), 2u);  // 2 ÷ 1.16 is below 2

    // Silence stays silent: no tick, no ping, no scaling.
    Pcm silent{48000, {std::vector<float>(500, 0.0f)}};
    for (Kind kind : {Kind::clicky, Kind::typewriter, Kind::thock})
        EXPECT_EQ(peakOf(*KeyVoice::made(silent, kind)), 0.0f);

    // Each channel is shaped by itself; the tick's noise restarts per channel.
    Pcm stereo{48000, {keyA().channels[0], keyA().channels[0]}};
    const auto clicky = KeyVoice::made(stereo, Kind::clicky);
    EXPECT_EQ(clicky->channels[0], clicky->channels[1]);
    EXPECT_EQ(clicky->channels, KeyVoice::made(stereo, Kind::clicky)->channels);

    EXPECT_FALSE(KeyVoice::made(Pcm{48000, {}}, Kind::classic));
}

TEST(KeyVoice, FiltersAndResampling)
{
    EXPECT_TRUE(KeyVoice::lowPass({}, 1000, 48000).empty());
    const auto step = KeyVoice::lowPass(std::vector<float>(48000, 1.0f), 1000, 48000);
    EXPECT_LT(step[0], 0.2f);
    EXPECT_NEAR(step.back(), 1.0f, 1e-5);
    const auto stretched = KeyVoice::resampled({0.0f, 1.0f, 2.0f, 3.0f}, 0.5f);
    EXPECT_EQ(stretched, (std::vector<float>{0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3}));
    EXPECT_EQ(KeyVoice::resampled({1.0f}, 0.5f), std::vector<float>{1.0f});
}

TEST(KeyVoice, TheKeyRecordingsShareOneFormat)
{
    QStringList names{QStringLiteral("space"), QStringLiteral("backspace")};
    for (char c = 'a'; c <= 'z'; ++c)
        names << QString(QLatin1Char(c));
    for (const QString& name : names) {
        const auto pcm = WavFile::read(QStringLiteral(":/KeySounds/%1.wav").arg(name));
        ASSERT_TRUE(pcm) << name.toStdString();
        EXPECT_EQ(pcm->rate, 48000.0f);
        EXPECT_EQ(pcm->channels.size(), 1u);
        EXPECT_GT(pcm->frames(), 4000u);
        EXPECT_GT(peakOf(*pcm), 0.3f);
    }
}

TEST(WavFile, ReadsWhatItWritesAndRefusesDamage)
{
    Pcm pcm{44100, {{0.0f, 0.5f, -0.5f, -1.0f}, {0.25f, 0, 0, 0}}};
    const QByteArray bytes = WavFile::write16(pcm);
    const auto back = WavFile::read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rate, 44100.0f);
    EXPECT_EQ(back->channels, pcm.channels);
    EXPECT_FALSE(WavFile::read(bytes.left(20)));
    EXPECT_FALSE(WavFile::read(QByteArray("RIFF\x10\0\0\0WAVEdata", 16)));
    EXPECT_FALSE(WavFile::read(QStringLiteral("/nonexistent.wav")));
    QByteArray cut = bytes;
    cut.chop(3);  // a torn last frame is dropped, the rest reads
    EXPECT_EQ(WavFile::read(cut)->frames(), 3u);
}

} // namespace
