#pragma once
#include "friends-screen/HiBack.h"
#include "friends-screen/ScreenServices.h"
#include "ui/PressSound.h"

#include <QPushButton>

class PressMotion;

// The free hi back to a received visit: a pill with its text, the short text when `compact`, or an
// icon-only round button when `round`, drawn by the kit's style as its soft pill or disc. The host
// drops it once `answered` is emitted (or when the visit no longer offers it: HiBack::offered).
class ReplyPill final : public QPushButton {
    Q_OBJECT
public:
    ReplyPill(const ScreenServices& services, const friendsrecords::Visit& visit, bool compact, bool round,
              QWidget* parent = nullptr);

    HiBack& model() { return *m_model; }
    QSize sizeHint() const override;

signals:
    void answered();

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    HiBack* m_model;
    bool m_round;
    PressSound m_sound;
    PressMotion* m_press;
};

// Plays a received visit again: a small disc of the kit's style, "waveform" while the replay plays.
class ReplayButton final : public QPushButton {
    Q_OBJECT
public:
    ReplayButton(const ScreenServices& services, const friendsrecords::Visit& visit, QWidget* parent = nullptr);

    VisitReplay& model() { return *m_model; }
    bool playing() const { return m_model->playing(); }
    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    VisitReplay* m_model;
    PressSound m_sound;
    PressMotion* m_press;
};
