#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// Holds a hover card over the whole window rather than inside the view it belongs to, so the card
// may reach past that view's card. It takes no pointer events: the view beneath keeps its hover.
// It fades in and out over 0.15 s and goes away with the view that owns it.
class HoverLayer final : public QWidget {
public:
    static constexpr int fadeMillis = 150;

    // `card` is shown at its ideal size; `owner` is the view it belongs to.
    HoverLayer(QWidget* card, QWidget* owner);
    ~HoverLayer() override;

    // Where the card's top-left corner goes, in the owner's coordinates, for the card's size.
    using Place = std::function<QPoint(const QSize& card)>;

    // Shows the card where `place` puts it; asked again whenever the card's size changes.
    void show(Place place);
    // Shows the card with its top-left corner at `topLeft`, in the owner's coordinates.
    void showAt(const QPoint& topLeft);
    void hideCard();
    bool isOpen() const { return m_open; }
    QWidget* card() const { return m_card; }
    // The card's frame in the owner's coordinates while open.
    QRect cardFrame() const;
    // Ends a running fade at once (pictures, tests).
    void finishFade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fadeTo(qreal opacity);
    void fit();

    QWidget* m_card;
    QPointer<QWidget> m_owner;
    QGraphicsOpacityEffect* m_opacity;
    QVariantAnimation* m_fade;
    Place m_place;
    bool m_open = false;
};
