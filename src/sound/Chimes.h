#pragma once
#include "sound/Chime.h"

#include <QObject>
#include <QPointer>

namespace platform {
class Defaults;
}

// The interface-sound player. Silent until the sound layer is built; callers already go through it.
class Chimes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static bool enabled(const platform::Defaults& defaults);  // "sounds", on unless it holds false
    void setModel(QObject* model) { m_model = model; }
    void play(Chime chime);

private:
    QPointer<QObject> m_model;
};
