#pragma once
// The side of a test's probe program: one command a line on its standard input, one answer a line
// on its standard output (support/ProbeProcess.h is the test's side).
#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace testsupport {

// Each line that comes on standard input goes to `command`, trimmed; the end of
// the input quits the application.
class ProbeInput {
public:
    explicit ProbeInput(std::function<void(const QByteArray& line)> command)
        : m_command(std::move(command)), m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_input, &QSocketNotifier::activated, &m_input, [this] { take(); });
    }

    // One answer line on standard output, at once.
    static void answer(const QByteArray& line)
    {
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

private:
    void take()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, n);
        qsizetype end = 0;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            m_command(line);
        }
    }

    std::function<void(const QByteArray&)> m_command;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

} // namespace testsupport
