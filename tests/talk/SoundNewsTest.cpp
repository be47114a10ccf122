// The lines offered about sound news: the output switched, the volume maxed, set, fiddled with or
// muted, and sound left playing.
#include "ReactionRig.h"

using namespace reactiontest;
namespace keys = reaction_keys;
using Kind = SoundOutput::Kind;
using What = SoundWatch::News::What;

namespace {

SoundOutput device(Kind kind, std::optional<double> volume = 0.5, bool playing = true, bool muted = false,
                   const QString& name = QStringLiteral("Device"))
{
    return SoundOutput{name, kind, volume, muted, playing};
}

class SoundNews : public ReactionTest {
protected:
    std::optional<QString> hear(What what, const QDateTime& now, std::optional<SoundOutput> output = std::nullopt,
                                std::optional<SoundOutput> from = std::nullopt, int percent = 0, int times = 0,
                                int minutes = 0)
    {
        SoundWatch::News news{what, now, std::nullopt};
        news.output = std::move(output);
        news.from = std::move(from);
        news.percent = percent;
        news.times = times;
        news.minutes = minutes;
        return reaction.heard(news, history(), state, now);
    }
    std::optional<QString> switched(const SoundOutput& to, std::optional<SoundOutput> from, const QDateTime& now)
    {
        return hear(What::switched, now, to, std::move(from));
    }
};

} // namespace

TEST_F(SoundNews, SetToATellingPercent)
{
    const struct {
        int percent;
        QStringList lines;
    } rows[] = {
        {1, enAll(keys::set1)},   {13, enAll(keys::set13)}, {42, enAll(keys::set42)}, {67, enAll(keys::set67)},
        {69, enAll(keys::set69)}, {88, enAll(keys::set88)}, {99, enAll(keys::set99)}, {50, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.percent);
        const auto line = hear(What::setTo, today(10), device(Kind::speakers), std::nullopt, row.percent);
        EXPECT_EQ(fitting(), row.lines);
        EXPECT_EQ(plain(), QStringList{});
        EXPECT_EQ(line.has_value(), !row.lines.isEmpty());
    }
    // 42 percent: each of its two lines about half the time.
    pickIndex(1, 2);
    EXPECT_EQ(plainEcho(hear(What::setTo, today(10), device(Kind::speakers), std::nullopt, 42).value_or(QString())),
              en(keys::set42[1]));
}

TEST_F(SoundNews, MaxedInTheEarsAndOutLoud)
{
    state.mood = MascotState::Mood::typing;
    hear(What::maxed, today(10), device(Kind::airpods));
    EXPECT_EQ(plain(), enAll(keys::maxedInEars));
    EXPECT_EQ(fitting(), enAll(keys::maxedTyping));

    hear(What::maxed, today(23, 30), device(Kind::speakers));
    EXPECT_EQ(plain(), enAll(keys::maxed));
    EXPECT_EQ(fitting(),
              (QStringList{en(keys::maxedLate[0], {"23:30"}), en(keys::maxedSpeakers[0]), en(keys::maxedTyping[0])}));

    state.mood = MascotState::Mood::calm;
    hear(What::maxed, today(5), device(Kind::speakers));
    EXPECT_EQ(fitting(), QStringList{en(keys::maxedSpeakers[0])}) << "05:00 is not late";
    hear(What::maxed, today(4, 59), device(Kind::display));
    EXPECT_EQ(fitting(), QStringList{en(keys::maxedLate[0], {"04:59"})});
}

TEST_F(SoundNews, HushedLateReachesToSevenInTheMorning)
{
    const struct {
        QDateTime at;
        QStringList lines;
    } rows[] = {
        {today(6, 59), {en(keys::hushedLate[0], {"06:59"})}},
        {today(7), {}},
        {today(22, 59), {}},
        {today(23), {en(keys::hushedLate[0], {"23:00"})}},
        {today(0, 5), {en(keys::hushedLate[0], {"00:05"})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at.toString(Qt::ISODate).toStdString());
        hear(What::hushed, row.at, device(Kind::speakers));
        EXPECT_EQ(plain(), enAll(keys::hushed));
        EXPECT_EQ(fitting(), row.lines);
    }
}

TEST_F(SoundNews, FiddledAndLeftPlaying)
{
    hear(What::fiddled, today(10), std::nullopt, std::nullopt, 0, 7, 3);
    EXPECT_EQ(plain(),
              (QStringList{en(keys::fiddled[0], {"7", "3"}), en(keys::fiddled[1], {"7"}),
                           en(keys::fiddled[2], {"7", "3"}), en(keys::fiddled[3], {"7"})}));
    speak("tr");
    hear(What::fiddled, today(10), std::nullopt, std::nullopt, 0, 7, 3);
    EXPECT_EQ(plain(),
              (QStringList{tr(keys::fiddled[0], {"3", "7"}), tr(keys::fiddled[1], {"7"}),
                           tr(keys::fiddled[2], {"3", "7"}), tr(keys::fiddled[3], {"7"})}))
        << "minutes first in Turkish";
    speak("en");
    hear(What::leftPlaying, today(10), std::nullopt, std::nullopt, 0, 0, 25);
    EXPECT_EQ(plain(), enAll(keys::leftPlaying, {"25"}));
}

TEST_F(SoundNews, OutOfTheEarsIntoTheRoom)
{
    const SoundOutput wired = device(Kind::wired);
    const struct {
        const char* name;
        QDateTime at;
        SoundOutput to;
        QStringList fitting;
    } rows[] = {
        {"late and loud",
         today(23, 30),
         device(Kind::speakers, 0.7),
         {en(keys::outOfEarsLate[0], {"23:30"}), en(keys::outOfEarsLoud[0], {"23:30", "70"})}},
        {"late and quiet", today(23, 30), device(Kind::speakers, 0.5), {en(keys::outOfEarsLate[0], {"23:30"})}},
        {"late, loud but muted",
         today(23, 30),
         device(Kind::speakers, 0.7, true, true),
         {en(keys::outOfEarsLate[0], {"23:30"})}},
        {"afternoon, sounding", today(15), device(Kind::speakers, 0.7), {en(keys::outOfEarsSounding[0])}},
        {"afternoon, muted", today(15), device(Kind::speakers, 0.7, true, true), {}},
        {"afternoon, silent", today(15), device(Kind::speakers, 0.7, false), {}},
        {"no volume control", today(15), device(Kind::speakers, std::nullopt), {en(keys::outOfEarsSounding[0])}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        switched(row.to, wired, row.at);
        EXPECT_EQ(plain(), enAll(keys::outOfEars));
        EXPECT_EQ(fitting(), row.fitting);
    }
    switched(device(Kind::speakers), std::nullopt, today(15));
    EXPECT_EQ(plain(), enAll(keys::toSpeakers));
    EXPECT_EQ(fitting(), QStringList{});
    switched(device(Kind::speakers), device(Kind::display), today(23, 30));
    EXPECT_EQ(plain(), enAll(keys::toSpeakers));
}

TEST_F(SoundNews, IntoTheEars)
{
    switched(device(Kind::airpods, 0.3, true, false, QStringLiteral("Buds")), device(Kind::speakers), today(1));
    EXPECT_EQ(plain(), (QStringList{en(keys::toAirpods[0]), en(keys::toAirpods[1], {"buds"}), en(keys::toAirpods[2])}));
    EXPECT_EQ(fitting(), QStringList{en(keys::intoEarsLate[0], {"01:00"})});
    switched(device(Kind::airpods, 0.3), device(Kind::speakers), today(9));
    EXPECT_EQ(fitting(), QStringList{});

    const struct {
        SoundOutput to;
        QStringList fitting;
    } rows[] = {
        {device(Kind::headphones, 0.9), {en(keys::loudInEars[0], {"90"})}},
        {device(Kind::headphones, 0.894), {}},
        {device(Kind::headphones, 0.9, true, true), {}},
        {device(Kind::speaker, 0.95), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(*row.to.volume);
        switched(row.to, std::nullopt, today(15));
        EXPECT_EQ(fitting(), row.fitting);
    }
}

TEST_F(SoundNews, EachKindOfOutput)
{
    const QString name = QStringLiteral("Den");
    const struct {
        Kind kind;
        QStringList plain;
    } rows[] = {
        {Kind::headphones, {en(keys::toHeadphones[0], {"den"}), en(keys::toHeadphones[1])}},
        {Kind::bluetooth, {en(keys::toHeadphones[0], {"den"}), en(keys::toHeadphones[1])}},
        {Kind::wired, enAll(keys::toWired)},
        {Kind::display, enAll(keys::toDisplay)},
        {Kind::airplay, {QStringLiteral("airplay to den. going big"), en(keys::toAirplay[0], {"den"})}},
        {Kind::speaker, {en(keys::toSpeaker[0], {"den"})}},
        {Kind::interface, {en(keys::toInterface[0], {"den"})}},
        {Kind::virtual_, {en(keys::toVirtual[0], {"den"})}},
        {Kind::other, {en(keys::toOther[0], {"den"})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.kind));
        switched(device(row.kind, 0.3, true, false, name), std::nullopt, today(15));
        EXPECT_EQ(plain(), row.plain);
    }
    switched(device(Kind::speaker, 0.3, true, false, name), std::nullopt, today(23));
    EXPECT_EQ(fitting(), QStringList{en(keys::toSpeakerLate[0], {"23:00"})});
    speak("tr");
    switched(device(Kind::airplay, 0.3, true, false, name), std::nullopt, today(15));
    EXPECT_EQ(plain(), (QStringList{tr({"", "213fad52110fa1ee"}, {"den"}), tr(keys::toAirplay[0], {"den"})}));
}

TEST_F(SoundNews, NamesAreTrimmedAndLowerCasedTheTurkishWayWhenTheyAreTurkish)
{
    switched(device(Kind::other, 0.3, true, false, QStringLiteral(" \u0130\u015e HOPARL\u00d6R\u00dc ")), std::nullopt,
             today(15));
    EXPECT_EQ(plain(), QStringList{en(keys::toOther[0], {QStringLiteral("i\u015f hoparl\u00f6r\u00fc")})});
    switched(device(Kind::other, 0.3, true, false, QStringLiteral("\tKITCHEN\t")), std::nullopt, today(15));
    EXPECT_EQ(plain(), QStringList{en(keys::toOther[0], {"kitchen"})});
}

TEST_F(SoundNews, SomebodyElsesDevice)
{
    switched(device(Kind::airpods, 0.3, true, false, QStringLiteral("Deniz's AirPods")), std::nullopt, today(15));
    EXPECT_EQ(fitting(), QStringList{en(keys::someoneElses[0], {"deniz's airpods", "deniz", "deniz"})});
    switched(device(Kind::airpods, 0.3, true, false, QStringLiteral("Ana's AirPods")), std::nullopt, today(15));
    EXPECT_EQ(fitting(), QStringList{}) << "the user's own";
    speak("tr");
    switched(device(Kind::airpods, 0.3, true, false, QStringLiteral("Deniz's AirPods")), std::nullopt, today(15));
    EXPECT_EQ(fitting(), QStringList{tr(keys::someoneElses[0], {"deniz's airpods"})});
}
