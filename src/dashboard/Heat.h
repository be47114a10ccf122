#pragma once
#include <QColor>
#include <QList>

// The colour scale of the keyboard heatmap: a five-stop ramp per appearance, pale to deep crimson on
// a light page and navy to pale gold on a dark one, so heavy use always stands out. Callers pass
// √(count ÷ peak); the scale only clamps and interpolates, in the stored sRGB values.
namespace Heat {

struct Fill {
    QColor color;
    bool wantsDarkText = false;  // relative luminance above 0.3
};

QList<QColor> stops(bool dark);
Fill fill(double t, bool dark);

} // namespace Heat
