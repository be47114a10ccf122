#include "catalog/Note.h"

#include "text/Phrase.h"
#include "text/Rendering.h"

#include <utility>

namespace {

struct NoteRow {
    const char* raw;
    Note::Kind kind;
    std::optional<Rarity> rarity;
    const char* text;
};

// In declaration order. The command-key save of the original wording is said the Linux way.
const NoteRow noteRows[Note::count] = {
    {"hi", Note::Kind::hello, std::nullopt, "hi! 👋"},
    {"thinkingOfYou", Note::Kind::hello, std::nullopt, "thinking of you"},
    {"keepGoing", Note::Kind::hello, std::nullopt, "keep going, you've got this"},
    {"water", Note::Kind::hello, std::nullopt, "had any water today?"},
    {"brb", Note::Kind::hello, Rarity::common, "brb, getting snacks. want some?"},
    {"gg", Note::Kind::hello, Rarity::common, "gg"},
    {"lol", Note::Kind::hello, Rarity::common, "lol"},
    {"thanks", Note::Kind::hello, Rarity::common, "ty!"},
    {"sup", Note::Kind::hello, Rarity::common, "sup?"},
    {"afk", Note::Kind::hello, Rarity::common, "afk, but here in spirit"},
    {"didYouEat", Note::Kind::hello, Rarity::common, "ok but did you eat"},
    {"stretchNow", Note::Kind::hello, Rarity::common, "stretch. now."},
    {"notFound", Note::Kind::hello, Rarity::common, "404: motivation not found"},
    {"watching", Note::Kind::hello, Rarity::common, "i'm watching you 👀"},
    {"driveBy", Note::Kind::hello, Rarity::common, "just passing through. hi!"},
    {"posture", Note::Kind::hello, Rarity::common, "your posture. fix it."},
    {"ngl", Note::Kind::hello, Rarity::rare, "ngl, you're doing great"},
    {"tfw", Note::Kind::hello, Rarity::rare, "that little 'oh!' when a hello hops in"},
    {"logOff", Note::Kind::hello, Rarity::rare, "idk who needs to hear this, but log off"},
    {"saveProgress", Note::Kind::hello, Rarity::rare, "ctrl+s your progress"},
    {"moralSupport", Note::Kind::hello, Rarity::rare, "sending moral support. no refunds"},
    {"perMyLast", Note::Kind::hello, Rarity::rare, "as per my last hello: hi again"},
    {"meeting", Note::Kind::hello, Rarity::rare, "this meeting could've been a hello"},
    {"bestie", Note::Kind::hello, Rarity::rare, "bestie behaviour"},
    {"mainCharacter", Note::Kind::hello, Rarity::rare, "main character energy today"},
    {"okBoomer", Note::Kind::hello, Rarity::rare, "back in my day, we said hi in person"},
    {"veniVidi", Note::Kind::hello, Rarity::epic, "i came. i saw. i said hi."},
    {"sponsored", Note::Kind::hello, Rarity::epic, "sponsored by your favourite person: me"},
    {"plotTwist", Note::Kind::hello, Rarity::epic, "plot twist: you're my favourite"},
    {"newHelloWhoDis", Note::Kind::hello, Rarity::epic, "knock knock. it's a hello. let me in"},
    {"vibeCheck", Note::Kind::hello, Rarity::epic, "vibe check: passed ✓"},
    {"commit", Note::Kind::hello, Rarity::epic, "git commit -m \"said hi\""},
    {"ofAllTheScreens", Note::Kind::hello, Rarity::legendary, "of all the screens in all the world, i hopped onto yours"},
    {"legendArrived", Note::Kind::hello, Rarity::legendary, "a legend has arrived. you may stand"},
    {"generations", Note::Kind::hello, Rarity::legendary, "this hello will be told for generations"},
    {"dontAlways", Note::Kind::hello, Rarity::legendary, "legendary hellos, for legendary people"},
    {"missYou", Note::Kind::hello, std::nullopt, "miss you. that's the whole message"},
    {"hugged", Note::Kind::hello, std::nullopt, "consider yourself hugged"},
    {"smiling", Note::Kind::hello, std::nullopt, "hope you're smiling. i am, thanks to you"},
    {"brighterScreen", Note::Kind::hello, Rarity::common, "every screen's brighter with you on it"},
    {"countingDays", Note::Kind::hello, Rarity::common, "counting the days till i see you"},
    {"favouriteStat", Note::Kind::hello, Rarity::rare, "you + me: my favourite stat"},
    {"wheelForYou", Note::Kind::hello, Rarity::rare, "i'd spin a hundred wheels for you"},
    {"favouriteNotification", Note::Kind::hello, Rarity::epic, "you're my favourite notification"},
    {"moreThanStreak", Note::Kind::hello, Rarity::epic, "more than my streak. and that's a lot"},
    {"homeScreen", Note::Kind::hello, Rarity::legendary, "you're my home screen. always"},
    {"notSulking", Note::Kind::hello, std::nullopt, "i'm not sulking. ok, a little"},
    {"alwaysBusy", Note::Kind::hello, std::nullopt, "always busy. i'll wait. dramatically"},
    {"notTalking", Note::Kind::hello, Rarity::common, "not talking to you. this doesn't count"},
    {"hmph", Note::Kind::hello, Rarity::common, "hmph. that's all you get"},
    {"seenIt", Note::Kind::hello, Rarity::rare, "left on seen. i see how it is"},
    {"rememberMe", Note::Kind::hello, Rarity::rare, "remember me? the one who says hi?"},
    {"keyboardFirst", Note::Kind::hello, Rarity::epic, "your keyboard gets more attention than me"},
    {"forgiven", Note::Kind::hello, Rarity::legendary, "fine. forgiven. i was never mad anyway"},
    {"gotYouSomething", Note::Kind::gift, std::nullopt, "got you something"},
    {"madeMeThink", Note::Kind::gift, std::nullopt, "saw this and thought of you"},
    {"wearWithPride", Note::Kind::gift, std::nullopt, "wear it with pride"},
    {"justBecause", Note::Kind::gift, std::nullopt, "no reason. just because"},
    {"onSale", Note::Kind::gift, Rarity::common, "it was on sale (it wasn't)"},
    {"keepReceipt", Note::Kind::gift, Rarity::common, "keep the receipt"},
    {"welcomeInAdvance", Note::Kind::gift, Rarity::common, "you're welcome, in advance"},
    {"suitsYou", Note::Kind::gift, Rarity::common, "it suits you. trust me"},
    {"dontAsk", Note::Kind::gift, Rarity::common, "don't ask how much"},
    {"foundIt", Note::Kind::gift, Rarity::common, "saw it, went \"yep\""},
    {"regift", Note::Kind::gift, Rarity::common, "regift it and we're done"},
    {"unboxing", Note::Kind::gift, Rarity::common, "unboxing video when?"},
    {"exquisiteTaste", Note::Kind::gift, Rarity::rare, "i have exquisite taste. you're welcome"},
    {"costMePoints", Note::Kind::gift, Rarity::rare, "this cost me points. emotionally too"},
    {"stateOfMind", Note::Kind::gift, Rarity::rare, "fashion is a state of mind. yours needed this"},
    {"littleSomething", Note::Kind::gift, Rarity::rare, "a little something for a big heart"},
    {"tagMe", Note::Kind::gift, Rarity::rare, "tag me when you wear it"},
    {"madeItMyself", Note::Kind::gift, Rarity::rare, "made it myself. (the wheel made it)"},
    {"destined", Note::Kind::gift, Rarity::epic, "some gifts are given. this one was destined"},
    {"iWillKnow", Note::Kind::gift, Rarity::epic, "if you don't wear it, i'll know"},
    {"dressCode", Note::Kind::gift, Rarity::epic, "today's dress code: iconic"},
    {"compliments", Note::Kind::gift, Rarity::epic, "warning: may cause compliments"},
    {"legacy", Note::Kind::gift, Rarity::legendary, "this isn't a gift. it's a legacy"},
    {"songs", Note::Kind::gift, Rarity::legendary, "they'll write songs about the day you got this"},
    {"wrappedWithLove", Note::Kind::gift, Rarity::common, "wrapped with love. and a bow"},
    {"cuteInThis", Note::Kind::gift, Rarity::rare, "you'll look cute in this. you always do"},
    {"thinkOfMe", Note::Kind::gift, Rarity::epic, "wear it and think of me"},
    {"wantedYouToHave", Note::Kind::gift, Rarity::legendary, "the wheel had lots. this one's for you"},
};

} // namespace

QString Note::rawValue() const { return QString::fromLatin1(noteRows[m_value].raw); }
Note::Kind Note::kind() const { return noteRows[m_value].kind; }
std::optional<Rarity> Note::rarity() const { return noteRows[m_value].rarity; }
QString Note::englishText() const { return QString::fromUtf8(noteRows[m_value].text); }

QString Note::text(Language language, Translations& translations, Words& words) const
{
    return translated(Phrase::literal(englishText()), language, translations, words);
}

std::optional<Note> Note::fromRawValue(const QString& raw)
{
    for (Note note : allCases())
        if (note.rawValue() == raw)
            return note;
    return std::nullopt;
}

const std::array<Note, Note::count>& Note::allCases()
{
    static const std::array<Note, count> all = []<std::size_t... i>(std::index_sequence<i...>) {
        return std::array<Note, count>{Note(Value(i))...};
    }(std::make_index_sequence<count>());
    return all;
}
