#include "ui/RightClickMenu.h"

#include "platform/Defaults.h"
#include "text/InterfaceText.h"
#include "text/Language.h"
#include "ui/Icons.h"
#include "ui/MenuLook.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {

// A menu entry's text is read for a mnemonic ("&") and a shortcut column (a tab); names and deck
// text are shown as they are.
QString plainEntry(QString text)
{
    text.replace(u'&', QStringLiteral("&&"));
    text.replace(u'\t', u' ');
    return text;
}

bool opensMenu(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton)
        return true;
    return event.button() == Qt::LeftButton && (event.modifiers() & Qt::MetaModifier);
}

} // namespace

RightClickMenu::RightClickMenu(QWidget& host, Items items, const platform::Defaults& defaults, const Theme* theme)
    : QObject(&host), m_host(host), m_items(std::move(items)), m_defaults(defaults), m_theme(theme)
{
    host.installEventFilter(this);
}

QMenu* RightClickMenu::build()
{
    const QList<Item> items = m_items ? m_items() : QList<Item>();
    if (items.isEmpty())
        return nullptr;
    const quint64 build = ++m_build;
    const Language language = Language::interface(m_defaults);
    auto* menu = new QMenu(&m_host);
    if (m_theme)
        MenuLook::dress(*menu, *m_theme);
    const QColor tint = menu->palette().color(QPalette::Text);
    const qreal ratio = m_host.devicePixelRatioF();
    for (const Item& item : items) {
        auto* action = menu->addAction(plainEntry(InterfaceText::lower(item.title, language)));
        if (!Icons::resourcePath(item.icon).isEmpty())
            action->setIcon(QIcon(QPixmap::fromImage(Icons::render(item.icon, QSizeF(16, 16), tint, ratio))));
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this, [this, build, run = item.action] {
            if (build == m_build && run)
                run();
        });
    }
    return menu;
}

QMenu* RightClickMenu::openMenu() const
{
    return m_open;
}

bool RightClickMenu::open(const QPoint& globalPosition)
{
    QMenu* menu = build();
    if (!menu)
        return false;
    if (m_open)
        m_open->close();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_open = menu;
    menu->popup(globalPosition);
    return true;
}

bool RightClickMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_host)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!opensMenu(*mouse))
            return false;
        // Taken whole, even when there is nothing to offer: the widget never sees half a click.
        m_swallowRelease = mouse->button();
        if (event->type() == QEvent::MouseButtonPress)
            open(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_swallowRelease == Qt::NoButton || mouse->button() != m_swallowRelease)
            return false;
        m_swallowRelease = Qt::NoButton;
        return true;
    }
    case QEvent::ContextMenu: {
        // The pointer's request was answered at the press; the keyboard's opens the same menu.
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() != QContextMenuEvent::Mouse)
            open(request->globalPos());
        return true;
    }
    default: return false;
    }
}
