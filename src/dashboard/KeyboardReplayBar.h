#pragma once
#include "dashboard/KeyReplay.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <array>
#include <functional>

class ChipPicker;
class PillButton;
class Phrase;
class QAbstractButton;

// The strip of 24 little bars, one per local hour, on which an hour is picked by clicking or
// dragging; hours after `lastHour` are stubs that cannot be picked.
class HourScrubber final : public ThemedWidget {
public:
    HourScrubber(const Theme& theme, std::function<void(int)> pick, QWidget* parent = nullptr);
    void setState(const std::array<qint64, 24>& totals, std::optional<int> hour, int lastHour);
    QSize sizeHint() const override { return {240, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void(int)> m_pick;
    std::array<qint64, 24> m_totals{};
    std::optional<int> m_hour;
    int m_lastHour = 23;
};

// The replay controls above the heatmap: play/pause, the hour strip, the hour label that leads back
// to the whole day, and the "so far" / "that hour" choice. Everything it changes lives in the
// host's KeyReplay; the bar only shows it and calls its actions.
class KeyboardReplayBar final : public ThemedWidget {
public:
    KeyboardReplayBar(const Theme& theme, KeyReplay& replay, std::function<QString(const Phrase&)> render,
                      PressSound::Player sound, QWidget* parent = nullptr);

    // The day shown: its hours, the last hour it reaches and the label of the whole day.
    void setDay(const KeyHours& hours, int lastHour, const QString& wholeDay);

    QAbstractButton* playButton() const;
    QAbstractButton* hourLabel() const;
    HourScrubber* strip() const { return m_strip; }
    ChipPicker* modes() const { return m_modes; }
    QString hourText() const;

private:
    void refresh();

    KeyReplay& m_replay;
    std::function<QString(const Phrase&)> m_render;
    std::array<qint64, 24> m_totals{};
    int m_lastHour = 23;
    QString m_wholeDay;
    PillButton* m_play;
    HourScrubber* m_strip;
    class HourLabel;
    HourLabel* m_label;
    ChipPicker* m_modes;
};
