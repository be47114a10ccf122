#pragma once
#include "dashboard/MeterLook.h"
#include "ui/CoveredView.h"
#include "ui/ThemedWidget.h"

#include <QVariantAnimation>

#include <functional>

class InterfaceText;

// The tiredness capsule of the mascot header: rising or resting, a short bar, the rested-start
// leaf and the level in percent. It reads the work session and redraws on its changes; it never
// writes.
class TirednessMeter final : public ThemedWidget, public CoveredView {
public:
    // What the meter reads of the user at the keys. `onChange` connects `changed`, for the
    // receiver's life, to the session's changes.
    struct Session {
        std::function<double()> fatigue;
        std::function<bool()> resting;
        std::function<double()> freshness;
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
    };

    TirednessMeter(const Theme& theme, Session session, int breakMinutes, const InterfaceText& texts,
                   QWidget* parent = nullptr);

    const MeterLook& look() const { return m_look; }
    // Draws a reading; the session's changes bring their own.
    void show(const MeterLook& look);
    QSize sizeHint() const override;
    // Changes move only while the window can be seen: the level eases out over 0.3 s (the bar
    // grows, the digits roll), resting and working swap their tint and arrow over 0.25 s.
    void setAnimated(bool animated);
    // The colour of the ground it sits on. With one the meter is opaque: a frame of its moves
    // repaints nothing beneath it, and beneath a standing card it lays the card's dimming over
    // itself rather than being drawn from the window down through the card's layer.
    void setGround(std::function<QColor()> colour);

    QWidget& coveredWidget() override { return *this; }
    bool drawsWhole() const override { return bool(m_ground); }

    // The parts' places, for drawing and for the help texts.
    struct Layout {
        QRectF label, bar, leaf, percent;
        qreal width = 0;  // the whole pill's
    };
    Layout layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void reread();
    void settle();

    // One change under way, from 0 to 1; at rest it sits at 1.
    struct Move {
        QVariantAnimation animation;
        qreal at() const { return animation.state() == QAbstractAnimation::Running ? animation.currentValue().toReal() : 1; }
    };

    Session m_session;
    std::function<QColor()> m_ground;
    int m_breakMinutes;
    const InterfaceText& m_texts;
    MeterLook m_look;
    QString m_label, m_percent, m_help, m_leafHelp;
    QFont m_labelFont, m_percentFont, m_leafFont;
    bool m_animated = true;
    Move m_level, m_rest;
    qreal m_barFrom = 0;        // the bar's filled length when the level began to move
    QString m_percentFrom;      // the percentage that rolls away
    MeterLook m_restFrom;       // the look that resting or working left
};
