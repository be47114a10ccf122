#pragma once
class QAbstractScrollArea;
class Theme;

// Scroll bars drawn in the current palette: a slim rounded thumb on no track of its own, as the
// rest of the interface draws its bars, following each palette or light/dark change.
namespace ScrollBars {
void follow(QAbstractScrollArea& area, const Theme& theme);
}
