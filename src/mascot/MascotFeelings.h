#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>
#include <variant>

class MascotMemory;
namespace platform {
class Clock;
class Defaults;
}

// The mascot's hurt (0 to 1, fading with a half-life of 3 hours) and warmth (0 to 1, drifting back
// to 0.5 with a half-life of 3 days), with the bookkeeping of making up, kept in the defaults as
// "mascotFeelings" after every change. Pure model: callers decide when to ask and what to say.
// Everything that changes the record goes through this class: a walk deal is struck only with
// `offeredWalk`, since any writer beside it would be erased by the next change.
class MascotFeelings : public QObject {
    Q_OBJECT
public:
    // Hurt and warmth as of `at`; the optional dates are absent until they first happen.
    struct Saved {
        double hurt = 0;
        double warmth = 0.5;
        QDateTime at;
        qint64 steps = 0;  // making-up taps since the last mute or forgiveness
        std::optional<QDateTime> lastTap;
        std::optional<QDateTime> forgivenAt;
        std::optional<QDateTime> unmutedAt;
        std::optional<QDateTime> walkDealAt;
        bool operator==(const Saved&) const = default;
    };
    // A click while hurt: a step (the taps counted before it) or the tap that forgave.
    struct Step {
        qint64 counted = 0;
        bool operator==(const Step&) const = default;
    };
    struct Forgiven {
        bool operator==(const Forgiven&) const = default;
    };
    using MakingUp = std::variant<Step, Forgiven>;

    static constexpr double hurtHalfLife = 10800;
    static constexpr double warmthHalfLife = 259200;
    static constexpr double hurtThreshold = 0.15;  // below it the mascot is not hurt
    // Each counted tap takes 0.05 more than the last: by the twentieth any hurt is gone, so no
    // count ever passes this one; a stored count above it is damage.
    static constexpr qint64 mostSteps = 20;

    MascotFeelings(const platform::Clock& clock, platform::Defaults& defaults, MascotMemory& memory,
                   QObject* parent = nullptr);

    // A mute of whole minutes ended: the longer, the more it hurts, more so soon after another.
    void shushEnded(qint64 minutes, const QDateTime& now);
    // Something kind happened: hurt falls by 1.5 times the amount, warmth rises by it.
    void treated(double amount, const QDateTime& now);
    // A click while not shushed: a little warmth, or a step of making up while hurt.
    std::optional<MakingUp> tapped(const QDateTime& now);
    void pokedWhileShushed(const QDateTime& now);
    void offeredWalk(const QDateTime& now);
    bool walkDealStands(const QDateTime& breakStart) const;
    void keptWalk(const QDateTime& now);

    // The record with hurt and warmth decayed to `at`; stores nothing.
    Saved decayed(const QDateTime& at) const;

    // The stored record as kept under "mascotFeelings", every value brought into range; nothing
    // when a required value is missing or of the wrong kind.
    static std::optional<Saved> decode(const QJsonObject& object);
    static QJsonObject encode(const Saved& saved);

signals:
    void changed();

private:
    void change(const QDateTime& now, const std::function<void(Saved&)>& body);
    void write();

    platform::Defaults& m_defaults;
    MascotMemory& m_memory;
    Saved m_saved;
};
