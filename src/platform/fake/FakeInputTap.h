#pragma once
#include "platform/Clock.h"
#include "platform/InputTap.h"

namespace platform::fake {

// A tap the test drives: events are handed to the listeners at once, on the calling thread, stamped
// with the given clock's time unless they carry one.
class FakeInputTap final : public InputTap {
    Q_OBJECT
public:
    explicit FakeInputTap(const Clock* clock = nullptr, QObject* parent = nullptr) : InputTap(parent), m_clock(clock) {}

    Backend backend() const override { return m_running ? m_backend : Backend::none; }
    Access access() const override { return m_access; }
    QString explanation() const override
    {
        return m_access == Access::missing || m_access == Access::partial ? m_explanation : QString();
    }
    Clicks clicks() const override { return m_clicks; }
    double secondsSinceMotion() const override { return m_sinceMotion; }
    double secondsSinceInput() const override { return m_sinceInput; }

    void setAccess(Access access, QString explanation = {})
    {
        m_explanation = std::move(explanation);
        if (access == m_access)
            return;
        m_access = access;
        emit accessChanged();
    }
    void setBackend(Backend backend) { m_backend = backend; }
    void setClicks(Clicks clicks) { m_clicks = clicks; }
    void setSecondsSinceMotion(double seconds) { m_sinceMotion = seconds; }
    void setSecondsSinceInput(double seconds) { m_sinceInput = seconds; }

    void send(KeyEvent event)
    {
        if (event.time == 0 && m_clock)
            event.time = m_clock->now().toMSecsSinceEpoch();
        dispatch(event);
    }
    void click(Button button, bool madeUp = false) { dispatch(button, madeUp); }

    bool running() const { return m_running; }
    int starts = 0;  // times capture was started

protected:
    bool startCapture() override
    {
        if (!captures(m_access))
            return false;
        ++starts;
        m_running = true;
        return true;
    }
    void stopCapture() override { m_running = false; }

private:
    const Clock* m_clock;
    Backend m_backend = Backend::evdev;
    Access m_access = Access::granted;
    QString m_explanation;
    Clicks m_clicks;
    double m_sinceMotion = 1e9;
    double m_sinceInput = 1e9;
    bool m_running = false;
};

} // namespace platform::fake
