#include "dashboard/TypingCardLook.h"

#include "activity/Typing.h"
#include "text/Fmt.h"

#include <cmath>

TypingCardLook TypingCardLook::of(const DayRecord& day, std::optional<int> usual, std::optional<Fastest> fastest,
                                  const QList<DayPoint>& lastDays, int thisYear, const Fmt& fmt,
                                  const std::function<QString(int)>& speedText)
{
    TypingCardLook look;
    look.today = day.wpm();
    if (look.today && usual && *usual >= 1) {
        const double change = double(*look.today) / double(*usual) - 1;
        look.under = Under::change;
        look.change = fmt.delta(change);
        look.faster = change >= 0;
        look.usual = *usual;
        look.versus = Phrase::of("vs your usual ", qint64(*usual));
    } else if (!look.today) {
        look.under = Under::prompt;
        look.versus = Phrase("type a few lines and it's here");
    }

    look.fastestToday = day.fastestWPM >= 1 ? speedText(int(day.fastestWPM)) : absent;
    look.fastestEver = fastest ? speedText(fastest->wpm) + QStringLiteral(" · ") + fmt.shortDay(fastest->date, thisYear) : absent;
    look.usually = usual ? speedText(*usual) : absent;
    const auto accuracy = day.accuracy();
    look.rightFirstTime = accuracy ? fmt.percent(qint64(std::round(*accuracy * 100))) : absent;

    // The record keeps exactly 24 slots (a file with other counts is padded or cut when read),
    // so the hours read are the slots 0 to 23 and never more.
    const int hours = int(std::min<std::size_t>(HourSlots::size(), look.hourly.size()));
    for (int h = 0; h < hours; ++h) {
        const qint64 chars = day.typedChars.at(h);
        const qint64 millis = day.typedMillis.at(h);
        look.hourly[std::size_t(h)] = chars >= 60 && millis >= 1 ? Typing::wpm(chars, millis, 60).value_or(0) : 0;
    }
    for (const DayPoint& point : lastDays)
        look.daily << point.data->wpm().value_or(0);

    look.note << Phrase("Counted while you type: keys under two seconds apart, five characters to a word. Only how "
                        "many and how long are kept, never which keys or in what order.");
    if (day.madeUp >= 1)
        look.note << Phrase::of(fmt.integer(day.madeUp),
                                " keys today came from another app, not your hands: they aren't counted.");
    if (day.robotic >= 1)
        look.note << Phrase::of(fmt.integer(day.robotic),
                                " keys today came in faster or steadier than hands type: they're not in the speed "
                                "and earn no points.");
    return look;
}
