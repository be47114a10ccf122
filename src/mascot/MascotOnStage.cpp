#include "mascot/MascotOnStage.h"

#include "mascot/MascotLayerView.h"

MascotOnStage::MascotOnStage(const MascotHost::Services& services, QWidget* parent)
    : QWidget(parent), m_layer(new MascotLayerView(services, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void MascotOnStage::set(MascotCharacter character, const QList<Costume>& costumes,
                        std::optional<MascotHost::Cue> cue, const MascotState& state)
{
    m_layer->host().showOnStage(character, costumes, state, cue);
}

void MascotOnStage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layer->setGeometry(rect());
}
