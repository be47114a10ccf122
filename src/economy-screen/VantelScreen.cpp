#include "economy-screen/VantelScreen.h"

#include "economy-screen/CollectionPanel.h"
#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelStage.h"
#include "economy/Inventory.h"
#include "platform/Defaults.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The card's row, the room between its columns, and the two columns' own widths.
constexpr int screenRowHeight = 600, screenSpacing = 18, screenStageWidth = 300, screenCollectionWidth = CollectionPanel::panelWidth;
}

VantelScreen::~VantelScreen()
{
    // The views go after the card's own members, and tell no one then.
    m_services.changes = nullptr;
}

bool VantelScreen::sideBySide(int width) const
{
    return width >= screenStageWidth + screenSpacing + m_wheel->minimumSizeHint().width() + screenSpacing
                        + screenCollectionWidth;
}

QSize VantelScreen::minimumSizeHint() const
{
    // The least of the two shapes, so that the room offered, not the shape it stands in, decides.
    return {screenStageWidth + screenSpacing + m_wheel->minimumSizeHint().width(), QWidget::minimumSizeHint().height()};
}

VantelScreen::VantelScreen(const CardServices& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    m_services.changes = &m_changes;
    // What the card's model and its words change reaches views all over it at once.
    const auto allChanged = [this] { m_changes.changed(*this); };
    connect(&m_services.inventory, &Inventory::changed, this, allChanged);
    connect(&m_services.inventory, &Inventory::ownedChanged, this, allChanged);
    connect(&m_services.theme, &Theme::changed, this, allChanged);
    connect(&m_services.defaults, &platform::Defaults::changed, this, allChanged);
    setFixedHeight(screenRowHeight);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(screenSpacing);
    auto* row = new QHBoxLayout;
    m_row = row;
    row->setSpacing(screenSpacing);
    m_column->addLayout(row);
    m_stage = new MascotStage(m_services, false, this);
    m_stage->setFixedWidth(screenStageWidth);
    m_wheel = new WheelStage(m_services, this);
    m_collection = new CollectionPanel(m_services, this);
    m_collection->setFixedWidth(screenCollectionWidth);
    row->addWidget(m_stage, 0, Qt::AlignTop);
    row->addWidget(m_wheel, 1, Qt::AlignTop);
    row->addWidget(m_collection, 0, Qt::AlignTop);
    connect(m_collection, &CollectionPanel::shelfChanged, this,
            [this](CollectionPanel::Shelf shelf) { m_stage->setShowsWay(shelf == CollectionPanel::Shelf::ways); });
}

void VantelScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Decided by the width alone: the height it sets never asks again.
    const bool stacked = !sideBySide(QWidget::width());
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_row->removeWidget(m_collection);
    m_column->removeWidget(m_collection);
    if (stacked)
        m_column->addWidget(m_collection, 0, Qt::AlignLeading | Qt::AlignTop);
    else
        m_row->addWidget(m_collection, 0, Qt::AlignTop);
    setFixedHeight(stacked ? 2 * screenRowHeight + screenSpacing : screenRowHeight);
}
