#pragma once
#include <QObject>

#include <functional>

// One read of a list, begun or to begin: whoever asked for it listens for its end.
class ListRead : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void over();
};

// One read of a list from the server at a time. Asked while one is under way, one more read
// follows it, however many times it was asked meanwhile: a burst of notices costs two reads, not
// one each, and the last read begins after the last notice, so what it brings is the newest.
// Whoever asks hears the end of the first read that began after they asked; nobody hears anything
// once the reads are gone.
class ListReads : public QObject {
    Q_OBJECT
public:
    // `read` fetches the list and calls its argument once, when it is in or could not be had.
    using Read = std::function<void(std::function<void()> done)>;
    ListReads(Read read, QObject* parent);

    void ask(std::function<void()> done = {});
    bool reading() const { return m_current != nullptr; }

private:
    void start();
    void ended();
    Read m_read;
    ListRead* m_current = nullptr;  // the read under way
    ListRead* m_next = nullptr;     // the one that follows it, once asked for
};
