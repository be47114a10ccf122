#pragma once
#include "catalog/Collectible.h"
#include "text/Phrase.h"
#include "ui/Chime.h"

#include <QList>
#include <QString>

#include <optional>

// What the reveal card of a won collectible shows and what its buttons do, by the prize's kind.
namespace prizereveal {

// The line after the rarity's name. `characterKind`: a won character's kind, already in the
// interface language.
Phrase kindText(const Collectible& prize, const QString& characterKind = {});

enum class Picture { symbol, mascot, portrait };
struct Look {
    Picture picture = Picture::symbol;
    QString symbol;             // for the symbol picture; a lamp's own symbol is the costume's
    bool regularWeight = false; // lamps are drawn in regular weight, other symbols semibold
    std::optional<Phrase> explanation;
};
Look look(const Collectible& prize);

enum class Action { play, wear, takeOff, become, arrive, close };
struct Button {
    Action action = Action::close;
    Phrase label;
    QString symbol;  // none: text only
    bool enabled = true;
    bool prominent = false;
    std::optional<Chime> sound;
    bool animated = false;  // the symbol pulses while a move replays
    bool operator==(const Button&) const = default;
};
// What the card knows of the user when it builds its buttons.
struct Context {
    MascotCharacter character = MascotCharacter::razare;  // the user's character as shown
    QString entrance;   // the stored way in, unchecked
    bool worn = false;  // the won costume is worn in its slot
    bool playingMove = false;
};
// The action button of the prize's kind (none for a note), then Close.
QList<Button> buttons(const Collectible& prize, const Context& context);
// The name as the card writes it: lower-cased by English rules in every language.
QString name(MascotCharacter character);
// How long the replay label stays for a move.
double playingSeconds(MascotAct act);

} // namespace prizereveal
