#pragma once
#include "ui/Chime.h"

#include <QString>

#include <optional>
#include <vector>

namespace ProfileMove {
class ExportCard;
class ImportCard;
} // namespace ProfileMove

// What the profile move's three cards show, state by state, free of any widget: the views lay
// these out as they are, and tests read them as a table.
namespace ProfileCardLook {

enum class Tone { text, secondary, accent, red, green };

struct Line {
    QString text;
    qreal size = 13;
    Tone tone = Tone::text;
    bool operator==(const Line&) const = default;
};

struct Symbol {
    QString name;
    qreal size = 17;
    Tone tone = Tone::accent;
    qreal frame = 0;  // the width it is centred in; 0 for its own
    qreal gap = 10;   // to the texts beside it
    bool operator==(const Symbol&) const = default;
};

struct Button {
    QString id;  // "cancel", "goOn", "bring" or "done"
    QString label;
    bool prominent = false;
    Chime chime = Chime::tap;
    bool enabled = true;
    QString symbol;  // beside the label; empty for none
    bool operator==(const Button&) const = default;
};

// A leading column, `rowGap` between its rows: the symbol with the texts beside it (`besideGap`
// apart), then the texts below, each a row of its own, then the buttons at the trailing edge.
struct Look {
    qreal width = 0;
    std::optional<Symbol> symbol;
    std::vector<Line> beside;
    std::vector<Line> below;
    std::vector<Button> buttons;
    qreal rowGap = 14;
    qreal besideGap = 8;
    qreal buttonGap = 8;
};

inline constexpr qreal exportWidth = 500;
inline constexpr qreal importWidth = 520;
inline constexpr qreal messageWidth = 460;

// `cancel` and `done` are the button texts in the interface language.
Look exportCard(const ProfileMove::ExportCard& card, const QString& cancel);
Look importCard(const ProfileMove::ImportCard& card, const QString& cancel, const QString& done);
Look messageCard(const QString& message, const QString& done);

} // namespace ProfileCardLook
