#pragma once
// What a running program shows, read the way a screen reader reads it: the desktop's accessibility
// bus (AT-SPI), started by the test on its own session bus, where Qt publishes every widget with its
// role, its text and its place on the screen.
#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace e2e {

// The accessibility bus of the session: at-spi-bus-launcher on the test's session bus, with the
// environment of the program's home (its sockets go there).
class AccessibilityBus {
public:
    static QString launcher();  // the launcher's path; empty when it is not installed
    explicit AccessibilityBus(const QProcessEnvironment& environment);
    ~AccessibilityBus();
    bool isConnected() const { return m_bus.has_value() && m_bus->isConnected(); }
    QDBusConnection bus() const { return *m_bus; }
    // Tells a program to publish its widgets there whatever the desktop's settings say.
    static void publishFrom(QProcessEnvironment& environment);

private:
    QProcess m_launcher;
    std::optional<QDBusConnection> m_bus;
};

// One reading of a program's published widgets, in the order a screen reader walks them.
class AccessibleTree {
public:
    struct Node {
        QString path;
        QString role;  // AT-SPI's name for it: "label", "push button", "check box", ...
        QString name;
        QString description;  // a widget's tooltip
        bool showing = false;
        int parent = -1;  // index in nodes(); -1 for the application
    };

    // Reads the widgets of the program with that process id; empty when it has published none.
    AccessibleTree(const QDBusConnection& bus, qint64 pid);
    const QList<Node>& nodes() const { return m_nodes; }
    // The first node, from `from` on, that `match` takes; -1 when none does.
    int find(const std::function<bool(const Node&)>& match, int from = 0) const;
    int named(const QString& name, int from = 0) const;
    // The nearest of `node` and its ancestors that has the role.
    int enclosing(int node, const QString& role) const;
    // Every node on a line of its own, indented by depth: for a failing test's message.
    QString text() const;
    // The node's place on the screen.
    QRect extents(int node) const;

private:
    void read(const QString& path, int parent, int depth);

    QDBusConnection m_bus;
    QString m_service;
    QList<Node> m_nodes;
};

} // namespace e2e
