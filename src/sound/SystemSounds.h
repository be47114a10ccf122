#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

class Chimes;

// The few named sounds the app rings for events ("Glass" at a milestone): short sounds of our own
// in the resources, played through the interface-sound player's stream.
class SystemSounds : public QObject {
    Q_OBJECT
public:
    explicit SystemSounds(QObject* parent = nullptr) : QObject(parent) {}  // announces, plays nothing
    explicit SystemSounds(Chimes* player, QObject* parent = nullptr);

    // Plays the named sound once at the volume (0...1); an unknown name plays nothing.
    void play(const QString& name, double volume);
    static QString resource(const QString& name);  // empty for an unknown name
    // The named sound as 48 kHz mono samples at full volume; empty for an unknown or unreadable one.
    static std::vector<float> samples(const QString& name);

signals:
    void played(const QString& name, double volume);

private:
    QPointer<Chimes> m_player;
    std::map<QString, std::vector<float>> m_loaded;
};
