#include "app/Launch.h"

#include "platform/LoginItem.h"

#include <QCommandLineParser>
#include <QFile>

namespace Launch {

Command parse(const QStringList& arguments)
{
    const QStringList args = arguments.mid(1);
    if (args.contains(QLatin1String("--catalog")))
        return {Mode::catalog, {}};
    const qsizetype at = args.indexOf(QLatin1String("--portraits"));
    if (at >= 0 && at + 1 < args.size())
        return {Mode::portraits, args.at(at + 1)};
    // A word after an option that takes one is that option's value, never a request for help: the
    // app's own readers take it so ("--friend --help" looks for a friend named so).
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        if (word == QLatin1String("--help") || word == QLatin1String("-h"))
            return {Mode::help, {}};
        if (word == QLatin1String("--version"))
            return {Mode::version, {}};
        if (word == QLatin1String("--tab") || word == QLatin1String("--send") || word == QLatin1String("--friend"))
            ++i;
    }
    return {};
}

QString helpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vantel counts your key presses, keeps an eye on how tired you are getting and\n"
                       "reminds you to rest, with an animated mascot in the tray. Started without\n"
                       "options it opens its dashboard, or brings back the one already running."));
    // Not Qt's own help option, which brings --help-all: that would start the app.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print these options and exit.")});
    parser.addOption({QStringLiteral("version"), QStringLiteral("Print the version and exit.")});
    parser.addOption({QLatin1String(platform::LoginItem::loginArgument).mid(2),
                      QStringLiteral("Start as at login: in the tray, opening the dashboard only while keyboard access "
                                     "still needs allowing.")});
    parser.addOption({QStringLiteral("tab"),
                      QStringLiteral("Open the dashboard on a tab: activity, keys, time or friends."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("typing"), QStringLiteral("Open the typing speed card on the activity tab.")});
    parser.addOption({QStringLiteral("friend"),
                      QStringLiteral("On the friends tab, open the panel of the first friend whose nickname starts with "
                                     "the prefix."),
                      QStringLiteral("prefix")});
    parser.addOption({QStringLiteral("send"),
                      QStringLiteral("Open the friend panel's composer: a hello, or a gift with a word starting with "
                                     "\"gift\"; ending in place, way, move or note opens that step."),
                      QStringLiteral("word")});
    parser.addOption({QStringLiteral("catalog"),
                      QStringLiteral("Write the catalogue of collectibles as JSON to standard output and exit.")});
    parser.addOption({QStringLiteral("portraits"),
                      QStringLiteral("Render the portrait of every mascot and costume as PNG files into the folder, "
                                     "made if missing, and exit."),
                      QStringLiteral("folder")});
    // The usage line names the program as it is installed, not by the path it was started from.
    QString text = parser.helpText();
    const qsizetype firstLine = text.indexOf(u'\n');
    return QStringLiteral("Usage: vantel [options]") + text.mid(firstLine);
}

namespace {

// The argument right after the first `flag`, the program's name not counted.
std::optional<QString> after(const QStringList& arguments, QLatin1String flag)
{
    const qsizetype at = arguments.indexOf(flag, 1);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(at + 1);
}

} // namespace

std::optional<QString> friendPrefix(const QStringList& arguments)
{
    return after(arguments, QLatin1String("--friend"));
}

std::optional<QString> sendWord(const QStringList& arguments)
{
    return after(arguments, QLatin1String("--send"));
}

bool atLogin(const QStringList& arguments, std::optional<double> uptimeSeconds)
{
    if (arguments.mid(1).contains(QLatin1String(platform::LoginItem::loginArgument)))
        return true;
    return uptimeSeconds && *uptimeSeconds < 120.0;
}

std::optional<double> systemUptime()
{
    QFile file(QStringLiteral("/proc/uptime"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const double seconds = file.readLine().split(' ').value(0).toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

} // namespace Launch
