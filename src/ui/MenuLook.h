#pragma once
class QMenu;
class Theme;

// Pop-up menus drawn in the current palette (the card colour, the palette's text and a soft accent
// under the pointer) and filled with it from their first frame, so a menu never shows a dark or
// foreign background before it paints.
namespace MenuLook {
void dress(QMenu& menu, const Theme& theme);
}
