#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

// A session on the snapshot's day from a clock time, for whole minutes and extra seconds.
CameraUse sessionFrom(int h, int m, int s, int minutes, bool withMic = false, int extraSeconds = 0)
{
    CameraUse use;
    use.start = at(2026, 3, 3, h, m, s);
    use.end = use.start.addSecs(minutes * 60 + extraSeconds);
    use.withMic = withMic;
    return use;
}

talk::Senses withSessions(talk::Senses senses, const QList<CameraUse>& sessions, std::optional<int> yesterday = {})
{
    senses.cameraToday = sessions;
    senses.cameraYesterday = yesterday;
    return senses;
}

} // namespace

TEST(NoticedCamera, TheDayOnCameraAgainstYesterdayTheWeekAndTheClock)
{
    const QStringList any{"noticedCamera.13", "noticedCamera.13"};
    const auto plus = [](QStringList lines, const QStringList& more) { return lines + more; };
    const NoticedRow rows[] = {
        {"nothing sensed", senseAt(12), {}},
        {"59 minutes today", withSessions(senseAt(12), {sessionFrom(10, 0, 0, 59)}), any},
        {"60 minutes today", withSessions(senseAt(12), {sessionFrom(10, 0, 0, 60)}),
         plus({"noticedCamera.1|an hour", "noticedCamera.1|an hour"}, any)},
        {"20 against 10 yesterday", withSessions(senseAt(12), {sessionFrom(10, 0, 0, 20)}, 10),
         plus({"noticedCamera.2|20 minutes|10 minutes"}, any)},
        {"19 against 10 yesterday", withSessions(senseAt(12), {sessionFrom(10, 0, 0, 19)}, 10), any},
        {"20 against 40 yesterday at 15:00", withSessions(senseAt(15), {sessionFrom(10, 0, 0, 20)}, 40),
         plus({"noticedCamera.3|20 minutes|40 minutes"}, any)},
        {"20 against 40 yesterday at 14:59", withSessions(senseAt(14, 59), {sessionFrom(10, 0, 0, 20)}, 40), any},
        {"none after an hour yesterday at 15:00", withSessions(senseAt(15), {}, 60), {"noticedCamera.4|an hour"}},
        {"2 minutes after an hour yesterday", withSessions(senseAt(15), {sessionFrom(10, 0, 0, 2)}, 60), any},
        {"none after an hour yesterday at 14:59", withSessions(senseAt(14, 59), {}, 60), {}},
        {"three sessions without the mic",
         withSessions(senseAt(12), {sessionFrom(10, 0, 0, 1), sessionFrom(10, 10, 0, 1), sessionFrom(10, 20, 0, 1)}),
         plus({"noticedCamera.11|3"}, any)},
        {"four sessions, three with the mic",
         withSessions(senseAt(12), {sessionFrom(10, 0, 0, 1, true), sessionFrom(10, 10, 0, 1, true),
                                    sessionFrom(10, 20, 0, 1, true), sessionFrom(10, 30, 0, 1)}),
         plus({"noticedCamera.5|4", "noticedCamera.10|3"}, any)},
        {"longest 89:59", withSessions(senseAt(12), {sessionFrom(10, 0, 0, 89, false, 59)}),
         plus({"noticedCamera.1|an hour", "noticedCamera.1|an hour"}, any)},
        {"longest 90:00 from 08:00", withSessions(senseAt(12), {sessionFrom(8, 0, 0, 90)}),
         plus({"noticedCamera.1|2 hours", "noticedCamera.1|2 hours", "noticedCamera.6|2 hours",
               "noticedCamera.7|08:00"},
              any)},
        {"first at 04:59:59", withSessions(senseAt(12), {sessionFrom(4, 59, 59, 1)}), any},
        {"first at 05:00:00", withSessions(senseAt(12), {sessionFrom(5, 0, 0, 1)}),
         plus({"noticedCamera.7|05:00"}, any)},
        {"first at 08:59:59", withSessions(senseAt(12), {sessionFrom(8, 59, 59, 1)}),
         plus({"noticedCamera.7|08:59"}, any)},
        {"first at 09:00:00", withSessions(senseAt(12), {sessionFrom(9, 0, 0, 1)}), any},
        {"running since yesterday 06:00", [] {
             auto s = senseAt(12);
             s.camera = sessionFrom(6, 0, 0, 0, true);
             s.camera->start = s.camera->start.addDays(-1);
             s.camera->end = s.now;
             return s;
         }(),
         plus({"noticedCamera.1|30 hours", "noticedCamera.1|30 hours", "noticedCamera.6|30 hours"}, any)},
        {"a quiet Tuesday afternoon", [] { auto s = senseAt(15); s.cameraDays = 3; return s; }(),
         {"noticedCamera.8", "noticedCamera.8"}},
        {"a quiet Tuesday morning", [] { auto s = senseAt(14, 59); s.cameraDays = 3; return s; }(), {}},
        {"a quiet Saturday afternoon", [] { auto s = senseAt(15, 0, 7); s.cameraDays = 3; return s; }(), {}},
        {"two camera days", [] { auto s = senseAt(15); s.cameraDays = 2; return s; }(), {}},
        {"299 minutes this week", [] { auto s = senseAt(12); s.cameraWeek = 299; return s; }(), {}},
        {"300 minutes this week", [] { auto s = senseAt(12); s.cameraWeek = 300; return s; }(), {"noticedCamera.9|5"}},
        {"359 minutes this week", [] { auto s = senseAt(12); s.cameraWeek = 359; return s; }(), {"noticedCamera.9|5"}},
        {"360 minutes this week", [] { auto s = senseAt(12); s.cameraWeek = 360; return s; }(), {"noticedCamera.9|6"}},
        {"the camera alone now", [] { auto s = senseAt(12); s.camera = sessionFrom(11, 50, 0, 10); return s; }(),
         {"noticedCamera.12", "noticedCamera.12"}},
        {"the camera with the mic now",
         [] { auto s = senseAt(12); s.camera = sessionFrom(11, 50, 0, 10, true); return s; }(), any},
        {"the camera on a call now", [] {
             auto s = senseAt(12);
             s.camera = sessionFrom(11, 50, 0, 10);
             s.onCall = true;
             return s;
         }(),
         any},
        {"a Saturday session", withSessions(senseAt(12, 0, 7), {sessionFrom(10, 0, 0, 5)}),
         plus(any, {"noticedCamera.14"})},
        {"a Sunday session", withSessions(senseAt(12, 0, 1), {sessionFrom(10, 0, 0, 5)}),
         plus(any, {"noticedCamera.14"})},
        {"the camera alone on a Sunday",
         [] { auto s = senseAt(12, 0, 1); s.camera = sessionFrom(11, 50, 0, 10); return s; }(),
         {"noticedCamera.12", "noticedCamera.12"}},
    };
    expectNoticed(&SenseTalk::noticedCamera, rows);
}

TEST(NoticedCamera, ALineWithoutATextIsLeftOutAndTheRestOfItsGroupStays)
{
    SenseRig rig;
    const talk::Senses senses = withSessions(senseAt(12), {sessionFrom(10, 0, 0, 60)});
    const SenseLines::Line first = SenseLines::groups(QStringLiteral("noticedCamera")).first().lines.first();
    Words::Deck deck = echoDeck();
    deck.said->remove(first.key);
    rig.words.install(deck);
    QStringList lines;
    rig.talk().noticedCamera(senses, lines);
    EXPECT_EQ(named(lines), (QStringList{"noticedCamera.1|an hour", "noticedCamera.13", "noticedCamera.13"}));

    rig.words.install(Words::Deck{});
    lines.clear();
    rig.talk().noticedCamera(senses, lines);
    EXPECT_TRUE(lines.isEmpty());
}
