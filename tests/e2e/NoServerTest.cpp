// A first start with no Vantel server set, in the real program on a private X server: the friends
// tab and the your-mascot card say where to set one instead of offering Join and Spin. What they
// show is read from the accessibility bus, and the window goes into the gallery.
#include "e2e/ReadableApp.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace noservertest {

using namespace e2e;

// Every reading of the widgets goes through the program, which takes seconds on a busy machine.
constexpr std::chrono::seconds settleTime{30};

const QString windowTitle = QStringLiteral("Vantel");

// What the screens say in one language.
struct Said {
    const char* code;
    const char* notice;  // the whole line, with the settings file where this test keeps it
    const char* join;
    const char* spin;
    const char* connecting;
};

class NoServerTest : public ReadableApp {
protected:

    static int showing(const AccessibleTree& tree, const QString& name, const QString& role = {})
    {
        int count = 0;
        for (const AccessibleTree::Node& node : tree.nodes())
            count += node.showing && node.name == name && (role.isEmpty() || node.role == role);
        return count;
    }

    // Starts the program on the friends tab in the language, with the settings where most users
    // have them and no server among them, and follows it to the your-mascot card.
    void run(const Said& words)
    {
        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral(".config/Vantel"))));
        QFile settings(home.path(QStringLiteral(".config/Vantel/defaults.json")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        const QString values = QStringLiteral(R"({"language": "%1", "appearance": "light"})");
        settings.write(values.arg(QString::fromLatin1(words.code)).toUtf8());
        settings.close();
        AccessibilityBus::publishFrom(environment);
        launch(environment, {QStringLiteral("--tab"), QStringLiteral("friends")});

        const QString notice = QString::fromUtf8(words.notice);
        std::optional<AccessibleTree> now;
        ASSERT_TRUE(waitUntil([&] {
            now.emplace(tree());
            return showing(*now, notice) == 1;
        }, settleTime)) << "the friends tab says nothing of a server:\n" << now->text().toStdString();
        EXPECT_EQ(showing(*now, QString::fromUtf8(words.join)), 0) << now->text().toStdString();
        const QString tab = testsupport::TestEnvironment::galleryFolder()
                            + QStringLiteral("/noserver-friends-xvfb-%1.png").arg(QString::fromLatin1(words.code));
        EXPECT_TRUE(screen.windowImage(windowTitle).save(tab));

        // The points button in the header reads the balance, 0 with no wallet heard.
        const int points = now->find([](const AccessibleTree::Node& node) {
            return node.showing && node.role == QLatin1String("push button") && node.name == QLatin1String("0");
        });
        ASSERT_GE(points, 0) << now->text().toStdString();
        click(now->extents(points).center());
        ASSERT_TRUE(waitUntil([&] {
            now.emplace(tree());
            return showing(*now, notice) == 2;  // the tab's, and the card's over it
        }, settleTime)) << "the card says nothing of a server:\n" << now->text().toStdString();
        EXPECT_EQ(showing(*now, QString::fromUtf8(words.spin), QStringLiteral("push button")), 0);
        EXPECT_EQ(showing(*now, QString::fromUtf8(words.connecting), QStringLiteral("push button")), 0);
        const QString card = testsupport::TestEnvironment::galleryFolder()
                             + QStringLiteral("/noserver-yourmascot-xvfb-%1.png").arg(QString::fromLatin1(words.code));
        EXPECT_TRUE(screen.windowImage(windowTitle).save(card));
    }

};

TEST_F(NoServerTest, InEnglish)
{
    run({"en", "No Vantel server is set. Add one as \"primaryHost\" in ~/.config/Vantel/defaults.json.", "Join",
         "Spin", "Connecting…"});
}

TEST_F(NoServerTest, InGerman)
{
    run({"de",
         "Es ist kein Vantel-Server eingestellt. Trag einen als \"primaryHost\" in ~/.config/Vantel/defaults.json ein.",
         "Beitreten", "Drehen", "Verbinde …"});
}

} // namespace noservertest
