#include "sound/TypingSounds.h"

#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "sound/Chimes.h"
#include "sound/KeyVoice.h"
#include "text/Phrase.h"
#include "watchers/SoundWatch.h"

#include <QMetaObject>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace {

constexpr double idleStop = 4.2;  // 0.2 s of tail and 4 s of patience
constexpr int letterCount = 26;

} // namespace

// The capture thread's side of the hand-off: one single-producer ring per calling thread, claimed on
// a thread's first sound and given back when the thread ends. Shared with the threads' claims so a
// thread that outlives the player never writes into freed memory.
struct TypingSounds::HandOff {
    static constexpr int rings = 8;
    static constexpr std::uint32_t size = 128;  // far more than the sound thread ever falls behind

    struct Ring {
        std::atomic<bool> claimed{false};
        std::atomic<std::uint32_t> head{0};  // next to read; the sound thread's
        std::atomic<std::uint32_t> tail{0};  // next to write; the claiming thread's
        std::array<std::atomic<std::uint8_t>, size> items{};

        bool push(std::uint8_t item)
        {
            const std::uint32_t t = tail.load(std::memory_order_relaxed);
            if (t - head.load(std::memory_order_acquire) >= size)
                return false;  // the sound thread is far behind: this key stays silent
            items[t % size].store(item, std::memory_order_relaxed);
            tail.store(t + 1, std::memory_order_release);
            return true;
        }
        template <typename F>
        void take(F&& each)
        {
            std::uint32_t h = head.load(std::memory_order_relaxed);
            const std::uint32_t t = tail.load(std::memory_order_acquire);
            for (; h != t; ++h)
                each(items[h % size].load(std::memory_order_relaxed));
            head.store(h, std::memory_order_release);
        }
    };
    std::array<Ring, rings> ring;

    // This thread's ring of `handOff`, claimed on first use; null when every ring is taken.
    static Ring* mine(const std::shared_ptr<HandOff>& handOff)
    {
        struct Claim {
            std::shared_ptr<HandOff> owner;
            Ring* ring = nullptr;
            ~Claim() { release(); }
            void release()
            {
                if (ring)
                    ring->claimed.store(false, std::memory_order_release);
                ring = nullptr;
                owner.reset();
            }
        };
        thread_local Claim claim;
        if (claim.owner == handOff && claim.ring)
            return claim.ring;
        claim.release();
        for (Ring& r : handOff->ring) {
            bool expected = false;
            if (r.claimed.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
                claim.owner = handOff;
                claim.ring = &r;
                return &r;
            }
        }
        return nullptr;
    }
};

namespace {

// The letter a key plays, drawn per thread: no lock, no allocation.
int randomLetter()
{
    thread_local std::minstd_rand draw(static_cast<std::uint_fast32_t>(
        std::hash<std::thread::id>{}(std::this_thread::get_id())
        ^ static_cast<std::size_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    return static_cast<int>(draw() % letterCount);
}

std::optional<Pcm> fromResources(const QString& name)
{
    return WavFile::read(QStringLiteral(":/KeySounds/%1.wav").arg(name));
}

} // namespace

QString TypingSounds::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::classic: return QStringLiteral("classic");
    case Kind::thock: return QStringLiteral("thock");
    case Kind::creamy: return QStringLiteral("creamy");
    case Kind::clicky: return QStringLiteral("clicky");
    case Kind::typewriter: return QStringLiteral("typewriter");
    }
    return QStringLiteral("classic");
}

TypingSounds::Kind TypingSounds::kindFrom(const QString& raw)
{
    for (int i = 0; i < kindCount; ++i)
        if (rawValue(static_cast<Kind>(i)) == raw)
            return static_cast<Kind>(i);
    return Kind::classic;
}

QString TypingSounds::detail(Kind kind)
{
    // Phrases, so that the settings card finds them in the translation tables.
    switch (kind) {
    case Kind::classic: return Phrase("The typing test's own keys.").written();
    case Kind::thock: return Phrase("Deep and muffled, like a heavy board with lubed switches.").written();
    case Kind::creamy: return Phrase("Soft and round, barely there.").written();
    case Kind::clicky: return Phrase("Bright and crisp, a click in every key.").written();
    case Kind::typewriter: return Phrase("Sharp clacks, and a little bell on return.").written();
    }
    return {};
}

QString TypingSounds::name(int index)
{
    switch (index) {
    case space: return QStringLiteral("space");
    case backspace: return QStringLiteral("backspace");
    case bell: return QStringLiteral("bell");
    case click: return QStringLiteral("click");
    default: return index >= 0 && index < letterCount ? QString(QChar(u'a' + index)) : QString();
    }
}

std::optional<QString> TypingSounds::named(int keyCode)
{
    switch (keyCode) {
    case 49: case 36: case 76: return name(space);
    case 51: case 117: return name(backspace);
    default: return std::nullopt;
    }
}

std::optional<int> TypingSounds::keyCodeOf(QChar letter)
{
    static constexpr std::array<int, letterCount> codes{0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                                        45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};
    const int index = letter.toLower().unicode() - u'a';
    if (index < 0 || index >= letterCount)
        return std::nullopt;
    return codes[static_cast<std::size_t>(index)];
}

TypingSounds::TypingSounds(QObject* parent) : QObject(parent) {}

TypingSounds::TypingSounds(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)),
      m_stream(std::make_unique<SoundStream>(m_s->out, *m_s->queue, *this, m_s->soundWatch, voices, idleStop)),
      m_handOff(std::make_shared<HandOff>())
{
    m_stream->closed = [this] { m_nextVoice = 0; };
    if (!m_s->recording)
        m_s->recording = fromResources;
    refresh();
    connect(&m_s->defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key.startsWith(platform::keys::typingSounds.name) || key == platform::keys::sounds.name
            || key == platform::keys::clickSounds.name)
            refresh();
    });
}

TypingSounds::~TypingSounds()
{
    if (!m_s)
        return;
    m_s->queue->post([this] { m_stream->end(); });
    m_s->queue->finish();
}

bool TypingSounds::enabled(const platform::Defaults& defaults)
{
    if (!defaults.get(platform::keys::typingSounds))
        return false;
    return Chimes::enabled(defaults);
}

TypingSounds::Kind TypingSounds::kind(const platform::Defaults& defaults)
{
    return kindFrom(defaults.get(platform::keys::typingSoundsKind));
}

double TypingSounds::level(const platform::Defaults& defaults)
{
    return defaults.get(platform::keys::typingSoundsVolume);
}

void TypingSounds::refresh()
{
    const platform::Defaults& d = m_s->defaults;
    m_kind.store(static_cast<std::uint8_t>(kind(d)), std::memory_order_relaxed);
    m_level.store(static_cast<float>(level(d)), std::memory_order_relaxed);
    m_clickSounds.store(d.get(platform::keys::clickSounds), std::memory_order_relaxed);
    const bool on = enabled(d);
    // The sound thread starts only once the sounds are on (a queue starts with its first task):
    // the capture thread's presses, which only wake it, are heard from then on. Giving it the
    // same drain again on a later change of the settings does no harm.
    if (on)
        m_s->queue->setWoken([this] { drain(); });
    m_enabled.store(on, std::memory_order_release);
}

void TypingSounds::shush(std::optional<QDateTime> until)
{
    m_shushedUntil.store(until ? until->toMSecsSinceEpoch() : notShushed, std::memory_order_release);
}

void TypingSounds::setCall(bool onCall)
{
    m_call.store(onCall, std::memory_order_release);
}

TypingSounds::Quiet TypingSounds::quiet() const
{
    Quiet q;
    q.call = m_call.load(std::memory_order_acquire);
    if (const qint64 until = m_shushedUntil.load(std::memory_order_acquire); until != notShushed)
        q.shushedUntil = QDateTime::fromMSecsSinceEpoch(until, QTimeZone::utc());
    return q;
}

bool TypingSounds::quietNow() const
{
    if (m_call.load(std::memory_order_acquire))
        return true;
    const qint64 until = m_shushedUntil.load(std::memory_order_acquire);
    // The clock is read only while a mute is set.
    return until != notShushed && m_s->clock.now().toMSecsSinceEpoch() < until;
}

void TypingSounds::send(int sound, bool withBell)
{
    HandOff::Ring* ring = HandOff::mine(m_handOff);
    if (!ring || !ring->push(static_cast<std::uint8_t>(sound | (withBell ? 0x80 : 0))))
        return;
    m_s->queue->wake();
}

void TypingSounds::pressed(int keyCode)
{
    if (!m_enabled.load(std::memory_order_acquire) || quietNow())
        return;
    int sound = randomLetter();
    if (keyCode == 49 || keyCode == 36 || keyCode == 76)
        sound = space;
    else if (keyCode == 51 || keyCode == 117)
        sound = backspace;
    const bool withBell = (keyCode == 36 || keyCode == 76)
                          && m_kind.load(std::memory_order_relaxed) == static_cast<std::uint8_t>(Kind::typewriter);
    send(sound, withBell);
}

void TypingSounds::clicked()
{
    if (!m_s || !m_clickSounds.load(std::memory_order_relaxed) || !m_enabled.load(std::memory_order_acquire)
        || quietNow())
        return;
    send(click, false);
}

void TypingSounds::prepare(std::chrono::milliseconds after)
{
    if (!m_s)
        return;
    auto ready = [this] {
        if (load() && m_stream->awake())
            m_stream->rest();
    };
    if (after.count() > 0)
        m_s->queue->after(after, std::move(ready));
    else
        m_s->queue->post(std::move(ready));
}

void TypingSounds::demo(Kind kind)
{
    if (!m_s)
        return;
    static const QString keys = QStringLiteral("vantel hi there\n");
    double t = 0.05;
    for (const QChar c : keys) {
        const int code = c == u' ' ? 49 : c == u'\n' ? 36 : keyCodeOf(c).value_or(-1);
        const int sound = c == u' ' || c == u'\n' ? space : c.unicode() - u'a';
        const bool withBell = code == 36 && kind == Kind::typewriter;
        m_s->queue->after(std::chrono::milliseconds(std::llround(t * 1000)), [this, sound, withBell, kind] {
            // A demo whose style is no longer the chosen one falls silent.
            if (m_kind.load(std::memory_order_relaxed) != static_cast<std::uint8_t>(kind))
                return;
            play(sound);
            if (withBell)
                play(bell);
        });
        t += c == u' ' ? 0.17 : 0.075 + m_s->random.unit() * 0.045;
    }
}

void TypingSounds::drain()
{
    for (HandOff::Ring& ring : m_handOff->ring)
        ring.take([this](std::uint8_t item) {
            play(item & 0x7F);
            if (item & 0x80)
                play(bell);
        });
}

void TypingSounds::play(int sound)
{
    if (!load())
        return;
    const Buffer& buffer = m_sounds[static_cast<std::size_t>(sound)];
    if (!buffer || !m_stream->awake())
        return;
    m_s->out.setVolume(m_level.load(std::memory_order_relaxed) * 0.55f);
    const int voice = m_nextVoice;
    m_nextVoice = (m_nextVoice + 1) % voices;
    m_s->out.play(voice, buffer, true);
    m_stream->rest();
}

bool TypingSounds::load()
{
    if (!m_loaded) {
        for (int i = 0; i <= backspace; ++i) {
            auto pcm = m_s->recording(name(i));
            if (!pcm || pcm->channels.empty() || pcm->frames() == 0)
                continue;
            if (!m_format) {
                m_format = Pcm{pcm->rate, std::vector<std::vector<float>>(pcm->channels.size())};
            }
            if (!pcm->sameFormat(*m_format))
                continue;  // one format for all: a stray file stays silent
            m_recorded[static_cast<std::size_t>(i)] = std::move(pcm);
            m_loaded = true;
        }
        if (!m_loaded)
            return false;  // nothing usable: the next sound tries again
    }
    if (!m_format)
        return false;
    const auto kind = static_cast<Kind>(m_kind.load(std::memory_order_relaxed));
    if (m_madeAs == kind)
        return true;
    // The stream is mono at 48 kHz: the first channel, brought to that rate.
    const auto toBuffer = [](const std::optional<Pcm>& pcm) -> Buffer {
        if (!pcm || pcm->channels.empty())
            return nullptr;
        const float ratio = pcm->rate / static_cast<float>(platform::AudioOut::rate);
        const auto& first = pcm->channels.front();
        return std::make_shared<const std::vector<float>>(ratio == 1.0f ? first : KeyVoice::resampled(first, ratio));
    };
    bool any = false;
    for (int i = 0; i <= backspace; ++i) {
        const auto& recording = m_recorded[static_cast<std::size_t>(i)];
        m_sounds[static_cast<std::size_t>(i)] = recording ? toBuffer(KeyVoice::made(*recording, kind)) : nullptr;
        any = any || m_sounds[static_cast<std::size_t>(i)];
    }
    const KeyVoice::Format format{m_format->rate, static_cast<int>(m_format->channels.size())};
    m_sounds[bell] = toBuffer(KeyVoice::bell(format));
    m_sounds[click] = toBuffer(KeyVoice::click(format));
    m_madeAs = kind;
    return any || m_sounds[bell];
}
