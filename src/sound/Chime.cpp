#include "sound/Chime.h"

#include "sound/Mix.h"

namespace {

using Partials = std::vector<Mix::Partial>;
const Partials setA{{3.93, 0.1, 4.0}};
const Partials setB{{2.756, 0.18, 3.0}, {5.404, 0.04, 6.0}};
const Partials setC{{2.0, 0.1, 1.5}};
const Partials setD{{2.0, 0.25, 1.6}};
const Partials setE{{2.41, 0.28, 1.8}};

Mix::Tone tone(double at, double level, double attack, double fade, Partials partials = {})
{
    Mix::Tone t;
    t.at = at;
    t.level = level;
    t.attack = attack;
    t.fade = fade;
    t.partials = std::move(partials);
    return t;
}
Mix::Tone gliding(Mix::Tone t, double to, double time)
{
    t.glide = to;
    t.glideTime = time;
    return t;
}
Mix::Tone lasting(Mix::Tone t, double length)
{
    t.length = length;
    return t;
}
Mix::Noise noise(double at, double length, double level, double attack, double from, double to, double damping)
{
    return Mix::Noise{at, length, level, attack, {from, to}, damping};
}

std::vector<float> render(Chime chime)
{
    const auto make = [](double seconds) { return Mix(Mix::frames(seconds)); };
    switch (chime) {
    case Chime::tick: {
        Mix m = make(0.03);
        m.tone(1350, tone(0, 1.0, 0.001, 0.0045, {{2.3, 0.3, 1.6}}));
        m.noise(noise(0, 0.008, 0.4, 0.001, 2400, 1800, 1.2));
        return m.finished(0.06f, 0.008);
    }
    case Chime::reveal: {
        Mix m = make(0.4);
        m.tone(783.99, tone(0, 0.75, 0.003, 0.08, setB));
        m.tone(1046.5, tone(0.085, 1.0, 0.003, 0.1, setB));
        return m.finished(0.15f, 0.1);
    }
    case Chime::grandReveal: {
        Mix m = make(0.66);
        m.tone(523.25, tone(0, 0.7, 0.004, 0.08, setB));
        m.tone(659.25, tone(0.075, 0.7, 0.004, 0.08, setB));
        m.tone(783.99, tone(0.15, 0.7, 0.004, 0.08, setB));
        m.tone(1046.5, tone(0.225, 1.0, 0.004, 0.16, setB));
        m.tone(1050.686, tone(0.235, 0.4, 0.025, 0.18));
        m.tone(2093, tone(0.25, 0.1, 0.03, 0.12));
        return m.finished(0.16f, 0.14);
    }
    case Chime::dart: {
        Mix m = make(0.19);
        m.noise(noise(0, 0.18, 1.0, 0.035, 2100, 850, 0.8));
        return m.finished(0.07f, 0.01);
    }
    case Chime::thud: {
        Mix m = make(0.16);
        m.tone(240, gliding(tone(0, 1.0, 0.002, 0.032), 150, 0.05));
        m.tone(540, tone(0, 0.6, 0.0015, 0.014));
        m.noise(noise(0, 0.012, 0.3, 0.001, 1800, 1200, 1.4));
        return m.finished(0.18f, 0.04);
    }
    case Chime::ring: {
        Mix m = make(0.34);
        m.tone(783.99, tone(0, 0.75, 0.003, 0.04, setA));
        m.tone(987.77, tone(0.06, 0.75, 0.003, 0.04, setA));
        m.tone(1174.66, tone(0.12, 1.0, 0.003, 0.075, setA));
        return m.finished(0.13f, 0.07);
    }
    case Chime::pop: {
        Mix m = make(0.16);
        m.tone(320, gliding(tone(0, 1.0, 0.004, 0.04, {{2.0, 0.15, 1.5}}), 720, 0.06));
        return m.finished(0.14f, 0.04);
    }
    case Chime::bubble: {
        Mix m = make(0.09);
        m.tone(520, gliding(tone(0, 1.0, 0.002, 0.022, {{2.0, 0.08, 1.5}}), 1240, 0.028));
        return m.finished(0.045f, 0.02);
    }
    case Chime::coin: {
        Mix m = make(0.3);
        m.tone(987.77, lasting(tone(0, 0.8, 0.003, 0.06, {{3.0, 0.16, 1.5}}), 0.065));
        m.tone(1318.51, tone(0.06, 1.0, 0.003, 0.075, {{3.0, 0.16, 1.5}}));
        return m.finished(0.12f, 0.07);
    }
    case Chime::tada: {
        Mix m = make(0.5);
        m.tone(587.33, lasting(tone(0, 0.5, 0.003, 0.05, setB), 0.09));
        m.tone(783.99, lasting(tone(0, 0.5, 0.003, 0.05, setB), 0.09));
        m.tone(523.25, tone(0.11, 0.55, 0.004, 0.14, setB));
        m.tone(659.25, tone(0.122, 0.55, 0.004, 0.14, setB));
        m.tone(783.99, tone(0.134, 0.55, 0.004, 0.14, setB));
        m.tone(1046.5, tone(0.146, 0.55, 0.004, 0.14, setB));
        return m.finished(0.15f, 0.1);
    }
    case Chime::whoosh: {
        Mix m = make(0.3);
        m.noise(noise(0, 0.27, 1.0, 0.09, 600, 2600, 1.0));
        m.tone(420, gliding(tone(0.04, 0.16, 0.05, 0.08), 900, 0.18));
        return m.finished(0.08f, 0.03);
    }
    case Chime::coins: {
        Mix m = make(0.38);
        m.tone(1568, tone(0, 1.0, 0.003, 0.038, setE));
        m.tone(1760, tone(0.075, 0.85, 0.003, 0.038, setE));
        m.tone(1480, tone(0.135, 0.7, 0.003, 0.038, setE));
        m.tone(1661, tone(0.215, 0.55, 0.003, 0.038, setE));
        return m.finished(0.11f, 0.08);
    }
    case Chime::tap: {
        Mix m = make(0.09);
        m.tone(640, gliding(tone(0, 1.0, 0.002, 0.017, {{2.0, 0.12, 1.5}}), 1280, 0.024));
        return m.finished(0.075f, 0.02);
    }
    case Chime::press: {
        Mix m = make(0.14);
        m.tone(392, gliding(tone(0, 1.0, 0.002, 0.03, {{2.0, 0.3, 1.5}, {3.0, 0.08, 2.0}}), 587.33, 0.03));
        m.tone(1174.66, tone(0.004, 0.18, 0.002, 0.012));
        return m.finished(0.09f, 0.04);
    }
    case Chime::click: {
        Mix m = make(0.05);
        m.tone(2100, tone(0, 0.8, 0.0008, 0.0045, {{1.5, 0.3, 1.4}}));
        m.noise(noise(0, 0.004, 0.35, 0.0005, 3600, 3000, 1.3));
        return m.finished(0.05f, 0.01);
    }
    case Chime::flip: {
        Mix m = make(0.07);
        m.tone(1180, tone(0, 1.0, 0.0012, 0.011, setA));
        m.noise(noise(0, 0.005, 0.25, 0.0008, 3200, 2600, 1.2));
        return m.finished(0.06f, 0.015);
    }
    case Chime::onward: {
        Mix m = make(0.2);
        m.tone(880, lasting(tone(0, 0.75, 0.002, 0.03, setA), 0.05));
        m.tone(1318.51, tone(0.045, 1.0, 0.002, 0.04, setA));
        return m.finished(0.085f, 0.05);
    }
    case Chime::back: {
        Mix m = make(0.1);
        m.tone(1100, gliding(tone(0, 1.0, 0.002, 0.02, setC), 520, 0.035));
        return m.finished(0.07f, 0.025);
    }
    case Chime::switchOn: {
        Mix m = make(0.08);
        m.tone(1046.5, tone(0, 0.7, 0.001, 0.008, setA));
        m.tone(1568, tone(0.024, 1.0, 0.001, 0.012, setA));
        return m.finished(0.06f, 0.02);
    }
    case Chime::switchOff: {
        Mix m = make(0.08);
        m.tone(1568, tone(0, 0.7, 0.001, 0.008, setA));
        m.tone(1046.5, tone(0.024, 0.6, 0.001, 0.012, setA));
        return m.finished(0.06f, 0.02);
    }
    case Chime::shush: {
        Mix m = make(0.28);
        m.noise(noise(0, 0.26, 1.0, 0.04, 2800, 3600, 0.7));
        return m.finished(0.045f, 0.04);
    }
    case Chime::thunk: {
        Mix m = make(0.2);
        m.tone(196, gliding(tone(0, 1.0, 0.002, 0.04, setD), 146.83, 0.06));
        m.noise(noise(0, 0.01, 0.25, 0.001, 1200, 800, 1.2));
        return m.finished(0.1f, 0.05);
    }
    }
    return {};
}

} // namespace

namespace chime {

std::vector<float> samples(Chime chime)
{
    return render(chime);
}

std::vector<float> clapper(const std::vector<Hit>& hits, const std::vector<float>& tick)
{
    if (hits.empty())
        return {};
    double last = hits.front().at;
    for (const Hit& hit : hits)
        last = std::max(last, hit.at);
    const long count = std::max(Mix::frames(last), 0) + static_cast<long>(tick.size());
    std::vector<float> out(static_cast<std::size_t>(count), 0.0f);
    for (const Hit& hit : hits) {
        const long start = Mix::frames(hit.at);
        for (long k = 0; k < static_cast<long>(tick.size()); ++k) {
            const long at = start + k;
            if (at >= 0 && at < count)
                out[static_cast<std::size_t>(at)] += hit.level * tick[static_cast<std::size_t>(k)];
        }
    }
    return out;
}

} // namespace chime
