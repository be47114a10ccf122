#pragma once
#include <QObject>
#include <QString>

// The few named sounds the app rings for events ("Glass" at a milestone): short sounds of our own
// in the resources. The sound layer plays what is asked here; until it does, the request is only
// announced.
class SystemSounds : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Plays the named sound once at the volume (0...1); an unknown name plays nothing.
    void play(const QString& name, double volume);
    static QString resource(const QString& name);  // empty for an unknown name

signals:
    void played(const QString& name, double volume);
};
