#pragma once
#include <QFont>
#include <QStringList>

namespace Fonts {

enum class Design { standard, serif, rounded, monospaced };

// Registers the interface fonts shipped in the resources, so that "IBM Plex Sans", "IBM Plex Mono"
// and the rounded "Nunito" can be asked for by name. Returns the families that were registered.
QStringList registerAll();

// The font of every interface text: IBM Plex Mono for the monospaced design, Nunito for the
// rounded one, IBM Plex Sans otherwise (serif too). `size` is in logical pixels and fixed: it
// follows neither the desktop's text size nor any text style.
QFont ui(qreal size, QFont::Weight weight = QFont::Normal, Design design = Design::standard);
// The same font for a text set in that one weight alone (the tray's count): until the family is
// first asked for by ui() or family(), only the file of that weight is read.
QFont oneWeight(qreal size, QFont::Weight weight, Design design = Design::standard);

// A font file compiled into the program, as bytes: its stored bytes themselves, not a copy, when it
// is stored as it is (the font database and the font engine keep the bytes they are given for the
// life of the run). Empty when there is no such file.
QByteArray shippedBytes(const QString& path);

inline const QString sansFamily = QStringLiteral("IBM Plex Sans");
inline const QString monoFamily = QStringLiteral("IBM Plex Mono");
inline const QString roundedFamily = QStringLiteral("Nunito");

} // namespace Fonts
