#pragma once
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

// A private PulseAudio server with one null sink ("vantel_test", 48 kHz float mono), reached through
// PULSE_SERVER by every client of this process, and a recorder of what that sink plays.
//
// The server never outlives its test for long, however the test ends: it writes to a log in its own
// folder (never to the test's output, which the test runner reads until every writer has closed it),
// it quits by itself once it has had no client for a few seconds, and a later run of the same
// program ends any server an aborted run left behind and removes its folder.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    bool isRunning() const { return m_running; }
    QString address() const { return QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("native")); }

    // Records the sink's monitor from now on.
    bool record();
    const std::vector<float>& recorded();  // serves the recorder's output first
    float recordedPeak();
    void clearRecording();
    // The playback streams the server has now.
    int streams() const;

private:
    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/vantel-pulse-XXXXXX")};
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_pending;
    std::vector<float> m_samples;
    bool m_running = false;
};
