#pragma once
#include "dashboard/DashboardServices.h"
#include "games/HideAndSeek.h"
#include "text/InterfaceText.h"
#include "dashboard/CardRow.h"
#include "ui/DashboardTab.h"

#include <QPointer>

#include <array>
#include <QWidget>

class HeaderView;
class ModalPresenter;
class PermissionBanner;
class QHBoxLayout;
class QVBoxLayout;
class SummaryCard;
class TabBar;

// Everything of the dashboard below its title strip: the mascot header, the permission banner
// while key counting is not allowed, the three summary cards, and the tab bar over the selected
// tab's body. It owns which tab shows; a palette change rebuilds everything else but keeps it.
class DashboardContent final : public QWidget {
    Q_OBJECT
public:
    DashboardContent(const DashboardServices& services, DashboardTab tab, ModalPresenter* modals,
                     QWidget* parent = nullptr);

    DashboardTab tab() const { return m_tab; }
    void select(DashboardTab tab);
    HeaderView* header() const { return m_header; }
    PermissionBanner* banner() const { return m_banner; }
    QWidget* body() const { return m_body; }
    TabBar* tabBar() const { return m_tabBar; }
    // Builds everything anew (a palette or language change); the tab stays.
    void rebuild();
    // The goal and all-time cards' width in a row of three cards `row` wide (CardRow::sideWidth).
    static int sideCardWidth(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void permissionChanged();
    void gameChanged();
    // Shows the user the spot where the mascot hid.
    void open(const HideAndSeek::Spot& spot);
    void buildTabArea();
    // The three cards in one row or two, as the content's width allows.
    void shapeCards();

    DashboardServices s;
    InterfaceText m_texts;
    QPointer<ModalPresenter> m_modals;
    DashboardTab m_tab;
    QVBoxLayout* m_stack = nullptr;
    HeaderView* m_header = nullptr;
    PermissionBanner* m_banner = nullptr;
    QWidget* m_tabArea = nullptr;
    TabBar* m_tabBar = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_inner = nullptr;
    std::array<QHBoxLayout*, 2> m_cardRows{};
    QPointer<SummaryCard> m_summary;
    QList<QPointer<QWidget>> m_sideCards;
    std::optional<CardRow::Shape> m_cardShape;  // as last laid
    std::optional<HideAndSeek::Spot> m_revealing;  // as last seen: only a change opens a spot
};
