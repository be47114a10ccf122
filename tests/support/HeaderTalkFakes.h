#pragma once
// The line sources the header's talk asks, scripted: each says which source spoke, so a test reads
// off the decision.
#include "activity/KeyHistory.h"
#include "mascot/MascotState.h"
#include "talk/ComputerTalk.h"
#include "talk/HeaderTalk.h"
#include "talk/Reaction.h"
#include "talk/TalkEngine.h"
#include "talk/WeekdayWords.h"
#include "watchers/SoundWatch.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace testsupport {

// A sound watcher whose call the test sets.
struct ScriptedSound : SoundWatch {
    void setCall(std::optional<Call> call) { m_call = std::move(call); }
};

// Reactions that answer only when the test has given them a line.
struct ScriptedReaction : Reaction {
    using Reaction::Reaction;
    std::optional<QString> heardLine;
    std::optional<QString> lidLine;
    std::optional<QString> greetingLine;
    QStringList heardAsked;  // the news it was asked about, by kind
    int tablesKept = 0;      // tables of lines handed to the kept slot

    using Reaction::keep;
    void keep(const Lines& table) override
    {
        ++tablesKept;
        Reaction::keep(table);
    }

    QString openedAgain(int count) const override { return QStringLiteral("opened %1 times").arg(count); }
    std::optional<QString> greeting(const QDateTime&) override { return std::exchange(greetingLine, std::nullopt); }
    std::optional<QString> heard(const SoundWatch::News& news, const KeyHistory&, const MascotState&,
                                 const QDateTime&) override
    {
        heardAsked << (news.what == SoundWatch::News::What::callEnded ? QStringLiteral("callEnded") : QStringLiteral("other"));
        return heardLine;
    }
    std::optional<QString> lid(const LidWatch::News& news, MascotCharacter, const KeyHistory&, const MascotState&,
                               const QDateTime&) override
    {
        if (!lidLine)
            return std::nullopt;
        return *lidLine + (news.what == LidWatch::Moment::squeezed ? QStringLiteral(" (squeezed)")
                                                                    : news.what == LidWatch::Moment::opened ? QStringLiteral(" (opened)")
                                                                                                           : QStringLiteral(" (other)"));
    }
    QString pokedALot(int taps) const override { return QStringLiteral("poked %1 times").arg(taps); }
    QString whispered(bool recording) const override
    {
        return recording ? QStringLiteral("whisper, recording") : QStringLiteral("whisper");
    }
};

// A talk engine that draws "chat 1", "chat 2"... unless the test scripted its draws.
struct ScriptedTalk : TalkEngine {
    using TalkEngine::TalkEngine;
    QStringList script;
    int draws = 0;
    QList<bool> prefersStatus;  // as each draw was asked
    std::optional<QString> welcome;
    std::optional<QString> sensedLine;

    std::optional<QString> welcomeBack() override { return std::exchange(welcome, std::nullopt); }
    QString makingUp(const MascotFeelings::MakingUp& stage) override
    {
        return std::holds_alternative<MascotFeelings::Forgiven>(stage) ? QStringLiteral("forgiven")
                                                                       : QStringLiteral("making up");
    }
    std::optional<QString> sensed(const KeyHistory&, const MascotState&, const QDateTime&) override
    {
        return std::exchange(sensedLine, std::nullopt);
    }

protected:
    QString draw(const MascotState&, MascotCharacter, bool prefers, const Status&, const FactsMaker&,
                 const KeyHistory*) override
    {
        ++draws;
        prefersStatus << prefers;
        if (!script.isEmpty())
            return script.takeFirst();
        return QStringLiteral("chat %1").arg(draws);
    }
};

struct ScriptedWeekdays : WeekdayWords {
    QStringList table;
    QStringList lines(int, int, bool) const override { return table; }
};

struct ScriptedMac : ComputerTalk {
    std::optional<QString> line;
    std::optional<QString> news(const KeyHistory&, const MascotState&, const QDateTime&) override
    {
        return std::exchange(line, std::nullopt);
    }
};

// Notices that name themselves and their values.
struct ScriptedNotices : HeaderTalk::Notices {
    QString status(const MascotState&, const QString& name, const QDateTime&, std::optional<int>) override
    {
        return name + QStringLiteral(" is fine");
    }
    QString rested(const QString&, int hours) override { return QStringLiteral("rested %1 h").arg(hours); }
    QString dimmed(const QString&, const ScreenDimmer::Report& note) override
    {
        return QStringLiteral("dimmed %1 to %2").arg(note.from).arg(note.to);
    }
    QString softened(const QString&, int count) override { return QStringLiteral("softened %1").arg(count); }
    QString points(const QString&, const Payout& payout) override
    {
        return QStringLiteral("%1 points").arg(payout.amount);
    }
};

} // namespace testsupport
