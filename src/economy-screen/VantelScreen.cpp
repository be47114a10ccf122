#include "economy-screen/VantelScreen.h"

#include "economy-screen/MascotStage.h"
#include "economy-screen/WheelStage.h"
#include "games/HideAndSeek.h"
#include "ui/ContinuousCorners.h"

#include <QHBoxLayout>
#include <QPainter>

CollectionPanel::CollectionPanel(const CardServices& services, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services)
{
    setObjectName(QStringLiteral("collectionNotes"));  // the notes shelf's hiding place
    if (s.game) {
        connect(s.game, &HideAndSeek::changed, this, &CollectionPanel::followGame);
        followGame();
    }
}

void CollectionPanel::setShelf(Shelf shelf)
{
    if (shelf == m_shelf)
        return;
    m_shelf = shelf;
    emit shelfChanged(shelf);
}

void CollectionPanel::followGame()
{
    const auto spot = s.game->revealing();
    if (spot && spot->nook == HideAndSeek::Nook::collectionNotes)
        setShelf(Shelf::notes);
}

void CollectionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    painter.fillPath(ContinuousCorners::rect(box, 18), role(&Palette::background));
    painter.strokePath(ContinuousCorners::insideStroke(box, 18, 1), QPen(role(&Palette::border), 1));
}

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
