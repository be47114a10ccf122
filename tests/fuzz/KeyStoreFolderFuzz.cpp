// A key-store folder as a start finds it: days.json, today.json and one hours file, cut from one
// input at the record separator (0x1e). Each file either reads whole, reads in part (its sound days) or is refused;
// whatever reads writes back and reads again equal, in the files' own format.
#include "FuzzCheck.h"

#include "activity/DayFiles.h"

#include <QStringList>

namespace {

// What a start makes of one day file, as DayFiles::read does with its bytes.
std::optional<DayMap> readDays(const QByteArray& text)
{
    if (auto days = DayFiles::decode(text))
        return days;
    QStringList left;
    auto days = DayFiles::decodeEachDay(text, &left);
    FUZZ_CHECK(!days || !left.isEmpty(), "a refused file whose every day reads");
    return days;
}

void roundTrip(const DayMap& days)
{
    const QByteArray written = DayFiles::encode(days);
    const std::optional<DayMap> again = DayFiles::decode(written);
    FUZZ_CHECK(again, "the loaded days do not read back whole");
    FUZZ_CHECK(DayFiles::sameDays(days, *again), "the loaded days read back differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QList<QByteArray> files = input.split('\x1e');
    DayMap all;
    if (files.size() > 0) {
        if (auto days = readDays(files[0])) {
            roundTrip(*days);
            all = std::move(*days);
        }
    }
    if (files.size() > 1) {
        // today.json: its first day wins over the same day in days.json.
        if (auto today = readDays(files[1]); today && !today->empty()) {
            all[today->begin()->first] = today->begin()->second;
            roundTrip(all);
        }
    }
    if (files.size() > 2) {
        if (const auto hours = DayFiles::decodeHours(files[2])) {
            const auto again = DayFiles::decodeHours(DayFiles::encodeHours(*hours));
            FUZZ_CHECK(again && *again == *hours, "an hours file does not read back equal");
        }
    }
    return 0;
}
