#pragma once
#include "games/DartsGame.h"
#include "text/InterfaceText.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <functional>

class PillButton;

// The darts play area: one painted 350 x 370 view of a DartsGame (room, board, darts, counts,
// cards and the scoring tooltip), which forwards the drag of the dart in hand and the hover of the
// odds button. It keeps no game state: the game lives outside it and outlasts it. It repaints
// once a minute on the dart refills, once a second while a duel clock runs, and every frame only
// while something moves.
class TossGame final : public ThemedWidget {
    Q_OBJECT
public:
    TossGame(const Theme& theme, InterfaceText texts, PressSound::Player sound, DartsGame& game,
             QWidget* parent = nullptr);
    ~TossGame() override;

    // Draws the whole play area as it stands at a monotonic millisecond and a wall time.
    void paintAt(QPainter& painter, qint64 monotonic, const QDateTime& now) const;
    QSize sizeHint() const override { return {350, 370}; }

    // The corner's wind pill and, beside it, the odds button, for a wind and the interface's word
    // for a still one.
    struct Corner {
        QRectF wind;
        QRectF odds;
    };
    static Corner corner(int wind, const QString& still);

    // From the keyboard: the arrows turn the aim this far a press, at most this far either way of
    // straight up, and Space held pulls the dart back this fast; the pull is the drag's, so the
    // throw flies as a dragged one would.
    static constexpr double aimStep = 3, widestAim = 45, pullPerSecond = 120;
    // The pull for an aim, in degrees right of straight up, and a length.
    static QSizeF keyPull(double aimDegrees, double length);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void follow();
    void pullFromKeys();
    void schedule();
    void placeCards();
    bool overHand(QPointF at) const;
    // The closing card shows; else the duel's start card may.
    bool closes() const;
    bool starts() const;
    bool fading(qint64 at) const;
    // A part of the area kept as a picture between frames.
    struct Kept {
        QImage image;
        QString key;
    };
    static void keep(QPainter& p, Kept& kept, const QString& key, const QRectF& box,
                     const std::function<void(QPainter&)>& draw);

    InterfaceText m_texts;
    QPointer<DartsGame> m_game;
    PillButton* m_start = nullptr;
    PillButton* m_retry = nullptr;
    QTimer m_frames;   // runs only while something moves
    QTimer m_minute;   // the next tick of the dart refills' timeline
    QTimer m_second;   // the duel clock's next second
    std::optional<QPointF> m_pressed;  // where a drag of the dart in hand began
    double m_aim = 0;                     // the keyboard's aim, degrees right of straight up
    std::optional<qint64> m_spaceSince;   // Space held down since, on the monotonic clock
    QTimer m_keyPull;                     // grows the pull while Space is held
    bool m_dragging = false;
    motion::Fade m_closing, m_starting;  // the closing and start cards fade in and out
    bool m_followed = false;
    mutable QImage m_room;  // the room, kept between frames
    mutable QString m_roomKey;
    mutable Kept m_boardPicture, m_chipPicture, m_cornerPicture;
    mutable QLocale m_locale{QLocale::c()};  // the distance's, in the interface language
};
