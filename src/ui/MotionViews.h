#pragma once
#include "ui/Motion.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QAbstractButton;
class QFont;
class QPainter;
class QWidget;

// The motion a view takes for a change: none while it is not on screen, where it just jumps.
Motion onScreen(const QWidget* view, const Motion& motion);

// The sink of a pressed control: it follows the button's pressed flag with a lively spring, 0 at
// rest and 1 held, and the painter shrinks the content to 0.93 about its centre and darkens it a
// little in proportion.
class PressMotion final : public QObject {
public:
    static Motion motion() { return Motion::spring(0.18, 0.5); }

    explicit PressMotion(QAbstractButton* button);
    qreal amount() const { return m_value->value(); }
    qreal scale() const { return 1 - 0.07 * amount(); }
    // Scales what is painted next about the centre of `box`.
    void apply(QPainter& painter, const QRectF& box) const;
    // A fill's colour with its brightness lowered by up to 0.05.
    QColor darkened(QColor color) const;
    MovingValue* value() const { return m_value; }

private:
    MovingValue* m_value;
};

// Makes a button whose look is made of child widgets sink as a whole with its press.
void sinkWithPress(QAbstractButton* button, PressMotion* press);

// One symbol giving way to another: the old one shrinks and fades as the new one grows in.
class SymbolSwap final : public QObject {
public:
    SymbolSwap(QString symbol, std::function<void()> changed, QObject* parent);

    // Shows `symbol` from now on; a change replaces the old symbol with `motion`.
    void setSymbol(const QString& symbol, const Motion& motion);
    const QString& symbol() const { return m_to; }
    // Paints the symbol, or both halfway through a change, centred in `box`.
    void paint(QPainter& painter, const QRectF& box, const QColor& color, qreal ratio) const;
    MovingValue* progress() const { return m_progress; }

private:
    QString m_from;
    QString m_to;
    MovingValue* m_progress;
};

// A look that a flag turns on and off, and the symbol that goes with it: the look comes on with one
// motion and goes with another, the symbol replaced in the same motion; a view not on screen jumps.
class FlagLook final : public QObject {
public:
    struct Symbols {
        QString on;
        QString off;
    };
    FlagLook(QWidget* view, bool on, Symbols symbols, const Motion& comingOn, const Motion& goingOff);
    void follow(bool on);
    MovingValue* amount() const { return m_amount; }
    SymbolSwap* symbol() const { return m_symbol; }

private:
    QWidget* m_view;
    Symbols m_symbols;
    Motion m_comingOn;
    Motion m_goingOff;
    MovingValue* m_amount;
    SymbolSwap* m_symbol;
};

// An on/off switch's look: a capsule, accent when on and track when off (then with a border line),
// with a white knob at the trailing end when on. It follows the button's checked state with a
// quick spring that slides the knob and blends the colours; a switch not on screen just jumps.
class SwitchLook final : public QObject {
public:
    static Motion motion() { return Motion::spring(0.18, 0.85); }
    static constexpr QSizeF size{36, 21};

    explicit SwitchLook(QAbstractButton* button);
    MovingValue* knob() const { return m_knob; }
    // Paints the switch into `track` (normally `size`): `on` and `off` are the fills, `border` the
    // line of the off state.
    void paint(QPainter& painter, const QRectF& track, const QColor& on, const QColor& off, const QColor& border) const;

private:
    MovingValue* m_knob;
};

// A number set as text that rolls to each new value: the old one rises away and fades as the new
// one comes up from below. The first value, and any change while the view is not on screen, just
// shows.
class TextRoll final : public QObject {
public:
    static Motion motion() { return Motion::easeOut(0.4); }

    TextRoll(QWidget* view);
    void setText(const QString& text);
    const QString& text() const { return m_to; }
    // The wider of the two lines while both show, so the room does not jump mid-roll.
    qreal width(const QFont& font) const;
    // Paints the line, or both halfway through a change, starting at `left` with its middle at
    // `middle`, clipped to `clip`.
    void paint(QPainter& painter, qreal left, qreal middle, const QFont& font, const QColor& color, const QRectF& clip) const;
    MovingValue* roll() const { return m_roll; }

private:
    QWidget* m_view;
    QString m_from;
    QString m_to;
    MovingValue* m_roll;
};
