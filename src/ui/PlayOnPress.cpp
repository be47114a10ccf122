#include "ui/PlayOnPress.h"

#include <QAbstractButton>

void playOnPress(QAbstractButton* button, PressSound& sound)
{
    QObject::connect(button, &QAbstractButton::pressed, button, [&sound] { sound.pressedChanged(true); });
    QObject::connect(button, &QAbstractButton::released, button, [&sound] { sound.pressedChanged(false); });
}
