#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "mascot/MascotState.h"
#include "text/Lines.h"
#include "text/Translations.h"
#include "ui/Color.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <variant>

class Palette;
class Words;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// What the app tells the user in the mascot's voice outside the chat: the kinds of notice with the
// numbers of their occasion, their wording from the phrase deck and the state the picture shows.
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

    using Payload = std::variant<BreakDue, Eyes, Streak, Bedtime, Points, Rested, Dimmed, Softened, Hearing>;
    Payload payload;

    template <typename T>
    Nudge(T value) : payload(std::move(value)) {}  // NOLINT: every payload is a nudge

    template <typename T>
    bool is() const { return std::holds_alternative<T>(payload); }
    template <typename T>
    const T* as() const { return std::get_if<T>(&payload); }

    // The tables of deck lines: the notices' own, then the status line's three.
    enum class Table {
        tired, fried, beyond, eyesTyping, eyesCalm, eyesTired, pastBedtime, lateNight, streaks,
        milestone7, milestone30, milestone100, milestone365, welcome, welcomeBonus, lateBonus,
        paidSeveral, withInterest, quietDay, paidIn, bigDay, rested, dimmed, softened, softenedMany,
        hearing, resting, fineTyping, fineCalm,
    };
    static constexpr int tableCount = int(Table::fineCalm) + 1;

    // A table's deck keys, English and Turkish, as many of each.
    struct Keys {
        std::span<const char* const> en;
        std::span<const char* const> tr;
    };
    static Keys keys(Table table);

    // The wording's services and its one memory: the last line said per kind, so that a kind never
    // says the same line twice running. One for the app, on the main thread: the notifications,
    // the speech bubble and the status line share it. Kept in memory only; a new run starts afresh.
    class Voice {
    public:
        struct Services {
            Words& words;
            const platform::Defaults& defaults;  // the mascot's language
            const platform::Clock& clock;        // the weekend, the time of day
            platform::Random& random;
            const Lines::WorkdayOnly& workdayOnly;
        };
        explicit Voice(const Services& services);
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;

        // The tables' lines in the mascot's language, joined in order; empty lines left out. The
        // deck's when it has any for them; else the program's own, and then `own` is set.
        QStringList lines(std::span<const Table> tables, bool* own = nullptr);
        // One of the lines, never the kind's last one when there are two or more; remembered.
        QString pick(const QStringList& lines, const QString& kind);
        const QHash<QString, QString>& lastPicked() const { return m_lastPicked; }

        const platform::Clock& clock() const { return s.clock; }
        platform::Random& random() const { return s.random; }
        QString compact(qint64 count);
        // A number and a time of day as the mascot's language writes them, for the program's own
        // lines: the deck's are written for plain digits and the 24-hour clock.
        QString integer(qint64 n);
        QString time(const QDateTime& at);

    private:
        const Lines& table(Table table);

        Services s;
        Translations m_translations;  // the number formatter's; compact numbers read no table
        std::array<std::optional<Lines>, tableCount> m_tables;
        QHash<QString, QString> m_lastPicked;
    };

    // The kind's name: one waiting slot per kind, the notification's identifier (so a newer one
    // of a kind replaces the older on the desktop) and the key of the last-line memory.
    QString kind() const;
    // The tables the wording draws from, joined in this order. Chance decides only for a one-day
    // payout with interest.
    QList<Table> tables(platform::Random& random) const;
    // The title (the name as given) and one line of the kind's tables with its values put in; the
    // body is empty when the deck has no line in the mascot's language.
    std::pair<QString, QString> message(const QString& name, Voice& voice) const;
    // The mascot state to draw for this kind, given the current one.
    MascotState mascotState(const MascotState& now) const;

    // The notification's picture: 256 × 256 pixels at pixel ratio 2, opaque, the character in the
    // state and costumes on the palette's accentSoft, in the shade given.
    static QImage picture(MascotCharacter character, const MascotState& state, const Palette& palette, Shade shade,
                          const QList<Costume>& costumes);
    // The costumes a picture wears: neck, face, eyes and head, each only when worn; never the lamp.
    static QList<Costume> pictureCostumes(const std::map<Costume::Slot, Costume>& equipped);

    // The mascot's one sentence about how it is right now, borrowing a notice's wording where one
    // fits; `bedtime` is the usual bedtime in minutes after midnight when one is known. May be empty.
    static QString status(const MascotState& state, const QString& name, const QDateTime& now,
                          std::optional<int> bedtime, Voice& voice);
};
