#pragma once
#include "platform/AppUpdates.h"

#include <QList>

#include <utility>

namespace platform::fake {

// A feed the test answers by hand: each fetch waits until answer() or fail().
class FakeAppUpdates final : public AppUpdates {
public:
    using AppUpdates::AppUpdates;

    void fetch(const QUrl& feed, Done done) override
    {
        m_asked << feed;
        m_waiting << std::move(done);
    }
    const QList<QUrl>& asked() const { return m_asked; }
    qsizetype waiting() const { return m_waiting.size(); }
    void answer(const QString& version, const QString& page = {}) { finish({Release{version, page}, {}}); }
    void fail(const QString& error = QStringLiteral("offline")) { finish({std::nullopt, error}); }

private:
    void finish(const Answer& answer)
    {
        const QList<Done> waiting = std::exchange(m_waiting, {});
        for (const Done& done : waiting)
            done(answer);
    }

    QList<QUrl> m_asked;
    QList<Done> m_waiting;
};

} // namespace platform::fake
