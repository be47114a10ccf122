#include "platform/linux/AudioOutChoice.h"

#include "platform/linux/PulseAudioOut.h"
#include "platform/linux/QtAudioOut.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>

namespace platform::native {

namespace {

// Qt's sound backend belongs to the thread it starts on and must outlive the players' sound
// threads: it is started on the main thread, which the sound thread waits for a while at most
// (the main thread may itself be waiting for the sound thread, as the program ends).
bool qtSoundOnMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        QMediaDevices::defaultAudioOutput();
        return true;
    }
    auto started = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(app, [started] {
        QMediaDevices::defaultAudioOutput();
        started->release();
    }, Qt::QueuedConnection);
    return started->tryAcquire(1, 3000);
}

} // namespace

bool ChosenAudioOut::start(int voices)
{
    if (!m_out) {
        if (PulseAudioOut::reachable())
            m_out = std::make_unique<PulseAudioOut>();
        else if (qtSoundOnMainThread())
            m_out = std::make_unique<QtAudioOut>();
        else
            return false;
    }
    if (m_out->start(voices)) {
        m_out->setVolume(m_volume);
        return true;
    }
    m_out.reset();
    return false;
}

} // namespace platform::native
