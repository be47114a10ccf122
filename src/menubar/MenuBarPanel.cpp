#include "menubar/MenuBarPanel.h"

#include "menubar/MenuBarView.h"

#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

MenuBarPanel::MenuBarPanel(MenuBarView* content)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      m_content(content)
{
    // Rounded only where the desktop blends; elsewhere the corners would show black.
    if (content->theme().windowsBlend())
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("vantel-tray-panel"));
    setWindowTitle(QStringLiteral("Vantel panel"));  // for window lists and the tests; never shown as a title
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // as tall as its content, growing downward
    content->setParent(this);
    layout->addWidget(content);
}

void MenuBarPanel::open(QPoint topLeft)
{
    adjustSize();
    move(topLeft);
    setWindowOpacity(1);
    show();
    raise();
    activateWindow();
    m_content->setFocus();  // no control is focused when the panel opens
}

void MenuBarPanel::close()
{
    if (m_closing)
        return;
    m_closing = true;
    emit closing();
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(fadeMs);
    fade->setStartValue(windowOpacity());
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void MenuBarPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Closes once it had the focus and lost it: a click anywhere else, the dashboard coming forward.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive)
        close();
}

void MenuBarPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
