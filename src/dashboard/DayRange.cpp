#include "dashboard/DayRange.h"

#include "text/Phrase.h"

namespace DayRange {

QList<Option> options(const std::function<QString(const Phrase&)>& render)
{
    struct Preset {
        Phrase label;
        int value;
    };
    static const Preset presets[] = {{Phrase("Yesterday"), -1}, {Phrase("Today"), 1}, {Phrase("7d"), 7},
                                     {Phrase("30d"), 30},       {Phrase("Year"), 365}};
    QList<Option> out;
    for (const Preset& preset : presets)
        out.append({render ? render(preset.label) : preset.label.written(), preset.value});
    return out;
}

} // namespace DayRange
