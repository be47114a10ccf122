#include "platform/linux/XkbKeyLayout.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"

using platform::native::XkbKeyLayout;

namespace {

// A session without an X server whose XKB settings name a layout.
class NamedLayout {
public:
    explicit NamedLayout(const QByteArray& layout)
        : m_display(qgetenv("DISPLAY")), m_layout(qgetenv("XKB_DEFAULT_LAYOUT"))
    {
        qunsetenv("DISPLAY");
        qputenv("XKB_DEFAULT_LAYOUT", layout);
    }
    ~NamedLayout()
    {
        restore("DISPLAY", m_display);
        restore("XKB_DEFAULT_LAYOUT", m_layout);
    }
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    QByteArray m_display, m_layout;
};

} // namespace

TEST(XkbKeyLayout, CharactersOfAUsLayout)
{
    NamedLayout session("us");
    XkbKeyLayout layout;
    const auto chars = layout.characters();
    VANTEL_REQUIRE(!chars.isEmpty(), "XKB keyboard data (xkb-data)");
    EXPECT_FALSE(layout.isIso());
    EXPECT_EQ(chars.value(0), QStringLiteral("a"));
    EXPECT_EQ(chars.value(18), QStringLiteral("1"));
    EXPECT_EQ(chars.value(50), QStringLiteral("`"));
    EXPECT_EQ(chars.value(83), QStringLiteral("1"));  // keypad 1
    EXPECT_EQ(chars.value(44), QStringLiteral("/"));
    EXPECT_FALSE(chars.contains(49));  // space: only white space
    EXPECT_FALSE(chars.contains(36));  // return: a control character
    EXPECT_FALSE(chars.contains(56));  // shift types nothing
}

TEST(XkbKeyLayout, KeysThatTypeNothingAreNamedByTheLayout)
{
    NamedLayout session("us");
    XkbKeyLayout layout;
    const auto names = layout.keyNames();
    VANTEL_REQUIRE(!layout.characters().isEmpty(), "XKB keyboard data (xkb-data)");
    EXPECT_EQ(names.value(110), QStringLiteral("Menu"));                // the PC menu key
    EXPECT_EQ(names.value(72), QStringLiteral("Audio Raise Volume"));  // volume up
    EXPECT_FALSE(names.contains(0));                                    // "a" types: named by its character
    EXPECT_EQ(XkbKeyLayout::readable(QStringLiteral("Henkan_Mode")), QStringLiteral("Henkan Mode"));
}

TEST(XkbKeyLayout, CharactersOfAnIsoLayoutWithDeadKeys)
{
    NamedLayout session("de");
    XkbKeyLayout layout;
    const auto chars = layout.characters();
    VANTEL_REQUIRE(!chars.isEmpty(), "XKB keyboard data (xkb-data)");
    EXPECT_TRUE(layout.isIso());
    EXPECT_EQ(chars.value(6), QStringLiteral("y"));   // the Z position types y
    EXPECT_EQ(chars.value(16), QStringLiteral("z"));
    EXPECT_EQ(chars.value(10), QStringLiteral("^"));  // left of 1: a dead circumflex
    EXPECT_EQ(chars.value(50), QStringLiteral("<"));  // beside left shift
    EXPECT_EQ(chars.value(41), QStringLiteral("ö"));
}

TEST(XkbKeyLayout, ShapeByLayoutName)
{
    EXPECT_FALSE(XkbKeyLayout::isIsoLayout(QStringLiteral("us")));
    EXPECT_FALSE(XkbKeyLayout::isIsoLayout(QStringLiteral("us(intl)")));
    EXPECT_FALSE(XkbKeyLayout::isIsoLayout(QStringLiteral("jp")));
    EXPECT_TRUE(XkbKeyLayout::isIsoLayout(QStringLiteral("gb")));
    EXPECT_TRUE(XkbKeyLayout::isIsoLayout(QStringLiteral("fr(azerty)")));
    EXPECT_FALSE(XkbKeyLayout::isIsoLayout(QString()));
}

TEST(XkbKeyLayout, FollowsTheXServersLayout)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    testsupport::Session session(server.display());
    auto setLayout = [&](const QString& name) {
        return QProcess::execute(QStringLiteral("setxkbmap"),
                                 {QStringLiteral("-display"), server.display(), name});
    };
    VANTEL_REQUIRE(setLayout(QStringLiteral("us")) == 0, "setxkbmap (x11-xkb-utils, which Xvfb brings)");
    XkbKeyLayout layout;
    int changes = 0;
    QObject::connect(&layout, &platform::KeyLayout::changed, [&] { ++changes; });
    EXPECT_EQ(layout.characters().value(6), QStringLiteral("z"));
    EXPECT_FALSE(layout.isIso());

    ASSERT_EQ(setLayout(QStringLiteral("de")), 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return changes >= 1 && layout.isIso(); }));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(layout.characters().value(6), QStringLiteral("y"));
    EXPECT_TRUE(layout.isIso());
}
