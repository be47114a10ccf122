#pragma once
// The mascot header on the app core's model rig, with the line sources it asks scripted: each
// says which source spoke, so a test reads off the decision.
#include "app/HeaderWiring.h"
#include "app/ModelFixture.h"
#include "support/HeaderTalkFakes.h"

#include "dashboard/DashboardHeader.h"
#include "dashboard/HeaderNotices.h"
#include "games/HideAndSeek.h"
#include "mascot/MascotActBus.h"
#include "platform/fake/FakeAlarm.h"
#include "talk/SaidLately.h"
#include "text/Translations.h"
#include "ui/ModalPresenter.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace headertest {

using namespace std::chrono_literals;

using testsupport::ScriptedMac;
using testsupport::ScriptedReaction;
using testsupport::ScriptedSound;
using testsupport::ScriptedTalk;
using testsupport::ScriptedWeekdays;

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
    SaidLately weekdaySaid{HeaderTalk::weekdaySaidKept};
    std::unique_ptr<HeaderNotices> notices;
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
        notices = std::make_unique<HeaderNotices>(parts->voice);
        header = std::make_unique<DashboardHeader>(services());
        header->setModals(&modals);
        QObject::connect(header.get(), &DashboardHeader::speechChanged, [this] {
            if (header->speech())
                said << header->speech()->text;
        });
        QObject::connect(&acts, &MascotActBus::requested,
                         [this](const QString& act, bool, std::optional<QColor>) { played << act; });
        // The first line of each table of lines after a mute.
        Words::Deck deck;
        deck.said = QHash<QString, QString>{{"e1a6cc9cf6b79fdc", "oh, hi {0}"},
                                            {"c7f738ff701cef79", "that was a while"},
                                            {"b01631a471c7eb05", "quiet for {0}. rude"},
                                            {"9146e56ab760ef7b", "{0} of silence"}};
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
    }

    // The parts' state and news as the composition root tells them, but for the computer's news time.
    struct Told final : HeaderWiring::Told {
        Told(ModelParts& parts, const platform::Clock& clock, std::function<std::optional<QDateTime>()> newsAt)
            : HeaderWiring::Told(parts, clock), newsAt(std::move(newsAt))
        {
        }
        std::optional<QDateTime> computerNewsAt() const override { return newsAt ? newsAt() : std::nullopt; }
        std::function<std::optional<QDateTime>()> newsAt;
    };
    std::vector<std::unique_ptr<Told>> tolds;  // one for each header built, living as long as the rig

    // What a header is built on here, as the composition root builds it: the friends client and the
    // computer's news time as given.
    DashboardHeader::Services services(const FriendsState* friends = nullptr,
                                       std::function<std::optional<QDateTime>()> computerNewsAt = {})
    {
        HeaderTalk::Model& told = *tolds.emplace_back(std::make_unique<Told>(*parts, clock, std::move(computerNewsAt)));
        return DashboardHeader::Services{
            .clock = clock, .random = random, .alarms = alarms, .chimes = chimes, .acts = acts, .game = game,
            .friends = friends,
            .talk = {.clock = clock, .random = random, .defaults = defaults, .words = words,
                     .workdayOnly = workdayOnly, .memory = memory, .feelings = feelings, .news = news,
                     .inventory = inventory, .store = store, .history = parts->history, .sound = sound,
                     .reaction = reaction,
                     .talk = talk, .weekdays = weekdays, .weekdaySaid = weekdaySaid, .computer = mac,
                     .notices = *notices, .model = told, .character = [this] { return settings.mascot(); }},
            .changes = HeaderWiring::changes(*parts, store, news, defaults)};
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
