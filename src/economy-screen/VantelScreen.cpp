#include "economy-screen/VantelScreen.h"

#include "economy-screen/CollectionPanel.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelStage.h"

#include <QHBoxLayout>

VantelScreen::VantelScreen(const CardServices& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setFixedHeight(600);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    m_stage = new MascotStage(m_services, false, this);
    m_stage->setFixedWidth(300);
    m_wheel = new WheelStage(m_services, this);
    m_collection = new CollectionPanel(m_services, this);
    m_collection->setFixedWidth(330);
    row->addWidget(m_stage, 0, Qt::AlignTop);
    row->addWidget(m_wheel, 1, Qt::AlignTop);
    row->addWidget(m_collection, 0, Qt::AlignTop);
    connect(m_collection, &CollectionPanel::shelfChanged, this,
            [this](CollectionPanel::Shelf shelf) { m_stage->setShowsWay(shelf == CollectionPanel::Shelf::ways); });
}
