// days.json and today.json: any text either decodes to days that write and read back equal, or is
// refused; no text crashes the reader or the sums taken over what it read.
#include "FuzzCheck.h"

#include "activity/DayFiles.h"

namespace {

// Everything the queries derive from one record, so arithmetic on extreme stored numbers runs too.
void derive(const DayRecord& record)
{
    volatile qint64 sink = record.total();
    sink = record.usageSeconds();
    for (qint64 seconds : record.usageByHour())
        sink = seconds;
    for (int hour = -1; hour <= 24; ++hour)
        sink = record.averageBrightness(hour).has_value();
    sink = record.averageBrightness().value_or(0) > 0;
    sink = record.peakHour().value_or(0);
    sink = record.wpm().value_or(0);
    sink = record.accuracy().value_or(0) > 0;
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<DayMap> days = DayFiles::decode(fuzz::bytes(data, size));
    if (!days)
        return 0;
    for (const auto& entry : *days)
        derive(*entry.second);

    const QByteArray written = DayFiles::encode(*days);
    QString error;
    const std::optional<DayMap> again = DayFiles::decode(written, &error);
    FUZZ_CHECK(again, QStringLiteral("the written days do not read back: ") + error);
    FUZZ_CHECK(DayFiles::sameDays(*days, *again), "the days read back differ from the days written");
    FUZZ_CHECK(DayFiles::encode(*again) == written, "the same days were written differently");

    // today.json holds one day written the same way.
    if (!days->empty()) {
        QByteArray today = "{";
        DayFiles::appendMember(today, days->begin()->first, *days->begin()->second);
        today += '}';
        const std::optional<DayMap> one = DayFiles::decode(today);
        FUZZ_CHECK(one && one->size() == 1 && *one->begin()->second == *days->begin()->second,
                   "a day written alone does not read back");
    }
    return 0;
}
