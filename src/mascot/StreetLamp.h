#pragma once
#include "catalog/Costume.h"
#include "ui/Color.h"

#include <QColor>

#include <optional>

class Palette;
class QPainter;

// The street lamp beside the mascot in the style of a lamp costume: its post half (post, foot and
// the costume's head), drawn behind the mascot, or its light half (beam, glow at the head, a spot
// on the mascot), drawn over it. The drawing fills 1.5 s by 1.2 s from its top-left corner, where
// s is the side of the mascot's square; it scales by the width alone. A drawing only.
namespace StreetLamp {

enum class Part { post, light };

// How strong and how long the light is at a level; none (unlit) and anything up to 0.1 give the
// faintest light, 0.95 and more the full one.
struct Light {
    double e;  // strength, smoothstep of the level
    double a;  // opacity scale
    double R;  // beam length
    double W;  // half-width of the beam's far end
    double nearStop;  // the opacity at the beam's mouth for a single-colour beam
};
Light light(std::optional<double> level, std::optional<Costume> style, bool dark);

// The light's colour for a lamp costume; any other costume, and none, light warm yellow.
QColor color(std::optional<Costume> style, bool dark);
// Whether the costume's head hangs from the long arm.
bool hanging(std::optional<Costume> style);
// The lamp costume a costume stands for: none for a costume of another slot.
std::optional<Costume> lampOf(std::optional<Costume> style);

// Draws the half into `width` points across (s = width / 1.5). The light half colours its beam's
// gradient turned by `hue` radians around the colour wheel (the lively light's hue cycle), and blends
// by screen in the dark scheme.
void paint(QPainter& painter, double width, Part part, std::optional<double> level, std::optional<Costume> style,
           const Palette& palette, Shade shade, double hue = 0);
// The head alone, for a lamp costume or the plain lamp.
void paintHead(QPainter& painter, double s, std::optional<Costume> style, const QColor& c, bool lit,
               const Palette& palette, Shade shade);

} // namespace StreetLamp
