#pragma once
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"
#include "text/Language.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the mascot header's row shows, decided apart from its widgets: the hint, the silence
// button and capsule, the heading's name, the hide-and-seek strip and the status line.
namespace HeaderLooks {

// A silence runs while its end lies ahead; an end that has passed but is not yet cleared is none.
bool silenced(const std::optional<QDateTime>& mutedUntil, const QDateTime& now);

// The mascot's name in texts: its written name lower-cased.
QString mascotName(MascotCharacter character);

// "3:05 PM" / "15:05": hour and minute in the language's formatting locale.
QString shortTime(const QDateTime& at, Language language);

struct Hint {
    Phrase text;
    QString symbol;
};
Hint hint(const MascotState& state);

struct SilenceButton {
    QString symbol;
    bool accentIcon = false;  // else the text colour
    bool dot = false;
    Phrase help;
};
SilenceButton silenceButton(bool silenced, bool notificationsOff, bool typingSounds, const QString& name);

// The capsule's texts, joined by " · " when visitors wait.
QList<Phrase> capsule(const QString& until, int waiting);

// The text without spaces and tabs at either end (line breaks stay: the bubble shows them).
QStringView trimmedBlanks(QStringView text);

// The heading's name: trimmed of spaces and tabs, lower-cased (Turkish rules for a Turkish name);
// the account's name as it comes when nothing is left.
QString headingName(const QString& userName, const QString& defaultName);

Phrase privacyLine();

// One moment of a hide-and-seek round, as far as the strip shows it.
struct Round {
    enum class Phase { counting, hiding, found, lost, strolling, idle };
    enum class Pay { paid, already, waiting, none };
    Phase phase = Phase::idle;
    int count = 0;        // counting: the number the game shows
    int left = 0;         // hiding: seconds left of the round
    QString spotName;     // hiding, lost: the spot's name
    Pay pay = Pay::none;  // found
    int paid = 0;
    static constexpr int length = 120;  // seconds of a round
};
std::optional<Phrase> strip(const Round& round);
// The figure leaves the header on a trip and while the round is out of the counting phase.
bool away(bool onTrip, Round::Phase phase);
// The figure at home keeps its eyes shut while it counts, as the strip says it does.
bool eyesShut(bool onTrip, Round::Phase phase);
// The one item of the mascot's right-click menu: again tomorrow once today's game was played,
// else a game that can start only while the mascot is home and nothing runs.
struct GameItem {
    Phrase title;
    bool enabled = false;
};
GameItem gameItem(bool playedToday, bool onTrip, Round::Phase phase);
// The trip's line, else the strip, else the mascot's own sentence.
std::optional<QString> status(const std::optional<QString>& tripLine, const std::optional<QString>& strip,
                              const std::optional<QString>& stateLine);

} // namespace HeaderLooks
