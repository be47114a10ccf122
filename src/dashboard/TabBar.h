#pragma once
#include "ui/DashboardTab.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

class BareButton;
class Duels;
class FriendsState;
class InterfaceText;

// What the Friends tab's badge counts; either source may be missing and then counts nothing.
struct TabBadgeSources {
    const FriendsState* friends = nullptr;
    const Duels* duels = nullptr;
};

// The row of the dashboard's four tabs over a hairline, each a symbol and a title with the
// selected one underlined. Every tab is as wide as its semibold look, so selecting one never moves
// its neighbours. The Friends tab carries a count of what waits there: friend requests and duels
// waiting on the user's move. The bar does not own the selection: a click tells `selected`.
class TabBar final : public ThemedWidget {
    Q_OBJECT
public:
    using Waiting = TabBadgeSources;

    TabBar(const Theme& theme, DashboardTab current, const InterfaceText& texts, PressSound::Player sound,
           Waiting waiting = {}, QWidget* parent = nullptr);
    DashboardTab current() const { return m_current; }
    BareButton* button(DashboardTab tab) const;
    // What the Friends tab's badge counts now; no badge below 1.
    int badgeCount() const;

    // One tab's label: the symbol and title in slots sized for their semibold look, the badge,
    // and the underline.
    class Label final : public ThemedWidget {
    public:
        static constexpr qreal padding = 12, spacing = 7, symbolSize = 12, underline = 2, badgeSide = 16;

        Label(const Theme& theme, QString symbol, QString title, bool selected, QWidget* parent = nullptr);
        void setBadge(int count);
        int badge() const { return m_badge; }
        bool isSelected() const { return m_selected; }
        QString title() const { return m_title; }
        QSize sizeHint() const override;
        QSize minimumSizeHint() const override { return sizeHint(); }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        qreal titleSlot() const;
        qreal badgeWidth() const;

        QString m_symbol, m_title;
        bool m_selected;
        int m_badge = 0;
        QFont m_font, m_slotFont, m_badgeFont;
    };
    Label* label(DashboardTab tab) const;

signals:
    void selected(DashboardTab tab);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateBadge();

    DashboardTab m_current;
    Waiting m_waiting;
    QList<BareButton*> m_buttons;
    QList<Label*> m_labels;
};
