#pragma once
#include "friends-screen/QuietHoursEditorModel.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

#include <optional>

class MovingValue;
class PressMotion;

// The round 24-hour clock on which quiet hours are set: a moon handle at the start, a sun handle
// at the end, the span painted as an arc, its length and clock times in the middle.
class QuietDial final : public ThemedWidget {
public:
    QuietDial(const ScreenServices& services, QuietHoursEditorModel& model, qreal ring, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {230, 230}; }

    qreal radius() const;
    QPointF center() const;
    QString middleText() const;  // the span's length, or "off"

    // What is drawn now, moving to the editor's span with the motion of its latest change: the
    // moon's minute (on a running count, so it goes the short way round), the span's length, the
    // dial's opacity and the roll of the middle text (0 the old text, 1 the new).
    MovingValue* shownStart() const { return m_shownStart; }
    MovingValue* shownSpan() const { return m_shownSpan; }
    MovingValue* shownOpacity() const { return m_shownOpacity; }
    MovingValue* roll() const { return m_roll; }
    const QString& rolledFrom() const { return m_rolledFrom; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Handle { moon, sun };
    std::optional<Handle> handleAt(QPointF at) const;
    void drag(QPointF at);
    void paintHandle(QPainter& painter, const QString& symbol, double minute) const;
    void paintMiddle(QPainter& painter, qreal span) const;
    void follow();

    const ScreenServices& s;
    QuietHoursEditorModel& m_model;
    qreal m_ring;
    std::optional<Handle> m_dragging;
    MovingValue* m_shownStart;
    MovingValue* m_shownSpan;
    MovingValue* m_shownOpacity;
    MovingValue* m_roll;
    QString m_text;        // the middle text shown last
    QString m_rolledFrom;  // the one it rolls away from
    QString m_times;       // the last clock times of a span
};

// The capsule switch of the editor's header.
class QuietSwitch final : public QAbstractButton {
public:
    QuietSwitch(const Theme& theme, PressSound::Player player, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {36, 21}; }
    // The knob's way from off (0) to on (1), springing after each change of the value.
    MovingValue* knob() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
    PressSound::Player m_player;
    class SwitchLook* m_look;
};

// The small card in which the user sets their own quiet hours: the switch, the dial and four
// preset spans. Every change is saved at once.
class QuietHoursEditor final : public ThemedWidget {
public:
    explicit QuietHoursEditor(const ScreenServices& services, QWidget* parent = nullptr);
    QuietHoursEditorModel& model() { return m_model; }
    QuietDial* dial() const { return m_dial; }
    QuietSwitch* onOff() const { return m_switch; }
    QList<QAbstractButton*> chips() const { return m_chips; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    const ScreenServices& s;
    QuietHoursEditorModel m_model;
    QuietDial* m_dial = nullptr;
    QuietSwitch* m_switch = nullptr;
    QList<QAbstractButton*> m_chips;
};
