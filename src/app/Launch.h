#pragma once
#include <QStringList>

#include <optional>

// The program's command-line modes and the facts about how it was launched.
namespace Launch {

enum class Mode { catalog, portraits, help, version, app };
struct Command {
    Mode mode = Mode::app;
    QString folder;  // for portraits: the folder to render into, as given
};

// "--catalog" anywhere wins; then "--portraits" followed by a folder; then "--help" (or "-h") and
// "--version", whichever comes first; anything else runs the app.
Command parse(const QStringList& arguments);

// What "--help" prints: how to call the program and what each of its options does, wrapped for a
// terminal. Needs a QCoreApplication.
QString helpText();

// The start of a friend's nickname right after the first "--friend", whose panel the friends tab
// opens with; none without one, or when it is the last argument.
std::optional<QString> friendPrefix(const QStringList& arguments);

// The word right after the first "--send", which opens the friend panel's composer on a mode and
// a step; none without one, or when it is the last argument.
std::optional<QString> sendWord(const QStringList& arguments);

// A launch at login: the autostart entry's argument, or a system that started under two minutes ago.
bool atLogin(const QStringList& arguments, std::optional<double> uptimeSeconds);
std::optional<double> systemUptime();  // seconds, from /proc/uptime

} // namespace Launch
