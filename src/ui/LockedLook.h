#pragma once

class QImage;
class QWidget;

// Turns a premultiplied picture into greys, keeping its alpha.
void greyOut(QImage& image);

// The locked look of an item not owned yet: drawn in greys, at 40 % opacity. Off, the widget is
// drawn as it is.
void lockedLook(QWidget* widget, bool locked);
bool hasLockedLook(const QWidget* widget);
