// Whether a server is set, and the line that says where to set one.
#include "ui/ServerSetting.h"

#include "text/Words.h"

#include <gtest/gtest.h>

namespace {

// Set means a host the server link can use: more than blanks, and an https server's address as a
// user writes it.
TEST(ServerSetting, IsSetByAHostThatIsMoreThanBlanks)
{
    platform::Defaults defaults;
    EXPECT_FALSE(serversetting::isSet(defaults));
    const struct {
        QVariant host;
        bool set;
    } cases[] = {
        {QString(), false},
        {QStringLiteral(" \t "), false},
        {QStringLiteral("https://vantel.example"), true},
        {QStringLiteral(" https://vantel.example:8443 "), true},
        {42, false},  // a value of another type reads as absent
        {QStringLiteral("vantel.example:8443/"), true},
        {QStringLiteral("http://vantel.example"), false},
        {QStringLiteral("https://vantel.example/path"), false},
    };
    for (const auto& c : cases) {
        defaults.set(serversetting::key(), c.host);
        EXPECT_EQ(serversetting::isSet(defaults), c.set) << c.host.toString().toStdString();
    }
}

// Where the notice names the settings file: under the home folder from "~", elsewhere in full; in
// a right-to-left line the key and the file are kept left to right.
TEST(ServerSetting, TheNoticeNamesTheSettingsFileAsItsOwnerKnowsIt)
{
    const struct {
        const char* file;
        const char* home;
        const char* shown;
    } cases[] = {
        {"/home/ana/.config/Vantel/defaults.json", "/home/ana", "~/.config/Vantel/defaults.json"},
        {"/home/ana/.config/Vantel/defaults.json", "/home/ana/", "~/.config/Vantel/defaults.json"},
        {"/home/anabel/cfg/Vantel/defaults.json", "/home/ana", "/home/anabel/cfg/Vantel/defaults.json"},
        {"/srv/conf/Vantel/defaults.json", "/home/ana", "/srv/conf/Vantel/defaults.json"},
        {"/Vantel/defaults.json", "/", "/Vantel/defaults.json"},
        {"/x/Vantel/defaults.json", "", "/x/Vantel/defaults.json"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serversetting::shownFile(QString::fromUtf8(c.file), QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.shown))
            << c.file << " under " << c.home;

    Words words;
    const Phrase usual = serversetting::notice(QString());
    EXPECT_EQ(usual.key(), QStringLiteral("No Vantel server is set. Add one as {0} in {1}."));
    EXPECT_EQ(usual.text(words),
              QStringLiteral("No Vantel server is set. Add one as \"primaryHost\" in ~/.config/Vantel/defaults.json."));
    const QString elsewhere = QStringLiteral("/srv/conf/Vantel/defaults.json");
    EXPECT_EQ(serversetting::notice(elsewhere).values(), (QStringList{QStringLiteral("\"primaryHost\""), elsewhere}));
    const QString ltr = QChar(0x2066), pop = QChar(0x2069);
    EXPECT_EQ(serversetting::notice(elsewhere, Qt::RightToLeft).values(),
              (QStringList{ltr + QStringLiteral("\"primaryHost\"") + pop, ltr + elsewhere + pop}));
}

} // namespace
