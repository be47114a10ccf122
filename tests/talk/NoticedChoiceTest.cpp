#include "SenseRig.h"

#include "talk/Talk.h"
#include "text/Fmt.h"
#include "text/Translations.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

// Ten lines to notice and no touch: a worn battery of 300 cycles, a warm state and power saving.
talk::Senses tenToNotice()
{
    talk::Senses senses = senseAt(12);
    senses.battery = factsWith(300, 79);
    senses.thermal = talk::Senses::Thermal::fair;
    senses.lowPower = true;
    return senses;
}

QStringList everyLine(SenseRig& rig, const talk::Senses& senses)
{
    QStringList lines;
    const SenseTalk talk = rig.talk();
    talk.noticedCamera(senses, lines);
    talk.noticedBattery(senses, lines);
    talk.noticedPower(senses, lines);
    return lines;
}

// Which of the character's touches the moment asks for: "touch.razare.battery", or "none".
QString touchOf(const talk::Senses& senses)
{
    SenseRig rig;
    const auto line = rig.talk().noticedTouch(senses);
    return line ? named(*line).section(u'|', 0, 0) : QStringLiteral("none");
}

} // namespace

TEST(NoticedChoice, TheTouchFitsTheCameraTheHeatTheChargerOrALowBattery)
{
    const auto moment = [](const std::function<void(talk::Senses&)>& change) {
        talk::Senses senses = senseAt(12);
        senses.power = powerAt(30, false);
        senses.battery = BatteryFacts{};
        senses.battery->temperature = 36;
        senses.thermal = talk::Senses::Thermal::fair;
        change(senses);
        return senses;
    };
    const struct {
        const char* what;
        talk::Senses senses;
        const char* touch;
    } rows[] = {
        {"30 % on battery, 36 degrees, fair", moment([](talk::Senses&) {}), "touch.razare.battery"},
        {"31 % on battery", moment([](talk::Senses& s) { s.power->percent = 31; }), "none"},
        {"37 degrees", moment([](talk::Senses& s) { s.battery->temperature = 37; }), "touch.razare.heat"},
        {"thermal serious", moment([](talk::Senses& s) { s.thermal = talk::Senses::Thermal::serious; }),
         "touch.razare.heat"},
        {"the camera running in the heat", moment([](talk::Senses& s) {
             s.battery->temperature = 40;
             s.camera = CameraUse{};
         }),
         "touch.razare.camera"},
        {"charging", moment([](talk::Senses& s) { s.power = powerAt(30, true, true); }), "touch.razare.charger"},
        {"on the charger, not charging", moment([](talk::Senses& s) { s.power = powerAt(30, true); }), "none"},
        {"power unknown", moment([](talk::Senses& s) { s.power.reset(); }), "none"},
        {"no battery temperature", moment([](talk::Senses& s) { s.battery.reset(); }), "touch.razare.battery"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(touchOf(row.senses), row.touch) << row.what;
}

TEST(NoticedChoice, FourUnsaidLinesInRandomOrder)
{
    SenseRig rig;
    const QStringList all = everyLine(rig, tenToNotice());
    ASSERT_EQ(all.size(), 10);
    ASSERT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size());
    for (const int i : {0, 4, 9})
        rig.memory.said(all.at(i));
    QStringList unsaid = all;
    for (const int i : {9, 4, 0})
        unsaid.removeAt(i);

    // Drawn first in order, then always the last left.
    rig.random = platform::fake::FakeRandom({}, 0.0);
    EXPECT_EQ(rig.talk().noticed(tenToNotice()), unsaid.mid(0, 4));
    rig.random = platform::fake::FakeRandom({}, 0.999);
    EXPECT_EQ(rig.talk().noticed(tenToNotice()),
              (QStringList{unsaid.at(6), unsaid.at(0), unsaid.at(1), unsaid.at(2)}));

    // Every unsaid line can come first, and each of them comes up.
    QSet<QString> first;
    for (int k = 0; k < 7; ++k) {
        rig.random = platform::fake::FakeRandom({(k + 0.5) / 7.0}, 0.0);
        const QStringList four = rig.talk().noticed(tenToNotice());
        ASSERT_EQ(four.size(), 4);
        EXPECT_EQ(QSet<QString>(four.begin(), four.end()).size(), 4);
        for (const QString& line : four)
            EXPECT_TRUE(unsaid.contains(line)) << named(line).toStdString();
        first.insert(four.first());
    }
    EXPECT_EQ(first.size(), 7);
}

TEST(NoticedChoice, NothingWhenEverythingWasSaidOrNothingIsSensed)
{
    SenseRig rig;
    for (const QString& line : everyLine(rig, tenToNotice()))
        rig.memory.said(line);
    EXPECT_EQ(rig.talk().noticed(tenToNotice()), QStringList{});
    EXPECT_EQ(rig.talk().noticed(senseAt(12)), QStringList{});

    // Fewer than four left: all of them, and the touch among them.
    SenseRig fresh;
    talk::Senses low = senseAt(12);
    low.power = powerAt(20, false);
    low.lowPower = true;
    const QStringList three = fresh.talk().noticed(low);
    EXPECT_EQ(three.size(), 3);
    EXPECT_EQ(groupsOf(three).size(), 2) << named(three).join(u',').toStdString();
}

TEST(NoticedChoice, TheChatsNoticedLinesTakeTheSensesFromTheFacts)
{
    SenseRig rig;
    Translations translations;
    const Fmt fmt(Language::english, translations, rig.words);
    const Talk::Voice voice{Language::english, rig.words, fmt};
    const SenseTalk talk = rig.talk();

    Talk::Facts facts;
    facts.hour = 10;
    facts.weekday = 4;
    EXPECT_EQ(Talk::sensesNoticed(facts, &talk), QStringList{});  // no snapshot
    facts.senses = senseAt(10);
    facts.senses->lowPower = true;
    EXPECT_EQ(named(Talk::sensesNoticed(facts, nullptr)), QStringList{});
    const QStringList sensed = Talk::sensesNoticed(facts, &talk);
    EXPECT_EQ(groupsOf(sensed), QStringList{"noticedBattery.26"});
    EXPECT_EQ(sensed.size(), 2);

    const QStringList noticed = Talk::noticed(facts, voice, &talk);
    for (const QString& line : sensed)
        EXPECT_TRUE(noticed.contains(line)) << named(line).toStdString();
    EXPECT_TRUE(groupsOf(Talk::noticed(facts, voice)).isEmpty());
}
