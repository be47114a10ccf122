#pragma once
#include <QObject>

namespace platform {

// One running instance per user. The first process to claim it runs; a later launch hands over
// to it ("vantel.openDashboard") and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Tries to become the running instance. When another one runs and answers, hands over to it at
    // once; only while one holds on without answering (it is shutting down, or still starting) does
    // it wait for it (30 checks, 100 ms apart). True: this process runs. False: another instance
    // runs and has been asked to open its dashboard; this process should end.
    virtual bool claim() = 0;
    // Asks the running instance to open its dashboard, once, without waiting. True when delivered.
    virtual bool handOff() = 0;
    // This instance is on its way out: later launches no longer hand over to it but wait for it to
    // end, and then run themselves.
    virtual void release() = 0;

signals:
    void openDashboardRequested();  // a later launch handed over to this one
};

} // namespace platform
