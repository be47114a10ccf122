// The mascot's news of what changed between two lists of duels.
#include "DuelsRig.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

using duelstest::DuelsRig;

struct NewsRig : DuelsRig {
    NewsRig() { deal(); }

    // Makes the next list the server sends the given duels, and fetches it.
    void hear(const QJsonArray& duels)
    {
        duelsServer.listReply = testsupport::TestServer::Response::json({{"duels", duels}});
        refresh();
    }
    static QJsonObject duel(const char* id, const QString& with, const char* status, bool challenger,
                            const QList<qint64>& mine = {}, const QList<qint64>& theirs = {},
                            std::optional<qint64> prize = std::nullopt)
    {
        const auto array = [](const QList<qint64>& points) {
            QJsonArray a;
            for (qint64 p : points)
                a.append(p);
            return a;
        };
        QJsonObject object{{"id", id},         {"with", with},           {"challenger", challenger},
                           {"status", status}, {"mine", array(mine)},    {"theirs", array(theirs)},
                           {"theirCount", 0},  {"throws", 5},            {"createdAt", 1.7e12}};
        if (prize)
            object.insert("prize", *prize);
        return object;
    }
    SocialTalk::Name name(const char* nickname) const
    {
        return SocialTalk::Name(QString::fromUtf8(nickname), Language::mascot(defaults));
    }
    // The one piece of duel news waiting, checked against the lines it was drawn from.
    void expectTold(const QStringList& lines, double keep)
    {
        ASSERT_EQ(news.items().size(), 1);
        EXPECT_EQ(news.items().first().kind, "duel");
        EXPECT_EQ(news.items().first().keep, keep);
        EXPECT_TRUE(lines.contains(news.items().first().line)) << news.items().first().line.toStdString();
    }
    int recordLoads(const QString& friendId) { return sent("GET", "/v1/duels/with/" + friendId); }
};

} // namespace

TEST(DuelNews, TheFirstListAfterLaunchIsSilentAndALaterChallengeIsTold)
{
    NewsRig rig;
    rig.hear({NewsRig::duel("a1", rig.ana, "asked", false)});
    EXPECT_TRUE(rig.news.items().isEmpty());
    QSignalSpy told(&rig.news, &MascotNews::changed);
    rig.hear({NewsRig::duel("b1", rig.bo, "asked", false), NewsRig::duel("a1", rig.ana, "asked", false)});
    rig.expectTold(DuelWords::asked(rig.name("Bo"), false, rig.words, rig.defaults), 21600);
    EXPECT_TRUE(rig.news.items().first().line.contains("bo"));
    // Seen again: nothing more.
    rig.hear({NewsRig::duel("b1", rig.bo, "asked", false), NewsRig::duel("a1", rig.ana, "asked", false)});
    EXPECT_EQ(told.count(), 1);
}

TEST(DuelNews, EachChangeIsToldWithItsHold)
{
    const struct {
        const char* what;
        const char* before;  // none: not in the list before
        const char* after;
        bool challenger;
        QList<qint64> mine, theirs;
        std::optional<qint64> prize;
        const char* lines;  // none: no news
        double keep;
    } rows[] = {
        {"a friend's challenge", nullptr, "asked", false, {}, {}, {}, "asked", 21600},
        {"the user's own challenge", nullptr, "asked", true, {}, {}, {}, nullptr, 0},
        {"accepted", "asked", "on", true, {}, {}, {}, "accepted", 21600},
        {"the user accepts", "asked", "on", false, {}, {}, {}, nullptr, 0},
        {"declined", "asked", "declined", true, {}, {}, {}, "declined", 1800},
        {"the user declines", "asked", "declined", false, {}, {}, {}, nullptr, 0},
        {"withdrawn", "asked", "withdrawn", false, {}, {}, {}, nullptr, 0},
        {"expired", "asked", "expired", true, {}, {}, {}, nullptr, 0},
        {"won", "on", "done", true, {30, 10, 0, 20, 10}, {10, 10, 10, 10, 10}, 30, "won30", 43200},
        {"won without a prize", "on", "done", false, {30, 10, 0, 20, 10}, {10, 10, 10, 10, 10}, {}, "won0", 43200},
        {"drawn", "on", "done", false, {10, 10, 10, 10, 10}, {10, 10, 10, 10, 10}, 0, "draw", 43200},
        {"lost", "on", "done", false, {10, 10, 10, 10, 10}, {30, 10, 0, 20, 10}, 0, "lost", 43200},
        {"finished when first seen", nullptr, "done", false, {60}, {0}, 30, nullptr, 0},
        {"finished and seen again", "done", "done", false, {60}, {0}, 30, nullptr, 0},
        {"a state no one knows", "asked", "paused", true, {}, {}, {}, nullptr, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NewsRig rig;
        rig.hear({NewsRig::duel("other", rig.bo, "declined", false)});  // launch: silent
        if (row.before)
            rig.hear({NewsRig::duel("d", rig.ana, row.before, row.challenger)});
        while (rig.news.take()) {  // only what the last list brings
        }
        rig.hear({NewsRig::duel("d", rig.ana, row.after, row.challenger, row.mine, row.theirs, row.prize)});
        rig.settle();
        const QString lines = row.lines ? QString::fromLatin1(row.lines) : QString();
        const SocialTalk::Name ana = rig.name("Ana");
        const QHash<QString, QStringList> pools{
            {"asked", DuelWords::asked(ana, false, rig.words, rig.defaults)},
            {"accepted", DuelWords::accepted(ana, false, rig.words, rig.defaults)},
            {"declined", DuelWords::declined(ana, false, rig.words, rig.defaults)},
            {"won30", DuelWords::won(ana, 30, false, rig.words, rig.defaults)},
            {"won0", DuelWords::won(ana, 0, false, rig.words, rig.defaults)},
            {"draw", DuelWords::draw(ana, false, rig.words, rig.defaults)},
            {"lost", DuelWords::lost(ana, false, rig.words, rig.defaults)}};
        if (lines.isEmpty())
            EXPECT_TRUE(rig.news.items().isEmpty());
        else
            rig.expectTold(pools.value(lines), row.keep);
        // A finish loads the record with that friend anew; nothing else does.
        const bool finished = lines == "won30" || lines == "won0" || lines == "draw" || lines == "lost";
        EXPECT_EQ(rig.recordLoads(rig.ana), finished ? 1 : 0);
    }
}

TEST(DuelNews, TheWonLinesNameThePrizeOnlyWhenOneWasPaid)
{
    NewsRig rig;
    const SocialTalk::Name ana = rig.name("Ana");
    const QStringList paid = DuelWords::won(ana, 30, false, rig.words, rig.defaults);
    const QStringList unpaid = DuelWords::won(ana, 0, false, rig.words, rig.defaults);
    EXPECT_EQ(paid.first(), "2f6c58632dc630d8 ana 30");
    EXPECT_EQ(unpaid.first(), "6c74ef9d4ce17f97 ana {1}");
    EXPECT_EQ(paid.mid(1), unpaid.mid(1));
}

TEST(DuelNews, AnUnknownFriendIsSkipped)
{
    NewsRig rig;
    rig.hear({});
    rig.hear({NewsRig::duel("x", "p99", "on", false)});
    rig.hear({NewsRig::duel("x", "p99", "done", false, {60}, {0}, 30)});
    rig.settle();
    EXPECT_TRUE(rig.news.items().isEmpty());
    EXPECT_EQ(rig.recordLoads("p99"), 0);
}

TEST(DuelNews, TwoChangesInOneListLeaveTheLaterOneWaiting)
{
    NewsRig rig;
    rig.hear({NewsRig::duel("b", rig.bo, "asked", true), NewsRig::duel("a", rig.ana, "asked", true)});
    rig.hear({NewsRig::duel("b", rig.bo, "on", true), NewsRig::duel("a", rig.ana, "declined", true)});
    rig.expectTold(DuelWords::declined(rig.name("Ana"), false, rig.words, rig.defaults), 1800);
}

TEST(DuelNews, AnEmptyListIsHeardWithoutNews)
{
    NewsRig rig;
    rig.hear({});
    rig.hear({NewsRig::duel("a", rig.ana, "asked", false)});
    rig.expectTold(DuelWords::asked(rig.name("Ana"), false, rig.words, rig.defaults), 21600);
    rig.hear({});
    EXPECT_TRUE(rig.duels.duels().isEmpty());
}

TEST(DuelNews, TurkishLinesUseTheNamesEndingsAndMissingOnesStaySilent)
{
    NewsRig rig;
    rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    const SocialTalk::Name name(QStringLiteral("Ayşe"), Language::turkish);
    const QStringList asked = DuelWords::asked(name, true, rig.words, rig.defaults);
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.last(), "49c9f716fde33da6 " + name.den() + " {1}");
    EXPECT_EQ(DuelWords::draw(name, true, rig.words, rig.defaults).first(), "0cf36982d439ebcc " + name.le() + " {1}");
    EXPECT_EQ(DuelWords::won(name, 30, true, rig.words, rig.defaults).first(),
              "61e6d67e470afd49 " + name.le() + " 30");
    // Without the deck's lines, nothing is queued.
    rig.words.install(Words::Deck{});
    EXPECT_EQ(DuelWords::asked(name, true, rig.words, rig.defaults), QStringList(4, QString()));
    rig.hear({});
    rig.hear({NewsRig::duel("a", rig.ana, "asked", false)});
    EXPECT_TRUE(rig.news.items().isEmpty());
}
