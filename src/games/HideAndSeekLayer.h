#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotCharacter.h"
#include "games/PeekingMotion.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Inventory;
class Theme;
namespace platform {
class Defaults;
}
class PeekingTarget;

// The hide-and-seek mascot over the whole dashboard window: behind a card's edge, in a tab's
// area, inside a nook of an open card, found, gloating or out on a stroll. The layer only draws:
// every click goes through it to the view below, except those on the figure's own click area,
// which a small masked widget beside it takes.
class HideAndSeekLayer final : public QWidget {
    Q_OBJECT
public:
    struct Services {
        HideAndSeek& game;
        const Theme& theme;
        const platform::Defaults& defaults;  // the chosen character
        const Inventory* inventory = nullptr;  // owned characters and worn costumes; none: the first, bare
        std::function<QString(const Phrase&)> say;  // an interface text in the interface language
    };

    // Covers `host` whole and stays over its other children.
    HideAndSeekLayer(Services services, QWidget* host);
    ~HideAndSeekLayer() override;

    // What the game shows now, where the figure's moves end; none while nothing shows.
    const std::optional<Peeking::Shown>& shown() const { return m_shown; }
    // The figure on its way there.
    PeekingMotion* motion() const { return m_motion; }
    // The widget that takes the figure's clicks (hidden while nothing shows).
    QWidget* target() const;
    // Works out the figure again from the game and the frames as they lie now.
    void refresh();

    // Paints the figure and its bubble for `shown` (layer coordinates) onto `painter`.
    static void paint(QPainter& painter, const Peeking::Shown& shown, MascotCharacter character,
                      const QList<Costume>& costumes, const Theme& theme);
    // The same at an instant of a move.
    static void paintDrawn(QPainter& painter, const PeekingMotion::Drawn& drawn, MascotCharacter character,
                      const QList<Costume>& costumes, const Theme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QRectF> frameRect(QObject* frame) const;
    void follow();
    void showWhileDrawn();
    // Over the window's other children, or beneath the open card unless it hides inside it.
    void stack();

    Services s;
    std::optional<Peeking::Shown> m_shown;
    std::optional<HideAndSeek::Round> m_round;  // the game's moment the figure was last sent to
    PeekingMotion* m_motion;
    QPointer<PeekingTarget> m_target;  // a child of the host beside the layer
    QList<QPointer<QObject>> m_watched;  // the frames and the widgets that hold them
};
