#include "games/DuelWords.h"

#include "text/Rendering.h"

#include <span>

namespace {

// A line's deck key and what fills it, in placeholder order: n the name, b its ablative (den),
// l its instrumental (le), z the prize.
struct DuelLine {
    const char* key;
    const char* values;
};

constexpr DuelLine askedTR[]{{"71dfecd182bde9ac", "n"}, {"2253ae30a8b4cfc6", "n"}, {"dc938df8ee4def1d", "n"},
                             {"49c9f716fde33da6", "b"}};
constexpr DuelLine acceptedTR[]{{"efd3fa545172e238", "n"}, {"9cb207c5cfca962a", "n"}, {"3f59ea84a572247a", "n"}};
constexpr DuelLine declinedTR[]{{"c5a85bd711a3b47e", "n"}, {"b1e023160ee40f6e", "n"}};
constexpr DuelLine wonTR[]{{"436bf460935a57de", "l"}, {"3435cce8e7ce58f7", "n"}, {"460f55238bc5910e", "n"}};
constexpr DuelLine wonPaidTR[]{{"61e6d67e470afd49", "lz"}, {"3435cce8e7ce58f7", "n"}, {"460f55238bc5910e", "n"}};
constexpr DuelLine lostTR[]{{"e2eebf4eaf77dc19", "n"}, {"30b9d9f41cea1e9b", "n"}, {"726b6651a73af0f2", ""}};
constexpr DuelLine drawTR[]{{"0cf36982d439ebcc", "l"}, {"3a50c31cf3d36224", "n"}};

constexpr DuelLine askedEN[]{{"bd6dc60f6730fb36", "n"}, {"1cbb9627f795544b", "n"}, {"51739a01d992c79a", "n"},
                             {"be17677f8fa06efc", "n"}};
constexpr DuelLine acceptedEN[]{{"e121c0c023ece0a4", "n"}, {"c09a7ef699af3057", "n"}, {"ec67940900972e5e", "n"}};
constexpr DuelLine declinedEN[]{{"420acd716d9bb693", "n"}, {"4ec6c1aa3afbd1b7", "n"}};
constexpr DuelLine wonEN[]{{"6c74ef9d4ce17f97", "n"}, {"669215281ff03205", "n"}, {"145a8143eab88908", "n"}};
constexpr DuelLine wonPaidEN[]{{"2f6c58632dc630d8", "nz"}, {"669215281ff03205", "n"}, {"145a8143eab88908", "n"}};
constexpr DuelLine lostEN[]{{"7c226c5544b050a5", "n"}, {"94310fa4fdb48926", "n"}, {"84ec570c9e5cb2bf", ""}};
constexpr DuelLine drawEN[]{{"2f37a95223050985", "n"}, {"0e18b530c61cbf80", "n"}};

using Pool = std::span<const DuelLine>;

QStringList valuesOf(const DuelLine& line, const SocialTalk::Name& name, qint64 prize)
{
    QStringList values;
    for (const char* code = line.values; *code; ++code) {
        switch (*code) {
        case 'b': values.append(name.den()); break;
        case 'l': values.append(name.le()); break;
        case 'z': values.append(QString::number(prize)); break;
        default: values.append(name.plain); break;
        }
    }
    return values;
}

QStringList lines(Pool en, Pool tr, const SocialTalk::Name& name, qint64 prize, bool turkish, Words& words,
                  const platform::Defaults& defaults)
{
    if (turkish) {
        QStringList said;
        for (const DuelLine& line : tr)
            said.append(deckLine(QLatin1StringView(line.key), valuesOf(line, name, prize), words));
        return said;
    }
    QList<Phrase> phrases;
    for (const DuelLine& line : en)
        phrases.append(Phrase::keyed(QLatin1StringView(line.key), valuesOf(line, name, prize)));
    return mascotLinesIn(phrases, Language::mascot(defaults), words);
}

} // namespace

namespace DuelWords {

QStringList asked(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults)
{
    return lines(askedEN, askedTR, name, 0, turkish, words, defaults);
}

QStringList accepted(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults)
{
    return lines(acceptedEN, acceptedTR, name, 0, turkish, words, defaults);
}

QStringList declined(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults)
{
    return lines(declinedEN, declinedTR, name, 0, turkish, words, defaults);
}

QStringList won(const SocialTalk::Name& name, qint64 prize, bool turkish, Words& words,
                const platform::Defaults& defaults)
{
    if (prize >= 1)
        return lines(wonPaidEN, wonPaidTR, name, prize, turkish, words, defaults);
    return lines(wonEN, wonTR, name, prize, turkish, words, defaults);
}

QStringList lost(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults)
{
    return lines(lostEN, lostTR, name, 0, turkish, words, defaults);
}

QStringList draw(const SocialTalk::Name& name, bool turkish, Words& words, const platform::Defaults& defaults)
{
    return lines(drawEN, drawTR, name, 0, turkish, words, defaults);
}

QStringList deckKeys()
{
    QStringList keys;
    for (Pool pool : {Pool(askedTR), Pool(acceptedTR), Pool(declinedTR), Pool(wonTR), Pool(wonPaidTR), Pool(lostTR),
                      Pool(drawTR), Pool(askedEN), Pool(acceptedEN), Pool(declinedEN), Pool(wonEN), Pool(wonPaidEN),
                      Pool(lostEN), Pool(drawEN)})
        for (const DuelLine& line : pool)
            if (!keys.contains(QLatin1StringView(line.key)))
                keys.append(QString::fromLatin1(line.key));
    return keys;
}

} // namespace DuelWords
