// A probe that the end-to-end tests load into the real program as one of Qt's generic plugins
// (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS, read by Qt itself and set only by the tests): on the
// test's own session bus it reads the dashboard window the program shows with the checks the
// offscreen tests make of what shows cut, and presses the tab and header buttons as a click would.
// Nothing of it is built into the program.
#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/HeaderView.h"
#include "dashboard/TabBar.h"
#include "friends-screen/FriendPanel.h"
#include "support/CutLabels.h"
#include "ui/Buttons.h"
#include "ui/DashboardTab.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGenericPlugin>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The widgets of the program carry the program's meta-objects, not the copies this plugin links:
// they are found by their class names.
QWidget* byClass(const QWidget& root, const char* name)
{
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (qstrcmp(widget->metaObject()->className(), name) == 0)
            return widget;
    return nullptr;
}

class Probe final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.vantel.test.ViewProbe")
public:
    explicit Probe(QObject* parent) : QObject(parent)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.registerObject(QStringLiteral("/probe"), this, QDBusConnection::ExportAllSlots);
        bus.registerService(QStringLiteral("net.vantel.test.ViewProbe"));
    }

public slots:
    // Whether a dashboard window is shown, its card, if one is open, settled.
    bool Settled() const
    {
        DashboardView* view = shownView();
        ModalHost* host = view ? static_cast<ModalHost*>(byClass(*view, "ModalHost")) : nullptr;
        return view && (!host || host->isSettled());
    }

    // Whether a card is open over the window.
    bool CardOpen() const
    {
        DashboardView* view = shownView();
        auto* host = view ? static_cast<ModalHost*>(byClass(*view, "ModalHost")) : nullptr;
        return host && host->card() && host->card()->isVisible();
    }

    // Whether a friend's panel shows on the friends tab.
    bool FriendPanelShown() const
    {
        DashboardView* view = shownView();
        return view && friendPanel(*view);
    }

    // The window scrolled to the friend's panel, as the wheel would.
    bool RevealFriendPanel()
    {
        DashboardView* view = shownView();
        QWidget* panel = view ? friendPanel(*view) : nullptr;
        if (panel)
            view->scroller()->ensureWidgetVisible(panel, 0, 0);
        return panel;
    }

    // The tab's button pressed: "activity", "keys", "time" or "friends".
    bool Select(const QString& tab)
    {
        DashboardView* view = shownView();
        if (!view)
            return false;
        const std::optional<DashboardTab> chosen = Dashboard::tabFromRaw(tab);
        if (!chosen)
            return false;
        view->content()->tabBar()->button(*chosen)->click();
        return true;
    }

    // The header's button of that name pressed: "points" or "gear"; or, for "close", the open
    // card's close button.
    bool Press(const QString& name)
    {
        DashboardView* view = shownView();
        if (!view)
            return false;
        QAbstractButton* button = nullptr;
        if (name == QLatin1String("close")) {
            auto* host = static_cast<ModalHost*>(byClass(*view, "ModalHost"));
            button = host && host->card() ? host->card()->closeButton() : nullptr;
        } else {
            button = view->content()->header()->findChild<QAbstractButton*>(name);
        }
        if (!button)
            return false;
        button->click();
        return true;
    }

    // What of the window cannot be read whole: a sideways scroll bar, buttons past its sides,
    // cut texts and widgets cut off by their parents; of an open card, its place and its close
    // button's outside the window. Empty when all reads whole.
    QStringList Faults() const
    {
        DashboardView* view = shownView();
        if (!view)
            return {QStringLiteral("no dashboard window shows")};
        QStringList out;
        if (view->scroller()->horizontalScrollBar()->isVisible())
            out << QStringLiteral("a sideways scroll bar");
        out << testsupport::pastTheSides(*view) << testsupport::unreadable(*view->content())
            << testsupport::cutLabels(*view->content()->header());
        auto* host = static_cast<ModalHost*>(byClass(*view, "ModalHost"));
        if (ModalCard* card = host ? host->card() : nullptr) {
            const QRect window = view->window()->rect();
            const QRect place(card->mapTo(view->window(), QPoint()), card->size());
            if (!window.contains(place))
                out << QStringLiteral("the card past the window");
            const QAbstractButton* close = card->closeButton();
            if (!window.contains(QRect(close->mapTo(view->window(), QPoint()), close->size())))
                out << QStringLiteral("the card's close button off the window");
            out << testsupport::pastTheSides(*card) << testsupport::unreadable(*card);
        }
        return out;
    }

private:
    static QWidget* friendPanel(const QWidget& view)
    {
        // The panel declares no meta-object of its own: it is told apart by its C++ type.
        for (QWidget* widget : view.findChildren<QWidget*>())
            if (dynamic_cast<const FriendPanel*>(widget) && widget->isVisible() && !widget->size().isEmpty())
                return widget;
        return nullptr;
    }

    static DashboardView* shownView()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                if (QWidget* view = byClass(*top, "DashboardView"))
                    return static_cast<DashboardView*>(view);
        return nullptr;
    }
};

class ProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ViewProbe.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        return key == QLatin1String("vantelviewprobe") ? new Probe(nullptr) : nullptr;
    }
};

} // namespace

#include "ViewProbe.moc"
