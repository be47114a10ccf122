#pragma once
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/Nudge.h"
#include "support/NudgeDeck.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace noticetest {

using Table = Nudge::Table;
using Mood = MascotState::Mood;

// The notices' voice over a deck that names each line's table, on a Monday in English.
struct NoticeRig : ::testing::Test {
    NoticeRig()
    {
        defaults.set(QStringLiteral("language"), QStringLiteral("en"));
        words.install(testsupport::nudgeDeck());
    }

    // The table's lines become these texts, in order; its other lines have none in the deck.
    void only(Table table, const QStringList& texts)
    {
        const Nudge::Keys keys = Nudge::keys(table);
        for (std::size_t i = 0; i < keys.en.size(); ++i)
            more.insert(QString::fromLatin1(keys.en[i]), qsizetype(i) < texts.size() ? texts.at(qsizetype(i)) : QString());
        words.install(testsupport::nudgeDeck(more));
    }
    // The table cut down to its first `count` lines, as they echo.
    void keepOnly(Table table, int count)
    {
        const Nudge::Keys keys = Nudge::keys(table);
        for (std::size_t i = std::size_t(count); i < keys.en.size(); ++i)
            more.insert(QString::fromLatin1(keys.en[i]), QString());
        words.install(testsupport::nudgeDeck(more));
    }
    QString body(const Nudge& nudge) { return nudge.message(QStringLiteral("razare"), voice).second; }

    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())};
    platform::fake::FakeRandom random{{}, 0.0};
    platform::Defaults defaults;
    Words words;
    QHash<QString, QString> more;  // texts that replace the echoes
    Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice{{words, defaults, clock, random, workdayOnly}};
};

} // namespace noticetest
