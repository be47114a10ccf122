#pragma once
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class AppInfo;
class Inventory;
class KeyNames;
class KeyHistory;
class MascotActBus;
class QClipboard;
class QWidget;
class Settings;
class Theme;
class Translations;
class Words;
namespace platform {
class Defaults;
class Random;
}

// The card of the day: one picture of the user's day, laid out by the kit's widgets, rendered in
// the light palette whatever the desktop's scheme and put on the clipboard for pasting anywhere.
// Nothing is kept between two copies: the store is read afresh each time.
namespace ShareCard {

// The card's mascot: who, in which state, caught in which move.
struct Mascot {
    MascotCharacter character;
    MascotState state;
    std::optional<MascotAct> act;
};

// What the card and its copy read.
struct Sources {
    const KeyHistory& history;
    const Settings& settings;  // the user's name, the mascot, whether apps are counted
    platform::Defaults& defaults;  // the interface language and the palette
    Translations& translations;
    Words& words;
    const KeyNames& keyNames;
    const AppInfo& apps;         // the top apps' names and icons
    const Inventory& inventory;  // what the mascot wears and the moves owned
    platform::Random& random;
    MascotActBus* acts = nullptr;  // the live mascots; none: no move is played
    QString ownAppId;              // never listed among the apps
};

inline constexpr int goal = 10000;      // the same for every user
inline constexpr int width = 640;       // the card, in points
inline constexpr int margin = 36;       // the backdrop around it
inline constexpr qreal ratio = 2;

// The card alone, drawn through `theme`, with every text lower-cased under the interface locale
// save the app names, which bring their own case. The caller owns the widget.
QWidget* build(const Sources& sources, const Theme& theme, int goal, const std::optional<Mascot>& mascot,
               const QString& name);

// The card on its backdrop at ratio 2, flattened to opaque RGB over white: 1424 pixels wide and
// 2 × (card height + 72) high. A null image when it could not be made.
QImage render(const Sources& sources, const std::optional<Mascot>& mascot);

// One encoding of the picture on the clipboard: its MIME type and the image format that writes it.
struct Encoding {
    QString mimeType;
    QByteArray format;
};
QList<Encoding> encodings();  // PNG, then TIFF

// Puts the image on the clipboard in exactly these encodings, in this order. The clipboard is
// only touched once every encoding exists, so a failure leaves the user's content. True only when
// the clipboard then holds every type.
bool put(QClipboard& clipboard, const QImage& image, const QList<Encoding>& encodings = ShareCard::encodings());

// Plays a showcase move on the live mascots (even when the copy then fails), renders the card of
// today with the mascot in that move when a state is given, and puts it on the clipboard.
bool copy(const Sources& sources, const std::optional<MascotState>& mascot, QClipboard& clipboard,
          const QList<Encoding>& encodings = ShareCard::encodings());

} // namespace ShareCard
