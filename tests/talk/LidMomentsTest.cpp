// The lines offered about lid moments, by their place in each moment's table.
#include "ReactionRig.h"

#include "talk/Talk.h"

using namespace reactiontest;
namespace keys = reaction_keys;
using Moment = LidWatch::Moment;

namespace {

class LidMoments : public ReactionTest {
protected:
    LidMoments()
    {
        apps.apps = {{QStringLiteral("vid.desktop"), {QStringLiteral("Video")}},
                     {QStringLiteral("web.desktop"), {QStringLiteral("WebBrowser")}},
                     {QStringLiteral("tune.desktop"), {QStringLiteral("Music")}},
                     {QStringLiteral("meet.desktop"), {QStringLiteral("VideoConference")}},
                     {QStringLiteral("ide.desktop"), {QStringLiteral("IDE")}},
                     {QStringLiteral("draw.desktop"), {QStringLiteral("VectorGraphics")}}};
    }
    std::optional<QString> moment(const LidWatch::News& news, const QDateTime& now,
                                  MascotCharacter character = MascotCharacter::razare)
    {
        return reaction.lid(news, character, history(), state, now);
    }
    static LidWatch::News news(Moment what)
    {
        LidWatch::News made;
        made.what = what;
        return made;
    }
    // The places (1-based) in the moment's table of the lines offered, fitting or plain.
    static QList<int> places(std::span<const Pair> table, const QStringList& lines)
    {
        QList<int> found;
        for (const QString& line : lines)
            for (int i = 0; i < int(table.size()); ++i)
                if (line.section(u'|', 0, 0) == enKey(table[i]) || line.section(u'|', 0, 0) == trKey(table[i]))
                    found << i + 1;
        return found;
    }
    QList<int> fittingPlaces(std::span<const Pair> table) const { return places(table, fitting()); }
    QList<int> plainPlaces(std::span<const Pair> table) const { return places(table, plain()); }
    // The fitting line at a place, as echoed.
    QString fittingAt(std::span<const Pair> table, int place) const
    {
        for (const QString& line : fitting())
            if (line.section(u'|', 0, 0) == enKey(table[place - 1]))
                return line;
        return {};
    }
    QString spoken(int minutes) { return Talk::spoken(minutes, Language::mascot(defaults), words); }
};

} // namespace

TEST_F(LidMoments, LateMorningAndTheClock)
{
    const LidWatch::News lowered = news(Moment::lowered);
    const struct {
        QDateTime at;
        bool lateNight;
        bool late;
    } rows[] = {
        {today(4, 59), false, true},   {today(5), false, false}, {today(5), true, true},
        {today(22, 59), false, false}, {today(23), false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at.toString(Qt::ISODate).toStdString());
        state.lateNight = row.lateNight;
        moment(lowered, row.at);
        EXPECT_EQ(fittingPlaces(keys::lowered).contains(7), row.late);
        if (row.late) {
            EXPECT_EQ(fittingAt(keys::lowered, 7), en(keys::lowered[6], {row.at.toString(QStringLiteral("HH:mm"))}));
        }
    }
    state.lateNight = false;
    moment(news(Moment::raised), today(9, 59));
    EXPECT_TRUE(fittingPlaces(keys::raised).contains(9)) << "morning until 09:59";
    moment(news(Moment::raised), today(10));
    EXPECT_FALSE(fittingPlaces(keys::raised).contains(9));
}

TEST_F(LidMoments, TiredPercentAndLongAbsence)
{
    const struct {
        double fatigue;
        const char* percent;
    } rows[] = {{1.0, "100"}, {0.999, nullptr}, {1.125, "113"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fatigue);
        state.fatigue = row.fatigue;
        moment(news(Moment::lowered), today(12));
        EXPECT_EQ(fittingAt(keys::lowered, 12), row.percent ? en(keys::lowered[11], {row.percent}) : QString());
    }
    const struct {
        std::optional<double> backAfter;
        bool long_;
    } absences[] = {{300, true}, {299.9, false}, {std::nullopt, false}};
    state.fatigue = 0;
    for (const auto& row : absences) {
        LidWatch::News lowered = news(Moment::lowered);
        lowered.context.backAfter = row.backAfter;
        moment(lowered, today(12));
        EXPECT_EQ(fittingPlaces(keys::lowered).contains(10), row.long_) << row.backAfter.value_or(-1);
    }
}

TEST_F(LidMoments, UprightAtNinetyAndAgainstTheUsualAngle)
{
    const struct {
        int angle;
        std::optional<int> usual;
        QList<int> plainLines;
        bool line16;
    } rows[] = {
        {90, 105, {1, 3, 4, 5, 6}, true},
        {89, std::nullopt, {2, 3, 4, 5, 6}, false},
        {91, 105, {2, 3, 4, 5, 6}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angle);
        lid.setUsual(row.usual);
        LidWatch::News upright = news(Moment::upright);
        upright.angle = row.angle;
        moment(upright, today(12));
        EXPECT_EQ(plainPlaces(keys::upright), row.plainLines) << "1a and 1b are places 1 and 2";
        EXPECT_EQ(fittingPlaces(keys::upright).contains(17), row.line16) << "line 16 is place 17";
    }
    EXPECT_EQ(fittingAt(keys::upright, 17), QString());
    lid.setUsual(105);
    LidWatch::News upright = news(Moment::upright);
    upright.angle = 90;
    moment(upright, today(12));
    EXPECT_EQ(fittingAt(keys::upright, 17), en(keys::upright[16], {"105"}));
}

TEST_F(LidMoments, HeldAtNinetyFourAndNinetyFive)
{
    LidWatch::News held = news(Moment::held);
    held.minutes = 40;
    held.angle = 94;
    moment(held, today(12));
    EXPECT_EQ(plainPlaces(keys::held), (QList<int>{1, 2, 3, 5}));
    EXPECT_EQ(fittingPlaces(keys::held), QList<int>{6});
    held.angle = 95;
    lid.setUsual(110);
    moment(held, today(12));
    EXPECT_EQ(plainPlaces(keys::held), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(fitting(), QStringList{en(keys::held[6], {"95", "110"})});
    speak("tr");
    moment(held, today(12));
    EXPECT_EQ(fitting(), QStringList{tr(keys::held[6], {"110", "95"})}) << "usual first in Turkish";
    EXPECT_TRUE(plain().contains(tr(keys::held[2], {spoken(40), "95"})));
}

TEST_F(LidMoments, OpenedAfterAWhileDown)
{
    const struct {
        double after;
        bool slept;
        QList<int> fittingLines;
        int spokenMinutes;
    } rows[] = {
        {599, false, {}, 0},     {600, false, {9}, 10},    {59, true, {10, 12}, 0},
        {60, true, {11, 12}, 1}, {119, true, {11, 12}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.after);
        LidWatch::News opened = news(Moment::opened);
        opened.after = row.after;
        opened.slept = row.slept;
        moment(opened, today(12));
        QList<int> found = fittingPlaces(keys::opened);
        EXPECT_EQ(found, row.fittingLines);
        if (row.spokenMinutes) {
            EXPECT_TRUE(
                fitting().contains(en(keys::opened[row.fittingLines.first() - 1], {spoken(row.spokenMinutes)})));
        }
    }
    state.lateNight = true;
    moment(news(Moment::opened), today(7));
    EXPECT_EQ(fittingPlaces(keys::opened), QList<int>{13}) << "morning, never line 14";
}

TEST_F(LidMoments, SqueezedSoundSqueezesAndPersona)
{
    LidWatch::News squeezed = news(Moment::squeezed);
    squeezed.context.inEars = true;
    squeezed.context.playing = true;
    lid.setToday(LidWatch::Day{{}, 0, 2});
    deal({});
    moment(squeezed, today(12), MascotCharacter::indy);
    EXPECT_EQ(fittingPlaces(keys::squeezed), QList<int>{15});

    LidWatch::Day three;
    three.squeezes = 3;
    lid.setToday(three);
    squeezed.context.inEars = false;
    moment(squeezed, today(12), MascotCharacter::indy);
    EXPECT_EQ(fittingPlaces(keys::squeezed), (QList<int>{16, 18}));
    EXPECT_TRUE(fitting().contains(en(keys::squeezed[17], {"3"})));
    EXPECT_EQ(plainPlaces(keys::squeezed), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // The character's own lines join the fitting ones, once the deck has them.
    QHash<QString, QString> persona;
    for (const Talk::LinePair& pair : Talk::lidPersonaLines())
        if (QLatin1String(pair.rule) == QLatin1String("indy.squeezed") && pair.key)
            persona.insert(QString::fromLatin1(pair.key), QStringLiteral("indy squeezed"));
    ASSERT_FALSE(persona.isEmpty());
    deal(persona);
    moment(squeezed, today(12), MascotCharacter::indy);
    EXPECT_TRUE(reaction.fitting.contains(QStringLiteral("indy squeezed")));
}

TEST_F(LidMoments, ReclinedWithVideoBrowserOrSound)
{
    const struct {
        const char* name;
        std::optional<QString> app;
        bool playing;
        bool inEars;
        QList<int> lines;
    } rows[] = {
        {"video, no sound", QStringLiteral("vid.desktop"), false, false, {7, 8, 10}},
        {"browser playing aloud", QStringLiteral("web.desktop"), true, false, {9, 10}},
        {"firefox playing aloud", QStringLiteral("firefox-esr"), true, false, {9, 10}},
        {"sound aloud", std::nullopt, true, false, {10}},
        {"sound in the ears", std::nullopt, true, true, {12}},
        {"music playing", QStringLiteral("tune.desktop"), true, true, {12, 13}},
        {"coding", QStringLiteral("ide.desktop"), false, false, {14}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LidWatch::News reclined = news(Moment::reclined);
        reclined.context.app = row.app;
        reclined.context.playing = row.playing;
        reclined.context.inEars = row.inEars;
        moment(reclined, today(12));
        EXPECT_EQ(fittingPlaces(keys::reclined), row.lines);
    }
}

TEST_F(LidMoments, WatchingAndOnACallFromTheAppInFront)
{
    LidWatch::News lowered = news(Moment::lowered);
    lowered.context.app = QStringLiteral("vid.desktop");
    moment(lowered, today(12));
    EXPECT_EQ(fittingPlaces(keys::lowered), QList<int>{8}) << "a video app is watching, sound or not";
    lowered.context.app = QStringLiteral("meet.desktop");
    moment(lowered, today(12));
    EXPECT_EQ(fittingPlaces(keys::lowered), QList<int>{11}) << "a call app is a call";
    lowered.context.app = QStringLiteral("unknown.desktop");
    lowered.context.call = true;
    moment(lowered, today(12));
    EXPECT_EQ(fittingPlaces(keys::lowered), QList<int>{11});
}

TEST_F(LidMoments, FiddledInWorkingHours)
{
    LidWatch::News fiddled = news(Moment::fiddled);
    fiddled.swings = 6;
    fiddled.seconds = 20;
    const std::pair<QDateTime, bool> hours[] = {{today(18, 59), true}, {today(19), false}, {today(6, 59), false}};
    for (const auto& [at, working] : hours) {
        moment(fiddled, at);
        EXPECT_EQ(plainPlaces(keys::fiddledLid).contains(6), working) << at.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(plain().contains(en(keys::fiddledLid[1], {"6", "20"})));
    speak("tr");
    moment(fiddled, today(12));
    EXPECT_TRUE(plain().contains(tr(keys::fiddledLid[1], {"20", "6"}))) << "seconds first in Turkish";
    fiddled.context.app = QStringLiteral("draw.desktop");
    moment(fiddled, today(12));
    EXPECT_EQ(fittingPlaces(keys::fiddledLid), QList<int>{8});
}

TEST_F(LidMoments, SlouchedAndEveryTableHasItsLines)
{
    LidWatch::News slouched = news(Moment::slouched);
    slouched.minutes = 30;
    slouched.angle = 100;
    state.fatigue = 1.2;
    moment(slouched, today(23, 15));
    EXPECT_EQ(fitting(),
              (QStringList{en(keys::slouched[5], {"23:15", spoken(30)}), en(keys::slouched[7], {spoken(30), "120"})}));
    EXPECT_EQ(plainPlaces(keys::slouched), (QList<int>{1, 2, 3, 4, 5}));

    const std::pair<std::span<const Pair>, int> sizes[] = {
        {keys::squeezed, 18}, {keys::opened, 16},     {keys::lowered, 12}, {keys::raised, 11}, {keys::reclined, 16},
        {keys::upright, 18},  {keys::fiddledLid, 10}, {keys::held, 7},     {keys::slouched, 8}};
    int total = 0;
    for (const auto& [table, size] : sizes) {
        EXPECT_EQ(int(table.size()), size);
        total += size;
    }
    EXPECT_EQ(total, 116);
}

TEST_F(LidMoments, NoDeckNoLine)
{
    words.install(Words::Deck{});
    EXPECT_EQ(moment(news(Moment::squeezed), today(12)), std::nullopt);
}
