#include "talk/Insights.h"
#include "talk/RuleLines.h"

#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotState.h"
#include "platform/Random.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace {

// Each insight line's deck keys, the line's own then the Turkish text's, in rule order; whether a
// line is a good one or an idea is said where the rule adds it.
const Talk::LinePair insightTable[] = {
    {"gettingToKnow", "ffd83fe2117d0ffc", "40db24e5f7995799"},
    {"gettingToKnow", "6160d1e7dde2965e", "50a7effd37bbf86c"},
    {"gettingToKnow", "d6903146ac0c898f", "2e053a91c0196e8b"},
    {"gettingToKnow", "aacf814a3446386d", "68430ac6cf49b40c"},
    {"gettingToKnow", "5a5c17956274d706", "5003e09683590392"},
    {"gettingToKnow", "d534fcbe159bb1a5", "e92af400bae75bc0"},
    {"firstWeeks", "75f3ea42577c3aac", "9ac96df42ed60084"},
    {"monthOfData", "b67d252a65c26a0c", "ec8bf594e4e2c7c9"},
    {"earlyStart", "298f44e2000668a8", "b1908c0f0782c4aa"},
    {"earlyStart", "368d0933450f7378", "caf6ec6f606ba337"},
    {"earlyStart", "07509e0e946fba1b", "f13a5f7d31a56918"},
    {"earlyStart", "554df15a8a5a3d8a", "990609374f41bf71"},
    {"earlyStart", "d60b710b2feea269", "998407e8f842bb57"},
    {"earlyStart", "0a8ce1732cdf22a0", "20cbe4eb3d3d1464"},
    {"morningStart", "c8d4faeb13f7e713", "dd9ce12f3987d488"},
    {"morningStart", "032c5ef93b86e4ee", "6b2549b6b1e50b6d"},
    {"morningStart", "427fb8b42d6d5089", "6e834b6a65afe754"},
    {"morningStart", "e2812e4b5a2eec9e", "cf40efffe6fa001c"},
    {"morningStart", "8d2ac03384f90d01", "eae29519e96bbf4f"},
    {"lateStart", "be98c8afd32644e6", "00da14c6a97f37f7"},
    {"lateStart", "6661ee8cb9ecbdf3", "03541f9e15aea79a"},
    {"lateStart", "6ec86f0ac09e5267", "e8db9daa1e63bc15"},
    {"lateStart", "d26d0dd652b9844c", "449ff532bf493e3c"},
    {"scatteredStarts", "3cb2b6a311495197", "16af0faaa4bc7e1b"},
    {"scatteredStarts", "06669e995edd7401", "bc1a03bd83cc9a04"},
    {"scatteredStarts", "2a83bf2d05d6c02a", "97a52ecec1ae99de"},
    {"scatteredStarts", "af2865db8721575d", "107ff99173857e98"},
    {"steadyStarts", "60add7de478f3d6a", "d3ab58ffb84a5948"},
    {"steadyStarts", "7983c73ff016126c", "7284278c44869618"},
    {"steadyStarts", "627dbef50da1a57b", "3e88aa8fa09c8cc6"},
    {"earlierToday", "9d1d035f015d6103", "23e1663d8f5c49b6"},
    {"earlierToday", "3b478ffbbf4e2027", "6526dbfa361e1356"},
    {"laterToday", "7ee12711e37ec556", "840e845dac1c4cc5"},
    {"laterToday", "be9c2bce41f85d91", "42bd22ff94940192"},
    {"noLateNights", "e1ba278fd39d7a10", "cb7b541b4062ee40"},
    {"noLateNights", "8cc7d8f10f25dba6", "9287e9f2fcb462ad"},
    {"noLateNights", "af4dff6daec094c5", "7a5017df37b8104e"},
    {"noLateNights", "3b9e5d6befba6d8f", "9e0f99b576446bf3"},
    {"noLateNights", "b5f7accdbcadd829", "6717e6125146f1d1"},
    {"noLateNights", "72b1b2ff7370a4eb", "8da9e17bff779346"},
    {"someLateNights", "419da221d0e1ba85", "bca76bcaef8815c2"},
    {"someLateNights", "98a8aaa5549e1147", "f9ca95d5c47838b4"},
    {"someLateNights", "ea2e95058946b9bd", "9cfa6cea988bfc1b"},
    {"someLateNights", "1e93ef86b6c63922", "7d7dc0de361b3e32"},
    {"someLateNights", "75392e1378635e19", "30fb0c8e91cfeddd"},
    {"manyLateNights", "10c624a66b3ba90d", "cecbd996cae18d32"},
    {"manyLateNights", "304c2954714c09fb", "331765679b792889"},
    {"manyLateNights", "23b84bb58c4c53a6", "90dea06630a36dc7"},
    {"manyLateNights", "58719b43efb782a9", "6566072990720488"},
    {"manyLateNights", "b18867a55167473b", "d6a66a163beb59d4"},
    {"manyLateNights", "8e950c718a6065e4", "fc2cc43033746aa1"},
    {"manyLateNights", "5c1f2611a0c68d86", "f1f572bafc85ad43"},
    {"manyLateNights", "b9778e1eabfb76d0", "29b3b754aa140ab1"},
    {"manyLateNights", "e116ae2d6b37a08e", "4a7dfc99312f49a9"},
    {"fewerLateNights", "9ee885628950d337", "2835e6ae2482ec76"},
    {"fewerLateNights", "df60f664eb6fdfaf", "c79bac2a2ed240b0"},
    {"moreLateNights", "8331ffd1fbc92a89", "01572c8a959fba38"},
    {"earlyFinish", "019cd1697e5baf49", "f03b65c34445270f"},
    {"earlyFinish", "831ef38ad30a2b2c", "88c454f378ab9631"},
    {"earlyFinish", "6c60070bf9484a05", "7c02fc1358553492"},
    {"lateFinish", "85b1a1a418e8896e", "b87396243213f309"},
    {"lateFinish", "a278d7bf61cb1683", "abe20b7463d1b91b"},
    {"finishSoon", "60515ffdda53845a", "b4a021113b87bfb9"},
    {"finishSoon", "1cd79a26a3dca58e", "878fdb05dc7613ae"},
    {"pastFinish", "c0a84a5f89c2c402", "a7b94c27cefc8074"},
    {"pastFinish", "e59619d7147b7304", "a56c895934cc1aad"},
    {"longStretches", "6ac0121d0f7e16a6", "45ed3e119232ffb1"},
    {"longStretches", "142fae628a0dddc8", "cecb19cc6104f300"},
    {"longStretches", "34c1c2e488882351", "bd55773e65b7184b"},
    {"longStretches", "972c5d7fdea28ab0", "130d326d5cd97279"},
    {"longStretches", "6a550e8865d00f32", "a9d00c4790f90008"},
    {"longStretches", "f135ed3f375addf7", "5ea46020a078919c"},
    {"longStretches", "ed5776822632b8b9", "da09dd8a7f49ecf5"},
    {"longStretches", "2d183bdf513f5680", "7395b4474b8a959e"},
    {"fairStretches", "50bad72a64cbf128", "0084ac364b676222"},
    {"fairStretches", "b95f59e79ae81fa9", "ac70effaab45e2bf"},
    {"fairStretches", "0fc11eedb93df590", "25e6215e52ea5001"},
    {"fairStretches", "1c9acaf363a813aa", "56486d304b581d9e"},
    {"stretchAsUsual", "2364d0ac5342aa88", "11bdeacdf17479e2"},
    {"stretchAsUsual", "6709a3a4a540c9b3", "ef7a1cb85bf2768d"},
    {"stretchTooLong", "981536d47ec7fec6", "59920b36af2a96cd"},
    {"stretchTooLong", "c964810942e84914", "355a66c261a9d464"},
    {"usualDayDone", "c8867b65aa98f36f", "d99ed67898d60b01"},
    {"usualDayDone", "e18c6af6bf8c107e", "0914f76c5f8ee819"},
    {"lightDay", "81b0de2bd1630760", "0c0cec7c35092a94"},
    {"noBreakToday", "0c82c4769821af31", "3db6bb91996737b5"},
    {"usualPressesDone", "e75d9e43759aec56", "53ecc3f5b15d9c67"},
    {"lateLastNight", "ed8bf4221ebe5c11", "4d75810dd2312b05"},
    {"lateLastNight", "dd3d9a6b5db0e3c0", "2597e14e62e27b6c"},
    {"backAfterDayOff", "50382bf819451a96", "bbf96d3f4b78d782"},
    {"earlyEvenings", "1c62ddeba560a506", "1fcffd51403c1459"},
    {"steadyWorkdays", "8ac1217856dd5e98", "3e21c844d30f3790"},
    {"unevenWorkdays", "3ccf62df6cb3f3f0", "b36f2e68ef7e94a1"},
    {"breakHabit", "c3a8d19a4c9f0eb3", "00bff9006b1542b9"},
    {"breakHabit", "e4c1617822729dd0", "fc1e1ba2ee8fa57d"},
    {"breakHabit", "6a2363eda87b0863", "3d02b640ecccaab8"},
    {"breakHabit", "9624e9478baa2384", "c6ff8599580011eb"},
    {"breakHabit", "a31a6ad24ff47b96", "29a37f9e8c079f54"},
    {"breakHabit", "51476c5b6ec306e0", "c70837c021176f4a"},
    {"rareBreaks", "551f4ceab8889b37", "1838901cae1cd9ce"},
    {"rareBreaks", "33f12827500c5e27", "38f2b6380dde029c"},
    {"rareBreaks", "6efca3766675d082", "6b13290c4ff2b3c3"},
    {"rareBreaks", "d061498d5d625fc6", "9e0ecbd2126225e2"},
    {"rareBreaks", "184a1e0bdc00d8c4", "39dfb433378c6806"},
    {"rareBreaks", "9758de155a2fbb6a", "6d0ef985d7329a05"},
    {"rareBreaks", "876120bb07809b36", "e16ca25d397ddd1e"},
    {"rareBreaks", "21ab84ed54b4aa63", "64cbd74740f3cdb8"},
    {"rareBreaks", "83e904c365baaad3", "cf1fc72bc1ef6479"},
    {"moreBreaksThisWeek", "45f30e0e82d9795e", "8b5296f36746b568"},
    {"moreBreaksThisWeek", "f0b01b821251ebe4", "323144b63dac3a8f"},
    {"fewerBreaksThisWeek", "35c7e6208813f5c4", "ac3d95b94abb5db8"},
    {"longDays", "bf5146378a74e1c7", "9df0236d6a7c3c4d"},
    {"longDays", "d4792dce5695aa1f", "6533d758c6fb175e"},
    {"longDays", "191a07aece4678ec", "1e27ac5ddaabff8a"},
    {"longDays", "530fc4ec0ff61c9b", "62c75ddd1cd1273d"},
    {"longDays", "9f9b5bcc33857ac4", "c160e22187a82946"},
    {"longDays", "54dda6649252543a", "08cfe7917552aa7f"},
    {"fairDays", "c797550e1cd7c148", "26b2a6a1f023e318"},
    {"fairDays", "5d4e0d35ad3fc813", "7fa78d45a8ca1cc4"},
    {"fairDays", "a0f8b1edf9866d3b", "ec912385993bd887"},
    {"shortDays", "ca8a78e650d14044", "dad468843259ed79"},
    {"moreHoursThisWeek", "51d6f6522390fb21", "7c431f484c380b34"},
    {"fewerHoursThisWeek", "fcba9446978a3717", "16f578417b93444c"},
    {"workedWeekends", "3cd07d982c07621c", "9d5d48bd0683043c"},
    {"workedWeekends", "199ffb24c18aadcd", "287e69a1ce3a8714"},
    {"workedWeekends", "2f4c25c299fc3a21", "844c05cb0970fc3b"},
    {"workedWeekends", "9664beb73797e630", "5fd773443fa4bd41"},
    {"workedWeekends", "3b0671327633bec0", "f6ca5f9e053c6ce9"},
    {"freeWeekends", "d2c642b6a963a341", "16e8b92fbb2251ce"},
    {"freeWeekends", "9c4e70bd10641a58", "9a10df5fd52c3bdd"},
    {"freeWeekends", "df2a10e9faf4b614", "bf897024f8bbd0a3"},
    {"freeWeekendToday", "504801c691cf5aa9", "052e20d5e5e4efc9"},
    {"noDayOff", "7a7345d0858ef6c9", "4ba9011ac5461959"},
    {"noDayOff", "f9a979630226e5c5", "bfeddaeebc69452c"},
    {"restDays", "d357e1c0080017fb", "6897b483fe3eacdd"},
    {"fastHour", "3dd8c05d7012cdd2", "48a4e6257fcea29c"},
    {"fastHour", "bfb378affb0d1928", "ea391c3272bad642"},
    {"morningFast", "55042146b3ff47ab", "0d54d35438212933"},
    {"afternoonFast", "ac6611f6e2dc7f00", "e1ea413a76ee26a2"},
    {"eveningFast", "e11dd87b305f70a1", "e8759e60a745dc5d"},
    {"fastHourNow", "50c5f093ce1e7274", "a65f5d995feb1092"},
    {"slowHour", "a81d6b5732796fc7", "78e3da9f4b5adaac"},
    {"slowHour", "7056913886d2ac9d", "168d05a7b05a19ed"},
    {"slowHourNow", "d859c8e88c27711b", "45007ca6ab190cbc"},
    {"busiestDay", "c0e226afe1eda9f8", "5d2d4fbf1cde185d"},
    {"busiestDay", "14ed3f7a39da9203", "c6fb6b652509e55e"},
    {"busiestDayToday", "682bbc5b8a42072c", "f12cd25888676b04"},
    {"quietestDay", "b51187f95f35471f", "ecc4a0ce36bf0290"},
    {"noLunchBreaks", "7bed97a70ac6a024", "152f4e350f22062e"},
    {"noLunchBreaks", "d9649639efa3ceb5", "31b6d1372418b39f"},
    {"noLunchBreaks", "a2b7ab8c4446e2ae", "7d01beb314d69851"},
    {"noLunchBreaks", "bf2fa7ff0eaa3aca", "519c7ec9da418612"},
    {"lunchBreaks", "6b0ce44d52a59739", "35027a3ab248b588"},
    {"lunchBreaks", "a8177b806b463162", "1c75e897de8d5018"},
    {"lunchBreaks", "746dd4737815ace7", "af0a011c71c7e29e"},
    {"manySwitches", "d647e74ec17f985a", "4f31848aa0f27d21"},
    {"manySwitches", "b0e899bc8f0947dd", "357ad756997f310e"},
    {"manySwitches", "b8832ec7c404ae2e", "25137bb978fd9c53"},
    {"fewSwitches", "75f4dc30b29c7b6f", "8e6c3d926d5344c6"},
    {"browserDays", "702c455877e05dd4", "0f3af246c68f75c3"},
    {"browserDays", "bf8f07a9aa086c29", "9b39573f6569139d"},
    {"codeDays", "49877089188afe76", "fe4ea1994796bd84"},
    {"terminalDays", "39e1531131c77cd6", "95c8bc1dffc03a80"},
    {"chatDays", "cd8dac4264a76165", "00afec7f7e4b744c"},
    {"chatDays", "af34475b352598f1", "ad1b0e8971d000be"},
    {"callDays", "3f554f37a1b649c1", "59f9db2aa2b2b8ed"},
    {"designDays", "6d53e15fa6c17508", "43c0d3384976e7be"},
    {"musicDays", "8dad860b9cee5b93", "8d466be105d07efa"},
    {"mailDays", "29532d1a3a8656b1", "75ad1a9954222b47"},
    {"writingDays", "131e9c2cea1539c1", "ec25f6d9b3eb30f0"},
    {"officeDays", "8beab52e8ed28fdc", "dc714fd2c53b2047"},
    {"gameDays", "6c3ded1dc7c6f013", "eb9b03fa0fce0567"},
    {"aiDays", "a8577b29abc700f9", "22935ba140ff0a13"},
    {"videoDays", "3d75acb0c3305ed9", "e8bd0c42794b95fe"},
    {"clicker", "6570f943e7d24d93", "25dda3f0076bf136"},
    {"bigTypist", "bc5cd5dc2f913895", "431568a7e4e4474d"},
    {"tiredDespiteBreaks", "21a3d4d6fbcfa704", "79d19458a211ecf0"},
    {"tiredAfterLateNights", "4c58258a81848a2b", "598e078d6132e185"},
    {"tiredLongStretches", "59023b8eaaaa9b25", "e5f42558af03ac4b"},
    {"morePressesThisWeek", "fa64980f2f6f6ce7", "38d79f30c31bf20c"},
    {"morePressesThisWeek", "a2e41b2a945938a3", "33f39a1b96e7a613"},
    {"fewerPressesThisWeek", "5b287942515afd97", "12e85b90a89565cf"},
    {"fasterPeak", "7f1dd89efd048775", "1d99bc145753792f"},
    {"slowerPeak", "2621f0a8e44b5b61", "9f3a2e106c5e517f"},
    {"mondayRecap", "121d2150e2cc8f9d", "ca8621a262c66f90"},
    {"balancedHabits", "7b720e4e4ab3af9c", "4ab1d54dd2d4b72d"},
    {"balancedHabits", "5800136f8a057299", "2f8370dcb710a8e9"},
    {"balancedHabits", "b9c789dbb0742a5a", "5f06a90ca1321160"},
    {"betterThanLastWeek", "e388f8a1a3089cdf", "747d42328a9bf292"},
    {"betterThanLastWeek", "84a7fdc38f66d23c", "be41116664f7c638"},
};

const RuleLines& insightRules()
{
    static const RuleLines rules{insightTable};
    return rules;
}

QString insightNumber(qint64 n)
{
    return QString::number(n);
}

// Rounded to the nearest whole number, halves away from zero.
qint64 nearestWhole(double x)
{
    return std::llround(x);
}

// One line of a rule: the list it goes to and its values.
struct Add {
    bool idea = false;
    QStringList values;
};
Add good(QStringList values = {})
{
    return {false, std::move(values)};
}
Add idea(QStringList values = {})
{
    return {true, std::move(values)};
}

// The two lists a rule adds to, line by line.
class Sayers {
public:
    explicit Sayers(const Talk::Voice& voice) : m_good(insightRules(), voice), m_ideas(insightRules(), voice) {}

    void rule(std::string_view name, std::initializer_list<Add> adds)
    {
        const auto lines = m_good.of(name);
        Q_ASSERT(lines.size() == adds.size());
        size_t i = 0;
        for (const Add& add : adds) {
            if (i >= lines.size())
                break;
            (add.idea ? m_ideas : m_good).say(lines[i++], add.values);
        }
    }
    // Every line of the rule into one list with the same values.
    void all(std::string_view name, bool isIdea, const QStringList& values = {})
    {
        (isIdea ? m_ideas : m_good).all(name, values);
    }
    // The first `withValues` lines of the rule take the values, the rest none.
    void firstWith(std::string_view name, bool isIdea, size_t withValues, const QStringList& values)
    {
        LineSayer& sayer = isIdea ? m_ideas : m_good;
        const auto lines = sayer.of(name);
        for (size_t i = 0; i < lines.size(); ++i)
            sayer.say(lines[i], i < withValues ? values : QStringList());
    }

    Insights::Found take() { return {m_good.take(), m_ideas.take()}; }

private:
    LineSayer m_good;
    LineSayer m_ideas;
};

const DayRecord* recordOn(const KeyHistory& history, const QDate& date)
{
    if (!date.isValid())
        return nullptr;
    const auto it = history.store().days().find(DayKey::format(date));
    return it == history.store().days().end() ? nullptr : it->second.get();
}

int weekdayOf(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;  // 1 Sunday ... 7 Saturday
}

} // namespace

QString Insights::durationText(qint64 seconds, const Talk::Voice& voice)
{
    const auto said = [&](const Phrase& phrase, const QString& turkish) {
        return mascotLineIn(phrase, turkish, voice.language, voice.words).value_or(phrase.text(voice.words));
    };
    if (seconds >= 6300)
        return Talk::spoken(int(std::min<qint64>(seconds / 60, INT_MAX)), voice.language, voice.words);
    if (seconds >= 4500)
        return said(Phrase::keyed(QStringLiteral("3065a82cef5bd111")), QStringLiteral("bir buçuk saat"));
    if (seconds >= 3600)
        return said(Phrase("an hour"), QStringLiteral("bir saat"));
    const qint64 minutes = seconds < 120 ? 1 : seconds / 60;
    return said(Phrase::of(minutes, " minutes"), QString::number(minutes) + QStringLiteral(" dakika"));
}

namespace {

QString hourText(int hour)
{
    return QString::asprintf("%02d:00", hour);
}

// The weekday names in the mascot's language, Sunday first, from one deck line.
QStringList weekdayNames(const Talk::Voice& voice)
{
    const Phrase phrase = Phrase::keyed(QStringLiteral("38eb5481cfb8217c"));
    const QString turkish = deckLine(QStringLiteral("72927c4b3d344669"), {}, voice.words);
    const QString joined = mascotLineIn(phrase, turkish, voice.language, voice.words).value_or(phrase.text(voice.words));
    QStringList names = joined.split(u'|', Qt::SkipEmptyParts);
    if (names.size() != 7)
        names = QStringLiteral("sunday|monday|tuesday|wednesday|thursday|friday|saturday").split(u'|');
    return names;
}

// Whole-group standard deviation.
double deviation(const std::vector<double>& values)
{
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= double(values.size());
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / double(values.size()));
}

} // namespace

std::span<const Talk::LinePair> Insights::insightLines()
{
    return insightTable;
}

Insights::Found Insights::lines(const KeyHistory& history, const MascotState& state, const QDateTime& now, const Apps& apps,
                                const Talk::Voice& voice)
{
    return lines(habits(history, apps), history, state, now, voice);
}

Insights::Found Insights::lines(const Habits& h, const KeyHistory& history, const MascotState& state, const QDateTime& now,
                                const Talk::Voice& voice)
{
    Sayers say(voice);
    if (h.storedDays < 5 || h.activeDays <= 3) {
        say.all("gettingToKnow", false);
        return say.take();
    }

    const int hour = now.time().hour();
    const int weekday = weekdayOf(now.date());
    const qint64 s = history.secondOfDay(now);
    const DayRecord today = history.store().today();
    const qint64 sec = today.usageSeconds();
    std::optional<qint64> t;
    for (const UsageSpan& span : today.usage)
        if (span.start > 14399) {
            t = span.start;
            break;
        }
    int breaksToday = 0;
    for (qsizetype i = 1; i < today.usage.size(); ++i)
        if (today.usage[i].start - today.usage[i - 1].end >= 300)
            ++breaksToday;
    const QDate todayDate = DayKey::parse(history.store().todayKey()).value_or(history.todayDate().date());
    const DayRecord* y = recordOn(history, todayDate.addDays(-1));
    const DayRecord* y2 = recordOn(history, todayDate.addDays(-2));
    // The days of a week with 1800 s of use or more, newest first.
    const auto week = [&](int from, int to) {
        std::vector<std::pair<QDate, const DayRecord*>> kept;
        for (int n = from; n <= to; ++n) {
            const QDate date = todayDate.addDays(-n);
            if (const DayRecord* r = recordOn(history, date); r && r->usageSeconds() >= 1800)
                kept.emplace_back(date, r);
        }
        return kept;
    };
    const auto thisWeek = week(1, 7);
    const auto lastWeek = week(8, 14);
    const qint64 cur = qint64(state.minutes) * 60;

    if (h.storedDays >= 7 && h.storedDays <= 13)
        say.all("firstWeeks", false);
    if (h.storedDays >= 30)
        say.all("monthOfData", false);

    if (h.usualStart) {
        const qint64 start = *h.usualStart;
        const QString c = Talk::clockText(start);
        if (start <= 26999)
            say.rule("earlyStart", {good({c}), good(), good({c}), idea(), good(), good()});
        if (start >= 27000 && start <= 37799)
            say.all("morningStart", false, {c});
        if (start >= 37800)
            say.rule("lateStart", {good({c}), good(), good({c}), idea({c})});
        if (h.startSpread >= 9000)
            say.all("scatteredStarts", true);
        else if (h.activeDays >= 7 && h.startSpread <= 2700)
            say.all("steadyStarts", false);
        if (t && *t <= start - 5400)
            say.rule("earlierToday", {good(), good({c})});
        if (t && *t >= start + 5400)
            say.all("laterToday", false);
    }

    if (h.activeDays >= 7) {
        const int n = h.lateNights;
        if (n == 0)
            say.all("noLateNights", false);
        if (n >= 1 && n <= 4)
            say.rule("someLateNights", {good(), idea(), idea({insightNumber(n)}), good(), idea()});
        if (n >= 5)
            say.firstWith("manyLateNights", true, 2, {insightNumber(n)});
        if (h.lateNightsLastWeek >= 2 && h.lateNightsThisWeek < h.lateNightsLastWeek)
            say.all("fewerLateNights", false);
        else if (h.lateNightsThisWeek >= h.lateNightsLastWeek + 2)
            say.all("moreLateNights", true);
    }

    if (h.usualEnd) {
        const qint64 end = *h.usualEnd;
        const QString e = Talk::clockText(end);
        if (end <= 68400)
            say.rule("earlyFinish", {good({e}), good({e}), good()});
        if (end >= 82800)
            say.all("lateFinish", true, {e});
        if (end < 86400 && end - s >= 1 && end - s <= 3600 && hour >= 16)
            say.all("finishSoon", false);
        else if (end < 82800 && s - end >= 5400)
            say.all("pastFinish", true);
    }

    {
        const qint64 u = h.usualStretch;
        const QString du = durationText(u, voice);
        if (u >= 6000)
            say.firstWith("longStretches", true, 2, {du});
        if (u >= 1800 && u < 6000)
            say.rule("fairStretches", {good({du}), good(), good({du}), good()});
        if (!state.resting && u >= 1800) {
            const QString dc = durationText(cur, voice);
            const bool asUsual = u - 600 <= cur && cur <= u + 300;
            if (asUsual)
                say.rule("stretchAsUsual", {good({du, dc}), good({dc})});
            if (!asUsual && cur >= 2700 && double(cur) >= 1.3 * double(u))
                say.rule("stretchTooLong", {idea({du}), idea({dc})});
        }
    }

    {
        const double target = h.hoursPerDay * 3600;
        if (h.hoursPerDay >= 2.0) {
            if (target <= double(sec) && hour < 17)
                say.rule("usualDayDone", {good(), idea({insightNumber(nearestWhole(h.hoursPerDay))})});
            else if (hour >= 18 && sec >= 1 && double(sec) <= 0.3 * target)
                say.all("lightDay", false);
            if (sec >= 7200 && breaksToday == 0 && h.breaksPerHour >= 0.5)
                say.all("noBreakToday", true);
        }
        if (h.pressesPerDay >= 1000 && today.total() >= h.pressesPerDay && hour <= 17)
            say.all("usualPressesDone", false);
    }

    {
        const bool lateYesterday = y && !y->usage.isEmpty() && y->usage.last().end >= 84600;
        const bool earlyToday = !today.usage.isEmpty() && today.usage.first().start <= 14399;
        if (hour >= 7 && hour <= 14 && (lateYesterday || earlyToday))
            say.rule("lateLastNight", {good(), idea()});
        if ((!y || y->usageSeconds() < 600) && y2 && y2->usageSeconds() >= 3600 && sec >= 1)
            say.all("backAfterDayOff", false);
    }

    {
        const auto k = std::count_if(thisWeek.begin(), thisWeek.end(),
                                     [](const auto& day) { return day.second->usage.last().end <= 68400; });
        if (k >= 4)
            say.all("earlyEvenings", false, {insightNumber(k)});
        std::vector<double> workdays;
        for (const auto& [date, r] : thisWeek)
            if (const int day = weekdayOf(date); day != 1 && day != 7)
                workdays.push_back(double(r->usageSeconds()) / 3600);
        if (workdays.size() >= 4) {
            const double spread = deviation(workdays);
            if (spread < 1.0)
                say.all("steadyWorkdays", false);
            if (spread >= 3.0)
                say.all("unevenWorkdays", true);
        }
    }

    if (h.hoursPerDay >= 3.0 && h.breaksPerHour >= 0.8)
        say.all("breakHabit", false);
    if (h.hoursPerDay >= 3.0 && h.breaksPerHour < 0.3)
        say.all("rareBreaks", true);
    if (h.breaksLastWeek >= 4 && h.breaksThisWeek >= 1.25 * h.breaksLastWeek)
        say.all("moreBreaksThisWeek", false);
    else if (h.breaksLastWeek >= 6 && h.breaksThisWeek <= 0.7 * h.breaksLastWeek)
        say.all("fewerBreaksThisWeek", true);

    {
        const QString hours = insightNumber(nearestWhole(h.hoursPerDay));
        const qint64 dd = nearestWhole(h.hoursThisWeek - h.hoursLastWeek);
        if (h.hoursPerDay >= 9.0)
            say.firstWith("longDays", true, 3, {hours});
        if (h.hoursPerDay >= 4.0 && h.hoursPerDay < 9.0)
            say.all("fairDays", false, {hours});
        if (h.hoursPerDay < 4.0)
            say.all("shortDays", false, {hours});
        if (h.hoursThisWeek >= 5.0 && h.hoursLastWeek >= 5.0) {
            if (dd >= 4)
                say.all("moreHoursThisWeek", true, {insightNumber(dd)});
            if (dd <= -4)
                say.all("fewerHoursThisWeek", false, {insightNumber(-dd)});
        }
    }

    if (h.weekendDays >= 4) {
        const double ratio = double(h.weekendDaysWorked) / double(h.weekendDays);
        if (ratio >= 0.75) {
            say.all("workedWeekends", true);
        } else if (h.weekendDaysWorked == 0) {
            say.all("freeWeekends", false);
            if (weekday == 1 || weekday == 7)
                say.all("freeWeekendToday", false);
        }
    }
    if (h.activeDays >= 12 && h.idleDays == 0)
        say.all("noDayOff", true);
    else if (h.activeDays >= 6 && h.idleDays >= 2)
        say.all("restDays", false);

    if (const auto fastest = h.fastestHour) {
        say.all("fastHour", false, {hourText(*fastest)});
        if (*fastest <= 11)
            say.all("morningFast", false);
        if (*fastest >= 12 && *fastest <= 16)
            say.all("afternoonFast", false);
        if (*fastest >= 17)
            say.all("eveningFast", false);
        if (hour == *fastest)
            say.all("fastHourNow", false);
    }
    if (h.slowestHour && h.fastestHour != h.slowestHour) {
        say.all("slowHour", false, {hourText(*h.slowestHour)});
        if (hour == *h.slowestHour)
            say.all("slowHourNow", false);
    }

    if (h.busiestWeekday || h.quietestWeekday) {
        const QStringList names = weekdayNames(voice);
        const auto name = [&](int day) { return names.value(std::clamp(day, 1, 7) - 1); };
        if (h.busiestWeekday) {
            const QString b = name(*h.busiestWeekday);
            say.rule("busiestDay", {good({b}), good({b, b})});
            if (weekday == *h.busiestWeekday)
                say.all("busiestDayToday", false, {b});
        }
        if (h.quietestWeekday && h.busiestWeekday != h.quietestWeekday)
            say.all("quietestDay", false, {name(*h.quietestWeekday)});
    }

    if (h.lunchDays >= 5) {
        const double ratio = double(h.skippedLunches) / double(h.lunchDays);
        if (ratio >= 0.6)
            say.all("noLunchBreaks", true);
        if (ratio <= 0.2)
            say.all("lunchBreaks", false);
    }

    if (h.switchesPerHour >= 40.0)
        say.firstWith("manySwitches", true, 1, {insightNumber(qint64(h.switchesPerHour))});
    else if (h.hoursPerDay >= 3.0 && h.switchesPerHour > 0 && h.switchesPerHour < 8.0)
        say.all("fewSwitches", false);

    if (h.topKind && h.topKindShare >= 0.3) {
        const QString p = insightNumber(nearestWhole(h.topKindShare * 100));
        switch (*h.topKind) {
        case Talk::AppKind::browser: say.rule("browserDays", {good({p}), idea({p})}); break;
        case Talk::AppKind::code: say.all("codeDays", false, {p}); break;
        case Talk::AppKind::terminal: say.all("terminalDays", false, {p}); break;
        case Talk::AppKind::chat: say.rule("chatDays", {idea({p}), idea()}); break;
        case Talk::AppKind::call: say.all("callDays", true, {p}); break;
        case Talk::AppKind::design: say.all("designDays", false, {p}); break;
        case Talk::AppKind::music: say.all("musicDays", false, {p}); break;
        case Talk::AppKind::mail: say.all("mailDays", true, {p}); break;
        case Talk::AppKind::writing: say.all("writingDays", false, {p}); break;
        case Talk::AppKind::office: say.all("officeDays", false, {p}); break;
        case Talk::AppKind::game: say.all("gameDays", false, {p}); break;
        case Talk::AppKind::ai: say.all("aiDays", false, {p}); break;
        case Talk::AppKind::video: say.all("videoDays", false, {p}); break;
        case Talk::AppKind::finder: break;  // files say nothing about a person
        }
    }

    if (h.clicksPerPress >= 0.15)
        say.all("clicker", false);
    if (h.pressesPerDay >= 10000)
        say.all("bigTypist", false, {voice.fmt.integer(h.pressesPerDay)});

    if (state.mood == MascotState::Mood::tired || state.mood == MascotState::Mood::exhausted) {
        if (h.breaksPerHour >= 0.5)
            say.all("tiredDespiteBreaks", false);
        if (h.lateNights >= 4)
            say.all("tiredAfterLateNights", true);
        if (h.usualStretch >= 5400)
            say.all("tiredLongStretches", true);
    }

    {
        const auto average = [](const auto& days) {
            qint64 total = 0;
            for (const auto& day : days)
                total = addCapped(total, day.second->total());
            return total / qint64(days.size());
        };
        if (thisWeek.size() >= 3 && lastWeek.size() >= 3) {
            const qint64 a7 = average(thisWeek), a2 = average(lastWeek);
            if (a2 >= 1000) {
                if (4 * a7 >= 5 * a2)
                    say.rule("morePressesThisWeek", {good(), idea()});
                else if (3 * a2 >= 4 * a7)
                    say.all("fewerPressesThisWeek", false);
            }
        }
        const double peak = double(h.peakKPMThisWeek), before = double(h.peakKPMLastWeek);
        if (before >= 100 && peak >= 1 && peak >= 1.1 * before)
            say.all("fasterPeak", false);
        else if (before >= 100 && peak >= 1 && peak <= 0.85 * before)
            say.all("slowerPeak", false);
        if (weekday == 2 && hour <= 13 && (h.hoursLastWeek > 0 || h.hoursThisWeek > 0))
            say.all("mondayRecap", false,
                    {insightNumber(nearestWhole(h.hoursThisWeek)), insightNumber(h.lateNightsThisWeek), insightNumber(h.breaksThisWeek)});
        const int balance = int(h.usualStart && *h.usualStart <= 37799) + int(h.activeDays >= 7 && h.lateNights < 2)
                            + int(h.breaksPerHour >= 0.6) + int(h.usualStretch >= 1800 && h.usualStretch <= 5999)
                            + int(h.hoursPerDay < 9.0);
        if (balance >= 4)
            say.all("balancedHabits", false);
        if ((h.lateNightsLastWeek >= 2 && h.lateNightsThisWeek < h.lateNightsLastWeek)
            || (h.breaksLastWeek >= 4 && h.breaksThisWeek > h.breaksLastWeek)
            || (h.hoursLastWeek >= 20.0 && h.hoursThisWeek <= h.hoursLastWeek - 3.0))
            say.all("betterThanLastWeek", false);
    }
    return say.take();
}

std::optional<QString> Insights::line(const KeyHistory& history, const MascotState& state, const QDateTime& now,
                                      const QStringList& said, const Apps& apps, const Talk::Voice& voice)
{
    // Plain variables, not a structured binding: the lambdas below capture them.
    auto [goodLines, ideaLines] = lines(history, state, now, apps, voice);
    QStringList good = std::move(goodLines);
    QStringList ideas = std::move(ideaLines);
    const auto unsaid = [&said](QStringList& lines) {
        lines.removeIf([&said](const QString& line) { return said.contains(line); });
    };
    unsaid(good);
    if (!m_lastIdea || m_lastIdea->secsTo(now) >= 2700)
        unsaid(ideas);
    else
        ideas.clear();  // an idea came less than 45 minutes ago
    const auto pick = [this](const QStringList& lines) { return lines.at(m_random.between(0, int(lines.size()) - 1)); };
    const auto anIdea = [&] {
        m_lastIdea = now;
        return pick(ideas);
    };
    if (!good.isEmpty()) {
        // r / 2^53 for r uniform over 0...2^53, both ends included; 2^53 + 1 needs the wider type.
        constexpr long double steps = 9007199254740992.0L;  // 2^53
        const double draw = double(std::floor((long double)m_random.unit() * (steps + 1)) / steps);
        if (!ideas.isEmpty() && draw < 0.35)
            return anIdea();
        return pick(good);
    }
    if (ideas.isEmpty())
        return std::nullopt;
    return anIdea();
}
