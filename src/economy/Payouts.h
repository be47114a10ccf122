#pragma once
#include "economy/Payout.h"

#include <QObject>

class Inventory;
namespace platform {
class Clock;
}

// The payout of finished days, asked for while the user is at the keys. A day counts as paid only
// once the wallet has answered; an offline attempt asks again 300 s later instead of waiting for
// the next launch.
class Payouts : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 retryAfter = 300;

    Payouts(Inventory& inventory, const platform::Clock& clock, QObject* parent = nullptr);

    void request(const QString& day, const QDateTime& now);

signals:
    // The wallet paid points for finished days: to be announced.
    void paid(const Payout& payout);

private:
    Inventory& m_inventory;
    const platform::Clock& m_clock;
    std::optional<QString> m_paidOn;
    bool m_asked = false;
    QDateTime m_retryAt;
};
