#pragma once
#include <QObject>

class QSocketNotifier;

// Turns SIGTERM (and SIGINT) into a signal on the main thread. The handler only writes a byte to a
// pipe; all the real work happens when the event loop reads it.
class TerminationSignal final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received(int signal);

private:
    static void handle(int signal);
    void read();

    QSocketNotifier* m_notifier = nullptr;
};
