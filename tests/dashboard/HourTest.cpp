#include "HeaderRig.h"

using namespace headertest;

namespace {

// A line as its source: runs of chat lines become one "chat ×n".
QStringList sources(const QStringList& said)
{
    QStringList named;
    int chats = 0;
    auto flush = [&] {
        if (chats)
            named << QStringLiteral("chat ×%1").arg(chats);
        chats = 0;
    };
    for (const QString& line : said) {
        if (line.startsWith(QStringLiteral("chat "))) {
            ++chats;
            continue;
        }
        flush();
        if (line.startsWith(QStringLiteral("that was")) || line.startsWith(QStringLiteral("oh, hi"))
            || line.startsWith(QStringLiteral("quiet for")) || line.endsWith(QStringLiteral("of silence")))
            named << QStringLiteral("unmuted");
        else if (line.startsWith(QStringLiteral("lid")) || line == u"a new update" || line == u"news!")
            named << line;
        else
            named << QStringLiteral("welcome back");
    }
    flush();
    return named;
}

} // namespace

// An hour with the dashboard in front: the mascot greets a return, chats on its beat, tells a lid
// moment once, is muted for twenty minutes, says so when the mute ends, and tells the computer's
// news and its own, each at the first turn that may speak.
TEST_F(HeaderTest, ASimulatedHour)
{
    // Every period 34 s; no stroll, no weekday line, no coin falls.
    comeBackAfter(25 * 60);
    const QDateTime start = clock.now();
    auto at = [&](std::chrono::seconds offset) {
        wait(std::chrono::milliseconds(clock.now().msecsTo(start.addSecs(offset.count()))));
    };
    reaction.lidLine = QStringLiteral("lid");

    header->setAppearsActive(true);
    at(5min);
    parts->watchers.lidMoved({LidWatch::Moment::lowered, clock.now(), {}});
    at(7min);
    parts->watchers.lidMoved({LidWatch::Moment::lowered, clock.now(), {}});  // again within 900 s: chat
    at(10min);
    parts->muting.mute(20);
    at(30min);
    parts->muting.endMute();
    at(40min);
    mac.line = QStringLiteral("a new update");
    at(41min);
    news.tell(QStringLiteral("kind"), 600, {QStringLiteral("news!")});
    at(60min);

    // Turns every 34 s from 1.5 s on: the lid at the first turn after 5:00, the second lid moment
    // ignored, silent turns from 10:00 to 30:00, the computer's news at the first turn after 40:00
    // and the mascot's own news at the first after 41:00.
    EXPECT_EQ(sources(said), (QStringList{"welcome back", "chat ×8", "lid (other)", "chat ×8", "unmuted", "chat ×17",
                                          "a new update", "chat ×1", "news!", "chat ×32"}));
}
