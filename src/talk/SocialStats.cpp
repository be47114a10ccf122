#include "talk/SocialLines.h"
#include "talk/SocialTalk.h"

#include "platform/Saturating.h"
#include "text/Icu.h"

#include <array>
#include <span>
#include <vector>

// The family of the user's day numbers against friends'. Every number here comes from another
// user's app: the comparisons run on 128-bit integers, so no sum or product of two 64-bit numbers
// can overflow, and a value shown is held to the 64-bit range.

namespace {

using SocialLines::Line;
using Family = SocialTalk::Family;
__extension__ typedef __int128 Wide;

qint64 toInt64(Wide value)
{
    return qint64(std::clamp<Wide>(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
}

Wide wideAbs(Wide value)
{
    return value < 0 ? -value : value;
}

QString wideDigits(Wide value)
{
    return QString::number(toInt64(value));
}

// ---- Key presses today: 0 num(t), 1 num(m), 2 num(d), 3 the ratio, 4 the count text

constexpr std::array<Line, 7> keysAhead{{
    {"1f0b1ee7a9caf606", "n01", "b95a9e8d85064772", "n01"},
    {"c59e0ae4bcc2bf86", "n2", "38bbfd6a8972e199", "n2"},
    {"be5bcb12738c0234", "n01", "92b034b7f981df8e", "n01"},
    {"1fe5296b4180429c", "n01", "d2df1b507ccd60d9", "n01"},
    {"e405633cadc7ca8d", "0nn", "97fc045f083cd680", "n0"},
    {"172845370a4d9a47", "n01", "2f2507872a9da27e", "g0"},
    {"720b904b1aab958e", "n0", "37646d144eae7212", "n0"},
}};
constexpr std::array<Line, 1> keysAheadRatio{{{"e92d87ad30a2b82d", "n3", "f47434c22641ceec", "n3"}}};
constexpr std::array<Line, 6> keysBehind{{
    {"1ef5579508bcf054", "2n", "e0ce3dfec4d9161d", "b2"},
    {"6b013392be5656ba", "10n", "48f95e816f671a14", "10n"},
    {"13583e5f9105624c", "n01", "83647509c7e4b661", "n01"},
    {"bdb62e442ee4dd70", "n0", "745d7063fad1d332", "n0"},
    {"9f99d3d7bb100a7d", "1n0", "bfbfdeb6b49b3367", "1a"},
    {"8259b693fd8fe647", "n2", "50868be40334f687", "l2"},
}};
constexpr std::array<Line, 1> keysBehindRatio{{{"7cc8ce42b75fdca2", "3p", "b71e90906b710473", "g3"}}};
constexpr std::array<Line, 4> keysClose{{
    {"2341f1cd32b00ab0", "n01", "1a1700a0cb076895", "n01"},
    {"19871b75ca783d8e", "2n", "777ffe3217a1034a", "l2"},
    {"103bd14ac36c593f", "n10", "ce87d66990b9e90c", "l10"},
    {"ecd0335e773a627f", "2n", "8366ccd7c16e6214", "l2"},
}};
constexpr std::array<Line, 3> keysQuiet{{
    {"1427c867b0f7c2e6", "n4", "f514ff1c3dd10b99", "n0"},
    {"1f3fadedd9fe7019", "4n", "c60eb71d9bbf1d51", "n0"},
    {"a0018c5c3042227d", "p4", "ba6a25cee84ce0c5", "g0"},
}};
constexpr std::array<Line, 3> keysHuge{{
    {"52db62aac0aa5dda", "n0", "925b2e9d553bbf3e", "n0"},
    {"24bc1142c0974fc9", "0nn", "f399de408f5b26f5", "0n"},
    {"ca649c22de7a5d3a", "0n", "0eb2f5b810e1f3a6", "n0"},
}};

// ---- Time at the computer: 0 the friend's time spoken, 1 the user's

constexpr std::array<Line, 2> activeLong{{
    {"ffdb237f4082f578", "n0", "9ca3c7532b60658f", "n0"},
    {"23cfed66d691f617", "0n", "2ee8a4a6ab12a6c3", "n0"},
}};
constexpr std::array<Line, 2> activeMore{{
    {"5ed01a26edb95c03", "n01", "11a2c2f095e73cbf", "n01"},
    {"67b21a8194c346f7", "n01", "75b8e7e39d527e40", "n01"},
}};
constexpr std::array<Line, 2> activeLess{{
    {"1d5248e761b2725d", "1n0", "86d41cb9beec565e", "1n0"},
    {"5c5a0579448e2a10", "10n", "e031396d3177fdc7", "1n0"},
}};
constexpr std::array<Line, 2> activeSame{{
    {"0ddb6c3741cff15f", "n01", "d8d3ab2a934b61db", "n01"},
    {"c843bf1c23abdeb0", "n", "130bb984f8525376", "l"},
}};
constexpr std::array<Line, 2> activeShort{{
    {"1bfa5f16ff8c3ab9", "n0", "2935b70d39b2c2f4", "n0"},
    {"c04c123843a0e5de", "0n", "da1c507b740f3f45", "n0"},
}};

// ---- Key presses this week: 0 num(t), 1 num(m)

constexpr std::array<Line, 2> weekAhead{{
    {"22985e7e25e2c168", "p01", "d791c1714a92fb7d", "n01"},
    {"d1c98eb58d442e7f", "n01", "facc6c5be07d5225", "n01"},
}};
constexpr std::array<Line, 2> weekBehind{{
    {"9f779322032c64c3", "1n0", "9beecc3c874974a1", "1n0"},
    {"18376e63d7b5bf3a", "1p0", "b3df4c4ad3f50256", "1n0"},
}};
constexpr std::array<Line, 2> weekClose{{
    {"c2e0650174846297", "1n0", "d10bd36791078946", "1n0"},
    {"40616902f3fdacbe", "n01", "e1fb24d1e0701cd2", "n01"},
}};
constexpr std::array<Line, 2> weekMonday{{
    {"2fea2455a367a7fd", "p0", "dd1f10b37f342c64", "g0"},
    {"d95ba0a5046997a2", "n0", "dce4834179a31762", "n0"},
}};

// ---- The fastest minute: 0 t, 1 m

constexpr std::array<Line, 2> peakFast{{
    {"77421fad1083a4ec", "n0", "61a2001814f975fb", "n0"},
    {"dbda7f9621406800", "0n", "df324a11943d9c9a", "0a"},
}};
constexpr std::array<Line, 2> peakAhead{{
    {"a2d20090ab11b893", "p01", "6b3a26bd254ac406", "g01"},
    {"1ff14c1de3db99e1", "n0", "db390dddd0c5e088", "n0"},
}};
constexpr std::array<Line, 2> peakBehind{{
    {"0d02d6429c80e392", "p10", "94a1b713a392b6db", "1n0"},
    {"3a581d0627392ef2", "n01n", "d7b6dc01b8ad293d", "n01"},
}};
constexpr std::array<Line, 2> peakSame{{
    {"4b5bb1a8b8fd3b20", "n0", "b8ea95f9c8cc1054", "e0"},
    {"01cff26d2577f83f", "0n", "9152925719d3a64f", "0n"},
}};

// ---- The day streak: 0 t, 1 m, 2 the days text, 3 d

constexpr std::array<Line, 2> streakZero{{
    {"696c3bec133f8f36", "p", "f3cb1c2f3c34fd7a", "g"},
    {"ef87dfb88f0fd848", "n", "7ea652273fe29a12", "n"},
}};
constexpr std::array<Line, 5> streakOne{{
    {"b75902ad53eb5416", "n", "c5f913803edd6fd2", "g"},
    {"8909123ffdd3c5af", "n", "25c16a891c843d1c", "n"},
    {"a2934338b23255f9", "p", "469ebebccd9ed01f", "g"},
    {"5acea49a0bbf445a", "n", "1d6d8b0c27a12210", "n"},
    {"962a2a499c78472e", "p", "6bebce9aedfcf382", "g"},
}};
constexpr std::array<Line, 3> streakLong{{
    {"389f817b400e52ba", "p0", "7fe6346ed8bf573e", "n0"},
    {"a9074a23dbf4a7ba", "0n", "ab7feea851c5ac30", "n0"},
    {"2ea6f6fdce666ed8", "n0", "b9a9c3c20af17645", "n0"},
}};
constexpr std::array<Line, 3> streakAhead{{
    {"f7ac99b5395a9c86", "p01", "e096472c1c5f617a", "g01"},
    {"1300e09a393dda01", "n2", "bc98fc7ef313e313", "n3"},
    {"f22591892761f51e", "n01", nullptr, ""},
}};
constexpr std::array<Line, 2> streakSame{{
    {"4aab32b250291cd9", "n0", "574d036fe26f529b", "l0"},
    {"f4d412a0ddc49b33", "0n", "5ffc62aa1b8fd90f", "e0"},
}};
constexpr std::array<Line, 3> streakBehind{{
    {"8627b5405939d850", "1p0", "cb6d7731ad3ba7e4", "1g0"},
    {"d767c12bfe3364e9", "1p0", "910d11b6d4eecb6c", "1n0"},
    {"1f7220f8a93c9f84", "1n0", "6f36580d6025aa49", "1n0"},
}};

// ---- Old numbers, everything shared, the day's standing

constexpr std::array<Line, 3> staleLines{{
    {"5e336a2705605ce7", "p0", "b3d63eff320b0e0c", "g0"},
    {"742c827179301c2b", "p0", "9d680f948f1d4814", "g0"},
    {"18f75c4dd278969b", "p0", "37490b6916729ff3", "g0"},
}};
constexpr std::array<Line, 3> everythingLines{{
    {"ff25eea5f05fb2d1", "n", "cf0d56b5ec45db59", "n"},
    {"aa23b7138fcddd98", "n", "c10770ee05275685", "n"},
    {"3b6e609cf8d4c836", "p", "7e23db338404599e", "n"},
}};
constexpr std::array<Line, 2> leagueYou{{
    {"1a102239d73f6815", "0", "0edf7dab06793aea", "0"},
    {"16f291ea7c38029b", "", "0b57fbf0e784d099", ""},
}};
constexpr std::array<Line, 2> leagueThem{{
    {"ea40638a2304a374", "n0", "f7062cfabcec420c", "n0"},
    {"171ca64e219b293e", "n0", "d5b6a8d38ff8bd17", "n0"},
}};

// ---- The app of the day: 0 the app's name

constexpr std::array<Line, 3> appSame{{
    {"707e9fdf7c9d51e0", "n0", "64b4e6f6337729dd", "e0"},
    {"bcdcad50d14628b3", "n0", "9a31c4c49f505475", "l0"},
    {"056603b5bc2bb954", "00n", "787a459917703ffc", "0c"},
}};
// By kind, in the order of `SocialTalk::Kind`.
constexpr std::array<std::array<Line, 3>, 12> appByKind{{
    {{{"f9a0a995abcaf6ff", "p0", "3a1979b9e1a5d00c", "g0"},
      {"40b96b8bc4622d40", "n0", "2c4110f527dabcfb", "n0"},
      {"b4d5f6ef0cd4d3b2", "n0n", "d82652d9283c2e7a", "n0n"}}},
    {{{"d67f206027ec73c3", "p0", "1a13b65fe099d47a", "n0"}, {"b508ac6661b58f0b", "0n", "bcbfcee868ff9ff9", "g0"}}},
    {{{"25b712a64adf538b", "p0", "32540e0ab4f58df2", "g0"}, {"a0ca49f862deb86d", "n0", "c74a99ef61467b92", "n0"}}},
    {{{"1dd8e1fa0568d1c1", "p0", "8c080b07961dbe37", "g0"}, {"c517b6ca24dc50bc", "0n", "f6f973c53c6f25d6", "n0"}}},
    {{{"d162a1e89178c449", "p0", "c04a1507be5d09a6", "n0"}, {"6033d93b402af60c", "n0", "e5a6a99064a25f77", "n0"}}},
    {{{"693faabff7a3f7bd", "p0", "cd07d5ede28644e3", "g0"}, {"0d593546f92d17c8", "n0", "3ac2ef3434b74b08", "n0"}}},
    {{{"b6f31b7d9c06a701", "p0", "907b5438b9b0f99f", "n0"}, {"8958ab7f078a2971", "n0", "c676750410ae181a", "n0"}}},
    {{{"6dbb88fbaad58aa6", "p0", "89a96346de0a1906", "g0"}, {"fa772174dc697691", "n0", "640ad19cd16c92fb", "n0"}}},
    {{{"f755fcb2a5d0c537", "p", "084f172b9e543278", "n"}, {"942b0a6f7df0075f", "n", "861b3b6de49c236d", "n"}}},
    {{{"5efc55b2bcbfc72f", "p", "a9dc081051be308e", "g"}, {"ba728416a1fcf662", "n", "cdd277ccd8ae2921", "n"}}},
    {{{"8a66e60e8ac2f02a", "p0", "76aac9ce8109b4d0", "g0"}, {"fe6d2872cf7ca84c", "n0", "3b0d44c046f386e6", "n0"}}},
    {{{"904fd1d0043460e2", "p0", "b98cb39ea701f1e6", "n0"}, {"9d2d12ad99d1d9fc", "p0", "af478d3501fc9671", "g0"}}},
}};

// ---- The collection: 0 f, 1 T, 2 the user's finds

constexpr std::array<Line, 2> foundAll{{
    {"577a8ea0eb1bc2a1", "n1", "1f31862c6d8805ad", "n1"},
    {"0982718364457b0b", "n", "b99bbca9179c61f0", "n"},
}};
constexpr std::array<Line, 2> foundAhead{{
    {"b1caad77153487ac", "n012", "1582d47b7cbbf635", "n102"},
    {"3be4926466b7e949", "p01", "d76c73c340f21bb2", "g01"},
}};
constexpr std::array<Line, 2> foundSame{{
    {"304e25a1325cc95d", "n0", "e0f58134de9492f6", "e0"},
    {"6596c8683ecaa17e", "0n", "b1eaca1cd91001e6", "l0"},
}};
constexpr std::array<Line, 2> foundBehind{{
    {"e90b4d4fa3c1cd83", "2n0", "6f803784b0dfcd03", "2n0"},
    {"e1f6d182761dd2ee", "20n", "6327200833604edc", "2n0d"},
}};

// ---- Kinds of apps, by name

struct KindNames {
    SocialTalk::Kind kind;
    const char16_t* raw;
    std::vector<const char16_t*> names;
};

const std::array<KindNames, 12>& appKindNames()
{
    using K = SocialTalk::Kind;
    static const std::array<KindNames, 12> table{{
        {K::code, u"code", {u"xcode", u"visual studio code", u"code", u"cursor", u"intellij idea", u"android studio",
                            u"pycharm", u"webstorm", u"goland", u"rider", u"clion", u"phpstorm", u"rubymine",
                            u"sublime text", u"zed", u"nova", u"bbedit", u"macvim", u"neovim", u"windsurf"}},
        {K::design, u"design", {u"figma", u"sketch", u"adobe photoshop", u"photoshop", u"adobe illustrator",
                                u"illustrator", u"affinity designer", u"affinity photo", u"pixelmator pro", u"canva",
                                u"blender", u"framer", u"adobe xd"}},
        {K::sheets, u"sheets", {u"microsoft excel", u"excel", u"numbers", u"google sheets"}},
        {K::browser, u"browser", {u"google chrome", u"chrome", u"safari", u"firefox", u"arc", u"brave browser",
                                  u"microsoft edge", u"opera", u"vivaldi", u"orion", u"zen"}},
        {K::chat, u"chat", {u"slack", u"discord", u"whatsapp", u"telegram", u"messages", u"mesajlar", u"signal",
                            u"messenger"}},
        {K::terminal, u"terminal", {u"terminal", u"iterm", u"iterm2", u"warp", u"ghostty", u"alacritty", u"kitty",
                                    u"wezterm"}},
        {K::writing, u"writing", {u"microsoft word", u"word", u"pages", u"notion", u"obsidian", u"bear", u"ulysses",
                                  u"scrivener", u"ia writer", u"craft"}},
        {K::mail, u"mail", {u"mail", u"microsoft outlook", u"outlook", u"spark", u"airmail", u"mimestream",
                            u"superhuman"}},
        {K::vantel, u"vantel", {}},
        {K::finder, u"finder", {}},
        {K::game, u"game", {u"steam", u"minecraft", u"league of legends", u"epic games launcher", u"roblox"}},
        {K::other, u"other", {}},
    }};
    return table;
}

} // namespace

// ---- A friend's numbers

SocialTalk::Shared SocialTalk::Shared::sane() const
{
    Shared shared = *this;
    for (std::optional<qint64>* number : {&shared.keys, &shared.active, &shared.streak, &shared.week, &shared.peak,
                                          &shared.wpm, &shared.wpmBest, &shared.wpmUsual, &shared.wpmTop,
                                          &shared.words, &shared.found, &shared.total})
        if (*number && **number < 0)
            number->reset();
    if (shared.at && !std::isfinite(*shared.at))
        shared.at.reset();
    if (shared.app && shared.app->trimmed().isEmpty())
        shared.app.reset();
    return shared;
}

bool SocialTalk::Shared::anything() const
{
    return keys || active || streak || week || peak || app || found || wpm || wpmUsual || wpmTop;
}

// ---- Kinds

SocialTalk::Kind SocialTalk::kindOf(QStringView app)
{
    if (app == u"vantel")
        return Kind::vantel;
    if (app == u"finder")
        return Kind::finder;
    for (const KindNames& row : appKindNames())
        for (const char16_t* entry : row.names) {
            const QStringView name(entry);
            if (app == name || (app.startsWith(name) && app.size() > name.size() && app[name.size()] == u' '))
                return row.kind;
        }
    return Kind::other;
}

QString SocialTalk::rawValue(Kind kind)
{
    return QString::fromUtf16(appKindNames()[static_cast<std::size_t>(kind)].raw);
}

// ---- The family's entry

bool SocialTalk::ofToday(std::optional<double> at, const QDateTime& now) const
{
    return at && std::isfinite(*at) && days(saturating::dateFromMs(*at), now) == 0;
}

void SocialTalk::stats(Gathered& gathered, const QList<Friend>& friends, const Mine& mine, const QDateTime& now) const
{
    QList<Friend> kept;
    for (const Friend& one : friends)
        if (one.shared && one.shared->sane().anything())
            kept.append(Friend{one.nickname, one.shared->sane()});

    for (const Friend& one : std::as_const(kept)) {
        const Shared& s = *one.shared;
        const Name name(one.nickname, mascot());
        const bool today = ofToday(s.at, now);
        if (today && s.keys)
            keys(gathered, name, *s.keys, mine);
        if (today && s.active)
            active(gathered, name, *s.active, mine);
        if (s.streak)
            streak(gathered, name, *s.streak, mine);
        if (today && s.week)
            week(gathered, name, *s.week, mine);
        if (today && s.peak)
            peak(gathered, name, *s.peak, mine);
        if (today && s.app)
            app(gathered, name, icu_bridge::lowerName(*s.app), mine);
        if (s.found && s.total && *s.total >= 1)
            collection(gathered, name, *s.found, *s.total, mine);
        if (s.at)
            stale(gathered, name, days(saturating::dateFromMs(*s.at), now));
        if (s.keys && s.active && s.streak && s.week && s.peak && s.app && s.found)
            everything(gathered, name);
    }
    league(gathered, kept, mine, now);
}

// ---- Today's numbers

void SocialTalk::keys(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const
{
    const Wide t = theirs, m = mine.keys;
    QStringList values{num(theirs), num(mine.keys), {}, {}, {}};
    const Wide a = std::max(m + 1000, 3 * m / 2), b = std::max(t + 1000, 3 * t / 2);
    bool quiet = t < 300;
    if (t >= a) {
        values[2] = num(toInt64(t - m));
        SocialLines::open(gathered, Family::stats, QStringLiteral("keys.ahead"), keysAhead, name, values);
        if (m >= 200 && t >= 2 * m) {
            values[3] = wideDigits(t / m);
            SocialLines::add(gathered, keysAheadRatio, name, values);
        }
        quiet = false;
    } else if (m >= b) {
        values[2] = num(toInt64(m - t));
        SocialLines::open(gathered, Family::stats, QStringLiteral("keys.behind"), keysBehind, name, values);
        if (t >= 200 && m >= 2 * t) {
            values[3] = wideDigits(m / t);
            SocialLines::add(gathered, keysBehindRatio, name, values);
        }
    } else if (t >= 1000 && m >= 1000) {
        const Wide big = std::max(t, m), d = wideAbs(t - m);
        if ((big <= 2009 && d <= 200) || (big > 2009 && d <= big / 10)) {
            values[2] = num(toInt64(d));
            SocialLines::open(gathered, Family::stats, QStringLiteral("keys.close"), keysClose, name, values);
        }
    }
    if (quiet) {
        if (mine.hour >= 14) {
            values[4] = theirs == 1 ? QStringLiteral("1 key") : num(theirs) + QStringLiteral(" keys");
            SocialLines::open(gathered, Family::stats, QStringLiteral("keys.quiet"), keysQuiet, name, values);
        }
        return;
    }
    if (t >= 25000)
        SocialLines::open(gathered, Family::stats, QStringLiteral("keys.huge"), keysHuge, name, values);
}

void SocialTalk::active(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const
{
    const Wide t = theirs, m = mine.active;
    if (t < 60)
        return;
    const QStringList values{Talk::spoken(saturating::clampInt(theirs / 60), mascot(), s.words),
                             Talk::spoken(saturating::clampInt(mine.active / 60), mascot(), s.words)};
    const auto open = [&](const char* key, std::span<const Line> lines) {
        SocialLines::open(gathered, Family::stats, QLatin1StringView(key), lines, name, values);
    };
    if (t >= 28800)
        open("active.long", activeLong);
    if (t >= m + 7200 || m >= t + 7200) {
        if (t >= m + 7200)
            open("active.more", activeMore);
        else
            open("active.less", activeLess);
        if (t >= 3600)
            return;
    } else if (t >= 3600) {
        if (wideAbs(t - m) <= 1800)
            open("active.same", activeSame);
        return;
    }
    if (mine.hour >= 15)
        open("active.short", activeShort);
}

void SocialTalk::week(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const
{
    const Wide t = theirs, m = mine.week;
    const QStringList values{num(theirs), num(mine.week)};
    const auto open = [&](const char* key, std::span<const Line> lines) {
        SocialLines::open(gathered, Family::stats, QLatin1StringView(key), lines, name, values);
    };
    if (t >= 1000 && 10 * t >= 13 * m)
        open("week.ahead", weekAhead);
    else if (m >= 1000 && 10 * m >= 13 * t)
        open("week.behind", weekBehind);
    else if (t >= 1000)
        open("week.close", weekClose);
    if (mine.weekday == 0 && t >= 1)
        open("week.monday", weekMonday);
}

void SocialTalk::peak(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const
{
    const Wide t = theirs, m = mine.peak;
    const QStringList values{wideDigits(t), wideDigits(m)};
    const auto open = [&](const char* key, std::span<const Line> lines) {
        SocialLines::open(gathered, Family::stats, QLatin1StringView(key), lines, name, values);
    };
    if (t >= 350)
        open("peak.fast", peakFast);
    if (t >= 100 && t >= m + 50)
        open("peak.ahead", peakAhead);
    else if (m >= 100 && m >= t + 50)
        open("peak.behind", peakBehind);
    else if (t >= 100 && wideAbs(t - m) <= 14)
        open("peak.same", peakSame);
}

// ---- Streaks, old numbers, everything shared, the standing

void SocialTalk::streak(Gathered& gathered, const Name& name, qint64 theirs, const Mine& mine) const
{
    const Wide t = theirs, m = mine.streak;
    QStringList values{wideDigits(t), wideDigits(m), {}, {}};
    const auto open = [&](const char* key, std::span<const Line> lines, const QString& built = {}) {
        SocialLines::open(gathered, Family::stats, QLatin1StringView(key), lines, name, values, built);
    };
    if (t == 0)
        open("streak.zero", streakZero);
    if (t == 1)
        open("streak.one", streakOne);
    if (t >= 2) {
        if (t >= 30)
            open("streak.long", streakLong);
        if (m < t) {
            const qint64 d = toInt64(t - m);
            values[2] = d == 1 ? QStringLiteral("1 day") : num(d) + QStringLiteral(" days");
            values[3] = QString::number(d);
            open("streak.ahead", streakAhead,
                 QStringLiteral("seri tablosu: %1 %2, sen %3. sezon uzun").arg(name.plain, values[0], values[1]));
            return;
        }
    }
    if (m >= 3 && m > t)
        open("streak.behind", streakBehind);
    else if (t == m && t >= 2)
        open("streak.same", streakSame);
}

void SocialTalk::stale(Gathered& gathered, const Name& name, qint64 days) const
{
    if (days < 2)
        return;
    SocialLines::open(gathered, Family::stats, QStringLiteral("stale"), staleLines, name, {QString::number(days)});
}

void SocialTalk::everything(Gathered& gathered, const Name& name) const
{
    SocialLines::open(gathered, Family::stats, QStringLiteral("everything"), everythingLines, name, {});
}

void SocialTalk::league(Gathered& gathered, const QList<Friend>& friends, const Mine& mine, const QDateTime& now) const
{
    const Friend* best = nullptr;
    int entries = 0;
    for (const Friend& one : friends) {
        if (!one.shared || !one.shared->keys || !ofToday(one.shared->at, now))
            continue;
        ++entries;
        if (!best || *one.shared->keys > *best->shared->keys)
            best = &one;
    }
    if (entries < 2 || *best->shared->keys < 1)
        return;
    const qint64 most = *best->shared->keys;
    const Name name(best->nickname, mascot());
    if (most < mine.keys)
        SocialLines::open(gathered, Family::stats, QStringLiteral("league.you"), leagueYou, name, {num(mine.keys)});
    else
        SocialLines::open(gathered, Family::stats, QStringLiteral("league.them"), leagueThem, name, {num(most)});
}

// ---- The app of the day and the collection

void SocialTalk::app(Gathered& gathered, const Name& name, const QString& app, const Mine& mine) const
{
    if (mine.app && *mine.app == app)
        SocialLines::open(gathered, Family::stats, QStringLiteral("app.same"), appSame, name, {app});
    const Kind kind = kindOf(app);
    std::span<const Line> lines = appByKind[static_cast<std::size_t>(kind)];
    if (kind != Kind::code)
        lines = lines.first(2);
    SocialLines::open(gathered, Family::stats, QStringLiteral("app.") + rawValue(kind), lines, name, {app});
}

void SocialTalk::collection(Gathered& gathered, const Name& name, qint64 found, qint64 total, const Mine& mine) const
{
    const QStringList values{QString::number(found), QString::number(total), QString::number(mine.found)};
    const auto open = [&](const char* key, std::span<const Line> lines) {
        SocialLines::open(gathered, Family::stats, QLatin1StringView(key), lines, name, values);
    };
    if (found >= total)
        open("found.all", foundAll);
    else if (mine.found < found)
        open("found.ahead", foundAhead);
    else if (mine.found == found)
        open("found.same", foundSame);
    else
        open("found.behind", foundBehind);
}
