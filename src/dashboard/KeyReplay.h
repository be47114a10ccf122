#pragma once
#include "activity/DayFiles.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

// The hour-by-hour replay of the keys tab: which hour the heatmap shows, whether it adds the hours
// up to it or shows that hour alone, and whether it steps forward by itself. The host owns one and
// feeds the heatmap from frame(); the replay bar only calls the actions. Main thread.
class KeyReplay final : public QObject {
    Q_OBJECT
public:
    // Runs work once after a delay: a single-shot timer in the app, the fake clock's queue in tests.
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    static constexpr std::chrono::milliseconds step{650};

    explicit KeyReplay(Later later, QObject* parent = nullptr);

    std::optional<int> hour() const { return m_hour; }
    bool cumulative() const { return m_cumulative; }
    bool isPlaying() const { return m_playing; }

    // The counts and fixed colour scale for the heatmap at the selected hour; nothing without hours,
    // without a selected hour or with an hour outside the list.
    struct Frame {
        QHash<qint64, qint64> counts;
        qint64 scale = 1;
        bool operator==(const Frame&) const = default;
    };
    std::optional<Frame> frame(const std::optional<KeyHours>& hours) const;

    // The presses of each hour over all keys.
    static std::array<qint64, 24> totals(const KeyHours& hours);

    // Play: from the first hour with presses (or 0) when no hour is selected or the last one is;
    // else from the selected hour. Stepping ends by itself at `lastHour`.
    void play(const std::array<qint64, 24>& totals, int lastHour);
    void pause();
    // The strip: stops a replay and selects `hour` clamped to 0...lastHour.
    void pick(int hour, int lastHour);
    // Back to the whole day.
    void wholeDay();
    void setCumulative(bool cumulative);
    // The tab's range changed: the whole day, not playing; the mode stays.
    void reset();

signals:
    void changed();

private:
    void setPlaying(bool playing);
    void schedule();

    Later m_later;
    std::optional<int> m_hour;
    bool m_cumulative = true;
    bool m_playing = false;
    int m_lastHour = 23;
    quint64 m_loop = 0;  // a new loop for every change of isPlaying; older ones end when they wake
};

// The replay strip of 24 hour slots: bar heights, which slot a point picks, each slot's look.
namespace HourStrip {
// The hour under x, clamped to 0...lastHour; 0 when the strip has no width yet.
int hourAt(double x, double width, int lastHour);
// The bar of an hour: 2 px for no presses, else its share of the busiest hour, at least 3 px.
double barHeight(qint64 total, const std::array<qint64, 24>& totals, double height);
enum class Fill { track, faint, selected, after, before };
Fill fill(int hour, std::optional<int> selected, int lastHour);
} // namespace HourStrip
