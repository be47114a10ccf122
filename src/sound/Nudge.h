#pragma once
#include "mascot/MascotCharacter.h"
#include "mascot/MascotState.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The kinds of user notification with their payloads.
struct Nudge {
    struct BreakDue { double fatigue = 0; int minutes = 0; };
    struct Eyes { MascotState::Mood mood = MascotState::Mood::calm; };
    struct Streak { int days = 0; };
    struct Bedtime { double fatigue = 0; QDateTime now; std::optional<int> usual; };
    struct Points { int amount = 0; int keys = 0; bool welcome = false; int interest = 0; int bonus = 0; int days = 1; };
    struct Rested { int hours = 0; };
    struct Dimmed { int from = 0; int to = 0; };
    struct Softened { int count = 0; };
    struct Hearing { int minutes = 0; int percent = 0; };

    using Kind = std::variant<BreakDue, Eyes, Streak, Bedtime, Points, Rested, Dimmed, Softened, Hearing>;
    Kind kind;

    template <typename T>
    Nudge(T value) : kind(std::move(value)) {}  // NOLINT: every payload is a nudge

    template <typename T>
    bool is() const { return std::holds_alternative<T>(kind); }
    template <typename T>
    const T* as() const { return std::get_if<T>(&kind); }

    // The kind's fixed key: one waiting slot per kind, and the notification's identifier, so a
    // newer notification of a kind replaces the older one on the desktop.
    QString key() const;
    // Title and body for the mascot's lower-cased name; the body may come out empty.
    std::pair<QString, QString> message(const QString& name) const;
    // The mascot state to draw for this kind, given the current one.
    MascotState mascotState(const MascotState& now) const;
    // The picture of the mascot in that state; none until the mascot can be drawn.
    static QImage picture(MascotCharacter character, const MascotState& state);
};
