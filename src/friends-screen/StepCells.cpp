#include "friends-screen/StepCells.h"

#include "friends-screen/LockedChip.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/ScreenServices.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/NoteBubble.h"

#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

QRect chooseSpot(const QSize& cell, const QSize& button, Qt::LayoutDirection direction)
{
    const QRect spot(cell.width() - 5 - button.width(), (cell.height() - button.height()) / 2, button.width(),
                     button.height());
    return QStyle::visualRect(direction, QRect(QPoint(0, 0), cell), spot);
}

StepCell::StepCell(const ScreenServices& services, QWidget* content, Background background, QWidget* parent)
    : QAbstractButton(parent), m_content(content), m_background(std::move(background)),
      m_sound(Chime::tap, services.sound)
{
    setCursor(Qt::PointingHandCursor);
    setProperty("focusRadius", NoteBubble::radius);  // the notes' corners; a move's chip names its own
    // Labels inside take the window's roles (their own text colour), not a button's.
    setBackgroundRole(QPalette::Window);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_content->setParent(this);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->addWidget(m_content);
    m_press = new PressMotion(this);
    sinkWithPress(this, m_press);
    kitButton(this, m_sound);
}

void StepCell::carryChoose(ChooseButton* button)
{
    m_choose = button;
    button->setParent(this);
    button->show();
    placeChoose();
}

QSize StepCell::sizeHint() const { return layout()->sizeHint(); }
QSize StepCell::minimumSizeHint() const { return layout()->minimumSize(); }
bool StepCell::hasHeightForWidth() const { return layout()->hasHeightForWidth(); }
int StepCell::heightForWidth(int width) const { return layout()->heightForWidth(width); }

void StepCell::paintEvent(QPaintEvent*)
{
    if (!m_background)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_background(painter, QRectF(rect()), m_hovering);
}

void StepCell::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    placeChoose();
}

void StepCell::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    m_hovering = true;
    update();
}

void StepCell::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hovering = false;
    update();
}

void StepCell::placeChoose()
{
    if (m_choose)
        m_choose->setGeometry(chooseSpot(size(), m_choose->sizeHint(), layoutDirection()));
}
