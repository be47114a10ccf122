#include "watchers/FlashGuard.h"

#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "watchers/ScreenBrightness.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QString kBaseline = QStringLiteral("baseline");
const QString kLeft = QStringLiteral("left");
const QString kReport = QStringLiteral("report");

} // namespace

std::optional<double> FlashGuard::Meter::luminance(const platform::ScreenSampler::Frame& frame)
{
    if (!frame.complete || !frame.bgra || !frame.pixels || frame.width < 1 || frame.height < 1
        || frame.bytesPerRow < frame.width * 4)
        return std::nullopt;
    double sum = 0;
    for (int y = 0; y < frame.height; ++y) {
        const unsigned char* p = frame.pixels + ptrdiff_t(y) * frame.bytesPerRow;
        for (int x = 0; x < frame.width; ++x, p += 4)
            sum += 0.0722 * p[0] + 0.7152 * p[1] + 0.2126 * p[2];
    }
    return sum / (double(frame.width) * double(frame.height)) / 255.0;
}

FlashGuard::FlashGuard(const Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_stepper(new QTimer(this)), m_quietUntil(ReferenceDate::distantPast())
{
    // On the main loop in every mode, so the course goes on while a menu is open or a window moves.
    m_stepper->setSingleShot(true);
    m_stepper->setTimerType(Qt::PreciseTimer);
    connect(m_stepper, &QTimer::timeout, this, &FlashGuard::tick);
    loadRecord();
}

FlashGuard::~FlashGuard()
{
    if (m_services.sampler)
        m_services.sampler->stop();
}

void FlashGuard::start()
{
    settleOwed();
    const QString display = m_services.brightness.display();
    if (m_display && *m_display == display)
        return;
    stop();
    if (!m_services.sampler || !m_services.sampler->isAvailable())
        return;
    m_display = display;
    const quint64 g = m_generation;
    // Measured on the capture's thread; only the number comes over. The sampler delivers nothing
    // once stopped, and the guard stops it before it goes, so `this` outlives every call here.
    auto output = [this, g](const platform::ScreenSampler::Frame& frame) {
        if (const auto luma = Meter::luminance(frame))
            QMetaObject::invokeMethod(this, [this, g, value = *luma] { saw(value, g); }, Qt::QueuedConnection);
    };
    auto stopped = [this, g] {
        QMetaObject::invokeMethod(this, [this, g] { capturedStopped(g); }, Qt::QueuedConnection);
    };
    if (!m_services.sampler->start(display, std::move(output), std::move(stopped)))
        stop();
}

void FlashGuard::stop()
{
    ++m_generation;
    m_stepper->stop();
    if (const auto dip = m_wince.dip) {
        m_wince.dip.reset();
        if (!putBack(dip->baseline))
            m_owed = Owed{dip->set, dip->baseline, false};
        keepRecord();
    }
    settleOwed();
    if (m_display && m_services.sampler)
        m_services.sampler->stop();
    m_display.reset();
}

std::optional<QDateTime> FlashGuard::nextTick() const
{
    if (!m_stepper->isActive())
        return std::nullopt;
    return m_stepperFire;
}

void FlashGuard::saw(double luma, quint64 generation)
{
    if (generation != m_generation)
        return;
    const QDateTime now = m_services.clock.now();
    if (const auto step = m_wince.saw(luma, now, [this] { return m_services.brightness.current(); }))
        apply(*step);
    keepStepping();
}

void FlashGuard::capturedStopped(quint64 generation)
{
    if (generation == m_generation)
        stop();
}

void FlashGuard::tick()
{
    m_stepper->stop();
    if (const auto step = m_wince.step(m_services.clock.now(), m_services.brightness.current()))
        apply(*step);
    keepStepping();
}

bool FlashGuard::putBack(double baseline)
{
    m_quietUntil = m_services.clock.now().addSecs(1);
    return m_services.brightness.set(baseline);
}

void FlashGuard::apply(const Wince::Step& step)
{
    switch (step.kind) {
    case Wince::Step::Kind::set:
        m_services.brightness.set(step.level);  // a failed step is mended by the next one
        break;
    case Wince::Step::Kind::restore:
        if (putBack(step.baseline))
            emit softened();
        else
            m_owed = Owed{step.left, step.baseline, true};
        break;
    case Wince::Step::Kind::drop:
        break;  // the backlight stays where the user put it
    }
    keepRecord();
}

void FlashGuard::keepStepping()
{
    if (!m_wince.dip) {
        m_stepper->stop();
        return;
    }
    const QDateTime now = m_services.clock.now();
    const double t = double(m_wince.dip->began.msecsTo(now)) / 1000.0;
    double interval = 0.5;
    if (m_wince.dip->home || t < 3.05)
        interval = 0.05;
    else if (t < 300)
        interval = std::max(std::min(300 - t, 0.5), 0.05);  // a tick lands on the 300-second mark
    const QDateTime fire = now.addMSecs(qint64(std::llround(interval * 1000)));
    if (m_stepper->isActive() && m_stepperFire <= fire)
        return;
    m_stepperFire = fire;
    m_stepper->start(int(std::max<qint64>(0, now.msecsTo(fire))));
}

void FlashGuard::settleOwed()
{
    if (!m_owed)
        return;
    const auto c = m_services.brightness.current();
    if (!c)
        return;
    const Owed owed = *m_owed;
    m_owed.reset();
    // Changed since we left it: the user's level stands.
    if (std::abs(*c - owed.left) <= 0.04) {
        if (!putBack(owed.baseline))
            m_owed = owed;
        else if (owed.report)
            emit softened();
    }
    keepRecord();
}

// What is owed if the process ends now, kept in the defaults: the running dip or a failed restore.
// The dip's level is written again only when it moved 0.02 from the kept one, well inside the 0.04
// by which a later start still recognises it.
void FlashGuard::keepRecord()
{
    if (!m_services.defaults)
        return;
    std::optional<Owed> owes = m_owed;
    if (m_wince.dip)
        owes = Owed{m_wince.dip->set, m_wince.dip->baseline, false};
    if (!owes) {
        if (m_recorded) {
            m_services.defaults->remove(platform::keys::flashDip);
            m_recorded.reset();
        }
        return;
    }
    if (m_recorded && std::abs(m_recorded->left - owes->left) < 0.02
        && m_recorded->baseline == owes->baseline && m_recorded->report == owes->report)
        return;
    m_services.defaults->set(platform::keys::flashDip,
                             QVariantMap{{kBaseline, owes->baseline}, {kLeft, owes->left}, {kReport, owes->report}});
    m_recorded = owes;
}

void FlashGuard::loadRecord()
{
    if (!m_services.defaults)
        return;
    const auto kept = m_services.defaults->find(platform::keys::flashDip);
    if (!kept)
        return;
    const QVariant baseline = kept->value(kBaseline), left = kept->value(kLeft);
    const auto isNumber = [](const QVariant& v) {
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
    };
    if (!isNumber(baseline) || !isNumber(left)) {
        m_services.defaults->remove(platform::keys::flashDip);
        return;
    }
    m_owed = Owed{std::clamp(left.toDouble(), 0.0, 1.0), std::clamp(baseline.toDouble(), 0.0, 1.0),
                  kept->value(kReport).toBool()};
    m_recorded = m_owed;
}
