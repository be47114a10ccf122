#pragma once
// The header's talk on the talk fakes: the app's state and news are plain values the test sets,
// the line sources are scripted.
#include "support/HeaderTalkFakes.h"

#include "activity/KeyStore.h"
#include "economy/Inventory.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "talk/HeaderTalk.h"
#include "talk/SaidLately.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace headertalktest {

using namespace std::chrono_literals;
using testsupport::ScriptedMac;
using testsupport::ScriptedNotices;
using testsupport::ScriptedReaction;
using testsupport::ScriptedSound;
using testsupport::ScriptedTalk;
using testsupport::ScriptedWeekdays;

struct HeaderTalkTest : ::testing::Test {
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc())};  // a Monday
    platform::fake::FakeRandom random{{}, 0.9};
    platform::Defaults defaults;
    Words words;
    Lines::WorkdayOnly workdayOnly;
    MascotMemory memory{clock, defaults};
    MascotFeelings feelings{clock, defaults, memory};
    MascotNews news{clock, defaults, random};
    Inventory inventory;
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    ScriptedSound sound;
    ScriptedReaction reaction{clock};
    ScriptedTalk talk{memory};
    ScriptedWeekdays weekdays;
    SaidLately weekdaySaid{HeaderTalk::weekdaySaidKept};
    ScriptedMac mac;
    ScriptedNotices notices;

    // The app's side of the moment.
    MascotState state;
    std::optional<QDateTime> mutedUntil;
    bool onCall = false;
    std::optional<HeaderTalk::Return> returned;
    std::optional<HeaderTalk::Unmuted> unmuted;
    std::optional<SoundWatch::News> soundNews;
    std::optional<LidWatch::News> lidNews;
    std::optional<ScreenDimmer::Report> dimNote;
    std::optional<int> flashNote;

    HeaderTalk lines{services()};

    HeaderTalk::Services services()
    {
        HeaderTalk::Model model{
            .state = [this](const QDateTime&) { return state; },
            .mutedUntil = [this] { return mutedUntil; },
            .onCall = [this] { return onCall; },
            .returned = [this] { return returned; },
            .takeReturn =
                [this](double within) -> std::optional<HeaderTalk::Return> {
                    if (!returned || returned->said || returned->at.secsTo(clock.now()) >= within)
                        return std::nullopt;
                    returned->said = true;
                    return returned;
                },
            .takeUnmuted = [this] { return std::exchange(unmuted, std::nullopt); },
            .soundNews = [this] { return soundNews; },
            .takeSoundNews =
                [this](bool call) -> std::optional<SoundWatch::News> {
                    if (!soundNews || (soundNews->what == SoundWatch::News::What::callEnded) != call)
                        return std::nullopt;
                    return std::exchange(soundNews, std::nullopt);
                },
            .lidNews = [this] { return lidNews; },
            .takeLidNews = [this] { return std::exchange(lidNews, std::nullopt); },
            .dimNoteWaits = [this] { return dimNote.has_value(); },
            .takeDimNote = [this] { return std::exchange(dimNote, std::nullopt); },
            .flashNoteWaits = [this] { return flashNote.has_value(); },
            .takeFlashNote = [this] { return std::exchange(flashNote, std::nullopt); },
            .sulkLevel = [this](const QDateTime&) { return state.sulking; },
            .endSulk = [this] { state.sulking = 0; },
            .freshness = [] { return 0.0; },
            .sleepWindow = [] { return std::optional<SleepWindow>(); },
        };
        return HeaderTalk::Services{
            .clock = clock, .random = random, .defaults = defaults, .words = words, .workdayOnly = workdayOnly,
            .memory = memory, .feelings = feelings, .news = news, .inventory = inventory, .store = store,
            .sound = sound, .reaction = reaction, .talk = talk, .weekdays = weekdays, .weekdaySaid = weekdaySaid,
            .computer = mac, .notices = notices, .model = model,
            .character = [] { return MascotCharacter::razare; }};
    }

    // A moment `silence` seconds after the last line.
    HeaderTalk::Moment moment(std::optional<QString> cue, std::chrono::seconds silence, bool chatty = false)
    {
        return {.cue = std::move(cue), .chatty = chatty, .lastSpoke = clock.now().addSecs(-silence.count())};
    }
};

} // namespace headertalktest
