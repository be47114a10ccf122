#include "ModelFixture.h"
#include "support/OwnLines.h"

namespace {

struct Posted {
    QDateTime at;
    QString kind;
};

// A whole day at the computer, one heartbeat a second: what comes out, and when.
// The heartbeat saves every 15 s, some 4,500 times a simulated day: the day files live in memory.
struct WorkingDay : ModelFixture {
    WorkingDay() : ModelFixture(memoryFolder()) {}

    QList<Posted> out;

    void beat(bool typing)
    {
        clock.advance(std::chrono::seconds(1));
        if (typing)
            press();
        else
            idleNow();
        model->tick();
        QCoreApplication::processEvents();
        while (out.size() < desktop.posted.size())
            out.append({clock.now(), desktop.posted.at(out.size()).identifier});
    }
    void workUntil(int hour, int minute = 0)
    {
        while (clock.now().time() < QTime(hour, minute) || clock.now().time() == QTime(0, 0))
            beat(true);
    }
    void awayUntil(int hour, int minute = 0)
    {
        while (clock.now().time() < QTime(hour, minute))
            beat(false);
    }
    QList<Posted> between(int fromHour, int toHour) const
    {
        QList<Posted> found;
        for (const Posted& p : out)
            if (p.at.time().hour() >= fromHour && p.at.time().hour() < toHour && p.at.date() == QDate(2026, 3, 2))
                found.append(p);
        return found;
    }
    int count(const QString& kind) const
    {
        return int(std::count_if(out.begin(), out.end(), [&](const Posted& p) { return p.kind == kind; }));
    }
};

} // namespace

TEST_F(WorkingDay, RemindersAndNotificationsThroughADay)
{
    defaults.set(QStringLiteral("eyeReminders"), true);
    random.setFallback(0.1);  // every eye check that falls due draws a reminder
    model->start();

    workUntil(10, 30);   // the morning
    awayUntil(10, 45);   // coffee
    workUntil(12, 30);
    const auto morning = between(8, 12);
    awayUntil(13, 30);   // lunch: the level falls under 0.5 and the ladder starts again
    EXPECT_LT(parts->session.tiredness().level(), 0.5);
    EXPECT_FALSE(parts->reminders.lastBreakReminder());
    workUntil(15, 30);
    awayUntil(15, 40);
    workUntil(18);
    awayUntil(21);       // dinner
    workUntil(23, 59);
    const int breaksToday = int(parts->reminders.breakRemindersSent().size());
    // Past midnight, and past the usual bedtime of the default window.
    while (clock.now().date() == QDate(2026, 3, 2))
        beat(true);
    workUntil(2, 30);

    for (const Posted& p : out)
        qInfo().noquote() << p.at.toString(QStringLiteral("HH:mm:ss")) << p.kind;

    // The first reminder of the morning is a break once the level reached 1.0; eyes come too.
    ASSERT_FALSE(morning.isEmpty());
    EXPECT_GE(count(QStringLiteral("break")), 2);
    EXPECT_GE(count(QStringLiteral("eyes")), 1);
    EXPECT_LE(breaksToday, Reminders::breaksPerDay);
    // Never two notifications within half an hour.
    for (qsizetype i = 1; i < out.size(); ++i)
        EXPECT_GE(out[i - 1].at.secsTo(out[i].at), NotificationQueue::spacing) << out[i].kind.toStdString();
    // Nothing while the user was away: the held ones waited for the return.
    for (const Posted& p : out) {
        const QTime t = p.at.time();
        EXPECT_FALSE(t > QTime(12, 30, 5) && t < QTime(13, 30)) << "lunch " << p.kind.toStdString();
        EXPECT_FALSE(t > QTime(18, 0, 5) && t < QTime(21, 0)) << "dinner " << p.kind.toStdString();
    }
    // One bedtime nudge, made half an hour past midnight; a fresh nudge that finds the spacing
    // passed goes out before the held ones, so it may wait a while.
    EXPECT_EQ(parts->reminders.lastBedtimeNudge(), QDateTime(QDate(2026, 3, 3), QTime(0, 30), QTimeZone::utc()));
    ASSERT_EQ(count(QStringLiteral("bedtime")), 1);
    for (const Posted& p : out) {
        if (p.kind == QLatin1String("bedtime")) {
            EXPECT_GE(p.at, QDateTime(QDate(2026, 3, 3), QTime(0, 30), QTimeZone::utc()));
        }
    }
}

// As most users run it: no server, so no deck is ever dealt. A morning of typing still brings a
// break reminder and an eye reminder, each with the mascot's picture, in the mascot's language.
TEST_F(WorkingDay, AMorningWithoutAServerRemindsInTheMascotsLanguage)
{
    words.install(std::nullopt);
    defaults.set(QStringLiteral("eyeReminders"), true);
    random.setFallback(0.1);  // every eye check that falls due draws a reminder
    // One of the program's own break or eye lines in the language, whatever its values.
    const auto ownLine = [](const QString& body, Language language) {
        return isOwnNudgeLine(body, language, {"tired", "fried", "beyond", "eyesTyping", "eyesCalm", "eyesTired"});
    };
    model->start();
    int hour = 8;
    for (const Language language : {Language::english, Language::german}) {
        defaults.set(QStringLiteral("language"), language.rawValue());
        const qsizetype before = desktop.posted.size();
        hour += 3;
        workUntil(hour);
        awayUntil(hour + 1);  // the level falls under 0.5: the ladder starts afresh
        QStringList kinds;
        for (qsizetype i = before; i < desktop.posted.size(); ++i) {
            const auto& posted = desktop.posted.at(i);
            kinds.append(posted.identifier);
            const std::string what = language.rawValue().toStdString() + " " + posted.identifier.toStdString() + ": "
                                     + posted.body.toStdString();
            EXPECT_EQ(posted.title, QStringLiteral("razare")) << what;
            EXPECT_FALSE(posted.body.contains(u'{')) << what;
            EXPECT_EQ(posted.picture.size(), QSize(256, 256)) << what;
            if (posted.identifier == u"break" || posted.identifier == u"eyes") {
                EXPECT_TRUE(ownLine(posted.body, language)) << what;
            }
        }
        const std::string seen = language.rawValue().toStdString() + ": " + kinds.join(u' ').toStdString();
        EXPECT_TRUE(kinds.contains(QStringLiteral("break"))) << seen;
        EXPECT_TRUE(kinds.contains(QStringLiteral("eyes"))) << seen;
    }
}
