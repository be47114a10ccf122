#include "talk/SenseLines.h"
#include "talk/SenseTalk.h"
#include "talk/Talk.h"

#include "platform/Random.h"
#include "text/Phrase.h"
#include "text/Words.h"

namespace {

// A feeling's lines: deck lines or lines written in the program, the Turkish side read when resolved.
Lines feelingLines(const char* feeling, const char* set, Words& words)
{
    const QList<SenseLines::Line> table = SenseLines::feelings().value(QLatin1String(feeling)).value(QLatin1String(set));
    QList<Phrase> english;
    for (const SenseLines::Line& line : table)
        english.append(line.written.isEmpty() ? Phrase::keyed(line.key) : Phrase::literal(line.written));
    return Lines::written(english, [table, &words] {
        QStringList turkish;
        for (const SenseLines::Line& line : table)
            turkish.append(line.turkishText.isEmpty() ? words.said(line.turkish).value_or(QString()) : line.turkishText);
        return turkish;
    });
}

} // namespace

Lines Talk::hurtLines(double hurt, Words& words)
{
    return feelingLines("hurt", hurt > 0.35 ? "above" : "atMost", words);
}

Lines Talk::fondLines(Words& words)
{
    return feelingLines("fond", "any", words);
}

std::optional<QString> SenseTalk::makingUp(const MascotFeelings::MakingUp& stage) const
{
    const char* set = "forgiven";
    if (const auto* step = std::get_if<MascotFeelings::Step>(&stage))
        set = step->counted == 0 ? "step0" : step->counted == 1 ? "step1" : "steps";
    const QStringList lines = feelingLines("makingUp", set, s.words).lines(language(), s.clock, s.words, s.workdayOnly);
    return drawOne(lines);
}
