#pragma once
#include "platform/PowerLog.h"

#include <QList>

namespace platform::fake {

// A power log the test answers by hand: each read waits in `asked` until `answer` completes it.
class FakePowerLog final : public PowerLog {
    Q_OBJECT
public:
    using PowerLog::PowerLog;

    struct Ask {
        QDateTime since;
        std::chrono::seconds limit{0};
        Done done;
    };

    void read(const QDateTime& since, std::chrono::seconds limit, Done done) override
    {
        asked.append(Ask{since, limit, std::move(done)});
    }
    std::optional<QDateTime> bootTime() const override { return boot; }

    // Completes the oldest waiting read; false when none waits.
    bool answer(std::optional<::PowerLog::Reading> reading, double seconds = 0.5)
    {
        if (asked.isEmpty())
            return false;
        const Ask ask = asked.takeFirst();
        ask.done(std::move(reading), seconds);
        return true;
    }

    QList<Ask> asked;
    std::optional<QDateTime> boot;
};

} // namespace platform::fake
