#include "app/ScreenCare.h"

#include "activity/DayKey.h"
#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "ui/Settings.h"
#include "watchers/FlashGuard.h"
#include "watchers/ScreenBrightness.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

ScreenCare::ScreenCare(ScreenBrightness& brightness, ScreenDimmer& dimmer, FlashGuard& guard,
                       const platform::Clock& clock, platform::Random& random, platform::Defaults& defaults,
                       const Settings& settings, MascotMemory& memory, bool screenCaptureAllowed)
    : m_screen(brightness), m_dimmer(dimmer), m_guard(guard), m_clock(clock), m_random(random),
      m_defaults(defaults), m_settings(settings), m_memory(memory), m_captureAllowed(screenCaptureAllowed),
      m_screenRecordingAllowed(screenCaptureAllowed)
{
    connect(&m_guard, &FlashGuard::softened, this, &ScreenCare::softenedFlash);
    m_flashWait = new QTimer(this);
    m_flashWait->setSingleShot(true);
    connect(m_flashWait, &QTimer::timeout, this, &ScreenCare::makeFlashNote);
}

ScreenCare::~ScreenCare() = default;

void ScreenCare::setFlashGuardPaused(const QString& reason, bool paused)
{
    if (paused)
        m_flashGuardPaused.insert(reason);
    else
        m_flashGuardPaused.remove(reason);
    updateFlashGuard();
}

void ScreenCare::watchScreens(platform::Session& session)
{
    using platform::Session;
    connect(&session, &Session::screensAsleepChanged, this,
            [this](bool asleep) { setFlashGuardPaused(QStringLiteral("asleep"), asleep); });
    connect(&session, &Session::lockedChanged, this,
            [this](bool locked) { setFlashGuardPaused(QStringLiteral("locked"), locked); });
    connect(&session, &Session::activeChanged, this,
            [this](bool active) { setFlashGuardPaused(QStringLiteral("away"), !active); });
    // The session may already be in one of these states when watching begins.
    m_flashGuardPaused.remove(QStringLiteral("asleep"));
    m_flashGuardPaused.remove(QStringLiteral("locked"));
    m_flashGuardPaused.remove(QStringLiteral("away"));
    if (session.screensAsleep())
        m_flashGuardPaused.insert(QStringLiteral("asleep"));
    if (session.locked())
        m_flashGuardPaused.insert(QStringLiteral("locked"));
    if (!session.active())
        m_flashGuardPaused.insert(QStringLiteral("away"));
    updateFlashGuard();
}

void ScreenCare::updateFlashGuard()
{
    assign(m_screenRecordingAllowed, m_captureAllowed);
    if (m_defaults.get(platform::keys::softensFlashes) && m_captureAllowed
        && m_flashGuardPaused.isEmpty() && m_screen.current())
        m_guard.start();
    else
        m_guard.stop();
}

void ScreenCare::watchBrightness(bool on)
{
    delete m_watch;
    m_watch = nullptr;
    if (!on)
        return;
    // Without a backlight there is nothing to follow, and no timer should wake the app for it.
    if (!m_screen.current()) {
        readBrightness();
        return;
    }
    m_watch = new QTimer(this);
    m_watch->setInterval(500);
    connect(m_watch, &QTimer::timeout, this, [this] { readBrightness(); });
    m_watch->start();
    readBrightness();
}

std::optional<double> ScreenCare::readBrightness()
{
    if (m_guard.holdsBacklight(m_clock.now()))
        return std::nullopt;
    const auto value = m_screen.current();
    // Small moves are noise; they would only wake the views.
    if (value.has_value() != m_brightness.has_value() || (value && std::abs(*value - *m_brightness) >= 0.02 - 1e-12))
        assign(m_brightness, value);
    return value;
}

std::optional<double> ScreenCare::sampleBrightness(const QDateTime& now, double idle)
{
    if (idle >= 5 || m_guard.holdsBacklight(now) || since(m_lastSample, now) < 30)
        return std::nullopt;
    m_lastSample = now;
    return readBrightness();
}

void ScreenCare::updateDimmer(const QDateTime& now, double idle)
{
    if (m_guard.holdsBacklight(now))
        return;
    if (const auto report = m_dimmer.update(now, idle < 60, m_settings.dimsScreen()))
        ownUp(*report);
}

void ScreenCare::switched(const QDateTime& now, double idle)
{
    m_dimmer.maskedUntil = now.addSecs(1);
    updateDimmer(now, idle);
}

void ScreenCare::ownUp(const ScreenDimmer::Report& report)
{
    m_memory.note(MascotMemory::Event::dimmed(report.from, report.to), m_clock.now());
    m_dimNote = report;
    emit changed();  // a report has no equality: every write tells
    QPointer<ScreenCare> self(this);
    QTimer::singleShot(3000, this, [self] {
        if (!self || !self->m_dimNote)
            return;
        const ScreenDimmer::Report note = *self->m_dimNote;
        self->m_dimNote.reset();
        emit self->changed();
        emit self->nudge(Nudge::Dimmed{note.from, note.to});
    });
}

std::optional<ScreenDimmer::Report> ScreenCare::dimmedTonight() const
{
    const auto& saved = m_dimmer.saved();
    if (saved.from && saved.set && *saved.set < *saved.from)
        return ScreenDimmer::Report{int(std::lround(*saved.from * 100)), int(std::lround(*saved.set * 100))};
    return std::nullopt;
}

QString ScreenCare::today() const
{
    return DayKey::format(m_clock.now().toTimeZone(m_clock.timeZone()).date());
}

void ScreenCare::softenedFlash()
{
    const QString day = today();
    const qint64 count = m_defaults.find(platform::keys::flashesSoftenedOn) == day
                             ? m_defaults.get(platform::keys::flashesSoftened)
                             : 0;
    m_defaults.set(platform::keys::flashesSoftenedOn, day);
    m_defaults.set(platform::keys::flashesSoftened, count + 1);
    if (flashNoteDue() || m_defaults.find(platform::keys::flashNoteOn) == day)
        return;
    m_flashWait->start(std::chrono::seconds(m_random.between(120, 360)));
}

bool ScreenCare::flashNoteDue() const
{
    return m_flashWait->isActive();
}

void ScreenCare::makeFlashNote()
{
    m_flashWait->stop();
    const QString day = today();
    if (!m_defaults.get(platform::keys::softensFlashes)
        || m_defaults.find(platform::keys::flashNoteOn) == day
        || m_defaults.find(platform::keys::flashesSoftenedOn) != day)
        return;
    m_defaults.set(platform::keys::flashNoteOn, day);
    assign(m_flashNote, std::optional(int(m_defaults.get(platform::keys::flashesSoftened))));
    QPointer<ScreenCare> self(this);
    QTimer::singleShot(3000, this, [self] {
        if (!self || !self->m_flashNote)
            return;
        const int count = *self->m_flashNote;
        self->clear(self->m_flashNote);
        emit self->nudge(Nudge::Softened{count});
    });
}

std::optional<ScreenDimmer::Report> ScreenCare::takeDimNote()
{
    const auto note = m_dimNote;
    clear(m_dimNote);
    return note;
}

std::optional<int> ScreenCare::takeFlashNote()
{
    const auto note = m_flashNote;
    clear(m_flashNote);
    return note;
}
