// Reactions over a deck of real sentences, English and Turkish: outside names such as a device's
// are put in once, as plain text, whatever they hold.
#include "ReactionRig.h"

using namespace reactiontest;
namespace keys = reaction_keys;

namespace {

class RealDeck : public ReactionTest {
protected:
    using Kind = SoundOutput::Kind;
    RealDeck()
    {
        deal({{enKey(keys::toOther[0]), QStringLiteral("sound now goes to {0}.")},
              {trKey(keys::toOther[0]), QStringLiteral("ses artık {0} cihazında.")},
              {enKey(keys::toAirplay[0]), QStringLiteral("{0} it is")},
              {QString::fromLatin1(keys::toAirplayTurkish), QStringLiteral("{0} ile büyük oynuyoruz")},
              {enKey(keys::character[0]), QStringLiteral("{0} joins the family!")},
              {trKey(keys::character[0]), QStringLiteral("{0} aramıza katıldı!")}});
    }
    std::optional<QString> switchedTo(Kind kind, const QString& name)
    {
        SoundWatch::News news{SoundWatch::News::What::switched, today(15), std::nullopt};
        news.output = SoundOutput{name, kind, 0.3, false, true};
        return reaction.heard(news, history(), state, today(15));
    }
};

} // namespace

TEST_F(RealDeck, ADeviceNameIsShownAsItIsWrittenBracesAndMarkupToo)
{
    const QString name = QStringLiteral("{0} <b>Box</b> {1}");
    EXPECT_EQ(switchedTo(Kind::other, name), QStringLiteral("sound now goes to {0} <b>box</b> {1}."));
    speak("tr");
    EXPECT_EQ(switchedTo(Kind::other, name), QStringLiteral("ses artık {0} <b>box</b> {1} cihazında."));
}

TEST_F(RealDeck, TheWrittenAirplayLineTakesTheNameOnce)
{
    const QString name = QStringLiteral("TV {0}");
    switchedTo(Kind::airplay, name);
    EXPECT_EQ(reaction.plain, (QStringList{"airplay to tv {0}. going big", "tv {0} it is"}));
    speak("tr");
    switchedTo(Kind::airplay, name);
    EXPECT_EQ(reaction.plain.first(), QStringLiteral("tv {0} ile büyük oynuyoruz"));
}

TEST_F(RealDeck, ACharacterPrizeInBothLanguages)
{
    pickIndex(0, 3);
    reaction.found(MascotCharacter::pixel);
    EXPECT_EQ(reaction.take(240), QStringLiteral("pixel joins the family!"));
    speak("tr");
    pickIndex(0, 3);
    reaction.found(MascotCharacter::pixel);
    EXPECT_EQ(reaction.take(240), QStringLiteral("pixel aramıza katıldı!"));
}
