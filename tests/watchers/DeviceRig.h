#pragma once
// The device watcher on fakes: a clock that moves only when told, the power source and cameras the
// test sets, a call the test starts, and its delayed work run as the clock passes it.
#include "platform/Defaults.h"
#include "platform/fake/FakeCameras.h"
#include "platform/fake/FakeClock.h"
#include "support/DelayedWork.h"
#include "platform/fake/FakePowerSource.h"
#include "watchers/DeviceWatch.h"
#include "watchers/SoundWatch.h"

#include <chrono>
#include <memory>

class CallingSoundWatch : public SoundWatch {
public:
    void startCall(const QDateTime& at)
    {
        // Copied in whole: clang 14 judges the nested Call not default-constructible for emplace(),
        // and g++ 12 at -O1 with the sanitizers took a moved-in one for uninitialised.
        Call call;
        call.start = at;
        m_call = call;
    }
    void endCall() { m_call.reset(); }
};

struct DeviceRig {
    using News = DeviceWatch::News;

    explicit DeviceRig(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()))
        : clock(start)
    {
    }

    // A new watcher on the same defaults, as after a relaunch.
    DeviceWatch& make()
    {
        watch = std::make_unique<DeviceWatch>(DeviceWatch::Services{
            .clock = clock, .defaults = &defaults, .power = power, .cameras = cameras, .sound = &sound,
            .callsToday = [this] { return calls; },
            .later = delayed.later()});
        watch->readBattery = [this] {
            ++batteryReads;
            return facts;
        };
        return *watch;
    }
    DeviceWatch& started()
    {
        make().start();
        return *watch;
    }

    // Moves the clock on, running the delayed work that falls due on the way, in order.
    void advance(double seconds) { delayed.advance(seconds); }
    QDateTime now() const { return clock.now(); }

    // The watcher's waiting event, taken now.
    std::optional<News> take() { return watch->takeNews(now()); }

    platform::fake::FakeClock clock;
    testsupport::DelayedWork delayed{clock};
    platform::Defaults defaults;
    platform::fake::FakePowerSource power;
    platform::fake::FakeCameras cameras;
    CallingSoundWatch sound;
    QList<DeviceWatch::Call> calls;
    std::optional<BatteryFacts> facts;
    int batteryReads = 0;
    std::unique_ptr<DeviceWatch> watch;
};
