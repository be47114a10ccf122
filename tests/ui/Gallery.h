#pragma once
#include "ui/Theme.h"

#include <QImage>

// Every widget of the kit on one panel of the theme's background, for looking at.
namespace Gallery {
QImage render(const Theme& theme, qreal ratio);
}
