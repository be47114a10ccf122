#include "economy-screen/CollectionParts.h"

#include <QAbstractButton>

#include <memory>

namespace collection {

QColor faded(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

void soundOnPress(QAbstractButton* button, std::optional<Chime> chime, const PressSound::Player& player)
{
    auto sound = std::make_shared<PressSound>(chime, player);
    QObject::connect(button, &QAbstractButton::pressed, button, [sound] { sound->pressedChanged(true); });
    QObject::connect(button, &QAbstractButton::released, button, [sound] { sound->pressedChanged(false); });
}

} // namespace collection
