#include "talk/SocialLines.h"
#include "talk/SocialTalk.h"

#include "catalog/MascotCharacter.h"
#include "platform/Clock.h"
#include "text/Icu.h"
#include "ui/Settings.h"

#include <QLocale>

#include <array>

// The family of the circle as it stands now.

namespace {

using SocialLines::Line;
using Family = SocialTalk::Family;

// Each friend: 0 a value (character, costume, end of quiet hours, hours apart), 1 the hours in digits
constexpr std::array<Line, 2> sameCharacter{{
    {"4bb68b652eb85896", "n0", "32af8b9d5881ead7", "e0"},
    {"1a1fd5e500f92319", "0n", "5637e0c16032c989", "0l"},
}};
constexpr std::array<Line, 2> theirOutfit{{
    {"fa9254f0441190a1", "p0", "1ea2aba96f6101c2", "g0"},
    {"1bad364b2a3f8126", "n0", "0a759f161188d5a8", "n0"},
}};
constexpr std::array<Line, 1> theirQuiet{{{"3fee96171ab1eaa4", "p0", "de3fa0a32ce94814", "n0"}}};
constexpr std::array<Line, 2> theirQuietLate{{
    {"f7bc11ec5105630b", "p", "c80608b8a5bf3eb1", "g"},
    {"16ebafd38ed9271f", "n", "1fdd408da0c11378", "n"},
}};
constexpr std::array<Line, 2> clockBehind{{
    {"b66743b78801e672", "n0", "0c160c73753d53c2", "n1"},
    {"c45993541d394a15", "n0", "67d2ea63c8201596", "n1"},
}};
constexpr std::array<Line, 2> clockAhead{{
    {"e972b7b4a243cdc6", "p0", "f94f9a9d2c560888", "g1"},
    {"0daa7e62e2321022", "n0", "77f7a0c4ee36f804", "n1"},
}};

// The circle: 0 a count, the code, the own name, the quiet start; 1 the digits, the quiet end
constexpr std::array<Line, 2> requestsMany{{
    {"bd88103dafe6a3ad", "0", "5dd15faa1859bcb8", "0"},
    {"fc41b93dee15176f", "0", "6c80f81fc38d71aa", "0"},
}};
constexpr std::array<Line, 2> requestsOne{{
    {"1d19585058f7d721", "n", "c06e91de7eee442d", "n"},
    {"07c8c1915da4856c", "n", "4a8e16f272098fb8", "n"},
}};
constexpr std::array<Line, 2> requestsAsked{{
    {"1df28e83e9c5c44b", "n", "809d171009469ee4", "d"},
    {"e21dee412dffe41e", "n", "e26b7c9088157aa9", "n"},
}};
constexpr std::array<Line, 4> friendsNone{{
    {"7c8243392d80ae21", "0", "8b8351d4d3e0185b", "0"},
    {"e97bc31f83c33efd", "", "6d613d152f245c58", ""},
    {"ac37ca52d4c03d99", "0", "0e2561ee7bb81ca8", "0"},
    {"9f6052ee0e558b5e", "", "743c5b765bffaa50", ""},
}};
constexpr std::array<Line, 2> friendsOne{{
    {"fc00e3050ca8dec0", "n", "e4f72cdbf3f060c7", "n"},
    {"d84bea7a48ac3ef0", "n", "9ede0e9e12207e81", "n"},
}};
constexpr std::array<Line, 2> nameTaken{{
    {"8827a2144f02a084", "01", "8f318557b6966454", "01"},
    {"2bcdf070a1e37089", "01", "6ff2d1d2be84c7b2", "01"},
}};
constexpr std::array<Line, 1> nameOwn{{{"469d2dfae642dfa7", "0", "8cc80c48817b7c04", "0"}}};
constexpr std::array<Line, 5> pageLines{{
    {"84ba8d359261405e", "", "d37f70562b321dd8", ""},
    {"27692ff83953bd55", "", "7dfbaa2c7b24eb9d", ""},
    {"967030c1ad780e3e", "", "c95f5ba36c4aba9e", ""},
    {"e2819e7d2fd3cba5", "", "997597c98861e1b7", ""},
    {"b459ecfbf2cf74e0", "", "7ed9cd7e39169710", ""},
}};
constexpr std::array<Line, 2> quietOn{{
    {"576c31283d80a0ed", "01", "852f0c2c95f9eb6c", "01"},
    {"a08d51b103ee9c22", "", "0367f639bd6d85ca", ""},
}};
constexpr std::array<Line, 1> quietOnNow{{{"626195f8cfc4b485", "1", "db9ce0a09e54a26d", "1"}}};
constexpr std::array<Line, 1> quietOffNight{{{"725ef58ebc2e59c8", "", "287977f5a36fb1fa", ""}}};
constexpr std::array<Line, 1> quietOff{{{"16e3a4f96adb1dbe", "", "b690cf1b08afbe45", ""}}};
constexpr std::array<Line, 2> latelyArrows{{
    {"ac26f55f7414c4d5", "", "8dcfff67a89b942a", ""},
    {"e9802da761b6b96d", "", "eafebd9fe772e31c", ""},
}};

// Minutes of the day as "22:30"; anything outside a day is taken within one.
QString minuteText(qint64 minutes)
{
    const qint64 m = ((minutes % 1440) + 1440) % 1440;
    return QString::asprintf("%02d:%02d", int(m / 60), int(m % 60));
}

} // namespace

void SocialTalk::around(Gathered& gathered, const Circle& circle, Talk::Tone tone, const QDateTime& now) const
{
    if (!circle.code || circle.left)
        return;
    const Language language = mascot();
    const QByteArray locale = language.localeIdentifier().toUtf8();
    const auto open = [&gathered](const char* key, double weight = 1.0) {
        gathered.open(Family::around, QLatin1StringView(key), weight);
    };
    const auto add = [&gathered](std::span<const Line> lines, const Name& name, const QStringList& values = {}) {
        SocialLines::add(gathered, lines, name, values);
    };
    const Name none({}, Language::english);

    const MascotCharacter own = s.settings.mascot();
    for (const Friend& one : circle.friendList) {
        const Name name(one.nickname, language);
        const MascotCharacter theirs = Mascot::characterFromRaw(one.character).value_or(MascotCharacter::razare);
        if (theirs == own) {
            open("same.character");
            const QString written = icu_bridge::lower(icu_bridge::lower(Mascot::written(theirs), "en_US"),
                                                      locale.constData());
            add(sameCharacter, name, {written});
        }
        if (!one.outfit.isEmpty()) {
            open("their.outfit");
            add(theirOutfit, name, {costumeTitle(one.outfit[s.random.between(0, int(one.outfit.size()) - 1)])});
        }
        if (one.quietEnds) {
            open("their.quiet");
            add(theirQuiet, name,
                {QLocale(language.localeIdentifier()).toString(s.clock.local(*one.quietEnds).time(),
                                                               QLocale::ShortFormat)});
            if (tone == Talk::Tone::late)
                add(theirQuietLate, name);
        }
        if (one.apart) {
            // Its size without overflowing at the far end of the range.
            const quint64 size = *one.apart < 0 ? quint64(0) - quint64(*one.apart) : quint64(*one.apart);
            if (size >= 60) {
                const auto hours = qint64(size / 60);
                open("their.clock");
                add(*one.apart < 0 ? std::span<const Line>(clockBehind) : std::span<const Line>(clockAhead), name,
                    {hours == 1 ? QStringLiteral("1 hour") : num(hours) + QStringLiteral(" hours"),
                     QString::number(hours)});
            }
        }
    }

    if (circle.incoming.size() >= 2) {
        open("requests.many");
        add(requestsMany, none, {QString::number(circle.incoming.size())});
    } else if (circle.incoming.size() == 1) {
        open("requests.one");
        add(requestsOne, Name(circle.incoming.first(), language));
    }
    if (!circle.outgoing.isEmpty()) {
        open("requests.asked");
        add(requestsAsked, Name(circle.outgoing.first(), language));
    }
    if (circle.friendList.isEmpty() && circle.incoming.isEmpty()) {
        open("friends.none");
        add(friendsNone, none, {circle.code->left(3) + u'-' + circle.code->right(3)});
    } else if (circle.friendList.size() == 1) {
        open("friends.one");
        add(friendsOne, Name(circle.friendList.first().nickname, language));
    }

    const QString myName = icu_bridge::lower(circle.nickname, locale.constData());
    qsizetype digitsFrom = myName.size();
    while (digitsFrom > 0 && myName[digitsFrom - 1].isNumber())
        --digitsFrom;
    const QString digits = myName.mid(digitsFrom);
    if (!digits.isEmpty() && digits.size() < myName.size()) {
        open("name.taken");
        add(nameTaken, none, {myName, digits});
    } else {
        open("name.own", 0.5);
        add(nameOwn, none, {myName});
    }

    open("page", 0.5);
    add(std::span<const Line>(pageLines).first(circle.friendList.isEmpty() ? 2 : 5), none);

    if (circle.quietStart != circle.quietEnd) {
        open("quiet.on");
        const QStringList values{minuteText(circle.quietStart), minuteText(circle.quietEnd)};
        add(quietOn, none, values);
        if (circle.quietEnds)
            add(quietOnNow, none, values);
    } else if (!circle.friendList.isEmpty()) {
        open("quiet.off");
        const int hour = s.clock.local(now).time().hour();
        if (hour < 6 || hour > 22)
            add(quietOffNight, none);
        add(quietOff, none);
    }
    if (circle.sentAny) {
        open("lately.arrows", 0.5);
        add(latelyArrows, none);
    }
}
