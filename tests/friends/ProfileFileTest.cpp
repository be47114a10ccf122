#include "friends/ProfileFile.h"
#include "friends/ProfileKey.h"
#include "text/Fmt.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QByteArray sampleKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

QJsonObject sampleObject()
{
    return QJsonDocument::fromJson(*ProfileFile::make(sampleKey, QStringLiteral("Ana"),
                                                      QDateTime(QDate(2026, 3, 1), QTime(23, 30), QTimeZone::utc()),
                                                      QStringLiteral("keep it"))
                                        .encoded())
        .object();
}

QByteArray bytesOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The sample grown with blanks inside its note until the file is exactly `size` bytes long.
QByteArray paddedTo(qsizetype size)
{
    QJsonObject object = sampleObject();
    const qsizetype base = bytesOf(object).size();
    object[QStringLiteral("note")] = object.value(u"note").toString() + QString(size - base, u' ');
    return bytesOf(object);
}

} // namespace

TEST(ProfileFile, WrittenSortedIndentedAndReadBack)
{
    const ProfileFile file = ProfileFile::make(sampleKey, QStringLiteral("Ana/Bo"),
                                               QDateTime(QDate(2026, 3, 1), QTime(23, 30), QTimeZone::utc()),
                                               QStringLiteral("keep it"));
    const QByteArray bytes = *file.encoded();
    EXPECT_EQ(file.saved, QStringLiteral("2026-03-01"));
    EXPECT_EQ(file.key, QStringLiteral("00112233445566778899aabbccddeeff"));
    EXPECT_EQ(file.check.size(), 8);
    EXPECT_TRUE(bytes.contains("\"Ana/Bo\""));  // "/" left as it is
    EXPECT_LT(bytes.indexOf("\"check\""), bytes.indexOf("\"key\""));
    EXPECT_LT(bytes.indexOf("\"saved\""), bytes.indexOf("\"vantel\""));
    EXPECT_TRUE(bytes.contains("\n    \"version\": 1"));
    EXPECT_EQ(ProfileFile::read(bytes), file);
}

TEST(ProfileFile, OnlyASoundFileIsRead)
{
    const auto with = [](auto change) {
        QJsonObject object = sampleObject();
        change(object);
        return bytesOf(object);
    };
    const QString upper = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    const struct {
        const char* name;
        QByteArray data;
        bool read;
    } cases[] = {
        {"65,535 bytes", paddedTo(65535), true},
        {"65,536 bytes", paddedTo(65536), false},
        {"the marker in another case", with([](QJsonObject& o) { o[QStringLiteral("vantel")] = "Vantel profile"; }),
         false},
        {"version as text", with([](QJsonObject& o) { o[QStringLiteral("version")] = "1"; }), false},
        {"version 2", with([](QJsonObject& o) { o[QStringLiteral("version")] = 2; }), false},
        {"version 1.5", with([](QJsonObject& o) { o[QStringLiteral("version")] = 1.5; }), false},
        {"an upper-case key with its own check",
         with([&](QJsonObject& o) {
             o[QStringLiteral("key")] = upper;
             o[QStringLiteral("check")] = ProfileFile::checkOf(upper);
         }),
         true},
        {"a key upper-cased afterwards", with([&](QJsonObject& o) { o[QStringLiteral("key")] = upper; }), false},
        {"an extra member", with([](QJsonObject& o) { o[QStringLiteral("colour")] = "blue"; }), true},
        {"no note", with([](QJsonObject& o) { o.remove(QStringLiteral("note")); }), false},
        {"a note that is no text", with([](QJsonObject& o) { o[QStringLiteral("note")] = 3; }), false},
        {"a key that is no key",
         with([](QJsonObject& o) {
             o[QStringLiteral("key")] = "0011";
             o[QStringLiteral("check")] = ProfileFile::checkOf(QStringLiteral("0011"));
         }),
         false},
        {"another program's file", QByteArray("[1, 2, 3]"), false},
        {"not JSON", QByteArray("vantel profile"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ProfileFile> file = ProfileFile::read(c.data);
        ASSERT_EQ(file.has_value(), c.read);
        if (file) {
            EXPECT_EQ(ProfileKey::bytes(file->key), sampleKey);
        }
    }
}

TEST(ProfileFile, TheSuggestedNameKeepsLettersAndNumbersOfAnyScript)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Ayşe Nur", "vantel-ayşe-nur.profile"}, {"R2 D2!", "vantel-r2-d2.profile"},
        {"Zoë_99", "vantel-zoë-99.profile"},     {"---", "vantel-profile.profile"},
        {"", "vantel-profile.profile"},          {"名前𝒜 x", "vantel-名前𝒜-x.profile"},
    };
    for (const auto& [nickname, name] : cases)
        EXPECT_EQ(ProfileFile::fileName(QString::fromUtf8(nickname)), QString::fromUtf8(name)) << nickname;
}

TEST(ProfileFile, TheLocationGetsExactlyOneExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ana/x.profile.profile", "/home/ana/x.profile"},
        {"/home/ana/x.txt", "/home/ana/x.txt.profile"},
        {"/home/ana/x.PROFILE", "/home/ana/x.PROFILE"},
        {"/home/ana/x", "/home/ana/x.profile"},
        {"/home/ana/x.Profile.profile.PROFILE", "/home/ana/x.Profile"},
    };
    for (const auto& [chosen, kept] : cases)
        EXPECT_EQ(ProfileMove::withOneExtension(QString::fromUtf8(chosen)), QString::fromUtf8(kept)) << chosen;
}

TEST(ProfileFile, TheSavedDayIsShownAsSavedWhateverTheZone)
{
    QTemporaryDir dir;
    Translations translations(dir.path());
    Words words;
    const Fmt fmt(Language::english, translations, words);
    ProfileFile file;
    file.saved = QStringLiteral("2026-03-02");
    qputenv("TZ", "America/Los_Angeles");
    EXPECT_EQ(file.savedDay(fmt), QStringLiteral("Mon, Mar 2"));
    qunsetenv("TZ");
    file.saved = QStringLiteral("last spring");
    EXPECT_EQ(file.savedDay(fmt), QStringLiteral("last spring"));
}
