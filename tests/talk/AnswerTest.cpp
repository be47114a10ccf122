#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

qint64 secondsAt(int h, int m)
{
    return h * 3600 + m * 60;
}

// A started watcher that reads 50 % on battery, with the camera just come on.
void cameraCameOn(SenseRig& rig)
{
    rig.device.power.setBattery(50, false);
    rig.device.watch->start();
    rig.device.cameras.setCameras({platform::Cameras::Camera{1, QStringLiteral("Cam"), std::nullopt, true}});
    rig.device.advance(11);
}

// A robo touch line as "touch.robo|<value>": its battery and charger lines share keys.
QString robo(const std::optional<QString>& line)
{
    if (!line)
        return QStringLiteral("none");
    const QString name = named(*line);
    return name.section(u'.', 0, 1) + u'|' + name.section(u'|', 1);
}

} // namespace

TEST(SenseAnswer, AnEventIsAnsweredWhileFreshAndTakenOnce)
{
    for (const auto& [age, answered] : {std::pair{600, true}, std::pair{601, false}}) {
        SenseRig rig;
        cameraCameOn(rig);
        ASSERT_TRUE(rig.device.watch->news());
        const QDateTime told = rig.device.watch->news()->at;
        const KeyHistory& history = rig.history();
        EXPECT_EQ(rig.talk().sensed(history, {}, told.addSecs(age)).has_value(), answered) << age;
        EXPECT_FALSE(rig.device.watch->news()) << age;
        EXPECT_FALSE(rig.talk().sensed(history, {}, told.addSecs(age)));
    }
}

TEST(SenseAnswer, ALowBatteryIsAnsweredLongerAndOnlyOffTheCharger)
{
    SenseRig rig;
    rig.device.power.setBattery(50, false);
    rig.device.watch->start();
    rig.device.power.setBattery(21, false);
    rig.device.power.setBattery(20, false);
    ASSERT_TRUE(rig.device.watch->news());
    const QDateTime told = rig.device.watch->news()->at;
    const auto line = rig.talk().sensed(rig.history(), {}, told.addSecs(1100));
    ASSERT_TRUE(line);
    EXPECT_TRUE(named(*line).startsWith(u"low.1") || named(*line).startsWith(u"low.8") ||
                named(*line).startsWith(u"touch.razare.battery"))
        << named(*line).toStdString();
    EXPECT_EQ(rig.memory.said().last(), *line);
}

TEST(SenseAnswer, AnEventNoLongerTrueOrWithoutAnyLineIsGoneAllTheSame)
{
    SenseRig rig;
    rig.device.power.setBattery(50, false);
    rig.device.watch->start();
    rig.device.advance(600);
    rig.device.power.setBattery(50, true, true);
    rig.device.advance(7);
    ASSERT_TRUE(rig.device.watch->news());
    rig.device.power.setBattery(50, false);  // the charger was pulled again
    EXPECT_FALSE(rig.talk().sensed(rig.history(), {}, rig.device.now()));
    EXPECT_FALSE(rig.device.watch->news());

    SenseRig quiet;
    cameraCameOn(quiet);
    quiet.words.install(Words::Deck{});
    ASSERT_TRUE(quiet.device.watch->news());
    EXPECT_FALSE(quiet.talk().sensed(quiet.history(), {}, quiet.device.now()));
    EXPECT_FALSE(quiet.device.watch->news());
    EXPECT_TRUE(quiet.memory.said().isEmpty());
}

TEST(SenseAnswer, MinutesTypedAndBatteryLostDuringACameraSessionOfToday)
{
    SenseRig rig(at(2026, 3, 3, 8, 55));
    rig.device.power.setBattery(81, false);
    rig.device.watch->start();
    rig.device.advance(45 * 60);  // 09:40
    rig.device.power.setBattery(74, false);
    DayRecord day;
    day.usage = {{secondsAt(8, 50), secondsAt(9, 10)}, {secondsAt(9, 20), secondsAt(9, 40)}};
    const KeyHistory& history = rig.history({{rig.todayKey(), day}});
    CameraUse use;
    use.start = at(2026, 3, 3, 9, 0);
    use.end = at(2026, 3, 3, 9, 30);
    SenseTalk talk = rig.talk();
    talk::Senses senses = talk.gather(history, rig.device.now());
    talk.stretchOf(use, history, rig.device.now(), senses);
    EXPECT_EQ(senses.stretchTyped, 20);
    EXPECT_EQ(senses.stretchDrop, 7);

    rig.device.power.setBattery(74, true, true);  // now on the charger
    senses = talk.gather(history, rig.device.now());
    talk.stretchOf(use, history, rig.device.now(), senses);
    EXPECT_EQ(senses.stretchTyped, 20);
    EXPECT_EQ(senses.stretchDrop, std::nullopt);
}

TEST(SenseAnswer, ACameraSessionAcrossMidnightLeavesTheStretchUnknown)
{
    SenseRig rig(at(2026, 3, 4, 0, 20));
    rig.device.watch->start();
    const KeyHistory& history = rig.history();
    CameraUse use;
    use.start = at(2026, 3, 3, 23, 50);
    use.end = at(2026, 3, 4, 0, 10);
    SenseTalk talk = rig.talk();
    talk::Senses senses = talk.gather(history, rig.device.now());
    talk.stretchOf(use, history, rig.device.now(), senses);
    EXPECT_EQ(senses.stretchTyped, std::nullopt);
    EXPECT_EQ(senses.stretchDrop, std::nullopt);
}

TEST(SenseAnswer, TheBuildersSeeTheMascotsOwnTiredness)
{
    SenseRig rig;
    talk::Senses senses = senseAt(12);
    senses.fatigue = 0.4;
    rig.random = platform::fake::FakeRandom({0.0, 0.0, 0.0});  // the touch, then the specific list and its first line
    CameraUse use;
    use.start = use.end = senses.now;
    const auto line = rig.talk().reaction(DeviceWatch::News::CameraOn{use}, senses, stateWith(1.2));
    ASSERT_TRUE(line);
    EXPECT_EQ(named(*line), "cameraOn.6|120");
}

TEST(SenseAnswer, TheCharactersTouchAndTheDaysTogether)
{
    SenseRig rig;
    rig.character = MascotCharacter::capper;
    talk::Senses senses = senseAt(12);
    senses.character = MascotCharacter::capper;
    SenseTalk talk = rig.talk();
    // capper's one charger line is also one of its two battery lines.
    EXPECT_EQ(SenseLines::touches()["capper"]["charger"].size(), 1);
    EXPECT_TRUE(SenseLines::touches()["capper"]["battery"].contains(SenseLines::touches()["capper"]["charger"].first()));
    EXPECT_EQ(talk.touch(SenseTalk::Touch::charger, senses)->section(u'|', 0, 0), SenseLines::touches()["capper"]["charger"].first().key);
    rig.memory.said(*talk.touch(SenseTalk::Touch::charger, senses));
    EXPECT_EQ(talk.touch(SenseTalk::Touch::charger, senses), std::nullopt);  // its one line was said lately
    EXPECT_TRUE(talk.touch(SenseTalk::Touch::battery, senses));              // its other battery line is left

    senses.character = MascotCharacter::robo;
    senses.battery = factsWith(412, 91);
    rig.random = platform::fake::FakeRandom({0.5});
    EXPECT_EQ(robo(talk.touch(SenseTalk::Touch::battery, senses)), "touch.robo|412");
    rig.random = platform::fake::FakeRandom({0.9});
    EXPECT_EQ(robo(talk.touch(SenseTalk::Touch::battery, senses)), "touch.robo|91%");
    rig.speak("tr");
    rig.random = platform::fake::FakeRandom({0.9});
    EXPECT_EQ(robo(talk.touch(SenseTalk::Touch::battery, senses)), "tr:touch.robo|%91");
    senses.battery.reset();
    rig.random = platform::fake::FakeRandom({0.5});
    EXPECT_EQ(robo(talk.touch(SenseTalk::Touch::battery, senses)), "tr:touch.robo|birkaç yüz");
    rig.random = platform::fake::FakeRandom({0.9});
    EXPECT_EQ(robo(talk.touch(SenseTalk::Touch::battery, senses)), "tr:touch.robo|makul");
    rig.speak("en");

    for (const auto& [days, said] : std::vector<std::pair<int, QString>>{
             {-3, "together.1"}, {89, "together.1"}, {90, "together.2"}, {329, "together.3"}, {330, "together.4"},
             {399, "together.4"}, {400, "for over a year"}, {699, "for over a year"}, {700, "together.6"},
             {799, "together.6"}, {800, "for years"}})
        EXPECT_EQ(named(talk.together(days)), said) << days;
    rig.speak("tr");
    EXPECT_EQ(named(talk.together(500)), "tr:together.5");
    rig.words.install(Words::Deck{});
    EXPECT_EQ(talk.together(500), "for over a year");
}
