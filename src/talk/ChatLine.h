#pragma once
#include "catalog/Collectible.h"
#include "catalog/MascotCharacter.h"
#include "talk/Rhythm.h"
#include "talk/SocialTalk.h"
#include "talk/Talk.h"
#include "talk/TopicTables.h"
#include "text/Lines.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class Inventory;
class KeyHistory;
class MascotMemory;
class SenseTalk;
class Settings;
class Words;
struct MascotState;
namespace platform {
class Clock;
class Defaults;
class Random;
}

// The mascot's next chat line: the tone of its state, hurt and fond lines first, then topics drawn
// by weight until one gives a line not said lately, the mascot's name put in and the user now and
// then addressed. Main thread.
class ChatLine {
public:
    using Status = std::function<QString()>;
    using FactsMaker = std::function<Talk::Facts()>;

    // The talk of other parts of the app that some topics are answered from. Each answers nothing
    // until its talk is wired in.
    class Neighbours {
    public:
        virtual ~Neighbours() = default;
        virtual Lines hurtLines(double hurt) { return Talk::hurtLines(hurt); }
        virtual Lines fondLines() { return Talk::fondLines(); }
        virtual std::optional<Lines> persona(MascotCharacter character, Talk::Tone tone, platform::Random& random)
        {
            return Talk::persona(character, tone, random);
        }
        virtual QStringList situations(const KeyHistory&, const QDateTime&) { return {}; }
        virtual QStringList occasions(const KeyHistory&, const QDateTime&) { return {}; }
        virtual QStringList sounds(const KeyHistory&, const MascotState&, const QDateTime&) { return {}; }
        virtual std::optional<QString> insight(const KeyHistory&, const MascotState&, const QDateTime&) { return {}; }
        virtual std::optional<QString> apps(const KeyHistory&) { return {}; }
        virtual QStringList local(const QDateTime&) { return {}; }
        virtual qsizetype callsToday() { return 0; }
        // The offline spell as the deck's dealing keeps it.
        virtual std::optional<QDateTime> offlineSince() { return {}; }
        virtual bool toldOffline() { return false; }
        virtual void setToldOffline() {}
    };

    struct Services {
        platform::Random& random;
        const platform::Clock& clock;
        const platform::Defaults& defaults;  // the mascot's language
        Words& words;
        const Fmt& fmt;
        MascotMemory& memory;
        const Lines::WorkdayOnly& workdayOnly;
        const Settings& settings;             // whether apps are tracked, the user's name
        const Inventory& inventory;
        Neighbours& neighbours;
        SocialTalk& social;
        // The user's body as the model last published it (the typing, the sleep window, the last
        // sleep); none: nothing known, and the rhythm stays quiet.
        std::function<std::optional<Talk::Body>()> body = {};
        QList<Collectible> catalogue = {};  // every collectible there is, in order; none listed yet
    };

    // One entry of the draw.
    struct Weight {
        Talk::Topic topic;
        double weight = 0;
        bool operator==(const Weight&) const = default;
    };
    // The weights of a call and what the conditional topics worked out for it.
    struct Plan {
        QList<Weight> weights;
        std::optional<SocialTalk::Ready> social;
        QStringList rhythm;     // the rhythm lines
        QStringList occasions;  // the occasion lines not said lately
    };

    explicit ChatLine(const Services& services);

    // The line, recorded as said. Always a line: the status line is the last resort.
    QString line(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                 const Status& status, const FactsMaker& facts, const KeyHistory* history);
    // The same, not recorded: the caller records the line it keeps.
    QString choose(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                   const Status& status, const FactsMaker& facts, const KeyHistory* history);

    // The weights for a tone, in the order of the draw; `history` enters the social and occasion topics.
    Plan plan(Talk::Tone tone, bool prefersStatus, const KeyHistory* history, const QDateTime& now);
    // The base weights of a tone, before social, local, rhythm, occasion and offline.
    static QList<Weight> baseWeights(Talk::Tone tone, bool tracksApps);

    // At most once a process, a greeting after a short absence or days away; the first look at
    // an absence spends it, whether or not the deck has a text.
    std::optional<QString> welcomeBack();

    // The topics asked in the last choice, in order.
    const QList<Talk::Topic>& asked() const { return m_asked; }
    // The topic that gave the last line; none for a hurt or fond line or the fallback.
    const std::optional<Talk::Topic>& answered() const { return m_answered; }
    const TopicTables& tables() const { return m_tables; }
    // The talk about the senses that gives the noticed topic its lines about the computer; the
    // caller keeps it alive.
    void setSenses(const SenseTalk* senses) { m_senses = senses; }

private:
    Talk::Voice voice() const;
    QStringList texts(const Lines& lines) const;
    std::optional<QString> answer(Talk::Topic topic, Talk::Tone tone, const MascotState& state,
                                  MascotCharacter character, const Status& status, const FactsMaker& facts,
                                  const KeyHistory* history, Plan& plan);
    QString finish(QString line, const QString& name);

    Services s;
    TopicTables m_tables;
    QList<Talk::Topic> m_asked;
    std::optional<Talk::Topic> m_answered;
    bool m_greeted = false;
    const SenseTalk* m_senses = nullptr;
};
