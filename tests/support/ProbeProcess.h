#pragma once
// A probe program of the tests on a private X server: one command a line on its standard input,
// one answer a line on its standard output (support/ProbeInput.h is the probe's side).
#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QList>
#include <QProcess>

#include <chrono>

namespace testsupport {

// The probe running on that display, its answers kept line by line.
class ProbeProcess {
public:
    ProbeProcess(const QString& program, const QString& display)
    {
        m_process.setProcessEnvironment(onDisplay(display));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithThisProcess(m_process);
        m_process.start(program, {});
        m_process.waitForStarted(10000);
    }
    ~ProbeProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Sends a command and returns the rest of its answer's line; empty when none came.
    QByteArray ask(const QByteArray& command, const QByteArray& answer,
                   std::chrono::milliseconds patience = std::chrono::seconds(30))
    {
        const qsizetype from = m_lines.size();
        m_process.write(command + '\n');
        QByteArray found;
        waitUntil([&] {
            read();
            for (qsizetype i = from; i < m_lines.size(); ++i)
                if (m_lines[i].startsWith(answer + ' ') || m_lines[i] == answer) {
                    found = m_lines[i].mid(answer.size() + 1);
                    return true;
                }
            return !running();
        }, patience);
        return found;
    }
    // How many lines so far were exactly `line`.
    qsizetype said(const QByteArray& line)
    {
        read();
        return m_lines.count(line);
    }
    bool waitFor(const QByteArray& line, qsizetype times = 1)
    {
        return waitUntil([&] { return said(line) >= times; }, std::chrono::seconds(15));
    }
    // How many lines have come so far, and those from line `from` on that start with `start`.
    qsizetype lines()
    {
        read();
        return m_lines.size();
    }
    QList<QByteArray> saidSince(qsizetype from, const QByteArray& start)
    {
        read();
        QList<QByteArray> said;
        for (qsizetype i = from; i < m_lines.size(); ++i)
            if (m_lines[i].startsWith(start))
                said.append(m_lines[i]);
        return said;
    }

private:
    void read()
    {
        while (m_process.canReadLine())
            m_lines.append(m_process.readLine().trimmed());
    }

    QProcess m_process;
    QList<QByteArray> m_lines;
};

} // namespace testsupport
