#pragma once
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform::native {

// Runs one read-only system tool and hands its output on in chunks. The program is an absolute
// path started without a shell or a PATH look-up, with a fixed argument list and a reduced
// environment, so nothing outside can change what runs. Blocks the calling thread: call it off the
// main thread.
struct ChildRun {
    QString program;
    QStringList arguments;
    std::chrono::milliseconds limit{20'000};  // the watchdog: the child is killed after this
    qint64 byteCap = 16 * 1024 * 1024;         // more output than this is not a log we read

    static constexpr qint64 kChunk = 64 * 1024;

    // True only when the child exited on its own with status 0 within the limit and the cap;
    // chunk has then seen every byte it printed.
    bool run(const std::function<void(const char* data, qsizetype size)>& chunk) const;
};

} // namespace platform::native
