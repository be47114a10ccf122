#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/PrizeReveal.h"
#include "economy-screen/WheelStageModel.h"
#include "economy-screen/WheelViews.h"
#include "games/DartsGame.h"

#include <QPointer>
#include <QWidget>

class DartsHintView;
class EpicMeterView;
class GameSwitch;
class NoServerLine;
class PointsBadge;
class QLabel;
class QStackedLayout;
class SpinButton;
class WheelPlay;

// The middle column of the your-mascot card: the prize wheel with its spin button, or the darts
// game with its hint, switched in the header beside the points badge. The model decides; this
// lays the pieces out and brings the burst and the reveal card up and down.
class WheelStage final : public QWidget {
public:
    // The play area's height, and the burst's frame centred on it, reaching far beyond the stage.
    static constexpr int playHeight = 370;
    static constexpr QSize burstSize{780, 720};
    // The least width it reads whole at: its play area's, and the header's with the short badge.
    static constexpr int leastWidth = 364;
    QSize minimumSizeHint() const override;

    WheelStage(const CardServices& services, QWidget* parent = nullptr);
    ~WheelStage() override;

    WheelStageModel& model() { return m_model; }
    SpinButton* spinButton() const { return m_spin; }
    // In the spin button's place while no server is set.
    NoServerLine* noServerLine() const { return m_noServer; }
    PrizeBurst* burst() const { return m_burst; }
    // The burst's part beyond the stage, on its window; none while the stage is a window itself.
    PrizeBurst* spill() const { return m_spill; }
    // Where the burst stands, in the stage's coordinates.
    QRect burstFrame() const;
    QWidget* playArea() const { return m_play; }
    PrizeReveal* reveal() const { return m_reveal; }
    WheelPlay* wheel() const { return m_wheel; }
    GameSwitch* gameSwitch() const { return m_switch; }
    EpicMeterView* meter() const { return m_meter; }
    // The badge in the header: with the word "points" when there is room for it.
    PointsBadge* badge() const;
    // The space bar spins unless the focus is in a text field, where it types a space.
    static bool spaceSpins(const QWidget* focus);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void placeOverlays();
    void followGame();

    const CardServices& s;
    WheelStageModel m_model;
    DartsGame m_dartsGame;  // the free-play game; its throws outlive the view drawing it
    GameSwitch* m_switch = nullptr;
    PointsBadge* m_badge = nullptr;
    PointsBadge* m_shortBadge = nullptr;
    QWidget* m_play = nullptr;
    QStackedLayout* m_sides = nullptr;
    WheelPlay* m_wheel = nullptr;
    QWidget* m_darts = nullptr;
    SpinButton* m_spin = nullptr;
    NoServerLine* m_noServer = nullptr;
    DartsHintView* m_hint = nullptr;
    EpicMeterView* m_meter = nullptr;
    QLabel* m_dartsNote = nullptr;
    QWidget* m_nook = nullptr;  // the hiding place over the stage, named after its nook
    QPointer<PrizeBurst> m_burst;
    QPointer<PrizeBurst> m_spill;
    Motion m_burstMotion;
    QPointer<PrizeReveal> m_reveal;
};
