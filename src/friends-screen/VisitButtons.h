#pragma once
#include "friends-screen/HiBack.h"
#include "friends-screen/ScreenServices.h"
#include "ui/PressSound.h"

#include <QAbstractButton>

class PressMotion;

// The free hi back to a received visit: a pill with its text, the short text when `compact`, or an
// icon-only round button when `round`. The host drops it once `answered` is emitted (or when the
// visit no longer offers it: HiBack::offered).
class ReplyPill final : public QAbstractButton {
    Q_OBJECT
public:
    ReplyPill(const ScreenServices& services, const friendsrecords::Visit& visit, bool compact, bool round,
              QWidget* parent = nullptr);

    HiBack& model() { return *m_model; }
    QSize sizeHint() const override;

signals:
    void answered();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    HiBack* m_model;
    QString m_label;
    bool m_round;
    PressSound m_sound;
    PressMotion* m_press;
};

// Plays a received visit again: a round 22-point button, "waveform" while the replay plays.
class ReplayButton final : public QAbstractButton {
    Q_OBJECT
public:
    ReplayButton(const ScreenServices& services, const friendsrecords::Visit& visit, QWidget* parent = nullptr);

    VisitReplay& model() { return *m_model; }
    bool playing() const { return m_model->playing(); }
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    VisitReplay* m_model;
    PressSound m_sound;
    PressMotion* m_press;
};
