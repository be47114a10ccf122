#pragma once
#include "friends-screen/FriendEntries.h"
#include "friends-screen/ScreenServices.h"
#include "games/Duels.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class OwnCardModel;
class QuickHi;
class QVBoxLayout;

// One friend: their portrait with a presence dot, their nickname and points, and on a second line
// their quiet hours, presence or a duel that waits on the user. The whole row picks the friend.
// It paints its own card behind what it holds (picked, under the pointer) and is a kit button
// (kitButton), named after the friend.
class FriendRow final : public QAbstractButton {
public:
    FriendRow(const ScreenServices& services, const friendsrecords::Person& person, bool picked,
              std::optional<QString> pointsRoom, QWidget* parent = nullptr);
    // Shows the friend's record anew, keeping the row (and the pointer over it and the focus in it).
    void set(const friendsrecords::Person& person, bool picked, std::optional<QString> pointsRoom);
    const friendsrecords::Person& person() const { return m_person; }
    bool isHovering() const { return m_hovering; }
    bool isPicked() const { return m_picked; }
    QString subtitleText() const;
    // The duel badge, while a duel with the friend waits on the user's move.
    QWidget* duelBadge() const { return m_badge; }
    // The small round button that sends the friend a quick hello; disabled while one is on its way.
    QAbstractButton* quickHi() const { return m_quickHi; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void fit();
    std::optional<Duels::Duel> waitingDuel() const;
    const ScreenServices& s;
    friendsrecords::Person m_person;
    std::optional<QString> m_room;
    std::optional<Duels::Duel> m_duel;  // the duel whose badge shows
    bool m_picked;
    QWidget* m_content = nullptr;
    bool m_hovering = false;
    QWidget* m_points = nullptr;
    class TextLine* m_name = nullptr;
    class TextLine* m_subtitle = nullptr;
    QWidget* m_badge = nullptr;
    QAbstractButton* m_quickHi = nullptr;
    QuickHi* m_quickHiModel = nullptr;
    PressSound m_sound;
};

// Somebody asked to be the user's friend: yes or no, right in the row.
class RequestRow final : public ThemedWidget {
public:
    RequestRow(const ScreenServices& services, OwnCardModel& card, const friendsrecords::Person& person, QWidget* parent = nullptr);
    QAbstractButton* yes() const { return m_yes; }
    QAbstractButton* no() const { return m_no; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* m_yes;
    QAbstractButton* m_no;
};

// The user asked somebody who has not said yes yet: the request can be taken back.
class PendingRow final : public QWidget {
public:
    PendingRow(const ScreenServices& services, OwnCardModel& card, const friendsrecords::Person& person, QWidget* parent = nullptr);
    QAbstractButton* takeBack() const { return m_back; }

private:
    QAbstractButton* m_back;
};

// The own card's list: a header with the number of friends and a mark while offline, then the
// requests made to the user, the friends and the user's own waiting requests, a page at a time as
// the height allows, with arrows and a page number when there is more than one page.
class FriendList final : public ThemedWidget {
public:
    FriendList(const ScreenServices& services, OwnCardModel& card, std::optional<QString> picked,
               std::function<void(const QString&)> pick, QWidget* parent = nullptr);

    void setPicked(std::optional<QString> picked);
    int page() const { return m_page; }
    int pageCount() const { return int(m_pages.size()); }
    void turn(int by);
    // The rows of the page shown, in order.
    QList<QWidget*> rows() const { return m_rows; }
    bool showsOffline() const;
    QSize sizeHint() const override { return {234, 200}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void everyMinute();
    QWidget* rowFor(const friendlist::Entry& entry, const std::optional<QString>& room);

    const ScreenServices& s;
    OwnCardModel& m_card;
    std::optional<QString> m_picked;
    std::function<void(const QString&)> m_pick;
    int m_page = 0;
    QList<QList<friendlist::Entry>> m_pages;
    // A row shown, with what it was made for: a friend's row follows their record in place, any
    // other row stays while its entry and its answer under way stay the same.
    struct Shown {
        friendlist::Entry entry;
        bool answering = false;
        QWidget* widget = nullptr;
    };
    QList<Shown> m_shown;
    QList<QWidget*> m_rows;
    QWidget* m_empty = nullptr;     // the line of an empty list
    QWidget* m_controls = nullptr;  // the page arrows, for the page and count they show
    std::pair<int, int> m_controlsFor{-1, -1};
    QWidget* m_header = nullptr;
    class TextLine* m_count = nullptr;
    QWidget* m_offline = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    int m_laidOutFor = -1;
};
