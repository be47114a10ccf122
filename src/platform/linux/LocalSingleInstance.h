#pragma once
#include "platform/SingleInstance.h"

#include <chrono>
#include <functional>

class QLocalServer;

namespace platform::native {

// An exclusive lock on a file in the user's runtime folder. The kernel drops it when the process
// ends, however it ends, so a crash never leaves a stale lock behind.
class InstanceLock {
public:
    explicit InstanceLock(QString path) : m_path(std::move(path)) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool tryLock();
    bool isLocked() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};

// One running instance per user: whoever holds the lock runs and listens on a local socket beside
// it; a later launch sends "vantel.openDashboard" there. Only the same user may connect.
class LocalSingleInstance final : public SingleInstance {
    Q_OBJECT
public:
    // Called between the checks of claim(), while an instance holds on without answering.
    using Pause = std::function<void()>;

    explicit LocalSingleInstance(QString folder = defaultFolder(), int passes = 30,
                                 std::chrono::milliseconds pause = std::chrono::milliseconds(100),
                                 QObject* parent = nullptr);
    LocalSingleInstance(QString folder, int passes, Pause pause, QObject* parent = nullptr);
    ~LocalSingleInstance() override;

    bool claim() override;
    // Takes the lock if nobody holds it, without waiting, answering or listening yet: the
    // program's very first step, so that it may start reading its files while it sets itself up.
    // claim() then only starts to listen.
    bool lockIfFree();
    bool handOff() override;
    void release() override;

    // $XDG_RUNTIME_DIR; without one, a folder of the user's own (never a shared temporary folder).
    static QString defaultFolder();
    static constexpr const char* message = "vantel.openDashboard";

private:
    void listen();
    void accept();

    QString m_folder;
    int m_passes;
    Pause m_pause;
    InstanceLock m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace platform::native
