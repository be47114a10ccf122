#include "talk/RuleLines.h"

#include "text/Phrase.h"
#include "text/Words.h"

#include <cstdlib>

namespace {

// Each lid line's deck keys, the line's own then the Turkish text's, in rule order.
const Talk::LinePair lidTable[] = {
    {"rightAngle", "f350f42d6b732c8d", "bfa86f3e6dccf293"},
    {"usualAngle", "eb712685e6f20b82", "04811cd86fce7a62"},
    {"wideAtNight", "578bceb6efae8a68", "0153f28c7822f031"},
    {"wideAngle", "af3a4e8cf4ec7e22", "509c3e7993c41086"},
    {"narrowAngle", "b09ea81247c99b39", "9256ee1849d457d1"},
    {"midAngle", "2c7fdc5fb340c313", "f5ca7360744a715b"},
    {"otherAngle", "039d883354d1d304", "562dca199c8dba47"},
    {"longStill", "9903519186f18639", "6f795b95c6d232ef"},
    {"dayWider", "e6ec38e9269088bd", "83cdf5d3e6b5d5db"},
    {"dayNarrower", "274fb19d34f3fcb8", "0e52e85dea2ac746"},
    {"manyMoves", "b17c8f1e3878ea4a", "8ef6360e35e51dfc"},
    {"manySqueezes", "d909832de9ef2a02", "2d34601154d9ed40"},
    {"manyFiddles", "29a506f7961673a5", "d2152a107ad14b5b"},
    {"longReclined", "f7ff914c01f0603f", "f5a902e9add4dbc9"},
    {"longUpright", "b3a083c666d9ea81", "03eea1ea292838e2"},
    {"wideSwing", "a8f8b559d29c9639", "9ec97db8f56c7d61"},
    {"longLidDay", "0ca95788b904fc33", "8567ad747e1c7649"},
};

// Each character's squeezed and opened lid lines, in the characters' order.
const Talk::LinePair lidPersonaTable[] = {
    {"razare.squeezed", "5fbf6375d79ffdea", "c83e53e494148589"},
    {"razare.opened", "24c13677b5990d28", "b23044fa425662e2"},
    {"indy.squeezed", "3268c5b0b1837643", "85aab903a49f8262"},
    {"indy.opened", "0e591bac7bd8ad98", "b44754c7a0d0e505"},
    {"whorl.squeezed", "78544bb7ecac1757", "dea5db2bb117308b"},
    {"whorl.opened", "149a9b705a44f68d", "59db7bdfc8d96766"},
    {"capper.squeezed", "5fdccfadfcb5cc84", "2d4cd83e7f6fcd7d"},
    {"capper.opened", "162f258fb4492378", "9033a916d66fc963"},
    {"pinky.squeezed", "6922639abae2f1a3", "f4247e8b8afb42e9"},
    {"pinky.opened", "a7494df6ca1ecaa0", "3b936e9f351ae8b9"},
    {"polly.squeezed", "7ce676ac53c69618", "beb164d03bee324f"},
    {"polly.opened", "6414965bb6bb37ef", "0a68c6c54de04630"},
    {"knox.squeezed", "7eb48bc0a8cacddc", "b16482352e96c8fc"},
    {"knox.opened", nullptr, "514ce53519c56eff"},  // written in English, no deck key
    {"rubbie.squeezed", "8bf9caedfd0fc18d", "10ce0f773ce80146"},
    {"rubbie.opened", "d835a1db92b30260", "58787c255f0337d3"},
    {"tiny.squeezed", "dbd10578c12125a6", "ae663c0b5d2c6e2e"},
    {"tiny.opened", "fe3dbc9afb1bceac", "eceeac77d3e116bf"},
    {"gramps.squeezed", "d2407ee06ce5b720", "d7a726ea9cc88817"},
    {"gramps.opened", "32228e6f58efb4e2", "22d71b58250c83eb"},
    {"inky.squeezed", "70c31406b0932923", "8645f8e478b7c9ff"},
    {"inky.opened", "b349735cbf5c1c97", "c2dfd942bb4a16bd"},
    {"robo.squeezed", "09452bfc433b057f", "bbf82e5383d2885a"},
    {"robo.opened", "fc99e7324bd9c102", "d5288a3a2783512c"},
    {"goldie.squeezed", "a63f3ecd71380c6c", "d8781f7711987927"},
    {"goldie.opened", "14252d63215556e8", "e003e69a4354ca2c"},
    {"gummy.squeezed", "0d2b54fb6baa7c70", "f61b2a03a533bcb9"},
    {"gummy.opened", "5b2fa14fb8873dc1", "a2d3187905a15932"},
    {"purl.squeezed", "c00aafb32cbac9f2", "22462f966b160b70"},
    {"purl.opened", "b55d0178021e5c05", "fc3a9fa14228f71e"},
    {"crumb.squeezed", "92ad71dbeff5efb9", "906edb3beb772817"},
    {"crumb.opened", "676059ad86b1e6c4", "dbf87134a515f4ca"},
    {"pixel.squeezed", "911aadaaf52d6884", "2123114ca4e8eb2c"},
    {"pixel.opened", "a6eacf7d4990cd5b", "6259e33cf7ac0472"},
    {"boo.squeezed", "81e4d86c66348dd9", "255c08c54fe74669"},
    {"boo.opened", "cc24782b81c32686", "2c2abbfe62677807"},
    {"marble.squeezed", "78a57da254ce8b5d", "ea866c3456202c7f"},
    {"marble.opened", "1366507b681d85e3", "2fb295e5ebe9f21d"},
};
static_assert(std::size(lidPersonaTable) == 2 * Mascot::characterCount);

const RuleLines& lidRules()
{
    static const RuleLines rules{lidTable};
    return rules;
}

QString lidNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

std::span<const Talk::LinePair> Talk::lidLines()
{
    return lidTable;
}

std::span<const Talk::LinePair> Talk::lidPersonaLines()
{
    return lidPersonaTable;
}

QStringList Talk::lid(const Facts& facts, const Voice& voice)
{
    LineSayer say(lidRules(), voice);
    const auto spokenMinutes = [&](int minutes) { return spoken(minutes, voice.language, voice.words); };

    if (facts.lidAngle) {
        const int a = *facts.lidAngle;
        const int usual = facts.lidUsual.value_or(0);
        const int wide = std::max(usual + 10, 140);
        const bool night = facts.hour >= 22 || facts.hour <= 4;
        // One angle line at most: when the deck lacks the chosen rule's text, no other stands in.
        if (a == 90)
            say.all("rightAngle");
        else if (facts.lidUsual && std::abs(a - usual) <= 1)
            say.all("usualAngle", {lidNumber(a)});
        else if (a >= wide - 4 && night)
            say.all("wideAtNight", {QString::asprintf("%02d:%02d", facts.hour, facts.minute)});
        else if (a >= wide)
            say.all("wideAngle", {lidNumber(a)});
        else if (a >= 35 && a <= 84)
            say.all("narrowAngle", {lidNumber(a)});
        else if (a >= 100 && a <= 132)
            say.all("midAngle", {lidNumber(a)});
        else
            say.all("otherAngle", {lidNumber(a)});
        if (facts.lidStill >= 120)
            say.all("longStill", {spokenMinutes(facts.lidStill)});
    }

    if (facts.lidDay) {
        const LidWatch::Day& day = *facts.lidDay;
        const int used = day.usedMinutes();
        const auto median = LidWatch::median(day.minutes);
        if (used >= 30 && median && facts.lidUsual) {
            if (*median >= *facts.lidUsual + 8)
                say.all("dayWider", {lidNumber(*median), lidNumber(*facts.lidUsual)});
            else if (*median <= *facts.lidUsual - 8)
                say.all("dayNarrower", {lidNumber(*median), lidNumber(*facts.lidUsual)});
        }
        if (day.moves >= 15)
            say.all("manyMoves", {lidNumber(day.moves)});
        if (day.squeezes >= 3)
            say.all("manySqueezes", {lidNumber(day.squeezes)});
        if (day.fiddles >= 3)
            say.all("manyFiddles", {lidNumber(day.fiddles)});
        if (day.reclinedMinutes >= 60)
            say.all("longReclined", {spokenMinutes(day.reclinedMinutes)});
        if (day.uprightMinutes >= 60)
            say.all("longUpright", {spokenMinutes(day.uprightMinutes)});
        if (!day.minutes.empty()) {
            const int smallest = day.minutes.begin()->first;
            const int largest = day.minutes.rbegin()->first;
            if (largest - smallest >= 60 && used >= 60)
                say.all("wideSwing", {lidNumber(smallest), lidNumber(largest)});
        }
        if (used >= 120)
            say.all("longLidDay");
    }
    return say.take();
}

Talk::LidPersonas Talk::lidPersonas(Words& words)
{
    const auto line = [&words](const LinePair& pair) {
        // Knox's opened line is written in English; every other English text is the deck's.
        const Phrase english = pair.key ? Phrase::keyed(QString::fromLatin1(pair.key))
                                        : Phrase::literal(QStringLiteral("hmph. better"));
        const QString turkishKey = QString::fromLatin1(pair.turkish);
        return Lines::written({english}, [&words, turkishKey] { return QStringList{words.said(turkishKey).value_or(QString())}; });
    };
    LidPersonas made;
    for (size_t i = 0; i < made.size(); ++i)
        made[i] = LidPersona{line(lidPersonaTable[2 * i]), line(lidPersonaTable[2 * i + 1])};
    return made;
}
