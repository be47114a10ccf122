#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Polls the condition, serving the main thread's events meanwhile, until it holds or time runs out.
inline bool eventually(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}
