#pragma once
class QAbstractScrollArea;
class QScrollArea;
class QWidget;
class Theme;

// Scroll bars drawn in the current palette: a slim rounded thumb on no track of its own, as the
// rest of the interface draws its bars, following each palette or light/dark change.
namespace ScrollBars {
void follow(QAbstractScrollArea& area, const Theme& theme);
// Puts `content` into the area with nothing painted behind it, so that the card or page under the
// area shows through. (QScrollArea::setWidget turns the content's background fill on, which paints
// the window colour, a grey block on a card, behind every row.)
void holdSeeThrough(QScrollArea& area, QWidget* content);
}
