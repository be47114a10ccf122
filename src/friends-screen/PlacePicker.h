#pragma once
#include "friends-screen/PickerRules.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

class ComposerModel;
class MovingValue;
class PlainText;
class PressMotion;

// One round mark of the place drawing. It grows by 0.4 of its diameter, fills with the accent and
// gains a smile while its place is the chosen one, and takes clicks up to 8 pt past its edge.
class PlaceMark final : public QAbstractButton {
public:
    PlaceMark(const Theme& theme, Visitor::Place place, PressSound::Player sound, QWidget* parent);
    Visitor::Place place() const { return m_place; }
    // The chosen look, 0 plain to 1 chosen, springing to each change.
    MovingValue* chosen() const { return m_chosen; }
    void setDiameter(double d);
    double diameter() const { return m_d; }
    // The frame's side as drawn now.
    double side() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    Visitor::Place m_place;
    PressSound m_sound;
    PressMotion* m_press;
    MovingValue* m_chosen;
    double m_d = 20;
};

// The drawing of the friend's screen: the rounded screen, its menu-bar strip and the eight marks,
// as large as the room allows at 1.6 wide to 1 high, at the leading edge.
class PlaceScreen final : public ThemedWidget {
public:
    PlaceScreen(const Theme& theme, PressSound::Player sound, QWidget* parent);
    QSize sizeHint() const override { return {320, 200}; }
    QSize minimumSizeHint() const override { return {120, 75}; }
    placedrawing::Drawing drawing() const;
    PlaceMark* mark(Visitor::Place place) const { return m_marks[int(place)]; }
    const QList<PlaceMark*>& marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMarks();
    QList<PlaceMark*> m_marks;
};

// The "Where" step: the title, the screen drawing on which a click picks the place, and the chosen
// place's name. A pick is stored at once, for every friend; the marks spring to it together.
class PlacePicker final : public ThemedWidget {
public:
    PlacePicker(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);
    PlaceScreen* screen() const { return m_screen; }
    QString caption() const;

private:
    void follow();
    ComposerModel& m_model;
    PlaceScreen* m_screen;
    PlainText* m_caption;
};
