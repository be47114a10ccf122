#pragma once
#include "catalog/MascotAct.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

// The one channel through which any part of the app asks every live mascot to perform an act.
// The composition root makes one for the process; live views connect on the main thread. The
// signal is emitted on the caller's thread and carries the act's raw value, so that a hello's
// move from the server travels the same way.
class MascotActBus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // `now`: drop the act in progress; `glow`: glow in that colour while the act plays.
    void requested(const QString& act, bool now, std::optional<QColor> glow);
};

namespace Mascot {

// Asks every live mascot on the bus to perform the act: with `now`, dropping the act in progress;
// with a glow, glowing in that colour while it plays. Returns at once.
inline void play(MascotAct act, MascotActBus& bus, std::optional<QColor> glow, bool now)
{
    emit bus.requested(rawValue(act), now, glow);
}

} // namespace Mascot
