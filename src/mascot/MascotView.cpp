#include "mascot/MascotView.h"

#include "mascot/MascotLayerView.h"
#include "mascot/MascotViewModel.h"
#include "platform/Clock.h"

MascotView::MascotView(const MascotHost::Services& services, Sources sources, qreal size, bool showsLamp,
                       QWidget* parent)
    : QWidget(parent), m_sources(std::move(sources)), m_size(size), m_layer(new MascotLayerView(services, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
    m_layer->setGeometry(rect());
    // A mascot under the lamp comes back with an entrance after a long absence.
    m_layer->host().setEntersOnFocus(showsLamp);
    m_layer->host().setOnStage(false);
    refresh();
}

QSize MascotView::sizeHint() const
{
    return QSize(int(std::lround(m_size)), int(std::lround(m_size)));
}

void MascotView::refresh()
{
    const MascotCharacter character = MascotViewModel::shown(m_sources.defaults, m_sources.inventory);
    const MascotState current = m_sources.state(m_sources.clock.now());
    m_layer->host().update(character, MascotViewModel::worn(m_sources.inventory), current, m_sources.state);
    setAccessibleName(MascotViewModel::accessibleName(character, m_sources.describe(current)));
}

void MascotView::setAway(bool away)
{
    m_layer->setAway(away);
}
