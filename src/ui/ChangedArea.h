#pragma once
#include <QImage>
#include <QRect>

// The smallest rectangle, in the images' pixels, outside which two pictures of the same size and
// format are alike: what a window must send again to go from one to the other. Empty when they
// are alike; the whole of `after` when their sizes or formats differ or one is null.
QRect changedArea(const QImage& before, const QImage& after);

// The same, looking only inside `within` (in the images' pixels): the pictures are taken to be
// alike everywhere else. Empty when `within` lies outside them; when they cannot be compared, the
// part of `within` inside `after`.
QRect changedArea(const QImage& before, const QImage& after, const QRect& within);

// The smallest rectangle of a premultiplied 32-bit picture outside which every pixel is
// transparent: where anything was drawn. Empty when nothing was.
QRect usedArea(const QImage& picture);
