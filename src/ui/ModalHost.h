#pragma once
#include "ui/CoveredView.h"
#include "ui/ModalFocus.h"
#include "ui/ModalLayer.h"
#include "ui/PressSound.h"
#include "ui/SoftShadow.h"

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace platform {
class Defaults;
}
class ModalCard;
class ModalPresenter;
class ModalToast;
class SpringAnimation;
class Theme;
class Translations;
class Words;

// The layer over the whole dashboard window that draws what its presenter holds: the dimmed
// backdrop and the open card, and the toast line at the bottom. The card closes by its close
// button, a click on the backdrop or Escape, always with the sound `back`. It lays itself over its
// parent and follows the parent's size; while no card is open every click passes through it.
class ModalHost final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal backdropOpacity = 0.14;
    // From the window's top edge to the toast: it settles in the band above the header, where no
    // value lies (at the bottom it hid the figures of the card beneath it).
    static constexpr qreal toastTop = 16;
    // The least room left beside a card held to a narrow window.
    static constexpr int cardMargin = 16;

    ModalHost(ModalPresenter& presenter, const Theme& theme, PressSound::Player sound,
              const platform::Defaults& defaults, Translations& translations, Words& words, QWidget* parent);
    ~ModalHost() override;

    ModalCard* card() const;
    ModalToast* toastLine() const;
    QRectF cardFrame() const;   // the open card's place; empty when none
    QRectF toastFrame() const;  // the toast's capsule; empty when none shows
    bool isSettled() const;     // nothing is moving

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class EscapeWatch;
    class HoleWatch;

    void cardChanged();
    void toastChanged();
    void themeChanged();
    void buildCard();
    void placeCard();
    void placeToast();
    void closeCard();  // by the backdrop or Escape: the sound, then the presenter's dismiss
    void setEscapeWatched(bool watched);
    QString lower(const QString& text) const;
    // While the card stands open and still, the window's content beneath it is masked out under its
    // opaque middle: what changes on the card (a mascot's frame, the wheel's lights) repaints the
    // card alone, not every widget of the window under it as well. Cleared as the card goes.
    void shieldBeneath();
    // The middle of the card standing open and drawing itself, which hides whatever lies beneath
    // it; none while no card stands so.
    QRegion standingCard() const;
    void unshield();
    // While the card stands open and still, the live views beneath that draw the layer's dimming
    // over themselves (CoveredView) get the part of them it dims, and the layer leaves that part
    // to them. Looked at again when anything beneath moves, shows or hides; cleared as the card
    // goes or anything of the layer moves.
    void coverBeneath();
    void coverSoon();
    void uncover();
    // A view beneath that goes or changes unseen, or the last motion of the layer ending under a
    // standing card: the views beneath are looked at again.
    void lookBeneath();
    // The covered views of the window this layer is on, followed from now on.
    void followViewsBeneath();
    // The sibling of this layer a widget lies in, when it lies beneath the layer; else none.
    QWidget* beneath(const QWidget& widget) const;
    // The backdrop and the open card's shadow, in `region` off the card, as they stand when nothing
    // moves.
    void paintLayer(QPainter& painter, const QRegion& region);
    void paintShade(QPainter& painter, const QRegion& region);
    void paintShadow(QPainter& painter, const QRegion& region);
    // Shown only while it has something to draw (a card, a toast, either coming or going): lying
    // over the whole window, even blank it had every frame of the window's live parts (the
    // mascot's) drawn from the window down through it.
    void followContent();

    ModalPresenter& m_presenter;
    const Theme& m_theme;
    PressSound::Player m_sound;
    const platform::Defaults& m_defaults;
    Translations& m_translations;
    Words& m_words;
    ModalLayer m_layer;

    QPointer<ModalCard> m_card;
    bool m_placing = false;  // placing the card, whose layout asks again as it is set
    QPixmap m_cardPicture;      // the card while it comes in
    QPixmap m_leavingPicture;   // the card that goes out
    QRectF m_leavingFrame;
    SoftShadow m_cardShadow{24, {0, 8}, 0.12};

    ModalToast* m_toast;
    SpringAnimation* m_backdrop;  // 0 clear ... 1 dimmed
    SpringAnimation* m_entering;  // 0 ... 1 as the card comes in
    QVariantAnimation* m_leaving; // 1 ... 0 as the closed card fades
    SpringAnimation* m_toastMotion;
    EscapeWatch* m_escape = nullptr;
    ModalFocus m_focus;  // Tab kept to the open card
    QList<QPointer<QWidget>> m_shielded;  // the siblings beneath, masked under the card
    // The covered views that draw the layer over themselves: their parts the layer leaves them (in
    // its coordinates) and what they still draw (in theirs).
    struct Covered {
        QPointer<QWidget> widget;
        QRegion hole;
        QRegion drawn;
    };
    QList<Covered> m_covered;
    HoleWatch* m_holeWatch = nullptr;     // while they do
    QPointer<CoveredViews> m_viewsBeneath;
    bool m_coverDue = false;
};
