#include "dashboard/KeyReplay.h"

#include <algorithm>
#include <cmath>

KeyReplay::KeyReplay(Later later, QObject* parent) : QObject(parent), m_later(std::move(later)) {}

std::optional<KeyReplay::Frame> KeyReplay::frame(const std::optional<KeyHours>& hours) const
{
    if (!hours || !m_hour || *m_hour < 0 || *m_hour >= int(hours->size()))
        return std::nullopt;
    Frame out;
    qint64 scale = 0;
    if (m_cumulative) {
        QHash<qint64, qint64> day;
        for (int h = 0; h < int(hours->size()); ++h) {
            for (auto it = (*hours)[size_t(h)].cbegin(); it != (*hours)[size_t(h)].cend(); ++it) {
                day[it.key()] += it.value();
                if (h <= *m_hour)
                    out.counts[it.key()] += it.value();
            }
        }
        for (qint64 v : day)
            scale = std::max(scale, v);
    } else {
        out.counts = (*hours)[size_t(*m_hour)];
        for (const auto& map : *hours)
            for (qint64 v : map)
                scale = std::max(scale, v);
    }
    out.scale = scale < 2 ? 1 : scale;
    return out;
}

std::array<qint64, 24> KeyReplay::totals(const KeyHours& hours)
{
    std::array<qint64, 24> out{};
    for (size_t h = 0; h < hours.size(); ++h)
        for (qint64 v : hours[h])
            out[h] += v;
    return out;
}

void KeyReplay::play(const std::array<qint64, 24>& totals, int lastHour)
{
    m_lastHour = std::clamp(lastHour, 0, 23);
    if (!m_hour || *m_hour == m_lastHour) {
        const auto first = std::find_if(totals.begin(), totals.end(), [](qint64 t) { return t > 0; });
        m_hour = first == totals.end() ? 0 : int(first - totals.begin());
    }
    setPlaying(true);
    emit changed();
}

void KeyReplay::pause()
{
    setPlaying(false);
    emit changed();
}

void KeyReplay::pick(int hour, int lastHour)
{
    setPlaying(false);
    m_hour = std::clamp(hour, 0, std::clamp(lastHour, 0, 23));
    emit changed();
}

void KeyReplay::wholeDay()
{
    setPlaying(false);
    m_hour.reset();
    emit changed();
}

void KeyReplay::setCumulative(bool cumulative)
{
    if (m_cumulative == cumulative)
        return;
    m_cumulative = cumulative;  // the replay goes on
    emit changed();
}

void KeyReplay::reset()
{
    setPlaying(false);
    m_hour.reset();
    emit changed();
}

void KeyReplay::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    ++m_loop;  // whatever loop is waiting is over
    if (m_playing)
        schedule();
}

void KeyReplay::schedule()
{
    if (!m_later)
        return;
    const quint64 loop = m_loop;
    m_later(step, [this, loop] {
        if (loop != m_loop || !m_playing)
            return;
        if (m_hour && *m_hour < m_lastHour) {
            m_hour = *m_hour + 1;
            emit changed();
            schedule();
            return;
        }
        setPlaying(false);
        emit changed();
    });
}

namespace HourStrip {

int hourAt(double x, double width, int lastHour)
{
    const int last = std::clamp(lastHour, 0, 23);
    const double slot = width / 24;
    if (!(slot > 0))  // no width yet: nothing sensible to divide by
        return 0;
    const double h = std::trunc(x / slot);
    if (!(h > 0))
        return 0;
    return h >= last ? last : int(h);
}

double barHeight(qint64 total, const std::array<qint64, 24>& totals, double height)
{
    if (total <= 0)
        return 2;
    const qint64 top = *std::max_element(totals.begin(), totals.end());
    const double scale = top >= 2 ? double(top) : 1.0;
    return std::max(3.0, height * double(total) / scale);
}

Fill fill(int hour, std::optional<int> selected, int lastHour)
{
    if (hour > lastHour)
        return Fill::track;
    if (!selected)
        return Fill::faint;
    if (hour == *selected)
        return Fill::selected;
    return hour > *selected ? Fill::after : Fill::before;
}

} // namespace HourStrip
