#include "dashboard/DashboardView.h"

#include "app/AppModel.h"

#include <QLabel>
#include <QVBoxLayout>

DashboardView::DashboardView(AppModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Vantel"), this);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("IBM Plex Sans"));
    font.setPixelSize(28);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    layout->addWidget(title);
}
