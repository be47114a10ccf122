#include "SenseRig.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

QByteArray tableFile(const QString& name)
{
    QFile file(QStringLiteral(":/talk/senses-") + name + QStringLiteral(".json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SenseTables, EveryTableReadsStrictly)
{
    for (const QString& builder : SenseLines::builders()) {
        QString why;
        EXPECT_TRUE(SenseLines::parseGroups(tableFile(builder), &why)) << builder.toStdString() << ": " << why.toStdString();
    }
    QString why;
    EXPECT_TRUE(SenseLines::parseTouches(tableFile(QStringLiteral("touch")), &why)) << why.toStdString();
    EXPECT_TRUE(SenseLines::parseTogether(tableFile(QStringLiteral("together")), &why)) << why.toStdString();
    EXPECT_TRUE(SenseLines::parseTouches(tableFile(QStringLiteral("feelings")), &why)) << why.toStdString();
}

TEST(SenseTables, GroupsHoldTheirLinesInTheCountsGiven)
{
    // Lines per group, in order; the character's touch is no row of a table.
    const std::map<QString, QList<int>> counts{
        {QStringLiteral("cameraOn"), {10, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("cameraOff"), {2, 2, 1, 3, 2, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("cameraFlicker"), {6, 1}},
        {QStringLiteral("pluggedIn"), {6, 1, 1, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("unplugged"), {2, 1, 3, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("low"), {5, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("full"), {6, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("held"), {7, 1, 1, 1}},
        {QStringLiteral("weakCharger"), {4, 1, 1, 1, 1}},
        {QStringLiteral("hot"), {1, 5, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("thermal"), {2, 7, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("lowPower"), {3, 7, 1, 1, 1, 1, 1, 1, 1, 1}},
        {QStringLiteral("afterCall"), {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1}},
        {QStringLiteral("cameraWhisper"), {8, 1, 1}},
        {QStringLiteral("noticedCamera"), {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1}},
        {QStringLiteral("noticedBattery"), {1, 2, 2, 3, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {QStringLiteral("noticedPower"), {2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                          1, 1, 1}},
    };
    ASSERT_EQ(int(counts.size()), SenseLines::builders().size());
    for (const auto& [builder, expected] : counts) {
        QList<int> found;
        for (const SenseLines::Group& group : SenseLines::groups(builder))
            found.append(int(group.lines.size()));
        EXPECT_EQ(found, expected) << builder.toStdString();
    }
}

TEST(SenseTables, NoPairStandsTwiceWithinABuilderAndEveryKeyIsHex)
{
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    for (const QString& builder : SenseLines::builders()) {
        QSet<QString> pairs;
        for (const SenseLines::Group& group : SenseLines::groups(builder))
            for (const SenseLines::Line& line : group.lines) {
                const QString pair = line.key + u'/' + line.turkish;
                EXPECT_FALSE(pairs.contains(pair)) << builder.toStdString() << " " << pair.toStdString();
                pairs.insert(pair);
                for (const QString& key : {line.key, line.turkish}) {
                    if (!key.isEmpty()) {
                        EXPECT_TRUE(hex.match(key).hasMatch()) << key.toStdString();
                    }
                }
            }
    }
}

TEST(SenseTables, TheNoticedTablesGoToTheNoticedListAndNoEventTableDoes)
{
    for (const QString& builder : SenseLines::builders()) {
        const bool noticed = builder.startsWith(u"noticed");
        for (const SenseLines::Group& group : SenseLines::groups(builder))
            EXPECT_EQ(group.list == SenseLines::List::noticed, noticed) << builder.toStdString() << " " << group.when.toStdString();
    }
}

TEST(SenseTables, EveryCharacterHasATouchForEverySituation)
{
    const SenseLines::Touches& touches = SenseLines::touches();
    EXPECT_EQ(touches.size(), Mascot::characterCount);
    for (const MascotCharacter character : Mascot::allCharacters())
        for (const char* situation : {"battery", "charger", "camera", "heat"})
            EXPECT_FALSE(touches.value(Mascot::rawValue(character)).value(QLatin1String(situation)).isEmpty())
                << Mascot::rawValue(character).toStdString() << " " << situation;
}

TEST(SenseTables, AMalformedTableIsRefusedWithItsReason)
{
    const char* broken[] = {
        "",
        "{}",
        "[{\"list\": \"general\", \"lines\": []}]",
        "[{\"when\": \"always\", \"list\": \"elsewhere\", \"lines\": []}]",
        "[{\"when\": \"always\", \"list\": \"general\", \"lines\": [[\"145111d5e2b4a16e\"]]}]",
        "[{\"when\": \"always\", \"list\": \"general\", \"lines\": [[\"145111D5E2B4A16E\", \"b14560b6ffced8d5\"]]}]",
        "[{\"when\": \"always\", \"list\": \"general\", \"values\": [3], \"lines\": []}]",
        "[{\"when\": \"always\", \"list\": \"general\", \"lines\": [{\"key\": \"145111d5e2b4a16e\"}]}]",
        "[{\"when\": \"always\", \"list\": \"general\", \"lines\": {}}]",
    };
    for (const char* json : broken) {
        QString why;
        EXPECT_FALSE(SenseLines::parseGroups(QByteArray(json), &why)) << json;
        EXPECT_FALSE(why.isEmpty()) << json;
    }
    EXPECT_FALSE(SenseLines::parseTouches("[]"));
    EXPECT_FALSE(SenseLines::parseTouches("{\"razare\": {\"battery\": [[1, 2]]}}"));
    EXPECT_FALSE(SenseLines::parseTogether("[{\"upTo\": \"ninety\", \"line\": [\"36244a27f3cc2099\", \"25542df6fa7a3477\"]}]"));
}

TEST(SenseTables, NoKeyOfTheTablesIsWrittenInTheProgram)
{
    const QRegularExpression quoted(QStringLiteral("\"([0-9a-f]{16})\""));
    for (const char* file : {"SenseTalk.cpp", "SenseGather.cpp", "SenseLines.cpp", "SenseNoticed.cpp"}) {
        QFile source(QStringLiteral(VANTEL_SOURCE_DIR "/src/talk/") + QLatin1String(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file;
        EXPECT_FALSE(quoted.match(QString::fromUtf8(source.readAll())).hasMatch()) << file;
    }
}
