#include "sound/Chimes.h"

#include "activity/QuietHours.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "watchers/SoundWatch.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {
constexpr double never = -std::numeric_limits<double>::infinity();
constexpr double idleSeconds = 3.0;
constexpr qint64 freshCallSeconds = 5 * 3600;
} // namespace

Chimes::Chimes(QObject* parent) : QObject(parent) {}

Chimes::Chimes(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)),
      m_stream(std::make_unique<SoundStream>(m_s->out, *m_s->queue, *this, m_s->soundWatch, voices, idleSeconds))
{
    m_busyUntil.fill(never);
    m_stream->closed = [this] { m_busyUntil.fill(never); };
    if (!m_s->later)
        m_s->later = [this](std::chrono::milliseconds delay, std::function<void()> task) {
            QTimer::singleShot(delay, this, std::move(task));
        };
    // A clapper never outlives the app's turn in front.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                stopClapper();
        });
}

Chimes::~Chimes()
{
    if (!m_s)
        return;
    m_s->queue->post([this] { m_stream->end(); });
    m_s->queue->finish();
}

bool Chimes::allowed(const Conditions& c, const QDateTime& now)
{
    if (!c.enabled)
        return false;
    if (c.mutedUntil && *c.mutedUntil > now)
        return false;
    if (c.callStart && c.callStart->secsTo(now) < freshCallSeconds)
        return false;
    return !QuietHours::ends(c.quietStart, c.quietEnd, now);
}

bool Chimes::allowedNow() const
{
    if (!m_s)
        return false;
    Conditions c;
    c.enabled = enabled(m_s->defaults);
    // The model stores each change of the mute as it makes it: the stored end is the live one.
    if (const auto until = m_s->defaults.find(platform::keys::mutedUntil))
        c.mutedUntil = ReferenceDate::date(*until);
    if (m_s->soundWatch && m_s->soundWatch->call())
        c.callStart = m_s->soundWatch->call()->start;
    c.quietStart = QuietHours::start(m_s->defaults);
    c.quietEnd = QuietHours::end(m_s->defaults);
    return allowed(c, m_s->clock.now());
}

bool Chimes::inFront() const
{
    return m_s && m_s->inFront && m_s->inFront();
}

QString Chimes::babbleKey(MascotCharacter by, const std::vector<int>& tune)
{
    QStringList steps;
    for (int step : tune)
        steps << QString::number(step);
    return Mascot::rawValue(by) + QStringLiteral(" [") + steps.join(QStringLiteral(", ")) + u']';
}

void Chimes::whenDue(double after, std::function<void()> action)
{
    if (!m_s)
        return;
    auto due = [self = QPointer<Chimes>(this), action = std::move(action)] {
        if (self && self->allowedNow() && self->inFront())
            self->m_s->queue->post(action);
    };
    if (after > 0)
        m_s->later(std::chrono::milliseconds(std::llround(after * 1000)), std::move(due));
    else
        due();
}

void Chimes::over(QWindow* window, double after, std::function<void()> action)
{
    if (!m_s)
        return;
    auto due = [self = QPointer<Chimes>(this), window = QPointer<QWindow>(window), action = std::move(action)] {
        if (self && window && window->isVisible() && window->isExposed() && self->allowedNow())
            self->m_s->queue->post(action);
    };
    if (after > 0)
        m_s->later(std::chrono::milliseconds(std::llround(after * 1000)), std::move(due));
    else
        due();
}

void Chimes::play(Chime chime, double after)
{
    whenDue(after, [this, chime] { sound(buffer(chime)); });
}

void Chimes::play(Chime chime, double after, QWindow* window)
{
    // A sound due soon finds the stream already open.
    if (m_s && after > 0 && window && window->isVisible() && window->isExposed() && allowedNow())
        m_s->queue->post([this] {
            if (m_stream->awake())
                rest();
        });
    over(window, after, [this, chime] { sound(buffer(chime)); });
}

void Chimes::bubble(const QString& text, MascotCharacter by, double after)
{
    whenDue(after, [this, text, by] { sound(buffer(text, by)); });
}

void Chimes::bubble(const QString& text, MascotCharacter by, double after, QWindow* window)
{
    over(window, after, [this, text, by] { sound(buffer(text, by)); });
}

void Chimes::clapper(const std::vector<chime::Hit>& hits)
{
    if (hits.empty())
        return;
    whenDue(0, [this, hits] {
        if (!m_stream->awake())
            return;
        const Buffer tick = buffer(Chime::tick);
        sound(std::make_shared<const std::vector<float>>(chime::clapper(hits, *tick)), 0);
    });
}

void Chimes::stopClapper()
{
    if (!m_s)
        return;
    m_s->queue->post([this] {
        if (!m_stream->running() || m_busyUntil[0] <= m_s->queue->now())
            return;
        m_s->out.silence(0);
        m_busyUntil[0] = never;
        rest();
    });
}

void Chimes::warm()
{
    whenDue(0, [this] {
        if (m_stream->awake())
            rest();
    });
}

void Chimes::ring(std::vector<float> samples)
{
    if (!m_s || samples.empty())
        return;
    auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
    m_s->queue->post([this, shared] { sound(shared); });
}

Chimes::Buffer Chimes::buffer(Chime chime)
{
    auto& made = m_made[chime];
    if (!made)
        made = std::make_shared<const std::vector<float>>(chime::samples(chime));
    return made;
}

Chimes::Buffer Chimes::buffer(const QString& text, MascotCharacter by)
{
    const auto tune = chime::tune(text);
    const QString key = babbleKey(by, tune);
    if (const auto found = m_tunes.constFind(key); found != m_tunes.cend())
        return *found;
    if (m_tunes.size() >= maxBabbles)
        m_tunes.clear();
    auto made = std::make_shared<const std::vector<float>>(chime::bubble(tune, by));
    m_tunes.insert(key, made);
    return made;
}

void Chimes::sound(const Buffer& buffer, int voice)
{
    if (!buffer || buffer->empty() || !m_stream->awake())
        return;
    if (voice < 0) {
        // Voices 1 to 3 carry chimes and babble: the one free soonest, the lower on a tie.
        voice = 1;
        for (int v = 2; v < voices; ++v)
            if (m_busyUntil[static_cast<std::size_t>(v)] < m_busyUntil[static_cast<std::size_t>(voice)])
                voice = v;
    }
    const double now = m_s->queue->now();
    double& busy = m_busyUntil[static_cast<std::size_t>(voice)];
    m_s->out.play(voice, buffer, busy > now);
    busy = now + static_cast<double>(buffer->size()) / chime::rate;
    rest();
}

void Chimes::rest()
{
    const double latest = *std::max_element(m_busyUntil.begin(), m_busyUntil.end());
    m_stream->rest(latest - m_s->queue->now());
}

std::function<void(Chime)> Chimes::pressPlayer(Chimes* chimes)
{
    if (!chimes)
        return {};
    return [player = QPointer<Chimes>(chimes)](Chime chime) {
        if (player)
            player->play(chime);
    };
}
