#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class Defaults;
}
class QMenu;
class Theme;
class QWidget;

// Gives a widget a context menu: a right press, or a left press with Super held (Super plays the
// control key's part), opens a menu built at that moment from the items function, its titles
// lower-cased by the interface language's rules. Every other event reaches the widget untouched,
// so it keeps its own plain clicks.
class RightClickMenu final : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString title;  // already in the interface language; shown lower-cased, as plain text
        QString icon;   // a symbol name of the icon table; an unknown name shows no icon
        bool enabled = true;
        std::function<void()> action = {};  // none: an entry that does nothing, as a disabled one
    };
    using Items = std::function<QList<Item>()>;

    // With a theme the menu is drawn in its palette.
    RightClickMenu(QWidget& host, Items items, const platform::Defaults& defaults, const Theme* theme = nullptr);

    // The latest function stands; the menu is built from it when it next opens.
    void setItems(Items items) { m_items = std::move(items); }

    // The menu of this moment, not shown; nothing for an empty list.
    QMenu* build();
    // The menu shown now, if any.
    QMenu* openMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool open(const QPoint& globalPosition);

    QWidget& m_host;
    Items m_items;
    const platform::Defaults& m_defaults;
    const Theme* m_theme;
    QPointer<QMenu> m_open;
    quint64 m_build = 0;  // an entry of an older menu runs nothing
    Qt::MouseButton m_swallowRelease = Qt::NoButton;
};
