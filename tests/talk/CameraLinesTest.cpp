#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

using Kind = CameraUse::Kind;

CameraUse useOf(Kind kind, const QDateTime& start, const QDateTime& end)
{
    CameraUse use;
    use.kind = kind;
    use.start = start;
    use.end = end;
    return use;
}

} // namespace

TEST(CameraLines, CameraOnOffersEveryLineThatFitsTheMoment)
{
    const QStringList general{"cameraOn.1", "cameraOn.1", "cameraOn.1", "cameraOn.1", "cameraOn.1",
                              "cameraOn.1", "cameraOn.1", "cameraOn.1", "cameraOn.1", "cameraOn.1"};
    const struct {
        const char* what;
        talk::Senses senses;
        Kind kind;
        double fatigue;
        QStringList specific;
    } rows[] = {
        {"04:30", senseAt(4, 30), Kind::builtIn, 0, {"cameraOn.3|04:30"}},
        {"05:00", senseAt(5, 0), Kind::builtIn, 0, {"cameraOn.2|05:00"}},
        {"09:00", senseAt(9, 0), Kind::builtIn, 0, {}},
        {"bright at 19:00", [] { auto s = senseAt(19); s.brightness = 0.8; return s; }(), Kind::builtIn, 0,
         {"cameraOn.4|80"}},
        {"bright at 18:59", [] { auto s = senseAt(18, 59); s.brightness = 0.8; return s; }(), Kind::builtIn, 0, {}},
        {"dim at noon", [] { auto s = senseAt(12); s.brightness = 0.25; return s; }(), Kind::builtIn, 0, {"cameraOn.5"}},
        {"tired", [] { auto s = senseAt(12); s.fatigue = 1.0; return s; }(), Kind::builtIn, 1.0, {"cameraOn.6|100"}},
        {"desk view", senseAt(12), Kind::deskView, 0, {"cameraOn.7", "cameraOn.7"}},
        {"phone", senseAt(12), Kind::phone, 0, {"cameraOn.8"}},
        {"external", senseAt(12), Kind::external, 0, {"cameraOn.9"}},
        {"virtual", senseAt(12), Kind::virtual_, 0, {"cameraOn.10"}},
        {"photo booth only", [] { auto s = senseAt(12); s.appID = QStringLiteral("com.apple.PhotoBooth"); return s; }(),
         Kind::builtIn, 0, {"cameraOn.11", "cameraOn.11"}},
        {"facetime", [] { auto s = senseAt(12); s.appID = QStringLiteral("com.apple.FaceTime"); return s; }(),
         Kind::builtIn, 0, {"cameraOn.12"}},
        {"zoom in capitals", [] { auto s = senseAt(12); s.appID = QStringLiteral("US.ZOOM.xos"); return s; }(),
         Kind::builtIn, 0, {"cameraOn.13"}},
        {"teams2", [] { auto s = senseAt(12); s.appID = QStringLiteral("com.microsoft.teams2"); return s; }(),
         Kind::builtIn, 0, {"cameraOn.13"}},
        {"25 % on battery", [] { auto s = senseAt(12); s.power = powerAt(25, false); return s; }(), Kind::builtIn, 0,
         {"cameraOn.14|25"}},
        {"26 % on battery", [] { auto s = senseAt(12); s.power = powerAt(26, false); return s; }(), Kind::builtIn, 0, {}},
        {"25 % on the charger", [] { auto s = senseAt(12); s.power = powerAt(25, true); return s; }(), Kind::builtIn, 0, {}},
        {"airpods", [] { auto s = senseAt(12); s.airpods = true; return s; }(), Kind::builtIn, 0, {"cameraOn.15"}},
        {"friday 15:00", senseAt(15, 0, 6), Kind::builtIn, 0, {"cameraOn.16"}},
        {"monday 10:59", senseAt(10, 59, 2), Kind::builtIn, 0, {"cameraOn.17"}},
        {"typing 60 a minute", [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 60; return s; }(),
         Kind::builtIn, 0, {"cameraOn.18"}},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().cameraOn(useOf(row.kind, row.senses.now, row.senses.now), row.senses, stateWith(row.fatigue), pool);
        EXPECT_EQ(named(pool.general), general) << row.what;
        EXPECT_EQ(withoutTouch(pool.specific), row.specific) << row.what;
        EXPECT_TRUE(named(pool.specific).last().startsWith(u"touch.razare.camera")) << row.what;
    }
}

TEST(CameraLines, CameraOffByTheSessionsLengthAndWhatHappenedDuringIt)
{
    const QDateTime ten = at(2026, 3, 3, 10, 0);
    const struct {
        const char* what;
        qint64 seconds;
        std::optional<int> typed;
        std::optional<int> drop;
        bool before;
        QStringList general;
        QStringList specific;
    } rows[] = {
        {"44:59", 2699, std::nullopt, std::nullopt, false,
         {"cameraOff.2|44", "cameraOff.2|44", "cameraOff.3", "cameraOff.5", "cameraOff.5"}, {}},
        {"45:00", 2700, std::nullopt, std::nullopt, false,
         {"cameraOff.1|45 minutes", "cameraOff.1|45 minutes", "cameraOff.5", "cameraOff.5"}, {}},
        {"ends before it starts", -60, std::nullopt, std::nullopt, false,
         {"cameraOff.4|0", "cameraOff.4|0", "cameraOff.4|0", "cameraOff.5", "cameraOff.5"}, {}},
        {"3 minutes, nothing typed", 180, 0, std::nullopt, false,
         {"cameraOff.4|3", "cameraOff.4|3", "cameraOff.4|3", "cameraOff.5", "cameraOff.5"}, {"cameraOff.9|3"}},
        {"20 minutes, 10 typed", 1200, 10, std::nullopt, false,
         {"cameraOff.2|20", "cameraOff.2|20", "cameraOff.3", "cameraOff.5", "cameraOff.5"}, {"cameraOff.8|20"}},
        {"21 minutes, 10 typed", 1260, 10, std::nullopt, false,
         {"cameraOff.2|21", "cameraOff.2|21", "cameraOff.3", "cameraOff.5", "cameraOff.5"}, {}},
        {"drained 7 with an earlier use", 1800, std::nullopt, 7, true,
         {"cameraOff.2|30", "cameraOff.2|30", "cameraOff.3", "cameraOff.5", "cameraOff.5"},
         {"cameraOff.10", "cameraOff.12|30|7"}},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        talk::Senses senses = senseAt(10, 30);
        senses.stretchTyped = row.typed;
        senses.stretchDrop = row.drop;
        SenseTalk::Pool pool;
        const CameraUse use = useOf(Kind::builtIn, ten, ten.addSecs(row.seconds));
        rig.talk().cameraOff(use, row.before ? std::optional(use) : std::nullopt, senses, pool);
        EXPECT_EQ(named(pool.general), row.general) << row.what;
        EXPECT_EQ(withoutTouch(pool.specific), row.specific) << row.what;
    }
}

TEST(CameraLines, AFlickerNamesTheAppInFrontUnlessItIsThePhotoBooth)
{
    SenseRig rig;
    talk::Senses senses = senseAt(12);
    senses.app = QStringLiteral("cheese");
    senses.appID = QStringLiteral("org.gnome.Cheese");
    SenseTalk::Pool pool;
    rig.talk().cameraFlicker(3, senses, pool);
    EXPECT_EQ(named(pool.general), (QStringList{"cameraFlicker.1|3", "cameraFlicker.1", "cameraFlicker.1|3",
                                                "cameraFlicker.1", "cameraFlicker.1", "cameraFlicker.1|3"}));
    EXPECT_EQ(named(pool.specific), QStringList{"cameraFlicker.2|cheese"});
    senses.appID = QStringLiteral("com.apple.PhotoBooth");
    SenseTalk::Pool booth;
    rig.talk().cameraFlicker(3, senses, booth);
    EXPECT_TRUE(booth.specific.isEmpty());
}

TEST(CameraLines, TurkishTakesTheTurkishTextsAndAnEmptyDeckDropsEveryLine)
{
    SenseRig rig;
    rig.speak("tr");
    SenseTalk::Pool pool;
    const talk::Senses senses = senseAt(4, 30);
    rig.talk().cameraOn(useOf(Kind::builtIn, senses.now, senses.now), senses, stateWith(0), pool);
    EXPECT_EQ(withoutTouch(pool.specific), QStringList{"tr:cameraOn.3|04:30"});
    rig.words.install(Words::Deck{});
    SenseTalk::Pool empty;
    rig.talk().cameraOn(useOf(Kind::builtIn, senses.now, senses.now), senses, stateWith(1.2), empty);
    EXPECT_TRUE(empty.general.isEmpty() && empty.specific.isEmpty());
}
