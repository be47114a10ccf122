#pragma once
#include <QList>
#include <QObject>

#include <functional>

// One read of a list from the server at a time. Asked while one is under way, one more read
// follows it, however many times it was asked meanwhile: a burst of notices costs two reads, not
// one each, and the last read begins after the last notice, so what it brings is the newest.
// Whoever asks hears the end of the first read that began after they asked.
class ListReads : public QObject {
    Q_OBJECT
public:
    // `read` fetches the list and calls its argument once, when it is in or could not be had.
    using Read = std::function<void(std::function<void()> done)>;
    ListReads(Read read, QObject* parent);

    void ask(std::function<void()> done = {});
    bool reading() const { return m_reading; }

private:
    void start();
    void ended();
    Read m_read;
    bool m_reading = false;
    bool m_again = false;
    QList<std::function<void()>> m_current;  // waiting for the read under way
    QList<std::function<void()>> m_next;     // waiting for the one that follows it
};
