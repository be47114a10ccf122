#include "friends/ListReads.h"

#include "platform/Bound.h"

#include <QPointer>

#include <memory>

#include <utility>

ListReads::ListReads(Read read, QObject* parent) : QObject(parent), m_read(std::move(read)) {}

void ListReads::ask(std::function<void()> done)
{
    if (m_reading) {
        // The read under way may have begun before whatever this asker knows of changed.
        m_again = true;
        if (done)
            m_next.append(std::move(done));
        return;
    }
    if (done)
        m_current.append(std::move(done));
    start();
}

void ListReads::start()
{
    m_reading = true;
    // A read may end within the call, and the reads may be gone by the time it ends.
    m_read(platform::bound<>(this, [this, once = std::make_shared<bool>(false)] {
        if (!std::exchange(*once, true))
            ended();
    }));
}

void ListReads::ended()
{
    m_reading = false;
    const QList<std::function<void()>> heard = std::exchange(m_current, {});
    if (std::exchange(m_again, false)) {
        m_current = std::exchange(m_next, {});
        start();
    }
    const QPointer<ListReads> self(this);
    for (const std::function<void()>& done : heard) {
        done();
        if (!self)
            return;
    }
}
