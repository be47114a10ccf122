#include "economy-screen/CollectionParts.h"

namespace collection {

QColor faded(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

} // namespace collection
