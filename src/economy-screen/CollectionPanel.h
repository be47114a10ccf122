#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/CollectionShelves.h"
#include "economy-screen/MarketRules.h"
#include "economy-screen/MarketItem.h"
#include "economy-screen/PlayButton.h"
#include "economy-screen/ShelfTile.h"
#include "ui/ThemedWidget.h"

#include <QHash>
#include <QWidget>

class ChipPicker;
class QLabel;
class QScrollArea;
class TextLine;

// The "Collection & market" card of the your-mascot screen: the ring and count, the five shelves,
// the shelf on show and the footer. The card keeps the shelf while it lives; it starts on the moves.
class CollectionPanel final : public ThemedWidget {
    Q_OBJECT
public:
    using Shelf = shelves::Shelf;
    // The width the card gives the panel.
    static constexpr int panelWidth = 330;
    CollectionPanel(const CardServices& services, QWidget* parent = nullptr);
    Shelf shelf() const { return m_shelf; }
    void setShelf(Shelf shelf);
    QSize sizeHint() const override { return {panelWidth, 600}; }

    ChipPicker* picker() const { return m_picker; }
    // The scrolling bar the shelf picker stands in when it is too long for the panel; else none.
    QScrollArea* shelfBar() const { return m_bar; }
    QWidget* content() const { return m_content; }
    QString countText() const;
    QString footerText() const;
    // The nook of the notes shelf, laid over the panel while the notes are on show.
    QWidget* nook() const { return m_nook; }
    // Rebuilds the shelf now if something changed while a card was open.
    void refresh();

signals:
    void shelfChanged(CollectionPanel::Shelf shelf);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringIntoSight(const QWidget& chip);
    void followGame();
    void changedLater();
    void build();
    QWidget* moves();
    QWidget* notes();
    QWidget* characters();
    QWidget* wear();
    QWidget* ways();
    bool cardOpen() const;
    int shelfWidth() const;

    const CardServices& s;
    Shelf m_shelf = Shelf::moves;
    ChipPicker* m_picker = nullptr;
    QWidget* m_ring = nullptr;
    TextLine* m_count = nullptr;
    QScrollArea* m_scroll = nullptr;
    QScrollArea* m_bar = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_footerText = nullptr;
    QWidget* m_footerIcon = nullptr;
    QWidget* m_nook = nullptr;
    bool m_pending = false;
    QHash<int, PlayChipModel*> m_plays;  // by act: a chip's light outlives a rebuild of the shelf
};
