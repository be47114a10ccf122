#include "ui/OpenPopover.h"

#include "ui/PopupPlace.h"
#include "ui/Theme.h"

#include <QFrame>
#include <QVBoxLayout>

QFrame* openPopover(const Theme& theme, QWidget* anchor, QWidget* content)
{
    auto* popup = new QFrame(anchor, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = popup->palette();
    palette.setColor(QPalette::Window, theme.color(theme.palette().card));
    popup->setPalette(palette);
    popup->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(popup);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    content->setParent(popup);
    box->addWidget(content);
    popup->adjustSize();
    // Under the button, its middle over the button's middle; above it where there is no room below.
    const QRect at(anchor->mapToGlobal(QPoint()), anchor->size());
    popup->move(PopupPlace::place(at, popup->size(), PopupPlace::roomAround(at), PopupPlace::Side::below, 6).topLeft);
    popup->show();
    return popup;
}
