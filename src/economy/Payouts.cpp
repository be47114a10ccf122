#include "economy/Payouts.h"

#include "economy/Inventory.h"
#include "platform/Clock.h"

#include <QPointer>

Payouts::Payouts(Inventory& inventory, const platform::Clock& clock, QObject* parent)
    : QObject(parent), m_inventory(inventory), m_clock(clock)
{
}

void Payouts::request(const QString& day, const QDateTime& now)
{
    if (m_paidOn == day || m_asked || (m_retryAt.isValid() && now < m_retryAt))
        return;
    m_asked = true;
    QPointer<Payouts> self(this);
    m_inventory.payOutDays([self, day](Inventory::PayoutResult result) {
        if (!self)
            return;
        self->m_asked = false;
        if (!result.succeeded) {
            self->m_retryAt = self->m_clock.now().addSecs(retryAfter);
            return;
        }
        self->m_paidOn = day;
        if (result.payout)
            emit self->paid(*result.payout);
    });
}
