#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/KeptBeneath.h"
#include "economy/SpinFigures.h"
#include "economy-screen/WheelDrawing.h"
#include "ui/KeptPicture.h"
#include "ui/Motion.h"
#include "ui/MotionViews.h"
#include "ui/SoftShadow.h"
#include "ui/PaintedLines.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <array>
#include <functional>

#include <optional>
#include <vector>

namespace motion {
struct StripRound;
}

// The pieces of the wheel column that draw themselves: the wheel with its hub and pointer, the
// burst, the spin button, the points badge, the game switch, the epic meter and the darts hint.

// The rarity colours and the gold of the points, as the card paints them.
Color rarityColour(Rarity rarity);
inline constexpr Color pointsGold{0xC98F00, 0xF2BE3A};

// The wheel as it stands or turns: the face turned by the rotation, the sure-epic ring and glow,
// the hub with the user's mascot and the pointer. Redraws only while something moves: the turn
// at the screen's pace; on a standing face the rim lights' squares alone, as they step ten times a
// second.
class WheelPlay final : public ThemedWidget {
public:
    WheelPlay(const CardServices& services, const WheelStageModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {364, 386}; }
    // The rotation shown now: mid-turn it follows the turn's curve.
    double shownRotation() const;
    // The change of layout under way, 0 to 1; at rest it stands at 1.
    MovingValue* swap() const { return m_swap; }
    static QList<wheeldrawing::Slice> slices(std::span<const Rarity> layout, Shade shade);
    // Where the rim lights stand now, as little squares: all a step of theirs repaints.
    QRegion lights() const;
    // The turning face's square: all a frame of the turn repaints.
    QRegion turning() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Repaints `area`, and tells the card it changed.
    void redraw(const QRegion& area);
    void modelChanged();
    void turned(double from, double to);
    void step();
    // Milliseconds to the rim lights' next step.
    int lightsDue() const;
    // The middle of the face, the hub's and the pointer's centre.
    QPointF faceCentre() const;
    void paintHub(QPainter& painter, QPointF centre);
    const QImage& face(bool special, int phase, qreal ratio);
    void drawHub(QPainter& painter, QPointF centre, qreal ratio);
    void paintPointer(QPainter& painter, QPointF centre);
    void drawPointer(QPainter& painter, QPointF centre, qreal ratio);
    // The wheel of one layout: its shadow or glow, the turned face and the sure-epic ring.
    void paintWheel(QPainter& painter, QPointF centre, bool special, int phase, qreal ratio);
    // The whole frame: the wheel or the two of a change of layout, the hub and the pointer.
    void paintFrame(QPainter& painter, int phase, qreal onDevice);

    const CardServices& s;
    const WheelStageModel& m_model;
    double m_from = 0, m_to = 0;
    qint64 m_turnStart = -1;  // monotonic ms; none while standing
    QTimer m_timer;
    // The face of each layout (regular, sure-epic) at each light phase, drawn once for its
    // colours and pixel ratio: a frame only turns one of them.
    std::array<std::array<QImage, 2>, 2> m_faces;
    Shade m_faceShade = Shade::light;
    qreal m_faceRatio = 0;
    // A change of layout: the old wheel shrinks and fades as the new one grows in, from 0 to 1.
    bool m_shownSpecial = false;
    MovingValue* m_swap = nullptr;
    const Palette* m_facePalette = nullptr;
    // The wheel's shadows, their blurred shapes kept between frames.
    SoftShadow m_shadow{12, {0, 4}, 0.07};
    SoftShadow m_glow{22, {0, 0}, 0.4};
    SoftShadow m_hubShadow{6, {0, 2}, 0.15};
    // Each layout's shadow or glow laid out on a picture of its own, made with the faces: laid
    // down in strips, a frame hands none of it to the raster engine's thread pool.
    std::array<QImage, 2> m_shadows;
    // Each layout's ground beneath its face, made with the faces: the card's ground with the shadow
    // or glow laid on it, opaque, its corner on the device pixel grid. A frame of the turn lays it
    // down around the face in one copy instead of filling the ground and blending the shadow on it.
    struct Ground {
        QImage image;
        QPointF corner;
        QRgb colour = 0;  // the card's ground it lies on
    };
    std::array<Ground, 2> m_grounds;
    // Where the ground's picture surely covers, in whole points: the ground is filled only beyond.
    QRect groundCovers() const;
    // Lays the layout's ground down where the face drawn whole over it leaves it to show.
    void layGround(QPainter& painter, QPointF centre, bool special, qreal ratio);
    // Where the layout's shadow or glow reaches, and its picture.
    QRectF shadowArea(QPointF centre, bool special) const;
    const QImage& shadowPicture(QPointF centre, bool special, qreal ratio);
    // A part drawn once onto a picture of its own, at the device pixel grid's offset of its corner,
    // and laid down at each frame: laying it moves no pixel from where drawing it in place would
    // have put it. Drawn again when stale, at another ratio or at another offset.
    struct KeptPart {
        QImage image;
        QPointF offset;
        bool stale = true;
        // With `round`, laid down in strips where the round wants it.
        void draw(QPainter& painter, QPointF corner, qreal side, qreal ratio, const std::function<void(QPainter&)>& paint,
                  const motion::StripRound* round = nullptr);
    };
    KeptPart m_hub;      // made anew when the mascot, its costumes or the colours change
    KeptPart m_pointer;  // made anew when the colours change
    KeptPart m_ring;     // the sure-epic ring, made anew with the faces
    // The frame as it stands, for as long as it stands: what the last frame showed, and the
    // picture of it once a second frame showed the same.
    struct Still {
        double rotation = 0;
        bool special = false;
        int phase = 0;
        qreal ratio = 0;
        QSize size;
        bool operator==(const Still&) const = default;
    };
    Still m_lastFrame;
    Still m_stillKey;
    QImage m_still;
    bool m_stillValid = false;
};

// The celebration of a prize or a good throw: 3 s of flash, rays and confetti, then still.
class PrizeBurst final : public ThemedWidget {
public:
    // Told by `changes` when the views beneath it change, it lays down a kept picture of them under
    // its light and is opaque: its frames repaint nothing beneath it. Without, it lies transparent
    // over them, and its frames repaint them too.
    PrizeBurst(const Theme& theme, const platform::Clock& clock, Rarity rarity, QWidget* parent = nullptr,
               ViewChanges* changes = nullptr);
    QSize sizeHint() const override { return {780, 720}; }
    Rarity rarity() const { return m_rarity; }
    double elapsed() const;
    // The burst fades in with `motion`, and out with it before it goes; on a stage not on screen
    // it comes and goes at once.
    void enter(const Motion& motion);
    void leave(const Motion& motion);
    MovingValue* fade() const { return m_fade; }
    // Whether the burst is over: one that stands still with nothing to show hides once its time is
    // up and stays hidden, rather than be painted, empty, under every frame of what moves beneath.
    bool over() const;
    // What lies over the burst now and hides it there (in the burst's coordinates): its frames
    // repaint nothing of it.
    void setCovered(std::function<QRegion()> covered) { m_covered = std::move(covered); }
    // Moves the burst to the time now, asking to repaint what that changes. It is called at each
    // tick of Qt's animations while it animates.
    void frame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beneathChanged(const QWidget* view, const QRegion& area);
    // Watches the views beneath it that paint themselves where it leaves them out, and the views
    // holding them for views coming in; with `taking`, each view not watched before is taken into
    // the picture.
    void watchBeneath(bool taking);

    const platform::Clock& m_clock;
    std::function<QRegion()> m_covered;
    std::optional<KeptBeneath> m_beneath;  // with a ViewChanges to tell it
    wheeldrawing::HeldLight m_held;         // the settled light laid over that picture
    std::vector<QPointer<QWidget>> m_watched;
    bool m_watchAgain = false;  // a view came into one watched, to be watched once it is placed
    Rarity m_rarity;
    qint64 m_start;
    // Ticks its frames with Qt's animations (its fade, the reveal card growing in, its twin's
    // frames), so that one pass of the window paints them all.
    QAbstractAnimation* m_frames = nullptr;
    MovingValue* m_fade;
    bool m_leaving = false;
    // What the last frame asked for: the burst's time and its fade. A paint shows that time, so
    // what a frame repaints is what changed since the one before.
    double m_shown = 0;
    double m_shownFade = -1;
    KeptPicture<std::array<QRgb, 3>> m_still;  // the last frame, once it stands still
};

// The spin button: a capsule with the button's text, the price pill while ready, in the accent or
// the epic-to-legendary colours of the sure-epic wheel.
class SpinButton final : public QAbstractButton {
public:
    SpinButton(const CardServices& services, const WheelStageModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {348, 78}; }
    QString shownText() const { return m_text; }
    void refresh();
    QRectF capsule() const { return {width() / 2.0 - 150, 4, 300, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // What the button's look is drawn from: its text, whether it is ready and the sure-epic wheel's,
    // and its colours.
    struct Look {
        QString text;
        bool ready = false, special = false;
        std::array<QRgb, 4> colours{};
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look);

    const CardServices& s;
    const WheelStageModel& m_model;
    QString m_text;
    PressSound m_press;
    KeptPicture<Look> m_look;  // the burst over it repaints it at every frame
};

// The coin and the balance, with the word "points" when there is room for it.
class PointsBadge final : public ThemedWidget {
public:
    PointsBadge(const CardServices& services, bool saysPoints, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The balance and its word in the interface language, as the badge draws them.
    spinfigures::Balance balance() const;

protected:
    void paintEvent(QPaintEvent* event) override;

public:
    // The balance, rolling to each new value.
    TextRoll* figure() const { return m_figure; }

private:
    // What the badge draws: the figures the roll shows, and the words before and after them (none
    // without the word).
    spinfigures::Balance shown() const;
    // What the badge's look is drawn from: its words, the figures and how far they have rolled,
    // and its colours.
    struct Look {
        QString before, figure, after;
        double roll = 0;
        std::array<QRgb, 4> colours{};  // ground, border, words, figures
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look) const;

    const CardServices& s;
    bool m_saysPoints;
    TextRoll* m_figure;
    KeptPicture<Look> m_look;  // a prize's burst over it repaints it at every frame
};

// The two-way switch between the wheel and darts.
class GameSwitch final : public ThemedWidget {
public:
    GameSwitch(const CardServices& services, WheelStageModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QRectF half(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void choose(int index);
    QList<std::pair<QString, QString>> halves() const;  // title, symbol
    // What the switch is drawn from: its titles, where the selection stands, the half held down
    // and how far it sank, and the colours.
    struct Look {
        QStringList titles;
        double at = 0, sink = 0;
        int pressed = -1;
        std::array<QRgb, 4> colours{};  // ground, border, selection, ink
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look) const;

    const CardServices& s;
    WheelStageModel& m_model;
    MovingValue* m_slide;  // where the selection stands, 0 on the wheel's half, 1 on darts'
    MovingValue* m_sink;   // the press of the half last pressed
    int m_pressed = -1;
    KeptPicture<Look> m_look;  // a prize's burst over it repaints it at every frame

public:
    static Motion motion() { return Motion::spring(0.25, 1); }
    MovingValue* slide() const { return m_slide; }
};

// Under the wheel: the four rarities and the count of spins to a sure epic, whose line wraps onto a
// second one where a language needs it.
class EpicMeterView final : public ThemedWidget, public PaintedLines {
public:
    explicit EpicMeterView(const CardServices& services, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {360, heightForWidth(360)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QStringList cutLines() const override;
    // Newly lit segments fill in with this spring, and empty the same way.
    static Motion motion() { return Motion::spring(0.35, 1); }
    MovingValue* lit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int litNow() const;
    QString line() const;
    // What the meter's look is drawn from: the rarities' names, the line under the segments, how
    // many are lit, and the colours.
    struct Look {
        QStringList names;
        QString text;
        double lit = 0;
        bool anyLeft = true, sure = false;
        std::array<QRgb, 7> colours{};  // the four rarities', words, faint words, track
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look) const;

    const CardServices& s;
    MovingValue* m_lit;
    KeptPicture<Look> m_look;  // a prize's burst over it repaints it at every frame
};

// Under the darts game: what the next throw takes, or how the day went.
class DartsHintView final : public ThemedWidget {
public:
    explicit DartsHintView(const CardServices& services, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {300, 50}; }
    spinfigures::DartsHint hint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const CardServices& s;
    QTimer m_timer;  // while shown: at the next refill, else once a minute
};
