#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotCanvas.h"
#include "mascot/MascotState.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>

class Palette;

// The portraits of the whole cast written as PNG files from the command line: one plain portrait
// of every character and a fixed set of dressed ones.
namespace Portraits {

struct Dressed {
    MascotCharacter character;
    QList<Costume> costumes;
    MascotState::Mood mood;
};
inline constexpr int dressedCount = 18;
const std::array<Dressed, dressedCount>& dressed();

// The state every portrait is drawn in: the mood given, everything else neutral, warmth 0.5.
MascotState state(MascotState::Mood mood);
// The character calm and still, wearing `costumes`: how the screens' small stages and pictures draw it.
MascotCanvas still(MascotCharacter character, QList<Costume> costumes = {});
// "pinky-bunnyEars-heartGlasses.png": the character's and the costumes' raw values.
QString fileName(MascotCharacter character, const QList<Costume>& costumes);
// One portrait: a 320-point canvas at pixel ratio 2 in the light scheme, 640 × 640 pixels.
QImage picture(MascotCharacter character, const QList<Costume>& costumes, MascotState::Mood mood,
               const Palette& palette);

struct Failure {
    QString path;
    QString reason;
};
// Makes the folder with its parents and writes all 37 pictures into it, each replacing a file of
// the same name atomically. Every picture is tried even after one fails; the failures are returned,
// one per missing file, in the order written.
QList<Failure> render(const QString& folder, const Palette& palette);

} // namespace Portraits
