#pragma once
#include "ui/Chime.h"
#include "ui/PressSound.h"

#include <QColor>

#include <optional>

class QAbstractButton;

// What the collection's buttons share.
namespace collection {

QColor faded(QColor colour, qreal alpha);

} // namespace collection
