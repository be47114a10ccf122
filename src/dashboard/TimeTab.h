#pragma once
#include "dashboard/TimeFigures.h"
#include "games/HideAndSeek.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

class ActiveStats;
class ChipPicker;
class Fmt;
class KeyHistory;
class ModalPresenter;
class PillButton;
class QBoxLayout;
class QVBoxLayout;
class StatCell;
class Translations;
class Words;
namespace platform {
class Clock;
class Defaults;
}

// The dashboard's "Time & trends" tab: time at the computer over a range, the daily totals of the
// last 14, 30 or 90 days with four figures and the day history, and the weekly rhythm of the last
// four weeks. Reads the store, writes nothing; its choices start afresh each time it is built.
class TimeTab final : public ThemedWidget {
public:
    struct Services {
        const KeyHistory& history;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        Translations& translations;
        Words& words;
        ModalPresenter* modals = nullptr;
        HideAndSeek* game = nullptr;
        PressSound::Player sound;
    };
    TimeTab(const Theme& theme, Services services, QWidget* parent = nullptr);
    ~TimeTab() override;

    int range() const { return m_range; }
    void setRange(int range);
    int days() const { return m_days; }
    void setDays(int days);

    // What the tab shows, for tests.
    const QList<TimeFigures::Cell>& cells() const { return m_cells; }
    const QList<DayPoint>& points() const { return m_points; }
    double average() const { return m_totals.average; }
    ChipPicker* rangePicker() const { return m_ranges; }
    ChipPicker* daysPicker() const { return m_dayPicker; }
    PillButton* historyButton() const { return m_history; }
    // Whether the daily totals card stands over the weekly rhythm's rather than beside it.
    bool cardsStacked() const;
    // Whether the days picker and the history button stand under the daily totals' heading.
    bool totalsStacked() const;
    ActiveStats* tiles() const { return m_tiles; }
    QWidget* chart() const { return m_chart; }
    QWidget* heatmap() const { return m_heatmap; }
    QWidget* rhythmArea() const { return m_reader; }  // the room the heatmap's rows share
    std::optional<HideAndSeek::Nook> tilesNook() const { return TimeFigures::tilesNook(m_range); }
    std::optional<HideAndSeek::Nook> totalsNook() const { return TimeFigures::totalsNook(m_days); }
    // Opens "Day history"; nothing without a modal presenter.
    void openHistory();
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int cardPadding = 18, cardSpacing = 16;
    QString say(const class Phrase& phrase) const;
    QString shown(const QString& text) const;
    QWidget* heading(const QString& title, const QString& subtitle);
    void rebuildTiles();
    void tagTotals();
    void shapeTotalsTop(int width);
    void followReveal();

    Services s;
    std::unique_ptr<Fmt> m_fmt;
    int m_range = TimeFigures::initialRange;
    int m_days = TimeFigures::initialDays;
    QList<DayPoint> m_points;
    TimeFigures::Totals m_totals;
    QList<TimeFigures::Cell> m_cells;
    ChipPicker* m_ranges = nullptr;
    ChipPicker* m_dayPicker = nullptr;
    PillButton* m_history = nullptr;
    QVBoxLayout* m_column = nullptr;
    ActiveStats* m_tiles = nullptr;
    QWidget* m_totalsCard = nullptr;
    QWidget* m_totalsTop = nullptr;
    QWidget* m_totalsHeading = nullptr;
    QWidget* m_totalsControls = nullptr;
    QWidget* m_rhythmHeading = nullptr;
    QBoxLayout* m_cards = nullptr;
    QWidget* m_chart = nullptr;
    QWidget* m_heatmap = nullptr;
    QWidget* m_reader = nullptr;
    QList<StatCell*> m_statCells;
    std::optional<HideAndSeek::Spot> m_revealing;
};
