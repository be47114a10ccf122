#include "dashboard/DayRange.h"

#include "text/Phrase.h"

namespace DayRange {

QList<Option> options(const std::function<QString(const Phrase&)>& render)
{
    struct Preset {
        const char* label;
        int value;
    };
    static const Preset presets[] = {{"Yesterday", -1}, {"Today", 1}, {"7d", 7}, {"30d", 30}, {"Year", 365}};
    QList<Option> out;
    for (const Preset& preset : presets)
        out.append({render ? render(Phrase(preset.label)) : QString::fromUtf8(preset.label), preset.value});
    return out;
}

} // namespace DayRange
