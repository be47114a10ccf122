#pragma once
#include "economy-screen/CardServices.h"
#include "economy-screen/PrizeRevealLook.h"
#include "ui/KeptPicture.h"
#include "ui/ThemedWidget.h"

#include <QList>

#include <utility>

class PillButton;
class QLabel;

// The card of a won collectible over the wheel: "New!", its picture, title and kind, for a few
// prizes a line that explains them, and a button that puts the prize to use at once, then Close.
// Everything the card shows follows the wallet and the stored choices as they change.
class PrizeReveal final : public ThemedWidget {
public:
    PrizeReveal(const CardServices& services, Collectible prize, std::function<void()> close, QWidget* parent = nullptr);

    const Collectible& prize() const { return m_prize; }
    QList<prizereveal::Button> buttons() const;
    QList<PillButton*> buttonWidgets() const { return m_buttonWidgets; }
    // What a press of one of the buttons does.
    void act(prizereveal::Action action);
    // Where its card hides whatever lies beneath it whole: the card less its rounded corners.
    QRegion opaqueArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildButtons();
    void paintGround(QPainter& painter, const QColor& colour, const QColor& card);
    prizereveal::Context context() const;
    MascotCharacter character() const;

    const CardServices& s;
    Collectible m_prize;
    std::function<void()> m_close;
    bool m_playingMove = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QWidget* m_picture = nullptr;
    QWidget* m_row = nullptr;
    QList<PillButton*> m_buttonWidgets;
    // The buttons as they were built, and their labels in the language then.
    QList<prizereveal::Button> m_built;
    QStringList m_builtLabels;
    // The card with its shadow, glow and edge, in the rarity's colour and the card's.
    KeptPicture<std::pair<QRgb, QRgb>> m_ground;

public:
    ~PrizeReveal() override { *m_alive = false; }
};
