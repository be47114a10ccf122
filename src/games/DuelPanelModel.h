#pragma once
#include "friends/PersonRecord.h"
#include "friends/ServerLink.h"
#include "games/DuelRecords.h"
#include "text/Phrase.h"
#include "ui/Chime.h"

#include <QList>
#include <QString>

#include <optional>

class Fmt;

// The decisions of a friend's darts tab, apart from its drawing: which layout it shows, the texts
// of its duel box and status line, the buttons under a duel, and where the record goes.
namespace DuelPanelModel {

using Duel = duelrecords::Duel;
using Record = duelrecords::Record;

// The oldest app version of a friend that plays darts.
inline constexpr char16_t darts[] = u"1.0.22";
// The friend's app is too old for darts: a version is reported and orders before `darts`.
bool tooOld(const std::optional<QString>& version);

// While the duel is on, the game beside the score; the card in every other case.
enum class Layout { game, card };
Layout layout(const std::optional<Duel>& duel);

// The friend challenged the user and waits for the answer.
bool challenged(const std::optional<Duel>& duel);

// The game layout's status line.
Phrase status(const Duel& duel, const QString& nickname, const Fmt& fmt);

// The duel box of the card layout (no box for a finished duel: its result shows instead).
struct Box {
    Phrase title;
    Phrase subtitle;
    bool highlighted = false;  // the friend's open challenge: the banner and the marked look
    bool asked = false;        // the duel waits for an answer, whoever challenged
};
Box box(const std::optional<Duel>& duel, const QString& nickname, const Fmt& fmt);
// "Five throws each..." with the prize of every duel's rules, whatever a duel's own numbers.
Phrase rules(const Fmt& fmt);

// The record line of the game layout: none for a record without games; the drawn part only when
// some were drawn.
struct RecordLine {
    Phrase between;
    std::optional<Phrase> drawn;
};
std::optional<RecordLine> recordLine(const std::optional<Record>& record, const Fmt& fmt);

// Where the head-to-head card goes in the card layout: none, with its tally, or under a finished
// duel without the tally and without that duel.
struct HeadToHeadUse {
    bool withTally = true;
    std::optional<QString> shown;
};
std::optional<HeadToHeadUse> headToHead(const std::optional<Duel>& duel, const std::optional<Record>& record);

// The row of actions under a duel: its buttons left to right, or the notice that the friend's app
// is too old for darts.
struct Actions {
    enum class Does { accept, decline, challenge };
    struct Button {
        Phrase label;
        bool prominent = false;
        Chime sound = Chime::press;
        Does does = Does::challenge;
        bool operator==(const Button&) const = default;
    };
    QList<Button> buttons;
    bool needsUpdate = false;
};
Actions actions(const std::optional<Duel>& duel, bool asked, const friendsrecords::Person& person);
Phrase updateNotice();

// The your-turn banner: its label and tooltip by the duel's state.
struct Banner {
    Phrase label;
    Phrase tooltip;
};
Banner banner(const Duel& duel);

} // namespace DuelPanelModel
