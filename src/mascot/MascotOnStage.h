#pragma once
#include "mascot/MascotHost.h"

#include <QWidget>

class MascotLayerView;

// The live mascot on a stage and nothing around it: the friend panel's, the composer's preview and
// the market's showcase. It shows the one state it is given for as long as it lives, comes on
// without an entrance and acts only on its cue (once per take). Unlike the mascot itself it takes
// the pointer's clicks and hovers, so whatever lies over it can let them through to it.
class MascotOnStage : public QWidget {
    Q_OBJECT
public:
    explicit MascotOnStage(const MascotHost::Services& services, QWidget* parent = nullptr);

    void set(MascotCharacter character, const QList<Costume>& costumes, std::optional<MascotHost::Cue> cue,
             const MascotState& state);
    MascotLayerView& layerView() { return *m_layer; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MascotLayerView* m_layer;
};
