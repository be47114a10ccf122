#pragma once
#include "ui/Chime.h"
#include "ui/PressSound.h"

#include <QColor>

#include <optional>

class QAbstractButton;

// What the collection's buttons share.
namespace collection {

QColor faded(QColor colour, qreal alpha);

// A button's press sound, played at press-down.
void soundOnPress(QAbstractButton* button, std::optional<Chime> chime, const PressSound::Player& player);

} // namespace collection
