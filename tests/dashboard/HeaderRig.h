#pragma once
// The mascot header on the app core's model rig, with the line sources it asks scripted: each
// says which source spoke, so a test reads off the decision.
#include "app/ModelFixture.h"

#include "dashboard/DashboardHeader.h"
#include "games/HideAndSeek.h"
#include "mascot/MascotActBus.h"
#include "platform/fake/FakeAlarm.h"
#include "talk/ComputerTalk.h"
#include "talk/Reaction.h"
#include "talk/TalkEngine.h"
#include "talk/WeekdayWords.h"
#include "text/Translations.h"
#include "ui/ModalPresenter.h"

#include <memory>
#include <utility>

namespace headertest {

using namespace std::chrono_literals;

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
    std::optional<QString> heard(const SoundWatch::News& news, const KeyStore&, const MascotState&,
                                 const QDateTime&) override
    {
        heardAsked << (news.what == SoundWatch::News::What::callEnded ? QStringLiteral("callEnded") : QStringLiteral("other"));
        return heardLine;
    }
    std::optional<QString> lid(const LidWatch::News& news, MascotCharacter, const KeyStore&, const MascotState&,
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
    std::optional<QString> sensed(const KeyStore&, const MascotState&, const QDateTime&) override
    {
        return std::exchange(sensedLine, std::nullopt);
    }

protected:
    QString draw(const MascotState&, MascotCharacter, bool prefers, const Status&, const FactsMaker&,
                 const KeyStore*) override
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
    std::optional<QString> news(const KeyStore&, const MascotState&, const QDateTime&) override
    {
        return std::exchange(line, std::nullopt);
    }
};

struct HeaderTest : ModelFixture {
    ScriptedSound sound;
    platform::fake::FakeAlarms alarms{clock};
    Translations translations;
    MascotActBus acts;
    ScriptedReaction reaction{clock};
    ScriptedTalk talk{memory};
    ScriptedWeekdays weekdays;
    ScriptedMac mac;
    HideAndSeek game{clock};
    ModalPresenter modals{clock};
    std::unique_ptr<DashboardHeader> header;
    QStringList said;    // every line shown, in order
    QStringList played;  // every act asked for

    HeaderTest()
    {
        // The lid was read nearly shut, so a waiting lid news still holds when the header takes it.
        LidMotion shut;
        shut.angle = 20;
        shut.readAt = clock.now();
        shut.zone = LidMotion::Zone::nearlyShut;
        lidWatch.setLidMotion(shut);
        parts = std::make_unique<ModelParts>(ModelRig::services([this] { return active; }, &sound));
        model = &parts->model;
        header = std::make_unique<DashboardHeader>(
            DashboardHeader::Services{*model, clock, random, defaults, settings, inventory, news, memory, feelings,
                                      words, translations, workdayOnly, chimes, acts, alarms, sound, reaction, talk,
                                      weekdays, mac, game, nullptr});
        header->setModals(&modals);
        QObject::connect(header.get(), &DashboardHeader::speechChanged, [this] {
            if (header->speech())
                said << header->speech()->text;
        });
        QObject::connect(&acts, &MascotActBus::requested,
                         [this](const QString& act, bool, std::optional<QColor>) { played << act; });
        DashboardHeader::weekdaySaid().clear();
        // The first line of each table of lines after a mute.
        Words::Deck deck;
        deck.said = QHash<QString, QString>{{"e1a6cc9cf6b79fdc", "oh, hi {0}"},
                                            {"c7f738ff701cef79", "that was a while"},
                                            {"b01631a471c7eb05", "quiet for {0}. rude"},
                                            {"9146e56ab760ef7b", "{0} of silence"}};
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
    }

    // Time passes, every alarm firing at its moment; the heartbeat does not beat.
    void wait(std::chrono::milliseconds by) { alarms.advance(by); }
    // The last line said, or "" when none was said since the mark.
    QString saidSince(qsizetype mark) const { return said.size() > mark ? said.last() : QString(); }
    // Says something and lets its bubble go, so the mascot has been quiet exactly `seconds`.
    void quietFor(std::chrono::seconds seconds)
    {
        header->say(QStringLiteral("earlier"));
        said.removeLast();
        wait(seconds);
    }
    // A call going on (or none), as the model hears of it.
    void call(std::optional<SoundWatch::Call> going)
    {
        sound.setCall(std::move(going));
        parts->watchers.callChanged();
    }
    // The user comes back after `away` seconds without input.
    void comeBackAfter(int away)
    {
        type(5);
        sleep(away - 1);
        type(1);
    }
};

} // namespace headertest
