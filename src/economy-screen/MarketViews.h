#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/MarketRules.h"
#include "economy/Gift.h"
#include "ui/Buttons.h"
#include "ui/LockedLook.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LampStage;
class MovingValue;
class QLabel;
class QVBoxLayout;


// What an item costs the user now: a gold coin and the price (dim while the points fall short),
// or a check mark once it is the user's.
class OfferTag final : public ThemedWidget {
public:
    OfferTag(const CardServices& services, Offer offer, QWidget* parent = nullptr);
    const QString& shownText() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Offer m_offer;
    QString m_text;
};
// The tag of an item's offer, or none when no price is known.
OfferTag* offerTagFor(const CardServices& services, const Collectible& item, QWidget* parent);

// A small card hung from a view: a pop-up window with a painted arrow pointing at the view's chosen
// edge, placed from the view's place on the screen. A click outside closes it; closing reports
// through `closed`, so the opener's flag follows.
class Popover final : public ThemedWidget {
    Q_OBJECT
public:
    enum class Edge { top, bottom };  // the anchor's edge the arrow points at, and the card lies beyond
    static constexpr qreal arrow = 9;

    Popover(const Theme& theme, QWidget* anchor, QWidget* content, Edge edge);
    Edge edge() const { return m_edge; }
    QWidget* content() const { return m_content; }
    // Where it stands for its anchor, in global coordinates, inside the screen's free area.
    QPoint placement() const;
    // Shows it beside its anchor, at the other edge when there is no room at its own.
    void open();

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
    void pointAt(Edge edge);

    QWidget* m_content;
    Edge m_edge;
    bool m_blends;  // made with see-through corners and an arrow
    bool m_reported = false;
};

// The little stage at the top of the market card: the item in use on the user's mascot, a round
// button to play it again and, for a move, a note or a way in, one that sends the preview visit.
class Showcase final : public ThemedWidget {
public:
    static constexpr qreal figureSide = 92;  // the mascot's square on the stage

    Showcase(const CardServices& services, Collectible item, std::function<void()> replay, QWidget* parent = nullptr);

    void setTake(int take, bool celebrating);
    const std::optional<market::Cue>& cue() const { return m_cue; }
    ShowcaseModel& model() { return *m_model; }
    QAbstractButton* replayButton() const { return m_replay; }
    QAbstractButton* watchButton() const { return m_watch; }
    QAbstractButton* figureButton() const { return m_figure; }
    // A lamp's live street lamp and figure; none for other items, or with no live mascots to hand.
    LampStage* lampStage() const { return m_lamp; }
    // Where the figure stands.
    QRectF figureSquare() const;
    // Holds the performance at this share of the act (renders); none: plays it out in time.
    void holdAt(std::optional<double> progress);
    QSize sizeHint() const override { return {204, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void paintEdge(QPainter& painter, QColor glow) const;
    MascotCharacter figure() const;
    QList<Costume> worn() const;

    const CardServices& s;
    Collectible m_item;
    std::function<void()> m_onReplay;
    std::unique_ptr<ShowcaseModel> m_model;
    std::optional<market::Cue> m_cue;
    double m_progress = 1;
    std::optional<double> m_hold;
    qint64 m_startedMs = 0;
    class QTimer* m_frames = nullptr;
    QAbstractButton* m_replay = nullptr;
    QAbstractButton* m_watch = nullptr;
    QAbstractButton* m_figure = nullptr;
    QWidget* m_bubble = nullptr;
    LampStage* m_lamp = nullptr;
};

// The market card of one collectible: its showcase, title and rarity, then the price and the
// Buy button (or how many points are missing), and, once bought here, what puts it to use.
class BuyCard final : public ThemedWidget {
public:
    static constexpr int width = 236;
    BuyCard(const CardServices& services, Collectible item, std::function<void()> done, QWidget* parent = nullptr);

    BuyCardModel& model() { return *m_model; }
    Showcase* showcase() const { return m_showcase; }
    PillButton* buyButton() const { return m_buy; }
    PillButton* useButton() const { return m_use; }
    // The texts of the rows under the name block, top to bottom (for checks).
    QStringList rowTexts() const;
    // The yours section's coming in after a purchase here, 0 to 1.
    MovingValue* arrival() const { return m_arrival; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    const CardServices& s;
    std::function<void()> m_done;
    std::unique_ptr<BuyCardModel> m_model;
    Showcase* m_showcase = nullptr;
    QWidget* m_rows = nullptr;
    QVBoxLayout* m_column = nullptr;
    QPointer<PillButton> m_buy;
    QPointer<PillButton> m_use;
    MovingValue* m_arrival = nullptr;
};

// The card about a costume received from a friend: who gave it, looking as they did, when, and
// how things stand with them now.
class GiftCard final : public ThemedWidget {
public:
    GiftCard(const CardServices& services, Gift gift, QWidget* parent = nullptr);
    QString titleText() const;
    QString statusText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    const CardServices& s;
    Gift m_gift;
    QLabel* m_title = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_status = nullptr;
};

// Opens the market card of an item below `anchor`; `closed` runs when it closes, however.
Popover* openMarket(const CardServices& services, QWidget* anchor, const Collectible& item,
                    std::function<void()> closed);

// Any view of an item not owned yet made into a button that opens the item's market card; a kit
// button (kitButton) named after the item.
class Buyable final : public QAbstractButton {
public:
    Buyable(const CardServices& services, Collectible item, QWidget* content, QWidget* parent = nullptr);
    bool buying() const { return m_popover != nullptr; }
    Popover* popover() const { return m_popover; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    const CardServices& s;
    Collectible m_item;
    QWidget* m_content;
    PressSound m_sound;
    QPointer<Popover> m_popover;
};
