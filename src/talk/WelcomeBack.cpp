#include "talk/WelcomeBack.h"

#include "activity/BodyClock.h"
#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/Random.h"
#include "talk/Talk.h"
#include "text/Lines.h"
#include "text/Rendering.h"
#include "text/Translations.h"

#include <span>

namespace {

// An English line written as a template: "{0}", "{1}" ... stand for the values in order, so its
// translation key is the template itself.
Phrase templated(QStringView templ, const QStringList& values)
{
    Phrase::Interpolation builder(templ.size(), values.size());
    qsizetype from = 0;
    for (qsizetype at = templ.indexOf(u'{'); at >= 0; at = templ.indexOf(u'{', at + 1)) {
        const qsizetype close = templ.indexOf(u'}', at);
        bool isNumber = false;
        const int index = close > at ? templ.mid(at + 1, close - at - 1).toInt(&isNumber) : -1;
        if (!isNumber || index < 0 || index >= values.size())
            continue;
        builder.appendLiteral(templ.mid(from, at - from));
        builder.appendInterpolation(values[index]);
        from = close + 1;
        at = close;
    }
    builder.appendLiteral(templ.mid(from));
    return std::move(builder).build();
}

QString clockText(const QDateTime& at)
{
    return QString::asprintf("%02d:%02d", at.time().hour(), at.time().minute());
}

std::optional<QString> pick(const QStringList& lines, platform::Random& random)
{
    if (lines.isEmpty())
        return std::nullopt;
    return lines[random.between(0, int(lines.size()) - 1)];
}

struct Texts {
    std::span<const char* const> en;
    std::span<const char* const> tr;
};

// The lines of each kind of absence; {0} is the case's value.
constexpr const char* quickEn[] = {
    "back already? that was a coffee-length break",
    "a quick one. water, i hope",
    "that was fast. did you even sit down out there?",
    "short break. stretch? snack? i won't ask",
    "you blinked out and back. like a cursor",
    "back so soon? the chair didn't even cool down",
    "a mini break. mini breaks count. i'm keeping score",
};
constexpr const char* quickTr[] = {
    "döndün bile? kahve molası kadar sürdü",
    "kısa bir moladı. su içtin umarım",
    "ne çabuk! dışarıda oturdun mu bari?",
    "kısa mola. gerindin mi, bir şey mi atıştırdın? sormuyorum",
    "imleç gibi gidip geldin",
    "bu kadar çabuk mu? sandalye soğumadı bile",
    "mini mola. mini molalar da sayılır, ben not ediyorum",
};
constexpr const char* teaEn[] = {
    "welcome back. loo break? no judgement. i don't have one",
    "{0} minutes. tea or the loo. possibly both",
    "back from the most important meeting of the day. the bathroom one",
    "hope you washed your hands. rubbie insists",
    "{0} minutes. that's a kettle's worth",
    "you went, you came back, the keys waited. we're a good team",
    "{0} minutes. long enough for tea, short enough to come back warm",
    "welcome back. i stood here the whole time. it was riveting",
};
constexpr const char* teaTr[] = {
    "hoş geldin. tuvalet molası mı? yargılamıyorum, bende tuvalet yok",
    "{0} dakika. çay mı, tuvalet mi? belki ikisi birden",
    "günün en önemli toplantısından döndün: tuvalet toplantısı",
    "ellerini yıkadın umarım. rubbie ısrar ediyor",
    "{0} dakika. tam bir çay demlemelik",
    "sen gittin, geri geldin, tuşlar bekledi. iyi bir takımız",
    "{0} dakika. çaya yetecek kadar uzun, sandalye soğumayacak kadar kısa",
    "hoş geldin. bütün bu süre burada dikildim. çok heyecanlıydı",
    "{0} dakikalık bir kaçamak. kimseye söylemem",
};
constexpr const char* properEn[] = {
    "{0} minutes. a snack, a call or a little walk? i'm guessing snack",
    "welcome back. that was a proper break. good",
    "you were gone {0} minutes. i counted the seconds. there were a lot",
    "{0} minutes away. phone call with your mom? say hi from me",
    "a good stretch of a break. your back thanks you",
    "{0} minutes. did you go outside? you smell like outside. i can't smell",
    "back after a proper break. your tiredness went down while you were gone",
};
constexpr const char* properTr[] = {
    "{0} dakika. atıştırmalık, telefon ya da kısa bir yürüyüş? bence atıştırmalık",
    "hoş geldin. işte buna mola denir. aferin",
    "{0} dakika yoktun. saniyeleri saydım. çoktu",
    "{0} dakika yoktun. annenle mi konuştun? benden de selam söyle",
    "güzel bir moladan döndün. belin teşekkür ediyor",
    "{0} dakika. dışarı mı çıktın? üstünde dışarı kokusu var. gerçi ben koku alamam",
    "{0} dakikalık mola iyi geldi. sen yokken yorgunluğun azaldı",
};
constexpr const char* lunchEn[] = {
    "lunch? you look like someone who just had lunch",
    "back from lunch. was it good? say yes",
    "{0} minutes. that's a lunch. i hope it had vegetables",
    "post-lunch slump incoming. drink some water",
    "welcome back. the keyboard kept your seat warm",
    "lunch done? the afternoon slump is coming. we'll face it together",
    "back from lunch. if it was kebab, i'm jealous. if it was salad, i'm proud",
};
constexpr const char* lunchTr[] = {
    "öğle yemeği mi? tam öğle yemeği yemiş birine benziyorsun",
    "öğle yemeğinden döndün. güzel miydi? evet de",
    "{0} dakika. bu bir öğle yemeği. içinde sebze vardı umarım",
    "yemek sonrası rehavet geliyor. biraz su iç",
    "hoş geldin. klavye yerini sıcak tuttu",
    "yemek bitti mi? öğleden sonra çöküşü yolda. birlikte göğüs gereriz",
    "{0} dakikalık öğle arası. kebapsa kıskandım, salatasa gurur duydum",
    "öğlen ne yedin? lahmacun dersen kıskanırım",
};
constexpr const char* napEn[] = {
    "afternoon nap? i'm so jealous",
    "back after {0}. you've got pillow face. i can tell",
    "{0} in the afternoon. a nap or a film. either way, good call",
    "back after {0}. whatever that was, it did you good",
};
constexpr const char* napTr[] = {
    "öğle uykusu mu? çok kıskandım",
    "{0} sonra döndün. yüzünde yastık izi var, belli oluyor",
    "öğleden sonra {0}. şekerleme ya da film. ikisi de iyi karar",
    "{0} sonra döndün. her neyse, sana iyi gelmiş",
};
constexpr const char* halfDayEn[] = {
    "{0} away. errands? an adventure? tell me it was an adventure",
    "welcome back, traveller. where did you go for {0}?",
    "you were gone {0}. i reorganised the lamp. it looks the same",
    "{0}. you had a life out there. good",
    "back after {0}. fresh start. let's go",
    "{0} away. the lamp and i played i spy. it won. it always wins",
    "back after {0}. half a day of adventure. tell me nothing, i'll imagine it",
};
constexpr const char* halfDayTr[] = {
    "{0} yoktun. işler mi, macera mı? macera de lütfen",
    "hoş geldin gezgin. {0} nereye gittin?",
    "{0} yoktun. lambayı yeniden düzenledim. aynı görünüyor",
    "{0}. dışarıda bir hayatın var. güzel",
    "{0} sonra döndün. temiz bir başlangıç. hadi",
    "{0} yoktun. lambayla aklımdan bir şey tuttum oynadık. o kazandı. hep o kazanır",
    "{0} sonra döndün. yarım günlük macera. anlatma, ben hayal ederim",
};
constexpr const char* morningEn[] = {
    "good morning. slept well? you were out {0} hours",
    "{0} hours of sleep, i reckon. you look rested. probably",
    "morning! the keys missed you all night",
    "you're up. i'm up. the lamp's up. let's have a good one",
    "good morning. water before coffee. i'll wait",
    "good morning! fresh keyboard, lamp on, the day's yours",
    "morning. you slept, i counted nothing. a nice change for us both",
};
constexpr const char* morningTr[] = {
    "günaydın. iyi uyudun mu? {0} saat yoktun",
    "{0} saat uyudun sanırım. dinlenmiş görünüyorsun. galiba",
    "günaydın! tuşlar bütün gece seni özledi",
    "sen kalktın, ben kalktım, lamba yandı. güzel bir gün olsun",
    "günaydın. kahveden önce su. bekliyorum",
    "günaydın! klavye tertemiz, lamba açık, gün senin",
    "günaydın. {0} saat uyudun, ben hiçbir şey saymadım. ikimize de değişiklik oldu",
    "günaydın! kahvaltı yaptın mı? çay, peynir, zeytin?",
};
constexpr const char* longEn[] = {
    "{0} hours. a whole day out there. tell me everything. actually, don't",
    "you vanished for {0} hours. i was starting to worry",
    "back after {0} hours. i kept the lamp on for you",
    "{0} hours away. i was starting to think you'd found another finger",
};
constexpr const char* longTr[] = {
    "{0} saat. koca bir gün dışarıdaydın. her şeyi anlat. yok, anlatma",
    "{0} saattir ortada yoktun. merak etmeye başlamıştım",
    "{0} saat sonra döndün. lambayı senin için açık tuttum",
    "{0} saat yoktun. başka bir parmak bulduğunu düşünmeye başlamıştım",
};
constexpr const char* dinnerEn[] = {
    "dinner? hope someone cooked for you",
    "back from dinner. the keyboard missed you. i didn't. ok, i did",
    "{0} minutes. that was a proper dinner",
    "full? good. don't start anything big now",
    "back from dinner. this is the bonus round of the day. keep it short",
};
constexpr const char* dinnerTr[] = {
    "akşam yemeği mi? umarım biri senin için pişirmiştir",
    "akşam yemeğinden döndün. klavye seni özledi. ben özlemedim. tamam, özledim",
    "{0} dakika. tam bir akşam yemeğiydi",
    "doydun mu? güzel. şimdi büyük bir işe girişme",
    "akşam yemeğinden döndün. günün bonus turu bu. kısa tut",
    "akşam yemeğinden sonra çay olmadan olmaz, biliyorum",
};
constexpr const char* meetingEn[] = {
    "{0} minutes. a meeting, the gym or a very long shower?",
    "that's a meeting-length absence. did it need to be a meeting?",
    "welcome back. whatever that was, it took {0} minutes",
    "{0} minutes away. i held all your keystrokes. there were none",
    "{0} minutes. if that was a meeting, you've earned a quiet hour",
    "welcome back from wherever. the keys missed your rhythm",
};
constexpr const char* meetingTr[] = {
    "{0} dakika. toplantı mı, spor salonu mu, çok uzun bir duş mu?",
    "toplantı uzunluğunda bir yokluk. gerçekten toplantı olması gerekiyor muydu?",
    "hoş geldin. her neyse, {0} dakika sürdü",
    "{0} dakika yoktun. bütün tuş vuruşlarını sakladım. hiç yoktu",
    "{0} dakika. toplantıysa, sessiz bir saati hak ettin",
    "her neredeydiysen hoş geldin. tuşlar ritmini özledi",
};

Texts texts(WelcomeBack::Case kind)
{
    using Case = WelcomeBack::Case;
    switch (kind) {
    case Case::quick: return {quickEn, quickTr};
    case Case::teaOrLoo: return {teaEn, teaTr};
    case Case::properBreak: return {properEn, properTr};
    case Case::lunch: return {lunchEn, lunchTr};
    case Case::afternoonNap: return {napEn, napTr};
    case Case::halfADay: return {halfDayEn, halfDayTr};
    case Case::goodMorning: return {morningEn, morningTr};
    case Case::longAbsence: return {longEn, longTr};
    case Case::dinner: return {dinnerEn, dinnerTr};
    case Case::meetingLength: return {meetingEn, meetingTr};
    }
    return {};
}

// One row of the morning lines: its English template and Turkish text, values numbered alike.
struct MorningRow {
    const char* en;
    const char* tr;
};
constexpr MorningRow plainRows[] = {
    {"good morning. {0} of sleep", "günaydın. {0} uyudun"},
    {"morning! {0} away from the keys. recharged?", "günaydın! {0} klavyeden uzaktın. şarj oldun mu?"},
    {"good morning. to bed around {0}, up at {1}. the keys missed you",
     "günaydın. {0} gibi yattın, {1} gibi kalktın. tuşlar seni özledi"},
};
constexpr MorningRow afternoonRows[] = {
    {"it's {0}. on your clock that's morning, so: good morning", "saat {0}. senin saatinle sabah, o yüzden: günaydın"},
    {"the afternoon for everyone else, the morning for you. good morning",
     "herkes için öğleden sonra, senin için sabah. günaydın"},
};
constexpr MorningRow longNightRows[] = {
    {"{0}! were you hibernating? good morning", "{0}! kış uykusuna mı yattın? günaydın"},
    {"{0} of sleep. your body asked, you listened. respect", "{0} uyku. vücudun istedi, sen dinledin. saygı"},
};
constexpr MorningRow shortNightRows[] = {
    {"only {0} of sleep. go easy today; i will too", "sadece {0} uyudun. bugün kendine yüklenme, ben de yüklenmem"},
    {"{0}. a short night. water, daylight, and no big decisions before lunch",
     "{0}. kısa bir gece. su iç, gün ışığı al, öğleden önce büyük karar verme"},
};
constexpr MorningRow earlyRows[] = {
    {"up {0} earlier than usual. you're usually up around {1}",
     "her zamankinden {0} erken kalktın. normalde {1} gibi kalkarsın"},
    {"an early start: {0}, when it's usually {1}. on purpose, or did something wake you?",
     "erken başlangıç: saat {0}, normalde {1} gibi kalkarsın. bilerek mi, bir şey mi uyandırdı?"},
};
constexpr MorningRow lateRows[] = {
    {"you slept in by {0}. the bed won this one", "{0} geç kalktın. yatak bu sefer kazandı"},
    {"up {0} later than usual. a shorter day, so let's make it a good one",
     "her zamankinden {0} geç kalktın. gün kısa, o yüzden güzel geçsin"},
};
constexpr MorningRow earlyBedRow = {
    "an early night: to bed around {0}, {1} before your usual {2}. a new leaf?",
    "dün gece erken yattın: {0} gibi, her zamanki {2} saatinden {1} önce. yeni bir sayfa mı?"};
constexpr MorningRow lateBedRow = {"to bed {0} later than usual last night. be kind to yourself today",
                                   "dün gece her zamankinden {0} geç yattın. bugün kendine iyi bak"};

// A difference of minutes of the day, around the clock: -719 ... 720.
int aroundTheClock(int difference)
{
    int d = ((difference % 1440) + 1440) % 1440;
    return d > 720 ? d - 1440 : d;
}

} // namespace

WelcomeBack::WelcomeBack(const platform::Clock& clock, platform::Random& random, Words& words,
                         const platform::Defaults& defaults, const MascotMemory& memory,
                         const QSet<quint64>& workdayOnly)
    : m_clock(clock), m_random(random), m_words(words), m_defaults(defaults), m_memory(memory),
      m_workdayOnly(workdayOnly)
{
}

QString WelcomeBack::length(int minutes) const
{
    return length(minutes, Language::mascot(m_defaults), m_words);
}

QString WelcomeBack::length(int minutes, Language language, Words& words)
{
    const auto said = [&](const Phrase& phrase, const QString& turkish) {
        if (auto text = mascotLineIn(phrase, turkish, language, words))
            return *std::move(text);
        return phrase.text(words);
    };
    const int m = ((minutes + 2) / 5) * 5;
    const int hours = m / 60;
    const QString hoursPart = (m >= 60 && m <= 119)
                                  ? said(Phrase("1 hour"), QStringLiteral("1 saat"))
                                  : said(Phrase::of(hours, " hours"), QString::number(hours) + QStringLiteral(" saat"));
    const QString minutesPart = said(Phrase::of(m % 60, " minutes"), QString::number(m % 60) + QStringLiteral(" dakika"));
    if (m < 60)
        return minutesPart;
    if (m % 60 == 0)
        return hoursPart;
    return hoursPart + u' ' + minutesPart;
}

std::optional<WelcomeBack::Case> WelcomeBack::caseOf(double away, const QDateTime& back) const
{
    if (away < 300)
        return std::nullopt;
    const int minutes = int(away / 60);
    const QDateTime returned = back.toTimeZone(m_clock.timeZone());
    const int leftHour = returned.addMSecs(-qint64(away * 1000)).time().hour();
    const int backHour = returned.time().hour();
    if (minutes <= 5)
        return Case::quick;
    if (minutes <= 15)
        return Case::teaOrLoo;
    if (minutes <= 30)
        return Case::properBreak;
    if (minutes <= 79 && leftHour >= 11 && leftHour <= 14)
        return Case::lunch;
    if (minutes >= 100 && minutes <= 179 && leftHour >= 13 && leftHour <= 17)
        return Case::afternoonNap;
    if (minutes >= 100 && minutes <= 359)
        return Case::halfADay;
    if (minutes >= 360)
        return backHour >= 5 && backHour <= 11 ? Case::goodMorning : Case::longAbsence;
    if (leftHour >= 18 && leftHour <= 21)
        return Case::dinner;
    return Case::meetingLength;
}

QString WelcomeBack::hoursText(int hours) const
{
    const Phrase phrase = hours == 1 ? Phrase("1 hour") : Phrase::of(hours, " hours");
    if (auto text = mascotLineIn(phrase, QString::number(hours) + QStringLiteral(" saat"), Language::mascot(m_defaults), m_words))
        return *std::move(text);
    return phrase.text(m_words);
}

QStringList WelcomeBack::caseLines(Case kind, int minutes, int hours) const
{
    QString en, tr;  // the case's value, as each language's lines take it
    switch (kind) {
    case Case::quick: break;
    case Case::afternoonNap:
    case Case::halfADay:
        en = hoursText(hours);
        tr = QString::number(hours) + QStringLiteral(" saat");
        break;
    case Case::goodMorning:
    case Case::longAbsence: en = tr = QString::number(hours); break;
    default: en = tr = QString::number(minutes); break;
    }
    const QStringList enValues = kind == Case::quick ? QStringList() : QStringList{en};
    const Texts table = texts(kind);
    QList<Phrase> phrases;
    for (const char* line : table.en)
        phrases.append(templated(QString::fromUtf8(line), enValues));
    const auto turkish = [rows = table.tr, tr] {
        QStringList out;
        for (const char* line : rows)
            out.append(Translations::fill(QString::fromUtf8(line), {tr}));
        return out;
    };
    return Lines::written(phrases, turkish).lines(Language::mascot(m_defaults), m_clock, m_words, m_workdayOnly);
}

QStringList WelcomeBack::lines(double away, const QDateTime& back) const
{
    const auto kind = caseOf(away, back);
    if (!kind)
        return {};
    return caseLines(*kind, int(away / 60), int(away / 3600));
}

std::optional<QString> WelcomeBack::line(double away, const QDateTime& back, const QString& name) const
{
    auto chosen = pick(lines(away, back), m_random);
    if (chosen)
        chosen->replace(QStringLiteral("{n}"), name);
    return chosen;
}

std::optional<WelcomeBack::MorningLines> WelcomeBack::morningLines(double away, const QDateTime& back,
                                                                   const std::optional<SleepWindow>& window) const
{
    if (away < 12600)
        return std::nullopt;
    const QTimeZone zone = m_clock.timeZone();
    const QDateTime returned = back.toTimeZone(zone);
    const QDateTime start = returned.addMSecs(-qint64(away * 1000));
    if (!BodyClock::Sleep{start, returned}.isNight(window.value_or(SleepWindow::fallback()), zone))
        return std::nullopt;

    const Language language = Language::mascot(m_defaults);
    const QString lengthText = length(int(away / 60));
    const QString bedClock = clockText(start), wakeClock = clockText(returned);
    const auto add = [&](QStringList& list, const MorningRow& row, const QStringList& values) {
        const auto text = mascotLineIn(templated(QString::fromUtf8(row.en), values),
                             Translations::fill(QString::fromUtf8(row.tr), values), language, m_words);
        if (text)
            list.append(*text);
    };

    QStringList plain;
    add(plain, plainRows[0], {lengthText});
    add(plain, plainRows[1], {lengthText});
    add(plain, plainRows[2], {bedClock, wakeClock});

    QStringList special;
    const int backHour = returned.time().hour();
    if (backHour >= 12 && backHour <= 18) {
        add(special, afternoonRows[0], {wakeClock});
        add(special, afternoonRows[1], {});
    }
    if (away >= 34200) {
        for (const MorningRow& row : longNightRows)
            add(special, row, {lengthText});
    } else if (away < 18000) {
        for (const MorningRow& row : shortNightRows)
            add(special, row, {lengthText});
    }
    // Against the learned rhythm only once it rests on a few nights.
    if (window && window->nights >= 4) {
        const auto minuteOf = [](const QDateTime& at) { return at.time().hour() * 60 + at.time().minute(); };
        const int wakeDifference = aroundTheClock(minuteOf(returned) - window->wake);
        const int bedDifference = aroundTheClock(minuteOf(start) - window->bedtime);
        const QString usualWake = SleepWindow::spoken(window->wake);
        const QString usualBedtime = SleepWindow::spoken(window->bedtime);
        const auto amount = [&](int minutes) { return Talk::spoken(minutes, language, m_words); };
        if (wakeDifference <= -60) {
            add(special, earlyRows[0], {amount(-wakeDifference), usualWake});
            add(special, earlyRows[1], {wakeClock, usualWake});
        }
        if (wakeDifference >= 60)
            for (const MorningRow& row : lateRows)
                add(special, row, {amount(wakeDifference)});
        if (bedDifference <= -90)
            add(special, earlyBedRow, {bedClock, amount(-bedDifference), usualBedtime});
        if (bedDifference >= 90)
            add(special, lateBedRow, {amount(bedDifference)});
    }

    return MorningLines{special, plain};
}

std::optional<QString> WelcomeBack::morning(double away, const QDateTime& back,
                                            const std::optional<SleepWindow>& window) const
{
    const auto lines = morningLines(away, back, window);
    if (!lines)
        return std::nullopt;
    // Three times in four the special lines alone, when there are any.
    const bool both = lines->special.isEmpty() || m_random.unit() >= 0.75;
    const QStringList pool = both ? lines->special + lines->plain : lines->special;
    QStringList fresh;
    for (const QString& line : pool)
        if (!m_memory.said().contains(line))
            fresh.append(line);
    return pick(fresh.isEmpty() ? pool : fresh, m_random);
}
