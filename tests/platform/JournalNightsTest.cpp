#include "platform/linux/JournalNights.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::native::JournalNights;
using PowerLog::Event;
using Why = Event::Why;
using Waker = Event::Waker;

namespace {

QList<Event> nightsOf(const char* name, qsizetype chunk = 4096)
{
    QFile file(QStringLiteral(JOURNAL_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray all = file.readAll();
    JournalNights nights;
    for (qsizetype at = 0; at < all.size(); at += chunk)
        nights.feed(all.constData() + at, std::min(chunk, all.size() - at));
    nights.finish();
    return nights.events;
}

const QDateTime kAsleep = QDateTime::fromString(QStringLiteral("2025-03-14T22:41:07Z"), Qt::ISODate);

} // namespace

TEST(JournalNights, RecordedSuspendsAndResumes)
{
    struct Case {
        const char* file;
        Why why;
        qint64 seconds;
        Waker waker;
    };
    const Case cases[] = {
        {"lid.json", Why::lid, 6327, Waker::lid},
        {"idle.json", Why::idle, 600, Waker::other},  // the lid opened long after the return
        {"powerkey.json", Why::chosen, 60, Waker::you},
        {"hibernate.json", Why::chosen, 3600, Waker::other},
    };
    for (const Case& c : cases) {
        for (qsizetype chunk : {qsizetype(1), qsizetype(7), qsizetype(4096)}) {
            const QList<Event> events = nightsOf(c.file, chunk);
            ASSERT_EQ(events.size(), 2) << c.file;
            EXPECT_EQ(events[0], (Event{kAsleep, Event::Sleep{c.why}, c.seconds})) << c.file;
            EXPECT_EQ(events[1], (Event{kAsleep.addSecs(c.seconds), Event::Wake{c.waker}, std::nullopt}))
                << c.file << " in chunks of " << chunk;
        }
    }
}

TEST(JournalNights, NothingButNoiseGivesNoEvents)
{
    JournalNights nights;
    nights.feed(QByteArrayLiteral("{not json\n\n{\"MESSAGE\":\"PM: suspend exit\"}\nplain text"));
    nights.finish();
    EXPECT_TRUE(nights.events.isEmpty());
}
