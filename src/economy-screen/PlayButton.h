#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/MarketRules.h"

#include <QAbstractButton>

class FlagLook;
class MovingValue;
class PressMotion;
class QVariantAnimation;
class SymbolSwap;

// The chip of an owned move: a tap plays it on every live mascot and lights the chip for a little
// longer than the move; the heart makes it the favourite move friends see.
class PlayButton final : public QAbstractButton {
public:
    PlayButton(const CardServices& services, MascotAct act, PlayChipModel& model, QWidget* parent = nullptr);
    MascotAct act() const { return m_act; }
    bool hovering() const { return m_hovering; }
    bool heartShown() const;
    QAbstractButton* heart() const { return m_heart; }
    void setHovering(bool hovering);
    // The move's title shows whole between its disc and its heart, at rest.
    bool titleFits() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The lit look of a performance, 0 to 1: it springs on with a tap and fades out after it.
    MovingValue* glow() const;
    SymbolSwap* icon() const;
    // The waveform's light running across it, over and over while the move plays.
    QVariantAnimation* wave() const { return m_wave; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void refresh();
    void follow();
    void paintIcon(QPainter& painter, const QRectF& box) const;
    QRectF titleRect() const;
    QString title() const;
    const CardServices& s;
    MascotAct m_act;
    PlayChipModel& m_model;
    PressSound m_sound;
    bool m_hovering = false;
    QAbstractButton* m_heart = nullptr;
    PressMotion* m_press;
    FlagLook* m_playing;
    QVariantAnimation* m_wave;
};
