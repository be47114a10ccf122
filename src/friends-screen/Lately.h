#pragma once
#include "friends-screen/Exchange.h"
#include "friends-screen/ScreenServices.h"
#include "friends-screen/VisitButtons.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

class HoverCard;
class QVBoxLayout;

// The badge on an exchange's portrait: which way it went (or a star for a find) and how far it
// got: a dashed ring on its way, a ring once arrived, a full disc once seen.
class DirectionBadge final : public ThemedWidget {
public:
    static constexpr qreal side = 13;
    DirectionBadge(const Theme& theme, const Exchange& exchange, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Paints the badge centred on `centre`, with its card-coloured ring around it.
    static void paint(QPainter& painter, QPointF centre, const Exchange::Badge& badge, const Theme& theme,
                      qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Exchange m_exchange;
};

// Shows a received visit again on this computer and, while it may be answered for free, sends a
// hello straight back.
class VisitActions final : public QWidget {
public:
    VisitActions(const ScreenServices& services, const friendsrecords::Visit& visit, bool compact, QWidget* parent = nullptr);
    ReplayButton* replay() const { return m_replay; }
    ReplyPill* reply() const { return m_reply; }

private:
    ReplayButton* m_replay = nullptr;
    QPointer<ReplyPill> m_reply;
};

// An exchange in full, as the row shows it while the pointer is over it: who to whom and when,
// how far it got, and the mascot that went with its note, gift or move, or what a friend found.
class ExchangeCard final : public QWidget {
public:
    ExchangeCard(const ScreenServices& services, const Exchange& exchange, QWidget* parent = nullptr);
    // The texts it shows, top to bottom, for tests.
    QStringList texts() const;

private:
    QWidget* visit();
    QWidget* foundOn(const Collectible& item);
    const ScreenServices& s;
    Exchange m_exchange;
};

// One line of the lately list: the other side's mascot with the direction badge, who to whom,
// what went across, and its age; while hovered, its card beside it and, for a received visit,
// the replay and hi-back buttons in place of the age. The rows of one list share one `bubbles`, which
// outlives them.
class ExchangeRow final : public ThemedWidget {
public:
    static constexpr int height = 38;
    ExchangeRow(const ScreenServices& services, BubbleGate& bubbles, const Exchange& exchange,
                Qt::Edge cardEdge, QWidget* parent = nullptr);
    ~ExchangeRow() override;

    const Exchange& exchange() const { return m_exchange; }
    bool isHovering() const { return m_hovering; }
    bool showsCard() const;
    VisitActions* actions() const { return m_actions; }
    QString age() const;
    QWidget* card() const;
    QSize sizeHint() const override;

    void enter();
    void leave();
    // Hovered again after the list was rebuilt under the pointer: the card, no sound.
    void keepHover();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setShowsCard(bool shows);
    void placeActions();
    const ScreenServices& s;
    BubbleGate& m_bubbles;
    Exchange m_exchange;
    Qt::Edge m_cardEdge;
    bool m_hovering = false;
    VisitActions* m_actions = nullptr;
    QPointer<HoverCard> m_card;
};

// The card of what came and went lately: the newest hellos and gifts either way and the friends'
// finds, a page at a time, with a legend of the directions and marks; or a line while there are none.
class LatelyCard final : public ThemedWidget {
public:
    static constexpr int shown = 40;
    explicit LatelyCard(const ScreenServices& services, QWidget* parent = nullptr);

    int page() const { return m_page; }
    int pageCount() const { return int(m_pages.size()); }
    void turn(int by);
    QList<ExchangeRow*> rows() const { return m_rows; }
    bool showsEmpty() const;
    QSize sizeHint() const override { return {266, 400}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Builds the rows again when the list or the room changed; `always` for a page turn.
    void rebuild(bool always = false);
    const ScreenServices& s;
    QList<Exchange> m_all;
    QStringList m_shownStates;  // what the rows show, to leave them be when nothing changed
    QList<QList<Exchange>> m_pages;
    QList<ExchangeRow*> m_rows;
    BubbleGate m_bubbles;  // kept across rebuilds: a row built under the pointer is not a new hover
    int m_page = 0;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    QWidget* m_empty = nullptr;
    int m_laidOutFor = -1;
};
