#pragma once
#include <QProcess>
#include <QString>

// The probe program of this folder, running under a given X display.
class MascotProbe {
public:
    explicit MascotProbe(const QString& display);
    ~MascotProbe();
    bool started() const { return m_window != 0; }
    unsigned long window() const { return m_window; }

    quint64 frames();
    bool running();
    // Processor time used so far, in seconds.
    double cpuSeconds();
    void act(const QString& name);

private:
    QByteArray ask(const QByteArray& command, const QByteArray& answer);

    QProcess m_process;
    unsigned long m_window = 0;
};
