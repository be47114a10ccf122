#include "ui/ModalPresenter.h"

#include "platform/Clock.h"

ModalPresenter::ModalPresenter(const platform::Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_hideToast.setSingleShot(true);
    m_hideToast.setTimerType(Qt::PreciseTimer);
    connect(&m_hideToast, &QTimer::timeout, this, &ModalPresenter::hideToastIfDue);
}

void ModalPresenter::setModal(std::optional<Modal> modal)
{
    m_modal = std::move(modal);
    emit modalChanged();
}

void ModalPresenter::retitle(const QString& title)
{
    if (!m_modal || m_modal->title == title)
        return;
    m_modal->title = title;
    emit titleChanged();
}

void ModalPresenter::dismiss()
{
    std::function<void()> then;
    if (m_modal)
        then = std::move(m_modal->then);
    setModal(std::nullopt);
    if (then)
        then();
}

void ModalPresenter::show(const QString& toast)
{
    const bool differs = m_toast != toast;
    m_toast = toast;
    m_toastEndsAt = m_clock.monotonicMs() + toastMs;
    m_hideToast.start(int(toastMs));
    if (differs)
        emit toastChanged();
}

void ModalPresenter::hideToastIfDue()
{
    if (!m_toastEndsAt)
        return;
    const qint64 left = *m_toastEndsAt - m_clock.monotonicMs();
    if (left > 0) {
        m_hideToast.start(int(left));  // woken early: wait out the rest
        return;
    }
    m_toastEndsAt.reset();
    m_hideToast.stop();
    if (m_toast) {
        m_toast.reset();
        emit toastChanged();
    }
}
