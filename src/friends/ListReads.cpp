#include "friends/ListReads.h"

#include "platform/Bound.h"

#include <memory>
#include <utility>

ListReads::ListReads(Read read, QObject* parent) : QObject(parent), m_read(std::move(read)) {}

void ListReads::ask(std::function<void()> done)
{
    // The read under way may have begun before whatever this asker knows of changed.
    const bool underWay = m_current != nullptr;
    ListRead*& awaited = underWay ? m_next : m_current;
    if (!awaited)
        awaited = new ListRead(this);
    if (done)
        connect(awaited, &ListRead::over, awaited, std::move(done), Qt::SingleShotConnection);
    if (!underWay)
        start();
}

void ListReads::start()
{
    // A read may end within the call, and the reads may be gone by the time it ends.
    m_read(platform::bound<>(m_current, [this, once = std::make_shared<bool>(false)] {
        if (!std::exchange(*once, true))
            ended();
    }));
}

void ListReads::ended()
{
    ListRead* over = std::exchange(m_current, std::exchange(m_next, nullptr));
    if (m_current)
        start();
    // Its listeners may end the reads; the read goes with them then, and those after it hear nothing.
    over->deleteLater();
    emit over->over();
}
