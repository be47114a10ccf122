#pragma once
#include "mascot/MascotHost.h"

#include <QWidget>

#include <functional>

class Inventory;
class MascotLayerView;
namespace platform {
class Defaults;
}

// The user's own live mascot: the chosen character in the worn costumes, in the state of this
// moment, animated by its host; one accessibility element "<name>, <description>". Its host places
// it in a square of `size` points and calls refresh() when the model, the inventory or the
// "mascot" setting changes; the host keeps asking `state` on every tick by itself.
class MascotView : public QWidget {
    Q_OBJECT
public:
    struct Sources {
        std::function<MascotState(const QDateTime&)> state;     // the model's state at a moment
        std::function<QString(const MascotState&)> describe;  // the mood's short label, translated
        const platform::Defaults& defaults;
        const Inventory& inventory;
        const platform::Clock& clock;
    };

    MascotView(const MascotHost::Services& services, Sources sources, qreal size, bool showsLamp,
               QWidget* parent = nullptr);

    void refresh();
    void setAway(bool away);
    MascotLayerView& layerView() { return *m_layer; }
    QSize sizeHint() const override;

private:
    Sources m_sources;
    qreal m_size;
    MascotLayerView* m_layer;
};
