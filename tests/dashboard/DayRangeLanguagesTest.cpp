#include "DayCardRig.h"

#include "dashboard/DayRange.h"

using daycard::DayCardRig;

TEST_F(DayCardRig, RangePresetsInSeveralLanguages)
{
    useTables({{"tr", R"({"Yesterday": "Dün", "Today": "Bugün", "7d": "7g", "30d": "30g", "Year": "Yıl"})"},
               {"de", R"({"Yesterday": "Gestern", "Today": "Heute", "Year": "Jahr"})"},
               {"ja", R"({"Yesterday": "昨日", "Today": "今日", "7d": "7日", "30d": "30日", "Year": "年"})"}});
    const auto render = [this](const Phrase& phrase) { return texts().rendered(phrase); };
    struct Case {
        const char* language;
        QStringList labels;
    };
    const Case cases[] = {{"en", {"Yesterday", "Today", "7d", "30d", "Year"}},
                          {"tr", {"Dün", "Bugün", "7g", "30g", "Yıl"}},
                          {"de", {"Gestern", "Heute", "7d", "30d", "Jahr"}},  // the rest as in English
                          {"ja", {"昨日", "今日", "7日", "30日", "年"}}};
    for (const Case& c : cases) {
        setLanguage(c.language);
        const QList<DayRange::Option> options = DayRange::options(render);
        ASSERT_EQ(options.size(), 5) << c.language;
        QStringList labels;
        QList<int> values;
        for (const auto& option : options) {
            labels << option.label;
            values << option.value;
        }
        EXPECT_EQ(labels, c.labels) << c.language;
        EXPECT_EQ(values, (QList<int>{-1, 1, 7, 30, 365})) << c.language;
    }
}
