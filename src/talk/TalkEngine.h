#pragma once
#include "catalog/MascotCharacter.h"
#include "mascot/MascotFeelings.h"
#include "talk/ChatLine.h"
#include "talk/Talk.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KeyHistory;
class MascotMemory;
class SenseTalk;
struct MascotState;

// What the talk engine gives the mascot header: the next chat line, the tone of a moment, the
// lines of making up, of being seen again and of what the mascot senses. Made with the chat's
// services, a chat line is the weighed choice among the topics and the welcome back is the
// launch's greeting; made on the memory alone, a chat line is the status line and the lines that
// may be absent are absent.
class TalkEngine {
public:
    using Status = std::function<QString()>;
    using FactsMaker = std::function<Talk::Facts()>;
    // Whether a drawn line may be said now; a rejected line is drawn again, unrecorded.
    using Accept = std::function<bool(const QString&)>;

    static constexpr int mostDraws = 6;

    // `senses`: the talk about the senses that answers device events and tells the chat what the
    // mascot noticed of the computer (the caller keeps it alive); without it nothing is sensed.
    explicit TalkEngine(MascotMemory& memory, SenseTalk* senses = nullptr) : m_memory(memory), m_senses(senses) {}
    explicit TalkEngine(const ChatLine::Services& chat, SenseTalk* senses = nullptr)
        : m_memory(chat.memory), m_chat(std::make_unique<ChatLine>(chat)), m_senses(senses)
    {
        m_chat->setSenses(senses);
    }
    virtual ~TalkEngine() = default;

    // The tone of the moment: party, then wrecked (fatigue 1.5 or more and awake, or exhausted),
    // tired, late, busy while typing, else fresh.
    static Talk::Tone tone(const MascotState& state);
    // The day's facts at `now` as far as they are known without asking the computer.
    static Talk::Facts gather(const QDateTime& now);

    // The next chat line with every "{n}" made `name`, recorded as said. With `accept`, up to six
    // draws, the sixth kept whatever it is: only the line returned is recorded.
    QString line(const MascotState& state, const QString& name, MascotCharacter character, bool prefersStatus,
                 const Status& status, const FactsMaker& facts, const KeyHistory* history, const Accept& accept = {});

    // At most once a run, a line about how long the mascot was not seen.
    virtual std::optional<QString> welcomeBack() { return m_chat ? m_chat->welcomeBack() : std::nullopt; }
    // The line for a stage of making up.
    // A stage none of whose lines has a text in the mascot's language falls back to the first
    // stage, whose written lines always have one.
    virtual QString makingUp(const MascotFeelings::MakingUp& stage);
    // A line about a device event or what the mascot senses now; none without the senses.
    virtual std::optional<QString> sensed(const KeyHistory& history, const MascotState& state, const QDateTime& now);
    // The chat behind the lines; none for an engine made on the memory alone.
    ChatLine* chat() const { return m_chat.get(); }

protected:
    // One candidate, neither named nor recorded.
    virtual QString draw(const MascotState& state, MascotCharacter character, bool prefersStatus, const Status& status,
                         const FactsMaker& facts, const KeyHistory* history);

private:
    MascotMemory& m_memory;
    std::unique_ptr<ChatLine> m_chat;
    QString m_name;  // the name of the line being drawn
    SenseTalk* m_senses = nullptr;
};
