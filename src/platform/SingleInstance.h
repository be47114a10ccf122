#pragma once
#include <QObject>

namespace platform {

// One running instance per user. The first process to claim it runs; a later launch hands over
// to it ("vantel.openDashboard") and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Tries to become the running instance, waiting for one that is shutting down (30 checks,
    // 100 ms apart, sleeping only while another instance holds on). True: this process runs.
    virtual bool claim() = 0;
    // From a process that could not claim: asks the running instance to open its dashboard.
    // True when the message was delivered.
    virtual bool handOff() = 0;

signals:
    void openDashboardRequested();  // a later launch handed over to this one
};

} // namespace platform
