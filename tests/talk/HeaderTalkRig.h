#pragma once
// The header's talk on the talk fakes: the app's state and news are plain values the test sets,
// the line sources are scripted.
#include "support/HeaderTalkFakes.h"

#include "activity/KeyHistory.h"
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
    KeyHistory history{store};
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

    // The app's side, read from the values above.
    struct Told final : HeaderTalk::Model {
        explicit Told(HeaderTalkTest& test) : t(test) {}
        MascotState state(const QDateTime&) const override { return t.state; }
        std::optional<QDateTime> mutedUntil() const override { return t.mutedUntil; }
        bool onCall() const override { return t.onCall; }
        std::optional<HeaderTalk::Return> returned() const override { return t.returned; }
        std::optional<HeaderTalk::Return> takeReturn(double within) override
        {
            if (!t.returned || t.returned->said || t.returned->at.secsTo(t.clock.now()) >= within)
                return std::nullopt;
            t.returned->said = true;
            return t.returned;
        }
        std::optional<HeaderTalk::Unmuted> takeUnmuted() override { return std::exchange(t.unmuted, std::nullopt); }
        std::optional<SoundWatch::News> soundNews() const override { return t.soundNews; }
        std::optional<SoundWatch::News> takeSoundNews(bool call) override
        {
            if (!t.soundNews || (t.soundNews->what == SoundWatch::News::What::callEnded) != call)
                return std::nullopt;
            return std::exchange(t.soundNews, std::nullopt);
        }
        std::optional<LidWatch::News> lidNews() const override { return t.lidNews; }
        std::optional<LidWatch::News> takeLidNews() override { return std::exchange(t.lidNews, std::nullopt); }
        bool dimNoteWaits() const override { return t.dimNote.has_value(); }
        std::optional<ScreenDimmer::Report> takeDimNote() override { return std::exchange(t.dimNote, std::nullopt); }
        bool flashNoteWaits() const override { return t.flashNote.has_value(); }
        std::optional<int> takeFlashNote() override { return std::exchange(t.flashNote, std::nullopt); }
        int sulkLevel(const QDateTime&) const override { return t.state.sulking; }
        void endSulk() override { t.state.sulking = 0; }
        double freshness() const override { return 0.0; }
        std::optional<SleepWindow> sleepWindow() const override { return std::nullopt; }
        std::optional<QDateTime> computerNewsAt() const override { return std::nullopt; }
        HeaderTalkTest& t;
    };
    Told told{*this};

    HeaderTalk lines{services()};

    HeaderTalk::Services services()
    {
        return HeaderTalk::Services{
            .clock = clock, .random = random, .defaults = defaults, .words = words, .workdayOnly = workdayOnly,
            .memory = memory, .feelings = feelings, .news = news, .inventory = inventory, .store = store,
            .history = history, .sound = sound, .reaction = reaction, .talk = talk, .weekdays = weekdays, .weekdaySaid = weekdaySaid,
            .computer = mac, .notices = notices, .model = told,
            .character = [] { return MascotCharacter::razare; }};
    }

    // A moment `silence` seconds after the last line.
    HeaderTalk::Moment moment(std::optional<QString> cue, std::chrono::seconds silence, bool chatty = false)
    {
        return {.cue = std::move(cue), .chatty = chatty, .lastSpoke = clock.now().addSecs(-silence.count())};
    }
};

} // namespace headertalktest
