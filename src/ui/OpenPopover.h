#pragma once
class QFrame;
class QWidget;
class Theme;

// Opens `content` in a popup attached under `anchor` (over it where the screen ends first), the dashboard's card colour behind it;
// closes on a click outside. The popup deletes itself when it closes.
QFrame* openPopover(const Theme& theme, QWidget* anchor, QWidget* content);
