#pragma once
#include "friends-screen/FriendPanelModel.h"
#include "friends-screen/ScreenServices.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QPushButton>
#include <QDateTime>
#include <QPointer>

class Composer;
class ComposerModel;
class DuelPanel;
class FriendDay;
class ModePicker;
class MoreButton;
class QHBoxLayout;
class QStackedLayout;
class TextLine;

// The pill beside a friend's nickname that says how long the two have been friends: the long text
// while the header has room for it, else the short one, and the first day as its help. Its texts
// are worked out each time it is drawn.
class FriendsFor final : public ThemedWidget {
public:
    FriendsFor(const Theme& theme, InterfaceText texts, const platform::Clock& clock, QDateTime since,
               QWidget* parent = nullptr);
    QString wideText() const;
    QString narrowText() const;
    // The text on screen at the current width.
    QString shownText() const;
    QSize sizeHint() const override;         // the long pill
    QSize minimumSizeHint() const override;  // the short pill, shown even where it does not fit

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSizeF pill(const QString& text) const;
    InterfaceText m_texts;
    const platform::Clock& m_clock;
    QDateTime m_since;
};

// One tab of the friend panel's bar, the kit style's panel tab: its symbol, its title and a badge
// while it is not open; an accent underline while it is (checked). A press sounds the flip and asks
// the panel for its tab; the panel says which is open.
class PanelTabButton final : public QPushButton {
public:
    PanelTabButton(const Theme& theme, PanelTab tab, QString title, QString icon, PressSound::Player sound,
                   QWidget* parent = nullptr);
    PanelTab tab() const { return m_tab; }
    bool isOpen() const { return m_open; }
    // The state of the moment: open or not, a dot, a badge widget after the title (taken over).
    void setState(bool open, bool dot, QWidget* badge);
    bool showsDot() const { return m_dot && !m_open; }
    QWidget* badge() const { return m_badge; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void nextCheckState() override {}

private:
    qreal labelWidth() const;
    PanelTab m_tab;
    PressSound m_sound;
    bool m_open = false;
    bool m_dot = false;
    QPointer<QWidget> m_badge;
};

// The card of one friend on the friends tab: a header with their avatar, nickname, time as
// friends, the line under the nickname, the Hello / Gift switch while "Send" is open and the
// "more" menu; under it the bar of "Stats", "Send" and "Darts" and the open tab. The friends tab
// keeps one panel and hands it each friend picked; the state it shares with the composer lives
// outside it, with the friends tab.
class FriendPanel final : public ThemedWidget {
public:
    FriendPanel(const ScreenServices& services, FriendPanelModel& model, ComposerModel& composer,
                const friendsrecords::Person& person, QWidget* parent = nullptr);

    const friendsrecords::Person& person() const { return *m_model.person(); }
    void setPerson(const friendsrecords::Person& person);

    FriendPanelModel& model() const { return m_model; }
    // The header's pieces as they show now.
    TextLine* nickname() const { return m_nickname; }
    TextLine* arrivalLine() const { return m_arrival; }
    FriendsFor* friendsFor() const { return m_friendsFor; }
    ModePicker* modePicker() const { return m_modePicker; }
    MoreButton* moreButton() const { return m_more; }
    QList<PanelTabButton*> tabButtons() const { return m_tabs; }
    // The open tab's content.
    QWidget* content() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildHeader();
    void followState();
    void refreshTabs();
    QWidget* contentOf(PanelTab tab);
    const ScreenServices& s;
    FriendPanelModel& m_model;
    ComposerModel& m_composer;
    QHBoxLayout* m_header = nullptr;
    TextLine* m_nickname = nullptr;
    TextLine* m_arrival = nullptr;
    FriendsFor* m_friendsFor = nullptr;
    ModePicker* m_modePicker = nullptr;
    MoreButton* m_more = nullptr;
    QList<PanelTabButton*> m_tabs;
    QStackedLayout* m_stack = nullptr;
    FriendDay* m_day = nullptr;
    Composer* m_send = nullptr;
    DuelPanel* m_darts = nullptr;
};
