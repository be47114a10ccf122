#pragma once
#include "friends-screen/ScreenServices.h"
#include "friends/PersonRecord.h"
#include "ui/PressSound.h"

#include "friends-screen/FriendStageLook.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

#include <chrono>

class CoinAmount;
class FriendsState;
class LampStage;

// A chip in the corner of a stage: a symbol and a text in the secondary colour on a card-coloured
// capsule; where the room offered is too narrow for both, the symbol alone with the text as its
// tooltip.
class StageChip final : public ThemedWidget {
public:
    StageChip(const Theme& theme, FriendStageLook::Chip chip, QWidget* parent = nullptr);
    const FriendStageLook::Chip& chip() const { return m_chip; }
    void setChip(const FriendStageLook::Chip& chip);
    // Shows the whole label when it fits `room`, else the symbol alone.
    void fit(qreal room);
    bool iconOnly() const { return m_iconOnly; }
    qreal fullWidth() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FriendStageLook::Chip m_chip;
    bool m_iconOnly = false;
};

// A friend's own mascot under their street lamp, in a small rounded panel 172 by 150 points: it
// looks as tired as they do, shows their points and how they look and their favourite move in
// chips, and plays that move 0.6 seconds after it shows them and again on every click. The live
// mascot comes from the borrowed views; without them the stage holds a still drawing.
class FriendStage final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize box{172, 150};
    static constexpr std::chrono::milliseconds firstPlay{600};

    FriendStage(const ScreenServices& services, const friendsrecords::Person& person, QWidget* parent = nullptr);

    // Another record of the same friend redraws; another friend plays their move 0.6 s later.
    void setPerson(const friendsrecords::Person& person);
    const friendsrecords::Person& person() const { return m_person; }
    // How many times the favourite move has been asked to play.
    qint64 take() const { return m_take; }
    LampStage* lampStage() const { return m_lamp; }
    // The chips shown, top to bottom; the points pill, when they share their points.
    QList<StageChip*> chips() const;
    CoinAmount* points() const { return m_points; }
    QSize sizeHint() const override { return box; }
    // Where the mascot's square stands, in the stage's own coordinates.
    static QRectF figureRect();

signals:
    void takeChanged(qint64 take);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void again();
    void startFirstPlay();
    void refresh();
    void placeCorner();
    // The panel's colour and the floor under the figure's square.
    void paintPanel(QPainter& painter, const QRectF& square) const;
    const ScreenServices& s;
    friendsrecords::Person m_person;
    qint64 m_take = 0;
    quint64 m_round = 0;   // the start of the first play belongs to one showing of one friend
    bool m_started = false;
    LampStage* m_lamp = nullptr;
    QWidget* m_pill = nullptr;
    CoinAmount* m_points = nullptr;
    StageChip* m_lookChip = nullptr;
    StageChip* m_favouriteChip = nullptr;
    PressSound m_sound;
};
